// Hire and end dates: who is paid on a pay date, the dates' own file, a
// rehire keeping the earlier spell; deleting an employee made by mistake;
// the Social Security number as the stubs print it.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/employee/delete_employee.h"
#include "engine/employee/employee_files.h"
#include "engine/employee/employment.h"
#include "engine/employee/ssn_on_paper.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/year_ledger.h"
#include "engine/payroll/payroll_run.h"
#include "forms/employee/new_open_save.h"
#include "forms/employee/save_employee_form.h"
#include "forms/payroll/payroll_run_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "platform/list_chooser.h"
#include "support/app_fixture.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

Employment spell(std::optional<Date> hired, std::optional<Date> ended) { return Employment{{hired, ended}, {}}; }

TEST(Employment, PaidOnlyFromTheHireDateThroughTheEndDate) {
    const Date apr6{2026, 4, 6}, sep11{2026, 9, 11};
    const struct {
        Employment e;
        Date payDate;
        const char* reason;
    } cases[] = {
        {spell(std::nullopt, std::nullopt), {2026, 1, 2}, ""},
        {spell(apr6, std::nullopt), {2026, 4, 3}, "hired on 4/6/2026"},
        {spell(apr6, std::nullopt), {2026, 4, 6}, ""},
        {spell(apr6, std::nullopt), {2027, 1, 1}, ""},
        {spell(std::nullopt, sep11), {2026, 9, 11}, ""},
        {spell(std::nullopt, sep11), {2026, 9, 12}, "left on 9/11/2026"},
        {spell(std::nullopt, sep11), {2027, 1, 8}, "left on 9/11/2026"},
        {spell(apr6, sep11), {2025, 12, 31}, "hired on 4/6/2026"},
        {spell(apr6, sep11), {2026, 6, 12}, ""},
        {spell(apr6, sep11), {2026, 10, 2}, "left on 9/11/2026"},
    };
    for (const auto& c : cases) EXPECT_EQ(notEmployedOn(c.e, c.payDate), c.reason) << shortDate(c.payDate);
}

TEST(Employment, FileKeepsEverySpellAndRefusesWhatIsNoDate) {
    Employment e = spell(Date{2020, 1, 6}, Date{2022, 6, 30});
    rehire(e, Date{2026, 4, 6});
    EXPECT_EQ(e.current, (EmploymentSpell{Date{2026, 4, 6}, std::nullopt}));
    ASSERT_EQ(e.earlier.size(), 1u);
    e.current.ended = Date{2026, 9, 11};
    rehire(e, std::nullopt);
    ASSERT_EQ(e.earlier.size(), 2u);
    EXPECT_EQ(e.earlier[0].hired, (Date{2026, 4, 6}));  // the latest first
    const std::string text = employmentFileText(e);
    EXPECT_EQ(text, "\"\",\"\"\r\n\"4/6/2026\",\"9/11/2026\"\r\n\"1/6/2020\",\"6/30/2022\"\r\n");
    EXPECT_EQ(readEmploymentText(text, "A.emp"), e);
    for (const char* bad : {"\"13/1/2026\",\"\"\r\n", "\"4/6/2026\"\r\n", "\"x\",\"\"\r\n", "\"\",\"\"\r\n\"1/1/2020\"\r\n"})
        EXPECT_THROW(readEmploymentText(bad, "A.emp"), RecordReadError) << bad;
    EXPECT_NE(employmentProblem(spell(Date{2026, 4, 6}, Date{2026, 4, 5})), "");
    EXPECT_EQ(employmentProblem(spell(Date{2026, 4, 6}, Date{2026, 4, 6})), "");
}

// A run leaves out who is not employed on its pay date, takes them back on a
// date they are, keeps what was typed for those who stay, and includes them
// all when asked; dates that cannot be read leave the employee out, the file
// named, even then.
TEST(Employment, TheRunLeavesOutWhoIsNotEmployedOnItsDate) {
    testing::TempFolder dir("qv_employment_run_");
    for (const char* n : {"Adams", "Baker", "Clark", "Dunn"}) ASSERT_TRUE(replaceFile(dir / (std::string(n) + ".use"), ""));
    ASSERT_TRUE(writeEmployment(dir, "Adams", spell(Date{2026, 4, 6}, std::nullopt)));
    ASSERT_TRUE(writeEmployment(dir, "Baker", spell(std::nullopt, Date{2026, 9, 11})));
    ASSERT_TRUE(replaceFile(dir / "Dunn.emp", "not dates"));
    auto names = [](const PayrollRun& run) {
        std::string out;
        for (const PayrollLine& l : run.lines()) out += l.name + (l.notEmployed.empty() ? "" : "*") + " ";
        for (const LeftOutEmployee& l : run.leftOut()) out += "[" + l.name + ": " + l.reason + "] ";
        return out;
    };
    Employment unread;
    std::string problem;
    ASSERT_FALSE(readEmployment(dir, "Dunn", unread, &problem));
    EXPECT_NE(problem.find("Dunn.emp"), std::string::npos) << problem;
    const std::string dunn = "[Dunn: dates unreadable: " + problem + "] ";
    PayrollRun run(dir.path());
    run.setPayDate("3/6/2026");
    run.loadEmployees();
    EXPECT_EQ(names(run), "Baker Clark [Adams: hired on 4/6/2026] " + dunn);
    EXPECT_TRUE(run.leftOut().back().unreadable);
    EXPECT_FALSE(run.leftOut().front().unreadable);
    run.setAmount(0, 0, "32");
    run.setPayDate("9/18/2026");
    EXPECT_EQ(names(run), "Adams Clark [Baker: left on 9/11/2026] " + dunn);
    run.setPayDate("9/11/2026");
    EXPECT_EQ(names(run), "Adams Baker Clark " + dunn);
    EXPECT_EQ(run.lines()[0].amounts[0], "");
    EXPECT_EQ(run.lines()[1].amounts[0], "");  // Baker came back as a new line
    run.setAmount(2, 0, "40");
    run.setPayDate("10/2/2026");
    EXPECT_EQ(run.lines()[1].name, "Clark");
    EXPECT_EQ(run.lines()[1].amounts[0], "40");  // a line that stays keeps its hours
    run.setIncludeLeft(true);
    EXPECT_EQ(names(run), "Adams Baker* Clark " + dunn);
    run.setPayDate("not a date");
    EXPECT_EQ(names(run), "Adams Baker Clark Dunn ");
}

// The run window names who is not in the run, and why, beside the count.
TEST(Employment, ThePayrollRunWindowSaysWhoIsNotInTheRun) {
    testing::HeadlessApp s(Date{2026, 12, 4}, "qv_employment_window_");
    s.copyShippedFederalTables();
    s.copyShippedTaxYears();
    s.app.paySheetForm();
    for (const char* name : {"Adams", "Baker", "Clark"}) {
        s.ui.answerNo().answerInput(name);
        ASSERT_TRUE(NewUser(s.app));
    }
    ASSERT_TRUE(writeEmployment(s.dir, "Baker", spell(std::nullopt, Date{2026, 9, 11})));
    ASSERT_TRUE(writeEmployment(s.dir, "Clark", spell(Date{2027, 1, 4}, std::nullopt)));
    s.app.paySheetForm().txtWeek = "12/4/2026";
    PayrollRunForm& form = s.app.payrollRunForm();
    form.show();
    ASSERT_EQ(form.rows.size(), 1u);
    EXPECT_EQ(form.lbStatus, "1 employee   Not in the run: Baker (left on 9/11/2026), Clark (hired on 1/4/2027)");
}

// A Ui with the list: it records the labels listed at first (one a line)
// and chooses the item scripted, ticking the box first when asked.
struct ListUi : platform::ScriptedUi, platform::ListChooser {
    std::optional<std::size_t> chooseFromList(std::string_view, const std::vector<platform::ListItem>& items,
                                              std::string_view showHidden) override {
        EXPECT_EQ(showHidden, "Show those who left");
        listed.clear();
        for (const platform::ListItem& item : items)
            if (!item.hidden) listed += (listed.empty() ? "" : "\n") + item.label;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].label == answer && (!items[i].hidden || tick)) return i;
        return std::nullopt;
    }
    std::string listed, answer;
    bool tick = false;
};

// File, "Open from Employee List…" hides who left by the pay date until the
// box shows them, lists one hired later and one whose dates cannot be read
// (saying why), and opens the one chosen.
TEST(Employment, TheEmployeeListHidesThoseWhoLeft) {
    testing::HeadlessApp s(Date{2026, 12, 4}, "qv_employment_list_");
    s.copyShippedFederalTables();
    s.copyShippedTaxYears();
    s.app.paySheetForm();
    for (const char* name : {"Adams", "Baker", "Clark", "Dunn"}) {
        s.ui.answerNo().answerInput(name);
        ASSERT_TRUE(NewUser(s.app));
    }
    ASSERT_TRUE(writeEmployment(s.dir, "Baker", spell(std::nullopt, Date{2026, 9, 11})));
    ASSERT_TRUE(writeEmployment(s.dir, "Clark", spell(Date{2027, 1, 4}, std::nullopt)));
    ASSERT_TRUE(replaceFile(s.dir / "Dunn.emp", "not dates"));
    Employment unread;
    std::string problem;
    ASSERT_FALSE(readEmployment(s.dir, "Dunn", unread, &problem));
    const std::string others = "Clark (hired on 1/4/2027)\nDunn (dates unreadable: " + problem + ")";

    ListUi ui;
    App app{ui, s.clock, s.dir};
    app.paySheetForm().txtWeek = "12/4/2026";
    ui.answer = "Baker (left on 9/11/2026)";
    EXPECT_FALSE(OpenFromEmployeeList(app));
    EXPECT_EQ(ui.listed, "Adams\n" + others);
    EXPECT_EQ(app.UserFile, "");

    ui.tick = true;
    EXPECT_TRUE(OpenFromEmployeeList(app));
    EXPECT_EQ(app.UserFile, "Baker");
    EXPECT_EQ(app.paySheetForm().lbUser, "Baker");

    // On a pay date before the end date Baker is staff, listed at once.
    app.paySheetForm().txtWeek = "9/11/2026";
    ui.answer = "Adams";
    ui.tick = false;
    EXPECT_TRUE(OpenFromEmployeeList(app));
    EXPECT_EQ(ui.listed, "Adams\nBaker\n" + others);
    EXPECT_EQ(app.UserFile, "Adams");
}

// The dates live in their own file: a save under another name takes them
// along with the state certificate; the file of each kind that is kept only
// on its own goes with it.
TEST(Employment, SavedUnderAnotherNameTheDatesGoAlong) {
    testing::HeadlessApp s(Date{2026, 3, 6}, "qv_employment_save_");
    const Employment e = spell(Date{2026, 1, 5}, Date{2026, 9, 11});
    ASSERT_TRUE(writeEmployment(s.dir, "Ada", e));
    s.app.paySheetForm();
    s.app.UserFile = "Ada";
    SaveEmployeeForm& save = s.app.saveEmployeeForm();
    save.txtSaveUser = "Bea";
    ASSERT_TRUE(save.cmdSaveUser_Click());
    EXPECT_EQ(readWholeFile(s.dir / "Bea.emp"), employmentFileText(e));
    EXPECT_EQ(readWholeFile(s.dir / "Ada.emp"), employmentFileText(e));
}

TEST(Ssn, StubsPrintOnlyTheLastFourDigitsFrom2019On) {
    const struct {
        const char* typed;
        const char* payDate;
        const char* printed;
    } cases[] = {
        {"123-45-6789", "12/4/2026", "XXX-XX-6789"},
        {"123456789", "1/2/2019", "XXX-XX-6789"},
        {"123-45-6789", "12/7/2018", "123-45-6789"},  // the 2018 prints stay as they were
        {"123-45-6789", "", "XXX-XX-6789"},
        {"123-45-6789", "no date", "XXX-XX-6789"},
        {"Soc Sec #", "12/4/2026", "Soc Sec #"},
        {"", "12/4/2026", ""},
        {"12-34", "12/4/2026", "XXX-XX-1234"},
    };
    for (const auto& c : cases) EXPECT_EQ(ssnOnStub(c.typed, c.payDate), c.printed) << c.typed << " " << c.payDate;
}

class DeleteEmployee : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* f : {"Adams.use", "Adams.and", "Adams.sw4", "Adams.emp", "Adams.use.damaged",
                              "6_5_2026  Adams.prv", "Adams.x.use", "Baker.use"})
            ASSERT_TRUE(replaceFile(dir / f, f));
    }
    std::vector<std::string> namesIn(const fs::path& p) {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(p)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    testing::TempFolder dir{"qv_delete_"};
};

TEST_F(DeleteEmployee, MovesEveryFileAsideAndASecondDeleteKeepsTheFirst) {
    const std::vector<std::string> adams = {"6_5_2026  Adams.prv", "Adams.and", "Adams.emp", "Adams.sw4", "Adams.use",
                                            "Adams.use.damaged"};
    DeletedEmployee d = deleteEmployee(dir, "Adams");
    ASSERT_TRUE(d.ok) << d.message;
    EXPECT_EQ(d.keptIn, dir / "Deleted" / "Adams");
    EXPECT_EQ(namesIn(dir / "Deleted" / "Adams"), adams);
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"Adams.x.use", "Baker.use", "Deleted"}));
    EXPECT_EQ(readWholeFile(dir / "Deleted" / "Adams" / "Adams.sw4"), "Adams.sw4");
    EXPECT_FALSE(deleteEmployee(dir, "Adams").ok);  // there is none now
    ASSERT_TRUE(replaceFile(dir / "Adams.use", "again"));
    d = deleteEmployee(dir, "Adams");
    ASSERT_TRUE(d.ok) << d.message;
    EXPECT_EQ(d.keptIn, dir / "Deleted" / "Adams.2");
    EXPECT_EQ(readWholeFile(dir / "Deleted" / "Adams" / "Adams.use"), "Adams.use");
    EXPECT_EQ(readWholeFile(dir / "Deleted" / "Adams.2" / "Adams.use"), "again");
}

TEST_F(DeleteEmployee, AnEmployeeWithHistoryIsRefusedAndKeepsEveryFile) {
    YearLedger posted;
    posted.rows[4].YrDate = "2/6/2026";
    posted.rows[4].YrGross = 600;
    const struct {
        const char* what;
        fs::path file;
        std::string content;
        const char* says;
    } cases[] = {
        {"a posted period", openLedgerPath(dir, "Adams", true), yearLedgerFileText(posted, true), "posted"},
        {"a bi-weekly posted period", openLedgerPath(dir, "Adams", false), yearLedgerFileText(posted, false), "posted"},
        {"a damaged ledger", openLedgerPath(dir, "Adams", true), "broken", "posted"},
        {"a closed year", closedYearPath(dir, "Adams", true, 2025), yearLedgerFileText(YearLedger{}, true), "closed"},
        {"opening balances", dir / "Adams.2026.opn", "x", "opening"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(replaceFile(c.file, c.content));
        const auto before = namesIn(dir);
        const DeletedEmployee d = deleteEmployee(dir, "Adams");
        EXPECT_FALSE(d.ok) << c.what;
        EXPECT_NE(d.message.find(c.says), std::string::npos) << c.what << ": " << d.message;
        EXPECT_NE(d.message.find("end date"), std::string::npos) << d.message;
        EXPECT_EQ(namesIn(dir), before) << c.what;
        fs::remove(c.file);
    }
    // An empty ledger (made by a calculation, nothing posted) is no history.
    ASSERT_TRUE(replaceFile(openLedgerPath(dir, "Adams", true), yearLedgerFileText(YearLedger{}, true)));
    EXPECT_TRUE(deleteEmployee(dir, "Adams").ok);
    EXPECT_FALSE(deleteEmployee(dir, "Nobody").ok);
    EXPECT_FALSE(deleteEmployee(dir, "../Baker").ok);
    EXPECT_TRUE(fs::exists(dir / "Baker.use"));
}

}  // namespace
}  // namespace qv
