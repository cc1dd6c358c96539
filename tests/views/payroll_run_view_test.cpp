// The payroll run's window on the smallest screen the program runs on: every
// column in view, a stopped employee's whole message in the panel below the
// grid, and Enter moving along a row and then to the next row's first box
// without an edit ending on the wrong box.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include "common/file_io.h"
#include "engine/employee/pay_plan_file.h"
#include "forms/employee/new_open_save.h"
#include "forms/payroll/payroll_run_form.h"
#include "view_session.h"

using qv::testing::ViewSession;

namespace {

QStringList warnings;
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings << text;
}

}  // namespace

class PayrollRunViewTest : public QObject {
    Q_OBJECT

private slots:
    void everyColumnAndEveryMessageShowsWholeAt1366x768();
    void enterMovesAlongTheRowThenToTheNextRow();
    void aCalendarScheduleListsItsEmployeesAndItsDatesInTheBoxsPlace();

private:
    // A run of three employees, the window as wide as a 1366 x 768 screen
    // (the test's own screen is smaller).
    static QWidget* openRun(ViewSession& s) {
        for (const char* name : {"Adams", "Baker", "Clark"}) {
            s.ui().answerNo().answerInput(name);
            if (!qv::NewUser(s.app())) return nullptr;
        }
        s.openFromSheet(&qv::PaySheetForm::mnuPayrollRun_Click, s.app().payrollRunForm());
        QWidget* window = s.windowOf(s.app().payrollRunForm());
        if (!window) return nullptr;
        window->resize(1366 - 8, 768 - 40);
        window->move(0, 0);
        return QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }
};

void PayrollRunViewTest::everyColumnAndEveryMessageShowsWholeAt1366x768() {
    ViewSession s;
    QWidget* window = openRun(s);
    QVERIFY(window);
    auto* grid = window->findChild<QTableWidget*>(QStringLiteral("gridRun"));
    QVERIFY(grid);
    QTest::qWait(20);
    QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
    for (int c = 0; c < grid->columnCount(); ++c) {
        const int right = grid->horizontalHeader()->sectionViewportPosition(c) + grid->columnWidth(c);
        QVERIFY2(right <= grid->viewport()->width(),
                 qPrintable(grid->horizontalHeaderItem(c)->text() + QStringLiteral(" is cut")));
    }
    // Headings wrap between words, never inside one ("STRAIGHT", "VACATION",
    // "Deductions" were cut).
    const QFontMetrics hm = grid->horizontalHeader()->fontMetrics();
    const int margins = grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid) * 2;
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QString heading = grid->horizontalHeaderItem(c)->text();
        for (const QString& word : heading.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(hm.horizontalAdvance(word) + margins <= grid->columnWidth(c),
                     qPrintable(QStringLiteral("\"%1\" of \"%2\" is cut").arg(word, heading)));
    }
    QCOMPARE(grid->verticalHeaderItem(0)->text(), QStringLiteral("Adams"));

    // Clark's hours are not a number: his whole message is in the panel.
    qv::PayrollRunForm& run = s.app().payrollRunForm();
    s.desktop().run(s.desktop().viewOf(run), [&run] {
        run.txtDate_Change("6/15/2018");
        run.setAmount(0, 0, "40");
        run.setAmount(2, 0, "1.2.3");
        run.calculate();
    });
    const std::string message = run.rows[2].message;
    QVERIFY(!message.empty());
    auto* panel = window->findChild<QPlainTextEdit*>(QStringLiteral("txtMessages"));
    QVERIFY(panel && panel->isVisible());
    QVERIFY2(panel->toPlainText().contains(QStringLiteral("Clark: ") + QString::fromStdString(message)),
             qPrintable(panel->toPlainText()));
}

void PayrollRunViewTest::enterMovesAlongTheRowThenToTheNextRow() {
    ViewSession s;
    QWidget* window = openRun(s);
    QVERIFY(window);
    auto* grid = window->findChild<QTableWidget*>(QStringLiteral("gridRun"));
    QVERIFY(grid);
    const int firstAmount = 2, ledgerRow = 11;
    const struct {
        int row, column;  // where Enter is pressed
        int toRow, toColumn;
    } kMoves[] = {
        {0, firstAmount, 0, firstAmount + 1},
        {0, firstAmount + 7, 0, firstAmount + 8},
        {0, ledgerRow, 1, firstAmount},
        {2, ledgerRow, 0, firstAmount},
    };
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepWarnings);
    for (const auto& m : kMoves) {
        grid->setFocus();
        grid->setCurrentCell(m.row, m.column);
        QTest::qWait(10);
        QWidget* typing = QApplication::focusWidget();
        QVERIFY(typing);
        if (m.column != firstAmount + 8) QTest::keyClicks(typing, QStringLiteral("4"));
        QTest::keyClick(typing, Qt::Key_Return);
        QTest::qWait(10);
        QCOMPARE(grid->currentRow(), m.toRow);
        QCOMPARE(grid->currentColumn(), m.toColumn);
    }
    qInstallMessageHandler(before);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QStringLiteral("\n"))));
    // What was typed reached the run.
    QCOMPARE(s.app().payrollRunForm().rows[0].amounts[0], std::string("4"));
}

// Clark is paid semi-monthly: chosen in the list, the run shows him alone
// and its pay date becomes a list of the schedule's dates; the box that
// shows those who left reaches the run.
void PayrollRunViewTest::aCalendarScheduleListsItsEmployeesAndItsDatesInTheBoxsPlace() {
    ViewSession s;
    QWidget* window = openRun(s);
    QVERIFY(window);
    qv::PayPlan plan;
    plan.frequency = qv::PayFrequency::SemiMonthly;
    QVERIFY(qv::replaceFile(s.folder() / "Clark.pay", qv::payPlanFileText(plan)));
    qv::PayrollRunForm& run = s.app().payrollRunForm();
    s.desktop().run(s.desktop().viewOf(run), [&run] {
        run.txtDate_Change("12/4/2026");
        run.loadEmployees();
    });
    auto* schedule = window->findChild<QComboBox*>(QStringLiteral("cboSchedule"));
    auto* dates = window->findChild<QComboBox*>(QStringLiteral("cboPayDate"));
    auto* box = window->findChild<QLineEdit*>(QStringLiteral("txtDate"));
    auto* grid = window->findChild<QTableWidget*>(QStringLiteral("gridRun"));
    auto* left = window->findChild<QCheckBox*>(QStringLiteral("ckShowLeft"));
    QVERIFY(schedule && dates && box && grid && left);
    QCOMPARE(schedule->count(), 4);
    // A first-year date opened the run on every employee.
    QCOMPARE(schedule->currentIndex(), -1);
    QCOMPARE(grid->rowCount(), 3);
    QVERIFY(box->isVisible() && !dates->isVisible());

    schedule->setCurrentIndex(schedule->findText(QStringLiteral("Semi-Monthly")));
    emit schedule->activated(schedule->currentIndex());
    QTest::qWait(10);
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->verticalHeaderItem(0)->text(), QStringLiteral("Clark"));
    QVERIFY(dates->isVisible() && !box->isVisible());
    QCOMPARE(dates->count(), 26);
    QCOMPARE(dates->currentText(), QStringLiteral("12/15/2026"));
    dates->setCurrentIndex(dates->findText(QStringLiteral("12/31/2026")));
    emit dates->activated(dates->currentIndex());
    QTest::qWait(10);
    QCOMPARE(run.model.payDate(), std::string("12/31/2026"));

    QTest::mouseClick(left, Qt::LeftButton, {}, QPoint(4, left->height() / 2));
    QCOMPARE(run.ckShowLeft, 1);
}

QTEST_MAIN(PayrollRunViewTest)
#include "payroll_run_view_test.moc"
