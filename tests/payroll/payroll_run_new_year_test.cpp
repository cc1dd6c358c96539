// The payroll run across the turn of a year: one question closes every
// employee's year, No closes nothing and calculates nothing, and a year
// closed before stops only that employee.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "common/file_batch.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "engine/ledger/ledger_years.h"
#include "engine/paysheet/pay_sheet_snapshot.h"
#include "forms/employee/new_open_save.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/year_files.h"
#include "forms/payroll/payroll_run_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/paysheet/pay_sheet_snapshot.h"
#include "forms/printing/check_form.h"
#include "forms/printing/print_offset_form.h"
#include "forms/state/state_form.h"
#include "platform/headless/text_printer.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

using testing::HeadlessApp;

// The first run of a new year: three employees paid by the run in December
// 2026, each past the Social Security wage base, then a run dated in January.
class PayrollRunNewYear : public ::testing::Test {
protected:
    // The order matters: the run lists the employees as rows 0, 1 and 2, so Baker is row 1 and
    // Cole row 2 in the tests below, and `held2026` takes its first `count` names from here.
    static constexpr const char* kNames[] = {"Adams", "Baker", "Cole"};
    // The January pay date appears in three places: it is typed into the run, it is quoted in the
    // expected close question, and it is the date expected in row 1 of each 2027 ledger after the
    // post.
    static constexpr const char* kJanuary = "1/8/2027";

    // The December run is calculated and posted here. The January amounts are typed but not
    // calculated, so each test decides itself how the close-year question that `calculate` asks
    // gets answered.
    void SetUp() override {
        s.copyShippedFederalTables();
        s.copyShippedTaxYears({2027});
        App& app = s.app;
        app.paySheetForm();
        for (const char* name : kNames) {
            // Saving the previous employee is asked once one is open.
            if (!app.UserFile.empty()) s.ui.answerNo();
            s.ui.answerInput(name);
            ASSERT_TRUE(NewUser(app)) << name;
            app.profile.Weekly = true;
            app.profile.BiWeekly = false;
            app.profile.FedStatus = "Single";
            ASSERT_TRUE(saveEmployeeFiles(app)) << name;
        }
        PayrollRunForm& r = run();
        r.loadEmployees();
        r.txtDate_Change("12/18/2026");
        // The December amount goes in box 6 of every row.
        for (std::size_t i = 0; i < std::size(kNames); ++i) r.setAmount(i, 6, "190000");
        ASSERT_TRUE(r.calculate()) << r.lbStatus;
        ASSERT_TRUE(r.post(true));
        // These are the exact bytes of each current-year ledger after the December post. The tests
        // compare the archived `.2026.yrw` files and an unclosed ledger against them; `value()`
        // throws if the file could not be read.
        for (const char* name : kNames) december[name] = readWholeFile(s.dir / (std::string(name) + ".yrw")).value();
        // January: 4,000 each, the new year's first period.
        r.loadEmployees();
        r.txtDate_Change(kJanuary);
        for (std::size_t i = 0; i < std::size(kNames); ++i) r.setAmount(i, 6, "4000");
        // Clearing here keeps any question shown during setup out of `closeQuestions`.
        s.ui.clearShown();
    }

    // Each call shows the app's one run form and returns that same object, so state typed in
    // `SetUp` is still there in the tests.
    PayrollRunForm& run() {
        PayrollRunForm& r = s.app.payrollRunForm();
        r.show();
        return r;
    }
    // Only the close-year questions are kept, matched by kind and by `kCloseYearTitle`, in the
    // order they were shown.
    std::vector<std::string> closeQuestions() const {
        std::vector<std::string> out;
        for (const auto& shown : s.ui.shown())
            if (shown.kind == platform::ScriptedUi::Kind::Question && shown.title == kCloseYearTitle)
                out.push_back(shown.text);
        return out;
    }
    // Builds the expected list for the first `count` employees, each still holding 2026 with
    // 12/25/2026 as its next pay date. For example, `count` 2 gives Adams and Baker, for the test
    // that leaves Cole out.
    static std::vector<EarlierYearLedger> held2026(std::size_t count = std::size(kNames)) {
        std::vector<EarlierYearLedger> out;
        // Paid through 12/18, the weekly schedule still gives 12/25 in 2026.
        for (std::size_t i = 0; i < count; ++i) out.push_back({kNames[i], 2026, "12/25/2026"});
        return out;
    }

    HeadlessApp s{Date{2026, 12, 18}, "qv_payroll_year_"};
    std::map<std::string, std::string> december;
};

TEST_F(PayrollRunNewYear, OneQuestionClosesEveryYearAndTheNewYearIsTaxedFromZero) {
    PayrollRunForm& r = run();
    // Yes is queued before `calculate`, since `calculate` is where the close is asked.
    s.ui.answerYes();
    ASSERT_TRUE(r.calculate()) << r.lbStatus;
    // Exactly one question is asked, and it covers all three employees.
    ASSERT_EQ(closeQuestions(), std::vector<std::string>{runCloseYearsQuestion(held2026(), kJanuary)});
    EXPECT_NE(closeQuestions()[0].find("The ledgers of Adams, Baker and Cole still hold 2026."), std::string::npos);
    EXPECT_NE(closeQuestions()[0].find("Close 2026 for them before paying 1/8/2027?"), std::string::npos);
    EXPECT_NE(closeQuestions()[0].find("The year 2026 is not over for Cole: the pay schedule gives pay dates up to "
                                       "12/25/2026 after the last period posted."),
              std::string::npos)
        << closeQuestions()[0];
    // After a close, the current-year ledger must be byte for byte the text of an empty ledger
    // until January is posted.
    const std::string empty = yearLedgerFileText(YearLedger{}, true);
    for (const PayrollLine& row : r.rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(readWholeFile(s.dir / (row.name + ".2026.yrw")), december[row.name]);
        EXPECT_EQ(readWholeFile(s.dir / (row.name + ".yrw")), empty);
        // The new year's ledger is empty, so the first free row is 1.
        EXPECT_EQ(row.ledgerRow, "1");
        // Taxed in full: the December wages no longer count toward the base.
        EXPECT_EQ(row.period.SocSec, 248.0f);
        EXPECT_EQ(row.sheet.lbTaxDed[1], "248.00");
    }
    EXPECT_EQ(r.lbStatus, "Years closed: 3   Calculated: 3   Stopped: 0");
    ASSERT_TRUE(r.post(true));
    for (const PayrollLine& row : r.rows) {
        YearLedger open;
        bool closed = true;
        // After the post, each employee's 2027 ledger is open (not closed) and its first row
        // carries the January date.
        ASSERT_TRUE(readLedgerOfYear(s.dir, row.name, true, 2027, open, &closed, nullptr)) << row.name;
        EXPECT_FALSE(closed);
        EXPECT_EQ(open.rows[0].YrDate, kJanuary) << row.name;
        EXPECT_EQ(ledgerYear(open), 2027) << row.name;
    }
    // The next run of the year asks nothing.
    r.loadEmployees();
    // This is a second date in 2027, so no ledger still holds an earlier year and nothing is
    // asked.
    r.txtDate_Change("1/15/2027");
    s.ui.clearShown();
    EXPECT_TRUE(r.calculate()) << r.lbStatus;
    EXPECT_TRUE(closeQuestions().empty());
}

TEST_F(PayrollRunNewYear, NoClosesNothingCalculatesNothingAndSaysWhy) {
    PayrollRunForm& r = run();
    r.setInclude(2, false);  // Cole is left out: neither asked about nor closed
    // Snapshot of every file in the folder, to prove the No writes nothing.
    const auto before = folderFiles(s.dir);
    s.ui.answerNo();
    EXPECT_FALSE(r.calculate());
    EXPECT_EQ(closeQuestions(), std::vector<std::string>{runCloseYearsQuestion(held2026(2), kJanuary)});
    EXPECT_NE(closeQuestions()[0].find("The ledgers of Adams and Baker still hold 2026."), std::string::npos);
    EXPECT_EQ(folderFiles(s.dir), before);
    EXPECT_EQ(r.lbStatus, runYearsNotClosedStatus(held2026(2)));
    // Only the included rows get the reason; Cole's row, left out, has no message.
    EXPECT_EQ(r.rows[0].message, runYearNotClosedRow(2026, kJanuary));
    EXPECT_TRUE(r.rows[2].message.empty());
    // After the No, no row is left included in the run.
    EXPECT_EQ(r.includedCount(), 0u);
    s.ui.clearShown();
    // With nothing calculated, Post is refused and again writes nothing.
    EXPECT_FALSE(r.post(true));
    EXPECT_EQ(folderFiles(s.dir), before);
}

TEST_F(PayrollRunNewYear, AYearClosedBeforeStopsOnlyThatEmployee) {
    PayrollRunForm& r = run();
    // A file already at Baker's archive name stands for a 2026 closed before; closing again would
    // replace it, so Baker is stopped instead.
    ASSERT_TRUE(replaceFile(s.dir / "Baker.2026.yrw", "kept by the user\r\n"));
    s.ui.answerYes();
    // One employee stopped makes `calculate` return false, yet the single question was still asked
    // and the others still closed.
    EXPECT_FALSE(r.calculate());
    EXPECT_EQ(closeQuestions().size(), 1u);
    EXPECT_EQ(r.rows[1].message, closedYearExistsMessage(2026, "Baker.2026.yrw"));
    EXPECT_EQ(readWholeFile(s.dir / "Baker.2026.yrw"), "kept by the user\r\n");
    // Baker's current ledger is left as December posted it.
    EXPECT_EQ(readWholeFile(s.dir / "Baker.yrw"), december["Baker"]);
    EXPECT_FALSE(r.rows[1].calculated);
    for (std::size_t i : {0u, 2u}) {
        EXPECT_TRUE(r.rows[i].calculated) << r.rows[i].name;
        EXPECT_EQ(readWholeFile(s.dir / (r.rows[i].name + ".2026.yrw")), december[r.rows[i].name]);
    }
    // Post is refused while Baker is marked: nothing of January is posted.
    EXPECT_FALSE(r.post(true));
    // The close happens at `calculate`: Adams's ledger was already emptied then, and the refused
    // Post adds no January row to it.
    EXPECT_EQ(readWholeFile(s.dir / "Adams.yrw"), yearLedgerFileText(YearLedger{}, true));
}

}  // namespace
}  // namespace qv
