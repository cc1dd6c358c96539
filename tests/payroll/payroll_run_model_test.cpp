// The payroll run as a value, with no window: the row it proposes as the
// weeks go by, the messages it hands back instead of showing them, and the
// run window following a date typed into its box.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_io.h"
#include "common/messages.h"
#include "engine/ledger/year_ledger.h"
#include "engine/payroll/payroll_run.h"
#include "forms/employee/new_open_save.h"
#include "forms/payroll/payroll_run_form.h"
#include "forms/payroll/payroll_run_prints.h"
#include "platform/headless/text_printer.h"
#include "support/app_fixture.h"
#include "support/weekly_and_biweekly.h"

namespace qv {
namespace {

using testing::HeadlessApp;

// Adams is paid weekly, Baker every other week.
class PayrollRunModel : public ::testing::Test {
protected:
    void SetUp() override {
        testing::newWeeklyAdamsAndBiWeeklyBaker(s);
        if (HasFatalFailure()) return;
        s.ui.clearShown();
    }

    static PayrollRun::CalculateOptions options() { return {}; }

    // Calculates and posts the run at `date` with 40 hours each.
    static void pay(PayrollRun& run, const std::string& date) {
        run.setPayDate(date);
        for (std::size_t i = 0; i < run.lines().size(); ++i) run.setAmount(i, 0, "40");
        const PayrollRun::Calculation c = run.calculate(options());
        ASSERT_TRUE(c.whole) << run.lines()[0].message << run.lines()[1].message;
        ASSERT_TRUE(run.preparePost().ok);
        // A new week replaces no posted row.
        EXPECT_TRUE(run.rowsToReplace().empty()) << run.rowsToReplace().front();
        ASSERT_TRUE(run.post().ok);
    }

    HeadlessApp s{Date{2026, 12, 1}, "qv_run_model_"};
};

TEST_F(PayrollRunModel, EachWeekIsProposedTheRowAfterTheLastPostedAndNothingIsReplaced) {
    PayrollRun run(s.dir);
    run.loadEmployees();
    const struct {
        const char* date;
        const char* row;
    } kWeeks[] = {{"12/4/2026", "1"}, {"12/11/2026", "2"}, {"12/18/2026", "3"}};
    for (const auto& w : kWeeks) {
        SCOPED_TRACE(w.date);
        run.setPayDate(w.date);
        for (const PayrollLine& l : run.lines()) EXPECT_EQ(l.ledgerRow, w.row) << l.name;
        pay(run, w.date);
    }
    YearLedger ledger;
    readYearLedgerText(readWholeFile(s.dir / "Adams.yrw").value(), "Adams.yrw", true, ledger);
    for (std::size_t i = 0; i < std::size(kWeeks); ++i) EXPECT_EQ(ledger.rows[i].YrDate, kWeeks[i].date);

    // A week paid again goes back to the row holding its date, on purpose.
    run.setPayDate("12/11/2026");
    for (const PayrollLine& l : run.lines()) EXPECT_EQ(l.ledgerRow, "2") << l.name;
    ASSERT_TRUE(run.calculate(options()).whole);
    EXPECT_EQ(run.rowsToReplace(),
              (std::vector<std::string>{"Adams: row 2 (12/11/2026)", "Baker: row 2 (12/11/2026)"}));
}

TEST_F(PayrollRunModel, RefusalsComeBackAsMessagesAndNothingIsShown) {
    PayrollRun run(s.dir);
    run.setPayDate("12/4/2026");
    run.loadEmployees();
    EXPECT_EQ(run.preparePost().messages, std::vector<std::string>{std::string(kRunNotCalculated)});
    EXPECT_EQ(run.fillFromSaved().messages, std::vector<std::string>{savedPeriodsFilledMessage(0, {"Adams", "Baker"})});
    const RunStep hours = run.importHours(s.dir / "none.csv");
    EXPECT_FALSE(hours.ok);
    EXPECT_EQ(hours.messages,
              std::vector<std::string>{hoursNotImportedMessage("none.csv", "The file cannot be read.")});
    run.includeOnly({});
    const PayrollRun::Calculation none = run.calculate(options());
    EXPECT_FALSE(none.ran);
    EXPECT_EQ(none.messages, std::vector<std::string>{std::string(kRunNothingIncluded)});
    // Nobody typed anything: both are not paid, and there is nothing to post.
    run.includeOnly({"Adams", "Baker"});
    const PayrollRun::Calculation empty = run.calculate(options());
    EXPECT_TRUE(empty.ran);
    for (const PayrollLine& l : run.lines()) EXPECT_TRUE(l.notPaid) << l.name;
    EXPECT_EQ(run.notReady(), kRunNothingIncluded);
    EXPECT_TRUE(s.ui.shown().empty());
}

// The checks and stubs print from the run's values: printing changes no
// employee's file (an hourly rate of 0 stays 0, not the default rate the pay
// sheet shows), and every paid employee is one page of one job.
TEST_F(PayrollRunModel, PrintingTheRunWritesNothing) {
    PayrollRun run(s.dir);
    run.setPayDate("12/4/2026");
    run.loadEmployees();
    for (std::size_t i = 0; i < run.lines().size(); ++i) run.setAmount(i, 6, "500");
    ASSERT_TRUE(run.calculate(options()).whole);
    ASSERT_TRUE(run.preparePost().ok);
    ASSERT_TRUE(run.post().ok);
    const auto before = testing::folderFiles(s.dir);
    for (const bool checks : {true, false}) {
        SCOPED_TRACE(checks ? "checks" : "stubs");
        platform::TextPrinter job;
        ASSERT_TRUE(checks ? printRunChecks(s.app, run, job) : printRunStubs(s.app, run, job));
        ASSERT_EQ(job.documents().size(), 1u);
        EXPECT_EQ(job.documents()[0].pages.size(), 2u);
        EXPECT_EQ(testing::folderFiles(s.dir), before);
    }
    EXPECT_TRUE(s.ui.messages().empty()) << s.ui.messages().front();
}

// The window after a post: a new date typed into the box (the box writes the
// text, then its change event) proposes the next rows, so the next Post
// replaces nothing and asks nothing.
TEST_F(PayrollRunModel, TheWindowFollowsADateTypedIntoItsBox) {
    PayrollRunForm& form = s.app.payrollRunForm();
    form.show();
    form.txtDate_Change("12/4/2026");
    for (std::size_t i = 0; i < form.rows.size(); ++i) form.setAmount(i, 0, "40");
    ASSERT_TRUE(form.calculate());
    ASSERT_TRUE(form.post(true));
    for (const char* date : {"12/11/2026", "12/18/2026"}) {
        SCOPED_TRACE(date);
        form.txtDate = date;
        if (std::string(date) == "12/11/2026") form.txtDate_Typed();  // the second one reaches Calculate unannounced
        ASSERT_TRUE(form.calculate());
        s.ui.clearShown();
        ASSERT_TRUE(form.post(true));
        EXPECT_TRUE(s.ui.questions().empty()) << s.ui.questions().front();
    }
    for (const PayrollLine& l : form.rows) EXPECT_EQ(l.ledgerRow, "3") << l.name;

    // The same week again replaces its rows: asked first, with No as the
    // answer Enter gives.
    ASSERT_TRUE(form.calculate());
    s.ui.clearShown();
    EXPECT_FALSE(form.post(true));
    ASSERT_EQ(s.ui.questions().size(), 1u);
    EXPECT_EQ(s.ui.shown().back().byDefault, platform::DefaultAnswer::No);
}

}  // namespace
}  // namespace qv
