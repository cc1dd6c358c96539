// The state each posted period was withheld for: its file read and refused,
// kept in step with the ledger as periods are posted, replaced and taken
// out; and an employee paid in Ohio from January to June and in Indiana
// (Marion County) from July to December, posted from the pay sheet and by
// the payroll run alike, filed in each state for the periods paid there.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/employee/profile_files.h"
#include "engine/filings/efw2.h"
#include "engine/filings/employer.h"
#include "engine/filings/employer_states.h"
#include "engine/filings/w2.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/period_states.h"
#include "engine/payroll/payroll_run.h"
#include "forms/employee/new_open_save.h"
#include "forms/filings/filings.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Each line holds a quoted date, state and county and ends in CRLF. Empty text reads as no states.
TEST(PeriodStatesFile, ReadsWhatItWritesAndRefusesADamagedLine) {
    const PeriodStates states{{{2026, 1, 9}, "OH", ""}, {{2026, 7, 10}, "IN", "Marion"}};
    const std::string text = periodStatesFileText(states);
    EXPECT_EQ(text, "\"1/9/2026\",\"OH\",\"\"\r\n\"7/10/2026\",\"IN\",\"Marion\"\r\n");
    EXPECT_EQ(readPeriodStatesText(text, "Mo.yst"), states);
    EXPECT_TRUE(readPeriodStatesText("", "Mo.yst").empty());
    // Lines out of order are kept by date.
    EXPECT_EQ(readPeriodStatesText("\"7/10/2026\",\"IN\",\"Marion\"\r\n\"1/9/2026\",\"OH\",\"\"\r\n", "Mo.yst"),
              states);
    struct Case {
        const char* content;
        const char* said;
    };
    // These inputs are refused: a missing field, a last line without CRLF, month 13, a full state
    // name instead of a code, and one date given twice in two spellings. Each error names the file
    // and either the line or the reason.
    for (const Case& c : {
             Case{"\"1/9/2026\",\"OH\"\r\n", "line 1"},
             Case{"\"1/9/2026\",\"OH\",\"\"", "line 1"},
             Case{"\"1/9/2026\",\"OH\",\"\"\r\n\"13/1/2026\",\"OH\",\"\"\r\n", "line 2: \"13/1/2026\" is no pay date"},
             Case{"\"1/9/2026\",\"Ohio\",\"\"\r\n", "\"Ohio\" is no state's code"},
             Case{"\"1/9/2026\",\"OH\",\"\"\r\n\"01/09/2026\",\"IN\",\"\"\r\n", "given twice"},
         }) {
        try {
            (void)readPeriodStatesText(c.content, "Mo.yst");
            // This is reached only when the damaged text is accepted rather than thrown on.
            ADD_FAILURE() << "read: " << c.content;
        } catch (const RecordReadError& e) {
            EXPECT_EQ(e.fileName(), "Mo.yst");
            EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
        }
    }
}

// Sets YrDate on the first rows in the given order and leaves the rest of the ledger default.
YearLedger ledgerOf(std::initializer_list<const char*> dates) {
    YearLedger l;
    std::size_t i = 0;
    for (const char* d : dates) l.rows[i++].YrDate = d;
    return l;
}

// periodStatesAfter compares the ledger's dates before and after a change, together with the state
// just posted. A new date adds a line, and a date posted again takes the new state. A row posted
// over or taken out drops its old line. A line whose date was never in the ledger stays. A 2018
// posting records nothing.
TEST(PeriodStatesFile, ALedgerChangeKeepsOneLineForEachPostedDate) {
    const PeriodState oh{{2026, 1, 9}, "OH", ""};
    const PeriodState in{{2026, 1, 16}, "IN", "Marion"};
    struct Case {
        const char* what;
        PeriodStates before;
        YearLedger ledgerBefore, ledgerAfter;
        std::optional<PeriodState> posted;
        PeriodStates want;
    };
    const Case cases[] = {
        {"a new period", {oh}, ledgerOf({"1/9/2026"}), ledgerOf({"1/9/2026", "1/16/2026"}), in, {oh, in}},
        {"the same date posted again after a move",
         {oh},
         ledgerOf({"1/9/2026"}),
         ledgerOf({"1/9/2026"}),
         PeriodState{{2026, 1, 9}, "IN", ""},
         {PeriodState{{2026, 1, 9}, "IN", ""}}},
        {"a row posted over with another date", {oh}, ledgerOf({"1/9/2026"}), ledgerOf({"1/16/2026"}), in, {in}},
        {"a row taken out", {oh, in}, ledgerOf({"1/9/2026", "1/16/2026"}), ledgerOf({"", "1/16/2026"}), {}, {in}},
        {"a date the ledger never held keeps its line", {oh}, ledgerOf({}), ledgerOf({}), {}, {oh}},
        {"the first tax year is not recorded",
         {},
         ledgerOf({}),
         ledgerOf({"6/15/2018"}),
         PeriodState{{2018, 6, 15}, "NY", ""},
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(periodStatesAfter(c.before, c.ledgerBefore, c.ledgerAfter, PayFrequency::Weekly, c.posted), c.want)
            << c.what;
    // No value means no write is needed, either because there is no file and nothing to write or
    // because the text is unchanged. An empty text means the file is written empty once its last
    // line is gone.
    EXPECT_FALSE(periodStatesWrite(std::nullopt, {})) << "no file and nothing to write";
    EXPECT_FALSE(periodStatesWrite(periodStatesFileText({oh}), {oh})) << "unchanged";
    EXPECT_EQ(periodStatesWrite(periodStatesFileText({oh}), {}), "") << "the last line taken out";
}

// Ohio employer with an account in Indiana; Mo works 40 hours a week at $30.
constexpr const char* kDates[] = {"1/9/2026", "6/26/2026", "7/10/2026", "12/18/2026"};
// These are the state certificates written to Mo.sw4. The Indiana one adds a county entry.
constexpr const char* kOhio = "\"OH\",\"\",#TRUE#\r\n\"allowances\",\"1\"\r\n";
constexpr const char* kIndiana = "\"IN\",\"\",#TRUE#\r\n\"allowances\",\"1\"\r\n\"county\",\"49\"\r\n";

// Setup copies the shipped federal tables, tax years and 2026 state tables into a folder dated
// 1/9/2026. It saves an Ohio employer with accounts in Ohio and Indiana and writes Mo's profile
// files with the Ohio certificate. Finally it opens and saves Mo through the program, so every
// file is in the program's own form.
struct MovedMidYear : ::testing::Test, testing::HeadlessApp {
    MovedMidYear() : HeadlessApp(Date{2026, 1, 9}, "qv_two_states_") {}
    void SetUp() override {
        copyShippedFederalTables();
        copyShippedTaxYears();
        fs::create_directories(dir / "state");
        fs::copy(fs::path(QUORVANE_DATA) / "state" / "2026", dir / "state" / "2026", fs::copy_options::recursive);
        EmployerRecord er;
        er.name = "Buckeye Parts";
        er.ein = "123456789";
        er.address = "1 High St";
        er.cityStateZip = "Columbus, OH 43215";
        er.state = "OH";
        er.stateId = "51-234567";
        er.schedule = "Monthly";
        er.suiRate = 2.7;
        er.suiBase = 9000;
        er.contact = "Pat";
        er.phone = "6145550100";
        er.email = "pat@buckeye.example";
        er.bsoUserId = "AB12CD34";
        ASSERT_TRUE(saveEmployer(dir, er, nullptr));
        ASSERT_TRUE(saveEmployerStates(
            dir, {{"OH", "51-234567", "7654321", 2.7, 9000}, {"IN", "0123456789-001", "1122334", 2.5, 9500}}, nullptr));
        ProfileFileSet set;
        set.profile.EmpName = "Mo Miller";
        set.profile.EmpSsn = "123-45-6789";
        set.profile.EmpAddress = "9 Elm St";
        set.profile.EmpCityStateZip = "Columbus, OH 43215";
        set.profile.HourRate = 30;
        set.profile.Weekly = true;
        set.profile.BiWeekly = false;
        set.profile.FedStatus = "Single";
        set.profile.FedExemptions = "0";
        ASSERT_TRUE(replaceFile(dir / "Mo.use", useFileText(set)));
        ASSERT_TRUE(replaceFile(dir / "Mo.and", andFileText(set)));
        certify(kOhio);
        // Every file of the employee as the program saves them, so both roads
        // read the same settings.
        ui.answerFile(dir / "Mo.use");
        ASSERT_TRUE(OpenUser(app));
        ASSERT_TRUE(saveEmployeeFiles(app));
    }
    // Mo.sw4 is overwritten; it is read again at the next opening of the employee.
    void certify(const char* certificate) { ASSERT_TRUE(replaceFile(dir / "Mo.sw4", certificate)); }

    // The employee is reopened for each date so the current certificate is read. The certificate
    // is switched to Indiana just before 7/10. Each period is calculated with 40 hours, posted
    // into the next row and saved with Yes.
    void payFromTheSheet() {
        int row = 0;
        for (const char* date : kDates) {
            if (std::string(date) == "7/10/2026") certify(kIndiana);
            ui.answerFile(dir / "Mo.use");
            ASSERT_TRUE(OpenUser(app));
            PaySheetForm& sheet = app.paySheetForm();
            sheet.txtWeek = date;
            sheet.txtAmount = {"40", "", "", "", "", "", "", ""};
            ASSERT_EQ(sheet.cmdCal_Click(), CalcOutcome::Done) << date;
            openYearLedger(app);
            app.ledgerGridForm().PasteMe(row++);
            ui.answerYes();
            ASSERT_TRUE(closeLedger(app)) << date;
        }
    }
};

// What the folder files for Mo: the W-2 and its EFW2 records, each quarter's
// unemployment report and the 940.
void expectFiledInEachState(const fs::path& dir) {
    // Each state's W-2 wages are 240000 cents: two periods × 40 hours × $30 = $2400.
    W2Year y;
    std::string problem;
    ASSERT_TRUE(w2Year(dir, 2026, std::nullopt, y, &problem)) << problem;
    ASSERT_EQ(y.employees.size(), 1u);
    const W2Figures& f = y.employees.front();
    ASSERT_EQ(f.states.size(), 2u);
    EXPECT_EQ(f.states[0].state, "OH");
    EXPECT_EQ(f.states[0].stateId, "51-234567");
    EXPECT_EQ(f.states[1].state, "IN");
    EXPECT_EQ(f.states[1].stateId, "0123456789-001");
    EXPECT_EQ(f.states[0].wages, 240000);
    EXPECT_EQ(f.states[1].wages, 240000);
    EXPECT_GT(f.states[0].tax, 0);
    EXPECT_GT(f.states[1].tax, 0);
    EXPECT_EQ(f.locality, "Marion");
    // The lines add up to the boxes, and the boxes to the ledger's totals.
    EXPECT_EQ(f[W2Box::StateWages], f.states[0].wages + f.states[1].wages);
    EXPECT_EQ(f[W2Box::StateTax], f.states[0].tax + f.states[1].tax);
    YearLedger ledger;
    ASSERT_TRUE(readLedgerOfYear(dir, "Mo", PayFrequency::Weekly, 2026, ledger, nullptr, &problem)) << problem;
    // The state tax box is in cents, so the ledger's float total is scaled by 100 and rounded
    // before comparing.
    EXPECT_EQ(f[W2Box::StateTax], std::llround(static_cast<double>(ledger.TotState) * 100));

    EmployerRecord er;
    ASSERT_TRUE(loadEmployer(dir, er, nullptr));
    const std::optional<std::string> efw2 = efw2Text(er, 2026, y.employees, &problem);
    ASSERT_TRUE(efw2) << problem;
    std::string kinds;
    // The EFW2 text is cut into 514-byte records and the first two characters of each are read.
    // There are two RS records, one for each state.
    for (std::size_t at = 0; at < efw2->size(); at += 514) kinds += efw2->substr(at, 2) + " ";
    EXPECT_EQ(kinds, "RA RE RW RS RS RT RF ");
    Efw2Contents read;
    EXPECT_TRUE(readEfw2(*efw2, read).empty());

    // The Ohio quarter holds 6/26 and the Indiana quarter holds 7/10. Each has one week's $1200
    // gross, which is 12000000 in ten-thousandths.
    for (const auto& [quarter, paid] : {std::pair{2, "OH"}, std::pair{3, "IN"}}) {
        Filing sui;
        ASSERT_TRUE(makeFiling(dir, {FilingKind::Sui, 2026, quarter}, sui, &problem)) << problem;
        // One state a quarter: the report of that state alone, at its account.
        EXPECT_LE(sui.suiStates.size(), 1u) << "quarter " << quarter;
        EXPECT_EQ(sui.sui.state, paid) << "quarter " << quarter;
        EXPECT_EQ(sui.sui.gross, Currency::fromUnits(12000000)) << "quarter " << quarter;
    }
    Filing f940;
    ASSERT_TRUE(makeFiling(dir, {FilingKind::Form940, 2026, 0}, f940, &problem)) << problem;
    ASSERT_EQ(f940.f940.scheduleA.size(), 2u);
    // Each state's FUTA wages on Schedule A are two weeks' pay, $2400, which is 24000000 in
    // ten-thousandths.
    for (const auto& share : f940.f940.scheduleA) EXPECT_EQ(share.futaWages, Currency::fromUnits(24000000)) << share.state;
}

TEST_F(MovedMidYear, ThePaySheetAndTheRunPostTheSameStatesAndFileEachStatesShare) {
    // The folder is copied as it stands after setup, before any pay, so the payroll run later
    // starts from the same files as the pay sheet did.
    testing::TempFolder before{"qv_two_states_run_"};
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const fs::path to = before / fs::relative(e.path(), dir);
        if (e.is_directory())
            fs::create_directories(to);
        else
            fs::copy_file(e.path(), to);
    }
    payFromTheSheet();
    const std::string want = "\"1/9/2026\",\"OH\",\"\"\r\n\"6/26/2026\",\"OH\",\"\"\r\n"
                             "\"7/10/2026\",\"IN\",\"Marion\"\r\n\"12/18/2026\",\"IN\",\"Marion\"\r\n";
    EXPECT_EQ(readWholeFile(dir / "Mo.yst"), want);
    expectFiledInEachState(dir);

    // The run, in a copy of the folder as it was before any pay.
    PayrollRun byRun(before);
    byRun.loadEmployees();
    for (const char* date : kDates) {
        if (std::string(date) == "7/10/2026")
            ASSERT_TRUE(replaceFile(before / "Mo.sw4", kIndiana));
        byRun.setPayDate(date);
        byRun.setAmount(0, 0, "40");
        ASSERT_TRUE(byRun.calculate({}).whole) << date << ": " << byRun.lines()[0].message;
        ASSERT_TRUE(byRun.preparePost().ok) << date;
        ASSERT_TRUE(byRun.post().ok) << date;
    }
    EXPECT_EQ(readWholeFile(before / "Mo.yst"), want);
    EXPECT_EQ(readWholeFile(before / "Mo.yrw"), readWholeFile(dir / "Mo.yrw"));
    expectFiledInEachState(before);
}

}  // namespace
}  // namespace qv
