// The ledger, check, offset and overtime windows over their forms on the
// offscreen platform.
#include "ledger_views_support.h"

using namespace ledger_views;

// Qt Test runs these slots in the order declared here; each `_data` slot fills the rows that the
// slot of the same name reads with QFETCH. Every test builds its own ViewSession, so nothing
// carries from one slot to the next.
class LedgerViewsTest : public QObject {
    Q_OBJECT

private slots:
    void gridShowsEveryRowAndBothHeadings_data();
    void gridShowsEveryRowAndBothHeadings();
    void clickOnPeriodNumberChangesExactlyThatRow_data();
    void clickOnPeriodNumberChangesExactlyThatRow();
    void frameCloseBoxIsRefused();
    void closeAsksAndSavesOnlyOnYes_data();
    void closeAsksAndSavesOnlyOnYes();
    void grossAndNetTakeOnlyNumbers();
    void closedYearIsShownReadOnly();
    void trackerKeyboardMoves_data();
    void trackerKeyboardMoves();
};

// A weekly year shows 53 period rows and a bi-weekly year 27; `rows` is how many of the grid's
// numbered labels should be visible.
void LedgerViewsTest::gridShowsEveryRowAndBothHeadings_data() {
    QTest::addColumn<bool>("weekly");
    QTest::addColumn<int>("rows");
    QTest::newRow("weekly") << true << 53;
    QTest::newRow("bi-weekly") << false << 27;
}

// The profile is set before the ledger opens, so the grid is built for that pay frequency and with
// DedName5 and DedName9 as the headings of columns 6 and 10.
void LedgerViewsTest::gridShowsEveryRowAndBothHeadings() {
    QFETCH(bool, weekly);
    QFETCH(int, rows);
    ViewSession s;
    auto& p = s.app().profile;
    p.Weekly = weekly;
    p.BiWeekly = !weekly;
    p.DedName5 = "CrUnion";
    p.DedName9 = "Health";
    openLedger(s);

    QWidget* frame = s.windowOf(s.app().ledgerForm());
    QVERIFY(frame && frame->isVisible());
    QCOMPARE(frame->windowTitle(), QStringLiteral("Year To Date"));
    QWidget* grid = gridWindow(s);
    QVERIFY(grid && grid->isVisible());
    QCOMPARE(grid->window(), frame);
    // An empty list from missing() means the view found every control that the form's binding
    // names.
    QCOMPARE(s.desktop().viewOf(s.app().ledgerGridForm())->binding().missing(), QStringList());
    QCOMPARE(s.desktop().viewOf(s.app().yearTotalsForm())->binding().missing(), QStringList());
    QCOMPARE(s.desktop().viewOf(s.app().ledgerForm())->binding().missing(), QStringList());

    // Every one of kLedgerSlots labels exists and is numbered from 1, but only the first `rows`
    // are visible. For bi-weekly, Label2_26 (row 27) shows and Label2_27 does not. isVisibleTo
    // checks against the grid, not the screen, so rows scrolled out of view still count.
    for (int i = 0; i < qv::kLedgerSlots; ++i) {
        auto* number = grid->findChild<QLabel*>(QStringLiteral("Label2_%1").arg(i));
        QVERIFY(number);
        QCOMPARE(number->text(), QString::number(i + 1));
        QCOMPARE(number->isVisibleTo(grid), i < rows);
    }
    // Sixteen columns, matching the k < 16 loop below; index 6 is DedName5 and index 10 is
    // DedName9.
    const QStringList upper = {"Week", "Federal", "SS",     "Medi",   "State", "City", "CrUnion", "Bond",
                               "Dues", "Pension", "Health", "K-Plan", "Tips",  "OT",   "Net",     "Gross"};
    QStringList lower = upper;
    if (!weekly) {
        // A bi-weekly year renames the upper headings only.
        lower[6] = "MCU";
        lower[10] = "H.I.";
    }
    // Both heading rows are checked on every column, and the second row must be visible in both
    // modes.
    for (int k = 0; k < 16; ++k) {
        QCOMPARE(grid->findChild<QLabel*>(QStringLiteral("lbHeading_%1").arg(k))->text(), upper[k]);
        auto* second = grid->findChild<QLabel*>(QStringLiteral("lbHeading2_%1").arg(k));
        QCOMPARE(second->text(), lower[k]);
        QVERIFY(second->isVisibleTo(grid));
    }
    // The totals strip names the deductions as the grid does.
    QWidget* totals = s.windowOf(s.app().yearTotalsForm());
    QVERIFY(totals && totals->isVisible());
    QCOMPARE(totals->findChild<QLabel*>(QStringLiteral("lbDedName_0"))->text(), QStringLiteral("CrUnion"));
    // The rows that do not fit scroll; none is cut off.
    QCOMPARE(grid->findChild<QLabel*>(QStringLiteral("Label2_%1").arg(rows - 1))->height() > 0, true);
}

// The button is stored as an int for QFETCH. Slots are zero-based, so 52 is row 53 and 4 is row 5.
void LedgerViewsTest::clickOnPeriodNumberChangesExactlyThatRow_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("changes");
    QTest::newRow("left posts row 1") << int(Qt::LeftButton) << 0 << true;
    QTest::newRow("left posts row 53") << int(Qt::LeftButton) << 52 << true;
    QTest::newRow("right deletes row 5") << int(Qt::RightButton) << 4 << true;
    QTest::newRow("middle does nothing") << int(Qt::MiddleButton) << 4 << false;
}

// The setup posts the calculated period into rows 5 and 6 with left clicks before taking the
// snapshot. A right click on row 5 therefore removes a real period, and the totals strip's gross
// has something to change from.
void LedgerViewsTest::clickOnPeriodNumberChangesExactlyThatRow() {
    QFETCH(int, button);
    QFETCH(int, slot);
    QFETCH(bool, changes);
    ViewSession s;
    calculate(s, QStringLiteral("40"));
    openLedger(s);
    // Rows 5 and 6 hold periods already, so a deletion shows.
    click(gridWindow(s)->findChild<QLabel*>(QStringLiteral("Label2_4")));
    click(gridWindow(s)->findChild<QLabel*>(QStringLiteral("Label2_5")));
    const auto before = gridRows(s);
    const QString grossBefore = s.windowOf(s.app().yearTotalsForm())->findChild<QLineEdit*>("txtTotGross")->text();

    click(gridWindow(s)->findChild<QLabel*>(QStringLiteral("Label2_%1").arg(slot)), Qt::MouseButton(button));

    const auto after = gridRows(s);
    // Only the clicked row may differ, and only when `changes` is set; every other row must match
    // its snapshot cell for cell.
    for (int i = 0; i < qv::kLedgerSlots; ++i) {
        if (i == slot && changes)
            QVERIFY2(after[i] != before[i], qPrintable(QStringLiteral("row %1 unchanged").arg(i + 1)));
        else
            QVERIFY2(after[i] == before[i], qPrintable(QStringLiteral("row %1 changed").arg(i + 1)));
    }
    const QString grossAfter = s.windowOf(s.app().yearTotalsForm())->findChild<QLineEdit*>("txtTotGross")->text();
    // A left click posts the same period as row 5, so the gross matches slot 4 and the date is the
    // pay sheet's week. A right click leaves "0" and an empty date. A middle click leaves the
    // year's gross as it was.
    if (button == Qt::LeftButton) {
        // The same period as the one posted into row 5 before.
        QCOMPARE(cell(s, "txtGross", slot), cell(s, "txtGross", 4));
        QCOMPARE(cell(s, "txtDate", slot), QString::fromStdString(s.sheet().txtWeek));
        QVERIFY(grossAfter != grossBefore);
    } else if (button == Qt::RightButton) {
        QCOMPARE(cell(s, "txtGross", slot), QStringLiteral("0"));
        QCOMPARE(cell(s, "txtDate", slot), QString());
        QVERIFY(grossAfter != grossBefore);
    } else {
        QCOMPARE(grossAfter, grossBefore);
    }
}

void LedgerViewsTest::frameCloseBoxIsRefused() {
    ViewSession s;
    openLedger(s);
    QWidget* frame = s.windowOf(s.app().ledgerForm());
    // The window system's close request, as the frame's close box sends it:
    // a spontaneous event (sendEvent would make it look like the program's own).
    QCloseEvent close;
    // Marking the event spontaneous makes it look like the window system's close request. notify()
    // then delivers it straight to the frame. The frame must refuse with the message and stay up
    // with its grid, and the form stays loaded.
    QSpontaneKeyEvent::setSpontaneous(&close);
    qApp->notify(frame, &close);
    QCOMPARE(s.ui().messages(), std::vector<std::string>{"USE CLOSE INSTEAD"});
    QVERIFY(frame->isVisible());
    QVERIFY(gridWindow(s)->isVisible());
    QVERIFY(s.app().ledgerForm().loaded);
}

// Both ways of closing, the grid's button and the frame's menu, each answered Yes and No.
void LedgerViewsTest::closeAsksAndSavesOnlyOnYes_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("from");
    QTest::newRow("Yes, grid's button") << true << "cmdBack";
    QTest::newRow("No, grid's button") << false << "cmdBack";
    QTest::newRow("Yes, frame's menu") << true << "mnuClose";
    QTest::newRow("No, frame's menu") << false << "mnuClose";
}

// Row 1 gets a posted period, and .yrw is confirmed absent beforehand. Its presence afterward
// therefore comes only from the answer to the save question.
void LedgerViewsTest::closeAsksAndSavesOnlyOnYes() {
    QFETCH(bool, yes);
    QFETCH(QString, from);
    ViewSession s;
    calculate(s, QStringLiteral("40"));
    openLedger(s);
    click(gridWindow(s)->findChild<QLabel*>(QStringLiteral("Label2_0")));
    const fs::path year = s.folder() / ".yrw";
    QVERIFY(!fs::exists(year));

    // The answer is queued before the close, because the question is asked during the click or
    // trigger itself.
    yes ? s.ui().answerYes() : s.ui().answerNo();
    QWidget* frame = s.windowOf(s.app().ledgerForm());
    if (from == "cmdBack")
        click(frame->findChild<QPushButton*>(from));
    else
        frame->findChild<QAction*>(from)->trigger();

    // Exactly one question, whose text includes its leading spaces. The frame hides on either
    // answer, and no message is shown.
    QCOMPARE(s.ui().questions(), std::vector<std::string>{"     Do you want to save YTD"});
    QCOMPARE(fs::exists(year), yes);
    QVERIFY(!frame->isVisible());
    QVERIFY(s.ui().messages().empty());
}

// A closed year chosen from the ledger's menu: its title says so, every
// command that changes it is off, Print and Excel stay on, and Close asks
// nothing.
void LedgerViewsTest::closedYearIsShownReadOnly() {
    // The closed year is written under both extensions, .2017.yrw and .2017.yrb, so the 2017 file
    // is found whichever frequency the session has.
    ViewSession s;
    qv::YearLedger closed;
    closed.rows[0].YrDate = "12/28/2017";
    closed.rows[0].YrGross = 500;
    for (bool weekly : {true, false})
        QVERIFY(
            qv::replaceFile(s.folder() / (weekly ? ".2017.yrw" : ".2017.yrb"), qv::yearLedgerFileText(closed, weekly)));
    openLedger(s);
    QWidget* frame = s.windowOf(s.app().ledgerForm());
    auto action = [&](const char* name) { return frame->findChild<QAction*>(QLatin1String(name)); };
    QVERIFY(action("mnuCloseYear") && action("mnuCloseYear")->isEnabled());
    // Leaving the open year asks, as its Close does, whether to save it.
    s.ui().answerInput("2017").answerNo();
    action("mnuClosedYears")->trigger();
    QCOMPARE(s.ui().questions(), std::vector<std::string>{"     Do you want to save YTD"});
    // clearShown empties the recorded questions, so the empty check after Close covers only that
    // Close.
    s.ui().clearShown();
    // The frame is looked up again after the switch instead of reusing the earlier pointer.
    frame = s.windowOf(s.app().ledgerForm());
    QVERIFY(frame);
    QCOMPARE(frame->windowTitle(), QStringLiteral("Year To Date 2017 (closed year, read only)"));
    QCOMPARE(cell(s, "txtDate", 0), QStringLiteral("12/28/2017"));
    for (const char* off : {"mnuClear", "mnuClearAll", "mnuAdd", "mnuCloseYear"})
        QVERIFY2(action(off) && !action(off)->isEnabled(), off);
    for (const char* on : {"mnuPrint", "mnuExcel", "mnuClose", "mnuOpening", "mnuClosedYears"})
        QVERIFY2(action(on) && action(on)->isEnabled(), on);
    QVERIFY(!gridWindow(s)->findChild<QWidget*>(QStringLiteral("Label2_0"))->isEnabled());
    QVERIFY(!gridWindow(s)->findChild<QWidget*>(QStringLiteral("txtGross_0"))->isEnabled());
    // Closing a read-only year asks nothing, unloads the ledger, and sets ledgerShownYear back to
    // 0.
    click(s.find<QPushButton>(s.app().ledgerGridForm(), QStringLiteral("cmdBack")));
    QVERIFY(s.ui().questions().empty());
    QVERIFY(!s.app().ledgerForm().loaded);
    QCOMPARE(s.app().ledgerShownYear, 0);
}

// In Gross and Net the letter of "1a2 -.5" is dropped while digits, space, minus and point are
// kept, giving "12 -.5". Tips takes the text as typed. The last check shows that the filtered text
// reaches the form's txtGross[3].
void LedgerViewsTest::grossAndNetTakeOnlyNumbers() {
    ViewSession s;
    openLedger(s);
    for (const char* name : {"txtGross_3", "txtNet_3", "txtTips_3"}) {
        auto* box = gridWindow(s)->findChild<QLineEdit*>(name);
        QVERIFY(box);
        box->clear();
        QTest::keyClicks(box, QStringLiteral("1a2 -.5"));
        const QString want = QLatin1String(name).startsWith(QLatin1String("txtTips")) ? "1a2 -.5" : "12 -.5";
        QCOMPARE(box->text(), want);
    }
    QCOMPARE(s.app().ledgerGridForm().txtGross[3], std::string("12 -.5"));
}

// `from` and `to` are object names with zero-based slots: txtOT_52 is row 53 and txtOT_25 is row
// 26. Enter wraps to the first row after the year's last row. Down and Up stop at the ends. Left
// and Right move between the week-ending and amount boxes of the same row, except that row 53 has
// no Left.
void LedgerViewsTest::trackerKeyboardMoves_data() {
    QTest::addColumn<bool>("weekly");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("Enter, amount") << true << "txtOT_4" << int(Qt::Key_Return) << "txtOT_5";
    QTest::newRow("Enter wraps from 53") << true << "txtOT_52" << int(Qt::Key_Return) << "txtOT_0";
    QTest::newRow("Enter wraps from 26 bi-weekly") << false << "txtOT_25" << int(Qt::Key_Return) << "txtOT_0";
    QTest::newRow("Enter, week ending") << true << "Text1_25" << int(Qt::Key_Return) << "Text1_26";
    QTest::newRow("Down, amount") << true << "txtOT_7" << int(Qt::Key_Down) << "txtOT_8";
    QTest::newRow("Down stops at 53") << true << "txtOT_52" << int(Qt::Key_Down) << "txtOT_52";
    QTest::newRow("Up, week ending") << true << "Text1_7" << int(Qt::Key_Up) << "Text1_6";
    QTest::newRow("Up stops at 1") << true << "Text1_0" << int(Qt::Key_Up) << "Text1_0";
    QTest::newRow("Left to the week ending") << true << "txtOT_9" << int(Qt::Key_Left) << "Text1_9";
    QTest::newRow("Right to the amount") << true << "Text1_9" << int(Qt::Key_Right) << "txtOT_9";
    QTest::newRow("no Left from 53") << true << "txtOT_52" << int(Qt::Key_Left) << "txtOT_52";
}

// The frequency is set before the tracker opens. The second column is shown only for a weekly
// year.
void LedgerViewsTest::trackerKeyboardMoves() {
    QFETCH(bool, weekly);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    ViewSession s;
    s.app().profile.Weekly = weekly;
    s.app().profile.BiWeekly = !weekly;
    click(s.find<QPushButton>(s.sheet(), QStringLiteral("cmdOT")));
    QWidget* tracker = s.windowOf(s.app().overtimeForm());
    QVERIFY(tracker && tracker->isVisible());
    QCOMPARE(s.desktop().viewOf(s.app().overtimeForm())->binding().missing(), QStringList());
    QCOMPARE(tracker->findChild<QWidget*>("secondColumn")->isVisibleTo(tracker), weekly);
    // The tracker must be the active window for the key press to reach the box and for
    // focusWidget() to report where focus went.
    tracker->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tracker));
    auto* start = tracker->findChild<QLineEdit*>(from);
    QVERIFY(start);
    start->setFocus();
    QTest::keyClick(start, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), to);
    // After Enter moves focus, the new box must be empty or have its text selected, so typing
    // replaces what is there.
    if (key == Qt::Key_Return && to != from) {
        auto* now = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(now && (now->text().isEmpty() || now->hasSelectedText()));
    }
}

// QTEST_MAIN makes the QApplication and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(LedgerViewsTest)
#include "ledger_views_test.moc"
