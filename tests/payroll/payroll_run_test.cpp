// The payroll run as a user drives it: a folder of varied employees paid one
// at a time through the pay sheet and all at once through the run, the
// all-or-nothing Post (a process killed at each of its steps), the time
// clock's refusals and one print job for every check.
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

namespace fs = std::filesystem;
using testing::HeadlessApp;
using Method = StateForm::MethodBox;

// The clock's date and the pay date are the same day, 6/15/2018.
constexpr Date kToday{2018, 6, 15};
constexpr const char* kPayDate = "6/15/2018";

// One employee of the test folder and the period typed for it.
struct Employee {
    // The employee's name; the `.use` file and the ledger files are named after it.
    const char* name;
    // Weekly employees keep their ledger in `.yrw`, the others in `.yrb`; the bi-weekly flag is
    // set to the opposite of this.
    bool weekly;
    // Pressed in the state window when set.
    std::optional<Method> method;  // none: the New York table
    // Stored as the profile's hourly rate.
    float rate;
    const char* status;
    // The eight pay-sheet boxes, index for index: they are assigned whole to `txtAmount` on the
    // pay sheet and one by one through `setAmount(i, b)` in the run.
    std::array<std::string, 8> amounts;
    // Selects the 2x option instead of 1x on both the pay sheet and the run row.
    bool ot2x;
};

// This order must match the run's rows; `typeAll` checks name by name. The tests also reach Adams
// as row 0, Clark as row 2 and Foster as row 5 by index.
const std::vector<Employee> kEmployees = {
    {"Adams", true, std::nullopt, 12.5f, "Single", {"40", "", "3", "2", "", "", "", ""}, false},
    {"Baker", false, Method::Oregon, 18.0f, "Married", {"80", "", "", "4", "8", "", "", ""}, false},
    {"Clark", true, Method::Missouri, 22.25f, "Single", {"40", "", "2", "", "", "8", "", ""}, true},
    {"Davis", false, Method::Iowa, 15.0f, "Married", {"72", "", "", "", "8", "", "125.50", ""}, false},
    {"Evans", true, Method::Louis, 31.0f, "Single", {"40", "", "", "6", "", "", "", ""}, false},
    {"Foster", false, Method::Mass, 27.5f, "Married", {"80", "", "", "", "", "", "", "10"}, false},
    {"Garcia", true, Method::Alabama, 9.75f, "Single", {"38.5", "", "", "", "", "", "", ""}, false},
    {"Hughes", false, Method::Kentucky, 41.0f, "Married", {"80", "", "5", "", "", "", "", ""}, true},
    {"Irwin", true, Method::Utah, 16.4f, "Single", {"40", "", "", "", "", "", "300", ""}, false},
    {"Jones", false, Method::Wiscon, 23.0f, "Single", {"76", "", "", "3", "", "4", "", ""}, false},
    {"Kelly", true, Method::NC, 19.9f, "Married", {"40", "", "", "", "8", "", "", "5"}, false},
    {"Lopez", false, Method::Ariz, 14.0f, "Single", {"80", "", "", "", "", "", "", ""}, false},
};

using testing::folderFiles;

// A folder of the employees above, made through the program's own windows.
class PayrollRun : public ::testing::Test {
protected:
    // The folder is built once per fixture, through the program's own windows, in its own
    // temporary app, and its bytes are copied into `pristine`. Every `Session` then starts from
    // identical files, so two sessions can be compared byte for byte.
    PayrollRun() {
        HeadlessApp maker(kToday, "qv_payroll_make_");
        maker.copyShippedFederalTables();
        App& app = maker.app;
        app.paySheetForm();
        for (const Employee& e : kEmployees) {
            // Queues a No for the save question asked when another employee is open, then the name
            // `NewUser` prompts for.
            maker.ui.answerNo().answerInput(e.name);
            EXPECT_TRUE(NewUser(app)) << e.name;
            if (e.method) {
                StateForm& d = app.stateForm();
                d.show();
                // Pressing a method box and then OK is how the state window stores the employee's
                // state method.
                d.pressMethodBox(*e.method);
                d.OKButton_Click();
            }
            app.profile.HourRate = e.rate;
            app.profile.Weekly = e.weekly;
            app.profile.BiWeekly = !e.weekly;
            app.profile.FedStatus = e.status;
            // Every employee gets the same exemptions, union deduction and health insurance, so
            // differences come only from the fields in `kEmployees`.
            app.profile.FedExemptions = "1";
            app.profile.CrUnion = 5;
            app.profile.HealthIns = 12.34f;
            EXPECT_TRUE(saveEmployeeFiles(app)) << e.name;
        }
        for (const auto& [name, content] : folderFiles(maker.dir)) {
            std::ofstream(pristine / name, std::ios::binary) << content;
        }
    }

    // A copy of the made folder, for one session.
    struct Session : HeadlessApp {
        // Copies the made folder into this session's own temporary folder before opening the pay
        // sheet. The shown records are then cleared, so tests see only their own messages.
        explicit Session(const fs::path& from) : HeadlessApp(kToday, "qv_payroll_") {
            for (const auto& e : fs::directory_iterator(from)) fs::copy_file(e.path(), dir / e.path().filename());
            app.paySheetForm();
            ui.clearShown();
        }
        PayrollRunForm& run() {
            PayrollRunForm& r = app.payrollRunForm();
            r.show();
            return r;
        }
        // Types every employee's period into the run's grid.
        void typeAll() {
            PayrollRunForm& r = run();
            r.txtDate_Change(kPayDate);
            // Row `i` must be `kEmployees[i]`; the name check fails loudly if the run lists
            // employees in another order.
            for (std::size_t i = 0; i < r.rows.size(); ++i) {
                const Employee& e = kEmployees[i];
                EXPECT_EQ(r.rows[i].name, e.name);
                for (std::size_t b = 0; b < 8; ++b) r.setAmount(i, b, e.amounts[b]);
                r.setOt2x(i, e.ot2x);
            }
        }
    };

    testing::TempFolder pristine{"qv_payroll_pristine_"};
};

TEST_F(PayrollRun, EveryFigureAndFileByteEqualThePaySheetOneAtATime) {
    // One at a time: Open, type, ADD, the ledger opened, the row clicked,
    // Close with Yes.
    Session single(pristine);
    // Keyed by employee name: the pay sheet's figures after its own calculate, later turned into
    // the expected register lines.
    std::map<std::string, PaySheetSnapshot> sheets;
    for (const Employee& e : kEmployees) {
        App& app = single.app;
        single.ui.answerFile(single.dir / (std::string(e.name) + ".use"));
        ASSERT_TRUE(OpenUser(app)) << e.name;
        PaySheetForm& sheet = app.paySheetForm();
        sheet.txtWeek = kPayDate;
        sheet.txtAmount = e.amounts;
        sheet.opt1x = !e.ot2x;
        sheet.opt2x = e.ot2x;
        ASSERT_EQ(sheet.cmdCal_Click(), CalcOutcome::Done) << e.name;
        sheets[e.name] = snapshotPaySheet(app);
        openYearLedger(app);
        // Pastes the calculated period into the ledger grid's row 0, the first row, which the
        // batch is expected to propose as row "1".
        app.ledgerGridForm().PasteMe(0);
        single.ui.answerYes();
        ASSERT_TRUE(closeLedger(app)) << e.name;
    }
    // Any message during the single path means some step did not go as planned; the first one is
    // printed.
    ASSERT_TRUE(single.ui.messages().empty()) << single.ui.messages().front();

    Session batch(pristine);
    batch.typeAll();
    PayrollRunForm& run = batch.run();
    // A fresh folder has empty ledgers, so every employee's proposed row is 1.
    for (const auto& r : run.rows) EXPECT_EQ(r.ledgerRow, "1") << r.name;
    ASSERT_TRUE(run.calculate());
    ASSERT_TRUE(run.post(true));

    ASSERT_EQ(run.reg.lines.size(), kEmployees.size());
    PayrollRegister expected;
    for (const Employee& e : kEmployees) {
        // `expected.lines.size()` is read before the push, so register line `i` is compared with
        // employee `i`.
        const RegisterLine line = run.reg.lines[expected.lines.size()];
        expected.lines.push_back(registerLine(e.name, sheets[e.name]));
        EXPECT_EQ(line.amounts, expected.lines.back().amounts) << e.name;
        EXPECT_EQ(run.rows[expected.lines.size() - 1].sheet.lbTaxDed, sheets[e.name].lbTaxDed) << e.name;
    }
    totalRegister(expected);
    EXPECT_EQ(run.reg.totals.amounts, expected.totals.amounts);
    // Guards against both registers agreeing only because every total is zero.
    EXPECT_GT(run.reg.totals.amounts[0].units(), 0);

    // The two folders must hold the same file names with identical contents: the batch writes
    // nothing the single path does not.
    const auto a = folderFiles(single.dir);
    const auto b = folderFiles(batch.dir);
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, content] : a) {
        ASSERT_TRUE(b.count(name)) << name;
        EXPECT_EQ(b.at(name), content) << name;
    }
    // Each employee's ledger file exists, with the extension that matches its schedule.
    for (const Employee& e : kEmployees)
        EXPECT_TRUE(a.count(std::string(e.name) + (e.weekly ? ".yrw" : ".yrb"))) << e.name;
}

TEST_F(PayrollRun, AStoppedEmployeeIsMarkedTheOthersGoOnAndPostIsRefused) {
    Session s(pristine);
    s.typeAll();
    PayrollRunForm& run = s.run();
    // Two dots make the hours unparseable, which yields `kNonNumeric`.
    run.setAmount(2, 0, "1.2.3");  // Clark: not a number
    // A bi-weekly ledger has 27 rows, so row 28 is out of range.
    run.setLedgerRow(5, "28");     // Foster is bi-weekly: 27 rows
    const auto before = folderFiles(s.dir);
    EXPECT_FALSE(run.calculate());
    EXPECT_EQ(run.rows[2].message, kNonNumeric);
    EXPECT_EQ(run.rows[5].message, runRowProblem(false));
    EXPECT_EQ(run.stoppedCount(), 2u);
    // The two stopped employees are missing from the register while the other ten are calculated.
    EXPECT_EQ(run.reg.lines.size(), kEmployees.size() - 2);
    s.ui.clearShown();
    EXPECT_FALSE(run.post(true));
    // A single message gives the stopped count; Post then writes nothing.
    EXPECT_EQ(s.ui.messages(), std::vector<std::string>{runStoppedMessage(2)});
    for (const auto& [name, content] : folderFiles(s.dir)) {
        if (name.ends_with(".yrw") || name.ends_with(".yrb")) {
            // A ledger absent before must read back empty now, so a file created by the refused
            // Post would also fail.
            EXPECT_EQ(before.count(name) ? before.at(name) : "", content);
        }
    }

    // Left out of the run, the two no longer stop it.
    run.setInclude(2, false);
    run.setInclude(5, false);
    EXPECT_TRUE(run.calculate());
    EXPECT_TRUE(run.post(true));
    EXPECT_FALSE(fileExists(s.dir / "Clark.yrw"));
    EXPECT_TRUE(fileExists(s.dir / "Adams.yrw"));
}

TEST_F(PayrollRun, AnEditAfterCalculateAndARowThatHoldsAPeriodAreAskedAbout) {
    Session s(pristine);
    s.typeAll();
    PayrollRunForm& run = s.run();
    ASSERT_TRUE(run.calculate());
    // Any edit after `calculate` makes the run uncalculated again, and Post refuses with
    // `kRunNotCalculated` until it is recalculated.
    run.setAmount(0, 0, "41");
    s.ui.clearShown();
    EXPECT_FALSE(run.post(true));
    EXPECT_EQ(s.ui.messages(), std::vector<std::string>{std::string(kRunNotCalculated)});
    ASSERT_TRUE(run.calculate());
    ASSERT_TRUE(run.post(true));
    // The next run defaults to the next empty row; typed back to row 1 it asks.
    run.loadEmployees();
    // After one post, the proposed row moves to the next empty one.
    EXPECT_EQ(run.rows[0].ledgerRow, "2");
    s.typeAll();
    // Row 1 now holds the period posted above, so Post asks before overwriting it; the No below
    // leaves the folder unchanged.
    run.setLedgerRow(0, "1");
    ASSERT_TRUE(run.calculate());
    const auto before = folderFiles(s.dir);
    s.ui.clearShown();
    s.ui.answerNo();
    EXPECT_FALSE(run.post(true));
    ASSERT_EQ(s.ui.questions().size(), 1u);
    // The question names the employee, the row and the date already in that row.
    EXPECT_NE(s.ui.questions()[0].find("Adams: row 1 (6/15/2018)"), std::string::npos) << s.ui.questions()[0];
    EXPECT_EQ(folderFiles(s.dir), before);
}

// A child process posts and is killed by a signal as the step ends; the next
// start finds every ledger wholly before or wholly after the run.
TEST_F(PayrollRun, APostKilledAtEachStepLeavesEveryLedgerBeforeOrAfter) {
    // Up to `Synced` the next start throws the run away and the ledgers read as before. From
    // `Recorded` on it completes the run and they read as after. At `Done`, nothing is reported.
    const struct {
        BatchStep step;
        bool after;
        std::string_view message;
    } kCases[] = {
        {BatchStep::TemporariesWritten, false, kRunInterruptedDiscarded},
        {BatchStep::Synced, false, kRunInterruptedDiscarded},
        {BatchStep::Recorded, true, kRunInterruptedFinished},
        {BatchStep::Renamed, true, kRunInterruptedFinished},
        {BatchStep::Done, true, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        // A fresh folder per case, since the killed post leaves its own state behind.
        Session s(pristine);
        s.typeAll();
        PayrollRunForm& run = s.run();
        // A second period on top of a first, so "before" has ledgers too.
        ASSERT_TRUE(run.calculate());
        ASSERT_TRUE(run.post(true));
        run.loadEmployees();
        s.typeAll();
        ASSERT_TRUE(run.calculate());
        std::map<std::string, std::string> before, after;
        for (const auto& r : run.rows) {
            // An absent ledger file counts as empty text, as `value_or` does again in the check
            // below.
            before[r.ledgerPath.filename().string()] = r.ledgerBefore.value_or("");
            after[r.ledgerPath.filename().string()] = r.ledgerAfter;
        }
        // The post runs in a child process so it can be killed with SIGKILL at the chosen step,
        // leaving the folder exactly as the kill found it. `_exit(0)` is reached only if the step
        // never came, which the parent's check then catches.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            run.onPostStep = [&](BatchStep at) {
                if (at == c.step) ::raise(SIGKILL);
            };
            run.post(true);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // The next start of the program.
        platform::ScriptedUi ui;
        platform::FixedClock clock(kToday);
        // A new `App` over the same folder stands for the next start; by the time the pay sheet is
        // opened, any recovery message has been shown.
        App next(ui, clock, s.dir);
        next.paySheetForm();
        if (c.message.empty())
            EXPECT_TRUE(ui.messages().empty());
        else
            EXPECT_EQ(ui.messages(), std::vector<std::string>{std::string(c.message)});
        const auto& expected = c.after ? after : before;
        for (const auto& [name, content] : expected)
            EXPECT_EQ(readWholeFile(s.dir / name).value_or(""), content) << name;
        // Neither a run temporary nor the batch record may survive the recovery.
        for (const auto& e : fs::directory_iterator(s.dir)) {
            const std::string name = e.path().filename().string();
            EXPECT_FALSE(name.ends_with(".qvrun") || name == kBatchRecordName) << name;
        }
    }
}

TEST_F(PayrollRun, TimeClockRefusalsNameTheLineAndFillNothing) {
    const struct {
        const char* csv;
        const char* problem;
    } kCases[] = {
        {"employee,straight1,overtime\r\nAdams,40,1\r\n", "Line 1: unknown column \"overtime\"."},
        {"straight1,ot\nAdams,40\n", "Line 1: there is no \"employee\" column."},
        {"employee,straight1\nAdams,40\nNobody,40\n", "Line 3: there is no employee \"Nobody\" in the working folder."},
        {"employee,straight1\nAdams,40\nBaker,4o\n", "Line 3: \"4o\" under \"straight1\" is not a number."},
        {"employee,dollars\nAdams,$50\n", "Line 2: \"$50\" under \"dollars\" is not a number."},
        {"employee,straight1\nAdams,40\n\nBaker,80\nAdams,38\n", "Line 5: the employee \"Adams\" appears twice."},
        {"employee,ot2x\nAdams,2\n", "Line 2: \"2\" under \"ot2x\" is not 1 or 0."},
        {"employee,ot,ot\nAdams,1,2\n", "Line 1: the column \"ot\" appears twice."},
        {"employee,straight1\nAdams,40,3\n", "Line 2: it has 3 fields, the header 2."},
    };
    // One session serves all cases, because a refused file fills nothing and so leaves the rows as
    // they were.
    Session s(pristine);
    PayrollRunForm& run = s.run();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.csv);
        const fs::path file = s.dir / "hours.csv";
        std::ofstream(file, std::ios::binary) << c.csv;
        s.ui.clearShown();
        EXPECT_FALSE(run.importHours(file));
        EXPECT_EQ(s.ui.messages(), std::vector<std::string>{hoursNotImportedMessage("hours.csv", c.problem)});
        // Nothing is ever typed, so all rows stay empty. This also holds when good lines come
        // before the bad one, as in the "4o" case.
        for (const auto& r : run.rows) EXPECT_EQ(r.amounts, (std::array<std::string, 8>{})) << r.name;
    }
    // A good file fills the named boxes only, in any column order.
    const fs::path file = s.dir / "hours.csv";
    // The file starts with a UTF-8 byte order mark and has a capitalised "Employee" header and a
    // quoted name; all three are accepted.
    std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBF"
                                             "Employee,ot2x,tips,straight1\r\nBaker,1,3.5,80\r\n\"Adams\",0,,40\r\n";
    EXPECT_TRUE(run.importHours(file));
    // `straight1` fills box 0 and `tips` box 7; Adams's empty tips cell leaves box 7 empty.
    EXPECT_EQ(run.rows[1].amounts, (std::array<std::string, 8>{"80", "", "", "", "", "", "", "3.5"}));
    EXPECT_TRUE(run.rows[1].ot2x);
    EXPECT_EQ(run.rows[0].amounts[0], "40");
    EXPECT_EQ(run.rows[0].amounts[7], "");
}

TEST_F(PayrollRun, EveryCheckIsOnePageOfOneJobAsTheSingleCheckPrints) {
    // Single checks: the check window's Print Check after ADD, as `check` does.
    Session single(pristine);
    platform::TextPrinter singles;
    // Each Print Check goes to this text printer, one document per check.
    single.app.printer = &singles;
    for (std::size_t i = 0; i < 3; ++i) {
        const Employee& e = kEmployees[i];
        App& app = single.app;
        single.ui.answerFile(single.dir / (std::string(e.name) + ".use"));
        ASSERT_TRUE(OpenUser(app));
        PaySheetForm& sheet = app.paySheetForm();
        sheet.txtWeek = kPayDate;
        sheet.txtAmount = e.amounts;
        sheet.opt1x = !e.ot2x;
        sheet.opt2x = e.ot2x;
        ASSERT_EQ(sheet.cmdCal_Click(), CalcOutcome::Done);
        app.checkForm().show();
        app.printOffsetForm().show();
        app.printOffsetForm().cmdPrint_Click();
        app.checkForm().unload();
    }
    ASSERT_EQ(singles.documents().size(), 3u);

    Session batch(pristine);
    batch.typeAll();
    PayrollRunForm& run = batch.run();
    // Only the first three employees stay in the run, to match the three single checks.
    for (std::size_t i = 3; i < run.rows.size(); ++i) run.setInclude(i, false);
    ASSERT_TRUE(run.calculate());
    platform::TextPrinter job;
    ASSERT_TRUE(run.printChecks(job));
    ASSERT_EQ(job.documents().size(), 1u);
    // Three pages in one document; each page must equal the first page of the matching single
    // check.
    ASSERT_EQ(job.documents()[0].pages.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(job.documents()[0].pages[i].lines, singles.documents()[i].pages[0].lines) << kEmployees[i].name;

    platform::TextPrinter stubs;
    // The stubs come out the same way, one job with a page per check.
    ASSERT_TRUE(run.printStubs(stubs));
    ASSERT_EQ(stubs.documents().size(), 1u);
    EXPECT_EQ(stubs.documents()[0].pages.size(), 3u);
    // The pay sheet is the one it was before the run.
    EXPECT_EQ(batch.app.UserFile, "");
}

}  // namespace
}  // namespace qv
