// Sessions through the real widgets, keyboard and mouse, on the offscreen
// platform: the amount boxes' keys, the pay date picker, Escape, Cancel in
// the Qt dialogs, and a whole calculation that must equal the core's.
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <functional>
#include <set>

#include "common/file_io.h"
#include "forms/employee/save_employee_form.h"
#include "forms/employee/w4_form.h"
#include "forms/leave/leave_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/shell/about_form.h"
#include "forms/shell/date_picker_form.h"
#include "forms/shell/pay_date_picker_form.h"
#include "gui/platform/qt_ui.h"
#include "view_session.h"

using qv::testing::ViewSession;

namespace {

// Answers the modal dialogs of a session in order: each step acts on the
// dialog it is written for and is then done.
class DialogAnswers : public QObject {
public:
    using Step = std::function<bool(QWidget* modal)>;
    explicit DialogAnswers(std::deque<Step> steps) : steps_(std::move(steps)) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && !steps_.empty() && steps_.front()(modal)) steps_.pop_front();
        });
        timer->start(20);
    }
    bool allAnswered() const { return steps_.empty(); }

private:
    std::deque<Step> steps_;
};

DialogAnswers::Step pressInMessageBox(QMessageBox::StandardButton which) {
    return [which](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return false;
        box->button(which)->click();
        return true;
    };
}

template <class Dialog>
DialogAnswers::Step cancel() {
    return [](QWidget* modal) {
        auto* d = qobject_cast<Dialog*>(modal);
        if (!d) return false;
        d->reject();
        return true;
    };
}

DialogAnswers::Step clickIn(const char* window, const char* button) {
    return [window, button](QWidget* modal) {
        if (modal->objectName() != QLatin1String(window)) return false;
        modal->findChild<QPushButton*>(QLatin1String(button))->click();
        return true;
    };
}

QLineEdit* amountBox(QWidget* sheet, int i) {
    return sheet->findChild<QLineEdit*>(QStringLiteral("txtAmount_%1").arg(i));
}

}  // namespace

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void amountBoxesFollowTheKeyboard();
    void payDatePickerWritesEveryChange();
    void leaveDateBoxKeepsATypedDate_data();
    void leaveDateBoxKeepsATypedDate();
    void escapeClosesADialogAsItsCancel();
    void cancelInTheDialogsChangesNothing();
    void calculationThroughTheWindowEqualsTheCore();
    void formW4ThroughTheWindows();
};

void SessionTest::amountBoxesFollowTheKeyboard() {
    ViewSession s;
    QWidget* sheet = s.sheetWindow();
    QApplication::setActiveWindow(sheet);
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    QLineEdit* first = amountBox(sheet, 0);
    QTRY_VERIFY(first->hasFocus());

    // Only "0123456789 -." and backspace reach a box.
    QTest::keyClicks(first, QStringLiteral("4x0,$"));
    QCOMPARE(first->text(), QStringLiteral("40"));
    QTest::keyClick(first, Qt::Key_Backspace);
    QCOMPARE(s.sheet().txtAmount[0], std::string("4"));

    // Enter moves down and selects the next box's text; Up and Down move.
    amountBox(sheet, 1)->setText(QStringLiteral("8"));
    QTest::keyClick(first, Qt::Key_Return);
    QTRY_VERIFY(amountBox(sheet, 1)->hasFocus());
    QCOMPARE(amountBox(sheet, 1)->selectedText(), QStringLiteral("8"));
    QCOMPARE(first->text(), QStringLiteral("4"));  // Enter types nothing
    QTest::keyClick(amountBox(sheet, 1), Qt::Key_Down);
    QTRY_VERIFY(amountBox(sheet, 2)->hasFocus());
    QTest::keyClick(amountBox(sheet, 2), Qt::Key_Up);
    QTest::keyClick(amountBox(sheet, 1), Qt::Key_Up);
    QTRY_VERIFY(first->hasFocus());
    QTest::keyClick(first, Qt::Key_Up);  // the top box stays
    QVERIFY(first->hasFocus());

    // Enter in the last box goes back to the first.
    amountBox(sheet, 7)->setFocus();
    QTRY_VERIFY(amountBox(sheet, 7)->hasFocus());
    QTest::keyClick(amountBox(sheet, 7), Qt::Key_Enter);
    QTRY_VERIFY(first->hasFocus());
    QCOMPARE(first->selectedText(), QStringLiteral("4"));

    // Tab goes down the boxes in order.
    QTest::keyClick(first, Qt::Key_Tab);
    QTRY_VERIFY(amountBox(sheet, 1)->hasFocus());
}

void SessionTest::payDatePickerWritesEveryChange() {
    ViewSession s;
    QWidget* sheet = s.sheetWindow();
    auto* week = sheet->findChild<QLineEdit*>(QStringLiteral("txtWeek"));
    s.sheet().txtWeek = "6/29/2018";
    s.desktop().refresh();
    QTest::mouseClick(week, Qt::LeftButton);
    QWidget* picker = s.windowOf(s.app().payDatePickerForm());
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(picker->windowModality(), Qt::ApplicationModal);
    auto* calendar = picker->findChild<QCalendarWidget*>(QStringLiteral("DTPicker1"));
    QCOMPARE(calendar->selectedDate(), QDate(2018, 6, 29));
    QCOMPARE(calendar->minimumDate(), QDate(2017, 12, 1));
    QCOMPARE(calendar->maximumDate(), QDate(2027, 1, 31));

    calendar->setSelectedDate(QDate(2018, 7, 13));
    QCOMPARE(week->text(), QStringLiteral("7/13/2018"));
    QCOMPARE(s.sheet().txtWeek, std::string("7/13/2018"));

    // Closed by its frame, the picker keeps what it wrote.
    picker->close();
    QTRY_VERIFY(!picker->isVisible());
    QVERIFY(!s.app().payDatePickerForm().loaded);
    QCOMPARE(week->text(), QStringLiteral("7/13/2018"));
}

void SessionTest::leaveDateBoxKeepsATypedDate_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("opensOn");
    QTest::newRow("a pay year's date") << QStringLiteral("3/15/2026") << QDate(2026, 3, 15);
    QTest::newRow("before the pay dates") << QStringLiteral("7/4/2016") << QDate(2016, 7, 4);
    QTest::newRow("no date: today") << QStringLiteral("soon") << QDate(2018, 6, 1);
}

// A date typed into a leave date box stays as typed: focus and typing open
// no calendar, leaving the box or clicking elsewhere changes nothing. A click
// opens the calendar on the box's date; only a day clicked there is written.
void SessionTest::leaveDateBoxKeepsATypedDate() {
    QFETCH(QString, typed);
    QFETCH(QDate, opensOn);
    ViewSession s;
    qv::LeaveForm& form = s.app().leaveForm();
    s.openFromSheet(&qv::PaySheetForm::mnuVacation_Click, form);
    QWidget* leave = s.windowOf(form);
    QVERIFY(leave && leave->isVisible());
    QApplication::setActiveWindow(leave);
    QVERIFY(QTest::qWaitForWindowActive(leave));
    auto* box = leave->findChild<QLineEdit*>(QStringLiteral("txtVdate_0"));
    auto* days = leave->findChild<QLineEdit*>(QStringLiteral("txtVcnt_0"));
    auto* start = leave->findChild<QLineEdit*>(QStringLiteral("txtVacBal"));
    QVERIFY(box && days && start);
    auto pickerShown = [&s] {
        QWidget* picker = s.windowOf(s.app().datePickerForm());
        return picker && picker->isVisible();
    };

    // Reached by the keyboard, as Tab from the start balance does.
    start->setFocus();
    QTRY_VERIFY(start->hasFocus());
    QTest::keyClick(start, Qt::Key_Tab);
    for (int i = 0; i < 80 && !box->hasFocus(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(box->hasFocus());
    QVERIFY(!pickerShown());
    QTest::keyClicks(box, typed);
    QVERIFY(!pickerShown());
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::mouseClick(days, Qt::LeftButton);
    QVERIFY(!pickerShown());
    QCOMPARE(box->text(), typed);
    QCOMPARE(QString::fromStdString(form.txtVdate[0]), typed);

    // A click opens the calendar on the box's date (today when it holds none).
    QTest::mouseClick(box, Qt::LeftButton);
    QTRY_VERIFY(pickerShown());
    QWidget* picker = s.windowOf(s.app().datePickerForm());
    auto* calendar = picker->findChild<QCalendarWidget*>(QStringLiteral("DTPicker1"));
    QCOMPARE(calendar->selectedDate(), opensOn);
    QCOMPARE(calendar->monthShown(), opensOn.month());
    QCOMPARE(calendar->yearShown(), opensOn.year());
    QCOMPARE(box->text(), typed);

    // Moving through the calendar and typing into it pick nothing; closed by
    // its frame, the picker leaves the box as typed.
    auto* days2 = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(days2);
    QTest::keyClick(days2, Qt::Key_Right);
    QTest::keyClicks(days2, QStringLiteral("12/1/2017"));
    QCOMPARE(calendar->selectedDate(), opensOn.addDays(1));
    QCOMPARE(box->text(), typed);
    picker->close();
    QTRY_VERIFY(!pickerShown());
    QCOMPARE(box->text(), typed);
    QCOMPARE(QString::fromStdString(form.txtVdate[0]), typed);

    // A day clicked in the calendar is the one written.
    QTest::mouseClick(box, Qt::LeftButton);
    QTRY_VERIFY(pickerShown());
    calendar->setSelectedDate(opensOn.addDays(5));
    QCOMPARE(box->text(), typed);
    days2->scrollTo(days2->currentIndex());
    QTest::mouseClick(days2->viewport(), Qt::LeftButton, {}, days2->visualRect(days2->currentIndex()).center());
    const QString picked = QStringLiteral("%1/%2/%3")
                               .arg(opensOn.addDays(5).month())
                               .arg(opensOn.addDays(5).day())
                               .arg(opensOn.addDays(5).year());
    QTRY_COMPARE(box->text(), picked);
    QCOMPARE(QString::fromStdString(form.txtVdate[0]), picked);
    picker->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    QTRY_VERIFY(!pickerShown());
    QCOMPARE(box->text(), picked);
}

void SessionTest::escapeClosesADialogAsItsCancel() {
    ViewSession s;
    s.desktop().run(nullptr, [&s] { s.sheet().mnuAbout_Click(); });
    QWidget* about = s.windowOf(s.app().aboutForm());
    QVERIFY(about && about->isVisible());
    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(!about->isVisible());
    QVERIFY(!s.app().aboutForm().loaded);

    // The save prompt's Escape is its "&No": nothing saved.
    QTimer::singleShot(0, [&s] {
        QWidget* prompt = s.windowOf(s.app().saveEmployeeForm());
        QTest::keyClick(prompt->findChild<QLineEdit*>(QStringLiteral("txtSaveUser")), Qt::Key_Escape);
    });
    s.desktop().run(nullptr, [&s] { s.sheet().mnuSave_Click(); });
    QVERIFY(!s.windowOf(s.app().saveEmployeeForm())->isVisible());
    QVERIFY(!std::filesystem::exists(s.folder() / "TYPE NAME.use"));
}

void SessionTest::cancelInTheDialogsChangesNothing() {
    qv::gui::QtUi qtUi([](QWidget*) { return false; });
    ViewSession s(&qtUi);
    s.sheet().txtAmount[0] = "40";
    s.desktop().run(nullptr, [&s] { s.sheet().cmdCal_Click(); });
    s.desktop().refresh();
    const std::string net = s.sheet().lbNet;
    const std::string user = s.app().UserFile;
    auto files = [&s] {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(s.folder()))
            names.insert(e.path().filename().string() + ":" + std::to_string(e.file_size()));
        return names;
    };
    const auto before = files();
    QWidget* sheet = s.sheetWindow();

    // File New: with no employee open nothing is asked about saving; Cancel
    // in the input box.
    {
        DialogAnswers answers({cancel<QInputDialog>()});
        sheet->findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();
        QVERIFY(answers.allAnswered());
    }
    // File Open: "&No" in the save prompt, then Cancel in the file dialog.
    {
        DialogAnswers answers({clickIn("frmSaveUser", "cmdEnd"), cancel<QFileDialog>()});
        sheet->findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
        QVERIFY(answers.allAnswered());
    }
    QCOMPARE(s.app().UserFile, user);
    QCOMPARE(s.sheet().lbNet, net);
    QCOMPARE(amountBox(sheet, 0)->text(), QStringLiteral("40"));
    QCOMPARE(files(), before);
}

void SessionTest::calculationThroughTheWindowEqualsTheCore() {
    // Through the windows: File New "Smith", hours typed with Enter, ADD.
    ViewSession s;
    QWidget* sheet = s.sheetWindow();
    QApplication::setActiveWindow(sheet);
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    s.ui().answerNo().answerInput("Smith");
    sheet->findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();
    QCOMPARE(sheet->windowTitle(), QStringLiteral("Smith"));
    QTRY_VERIFY(amountBox(sheet, 0)->hasFocus());
    const QStringList typed{QStringLiteral("40"), QStringLiteral("4"), QStringLiteral("2.5"), QStringLiteral("6"),
                            QStringLiteral("8"),  QStringLiteral(""),  QStringLiteral("75"),  QStringLiteral("3")};
    for (const QString& hours : typed) {
        QTest::keyClicks(QApplication::focusWidget(), hours);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("cmdCal")), Qt::LeftButton);

    // The same session on the core alone.
    ViewSession core;
    core.ui().answerNo().answerInput("Smith");
    core.sheet().mnuNew_Click();
    for (int i = 0; i < 8; ++i) core.sheet().txtAmount[i] = typed[i].toStdString();
    core.sheet().cmdCal_Click();

    for (const qv::Control& c : qv::PaySheetForm::controls()) {
        if (!c.text || c.windowTitle) continue;
        for (int i = 0; i < (c.isArray() ? c.count : 1); ++i) {
            const QString name = QString::fromStdString(c.objectName(i));
            auto* label = sheet->findChild<QLabel*>(name);
            if (!label) continue;
            QCOMPARE(label->text(), QString::fromStdString(*c.text(core.sheet(), i)));
        }
    }
    QVERIFY(!s.sheet().lbNet.empty());
}

void SessionTest::formW4ThroughTheWindows() {
    // New "Jones", Options, Form W-4: the form of 2020 filled in and saved,
    // then a 2026 pay date worked out on it.
    ViewSession s;
    for (const char* name : {"TaxYear2018.txt", "TaxYear2026.txt"})
        std::filesystem::copy_file(std::filesystem::path(QUORVANE_DATA) / name, s.folder() / name);
    QWidget* sheet = s.sheetWindow();
    s.ui().answerNo().answerInput("Jones");
    sheet->findChild<QAction*>(QStringLiteral("mnuNew"))->trigger();
    sheet->findChild<QAction*>(QStringLiteral("mnuW4"))->trigger();
    QWidget* w4 = s.windowOf(s.app().w4Form());
    QVERIFY(w4 && w4->isVisible());
    QCOMPARE(w4->windowTitle(), QStringLiteral("Form W-4"));
    QCOMPARE(w4->windowModality(), Qt::ApplicationModal);
    auto* status = w4->findChild<QComboBox*>(QStringLiteral("cboFilingStatus"));
    const bool statusEnabledBefore = status->isEnabled();
    w4->findChild<QRadioButton*>(QStringLiteral("optForm2020"))->click();
    QVERIFY(status->isEnabled());
    status->setCurrentIndex(2);
    auto* step3 = w4->findChild<QLineEdit*>(QStringLiteral("txtStep3"));
    step3->selectAll();
    QTest::keyClicks(step3, QStringLiteral("1,000"));
    auto* step4c = w4->findChild<QLineEdit*>(QStringLiteral("txtStep4c"));
    step4c->selectAll();
    QTest::keyClicks(step4c, QStringLiteral("12.5"));
    QTest::mouseClick(w4->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
    QVERIFY(!statusEnabledBefore);  // the older form's status is the profile's
    QVERIFY(s.windowOf(s.app().w4Form()) == nullptr || !s.windowOf(s.app().w4Form())->isVisible());
    QCOMPARE(QString::fromStdString(qv::readWholeFile(s.folder() / "Jones.fw4").value_or("")),
             QStringLiteral("\"2020 or later\",\"Head of household\",#FALSE#,1000,0,0\r\n"));

    s.desktop().run(nullptr, [&s] { s.sheet().txtWeek = "12/11/2026"; });
    s.desktop().refresh();
    QTest::keyClicks(amountBox(sheet, 0), QStringLiteral("80"));
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("cmdCal")), Qt::LeftButton);
    // 80 x 7.50 = 600 a week: 31,200 - 8,600 = 22,600 on the head of household
    // table, 7,050 x 10 % = 705 a year; the 1,000 of credits leave 0; plus 12.50.
    QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("lbTaxDed_0"))->text(), QStringLiteral("12.50"));
    QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("lbTaxVer"))->text(),
             QStringLiteral("2026 Pub 15-T Annual Percentage Method"));
}

QTEST_MAIN(SessionTest)
#include "session_test.moc"
