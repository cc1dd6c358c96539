// The run window pays one schedule at a time: the schedule chosen lists its
// employees and offers its pay dates; the first tax year refuses the
// calendar schedules; those who left are shown only when asked for and paid
// only when ticked; a deposit file that exists is asked about once.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/file_io.h"
#include "common/messages.h"
#include "engine/deposit/employer_bank.h"
#include "engine/employee/employment.h"
#include "engine/employee/pay_plan_file.h"
#include "engine/payroll/pay_dates.h"
#include "forms/employee/new_open_save.h"
#include "forms/payroll/payroll_run_form.h"
#include "forms/payroll/payroll_run_support.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

using platform::ScriptedUi;

constexpr Date kToday{2026, 5, 8};  // a Friday

std::string names(const PayrollRunForm& run) {
    std::string out;
    for (const PayrollLine& l : run.rows) out += (out.empty() ? "" : " ") + l.name;
    return out;
}

// A company paying on all four schedules, and two weekly employees outside
// their employment on May 8: Lee left in April, Hal starts in June. Sue, paid
// semi-monthly, left too.
class RunSchedules : public testing::AppTest {
protected:
    RunSchedules() : AppTest(kToday, "qv_run_schedules_") {}

    void SetUp() override {
        copyShippedFederalTables();
        copyShippedTaxYears();
        app.paySheetForm();
        const std::pair<const char*, PayFrequency> staff[] = {
            {"Wes", PayFrequency::Weekly},      {"Bea", PayFrequency::BiWeekly}, {"Sam", PayFrequency::SemiMonthly},
            {"Sal", PayFrequency::SemiMonthly}, {"Mo", PayFrequency::Monthly},   {"Lee", PayFrequency::Weekly},
            {"Hal", PayFrequency::Weekly},      {"Sue", PayFrequency::SemiMonthly}};
        for (const auto& [name, frequency] : staff) {
            if (!app.UserFile.empty()) ui.answerNo();
            ui.answerInput(name);
            ASSERT_TRUE(NewUser(app)) << name;
            app.profile.Weekly = frequency != PayFrequency::BiWeekly;
            app.profile.BiWeekly = frequency == PayFrequency::BiWeekly;
            ASSERT_TRUE(saveEmployeeFiles(app)) << name;
            PayPlan plan;
            plan.frequency = frequency;
            ASSERT_TRUE(replaceFile(dir / (std::string(name) + ".pay"), payPlanFileText(plan)));
        }
        ASSERT_TRUE(writeEmployment(dir, "Lee", Employment{{std::nullopt, Date{2026, 4, 30}}, {}}));
        ASSERT_TRUE(writeEmployment(dir, "Hal", Employment{{Date{2026, 6, 1}, std::nullopt}, {}}));
        ASSERT_TRUE(writeEmployment(dir, "Sue", Employment{{std::nullopt, Date{2026, 4, 30}}, {}}));
    }

    // The window opened from the pay sheet with `open` as its employee.
    PayrollRunForm& open(const std::string& date, const std::string& employee = "Wes") {
        app.UserFile = employee;
        app.paySheetForm().txtWeek = date;
        PayrollRunForm& run = app.payrollRunForm();
        run.show();
        ui.clearShown();
        return run;
    }
    void choose(PayrollRunForm& run, std::string_view schedule) {
        run.cboSchedule = std::string(schedule);
        run.cboSchedule_Click();
    }
};

TEST_F(RunSchedules, EachScheduleListsItsEmployeesAndOffersItsDates) {
    struct Case {
        const char* schedule;
        bool weekendsMoveBack;
        const char* listed;
        const char* date;  // where the run goes from May 8
        std::size_t offered;
        const char* firstOffered;
        const char* lastOffered;
        const char* alsoOffered;  // the month's end
        const char* row;          // the ledger row proposed to employees with no ledger yet
    };
    const Case kCases[] = {
        {"Weekly", false, "Wes", "5/8/2026", 0, "", "", "", "1"},
        {"Bi-Weekly", false, "Bea", "5/8/2026", 0, "", "", "", "1"},
        {"Semi-Monthly", false, "Sal Sam", "5/15/2026", 26, "12/31/2025", "1/15/2027", "5/31/2026", "9"},
        {"Semi-Monthly", true, "Sal Sam", "5/15/2026", 26, "12/31/2025", "1/15/2027", "5/29/2026", "9"},
        {"Monthly", false, "Mo", "5/31/2026", 14, "12/31/2025", "1/31/2027", "5/31/2026", "5"},
        {"Monthly", true, "Mo", "5/29/2026", 14, "12/31/2025", "1/29/2027", "5/29/2026", "5"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.schedule) + (c.weekendsMoveBack ? ", weekends to Friday" : ""));
        ASSERT_TRUE(replaceFile(dir / kPayDatesFileName, payDatesFileText(c.weekendsMoveBack)));
        PayrollRunForm& run = open("5/8/2026");
        choose(run, c.schedule);
        EXPECT_EQ(names(run), c.listed);
        EXPECT_EQ(run.txtDate, c.date);
        EXPECT_EQ(run.model.payDate(), c.date);
        // A semi-monthly or monthly period goes in its date's row, the first
        // one posted too.
        for (const PayrollLine& l : run.rows) EXPECT_EQ(l.ledgerRow, c.row) << l.name;
        ASSERT_EQ(run.payDateItems.size(), c.offered);
        EXPECT_EQ(run.cboPayDateVisible, c.offered != 0);
        EXPECT_EQ(run.txtDateVisible, c.offered == 0);
        if (c.offered) {
            EXPECT_EQ(run.cboPayDate, c.date);
            EXPECT_EQ(run.payDateItems.front(), c.firstOffered);
            EXPECT_EQ(run.payDateItems.back(), c.lastOffered);
            EXPECT_NE(std::find(run.payDateItems.begin(), run.payDateItems.end(), c.alsoOffered),
                      run.payDateItems.end());
            // Every date offered is the schedule's: choosing one keeps it.
            const std::string later = run.payDateItems[run.payDateItems.size() - 3];
            run.cboPayDate = later;
            run.cboPayDate_Click();
            EXPECT_EQ(run.model.payDate(), later);
            EXPECT_EQ(names(run), c.listed);
        }
        run.cmdClose_Click();
    }
}

TEST_F(RunSchedules, TheWindowOpensOnTheOpenEmployeesScheduleAndAFirstYearRunOnEveryone) {
    const struct {
        const char* date;
        const char* employee;
        const char* schedule;
        const char* listed;
    } kCases[] = {
        {"5/8/2026", "Sam", "Semi-Monthly", "Sal Sam"},
        {"5/8/2026", "Mo", "Monthly", "Mo"},
        {"5/8/2026", "Lee", "Weekly", "Wes"},  // not in the run: the first schedule that has anyone
        {"6/15/2018", "Sam", "", "Bea Lee Mo Sal Sam Sue Wes"},  // Hal is hired in 2026
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.employee);
        PayrollRunForm& run = open(c.date, c.employee);
        EXPECT_EQ(run.cboSchedule, c.schedule);
        EXPECT_EQ(names(run), c.listed);
        run.cmdClose_Click();
    }
}

TEST_F(RunSchedules, AFirstYearDateRefusesTheCalendarSchedulesAndWritesNothing) {
    PayrollRunForm& run = open("6/8/2018");
    for (const char* schedule : {"Semi-Monthly", "Monthly"}) {
        SCOPED_TRACE(schedule);
        choose(run, schedule);
        const std::string refusal = scheduleYearProblem(*scheduleOfCaption(schedule), 2018);
        ASSERT_FALSE(refusal.empty());
        EXPECT_NE(run.lbStatus.find(refusal), std::string::npos) << run.lbStatus;
        for (std::size_t i = 0; i < run.rows.size(); ++i) run.setAmount(i, 0, "40");
        const auto before = testing::folderFiles(dir);
        ui.clearShown();
        EXPECT_FALSE(run.calculate());
        EXPECT_EQ(ui.messages(), std::vector<std::string>{refusal});
        EXPECT_EQ(testing::folderFiles(dir), before);
        EXPECT_FALSE(run.post(false));
        EXPECT_EQ(testing::folderFiles(dir), before);
        choose(run, "Weekly");
        run.txtDate_Change("6/8/2018");
    }
}

TEST_F(RunSchedules, ThoseWhoLeftAreShownWhenAskedAndPaidOnlyWhenTicked) {
    PayrollRunForm& run = open("5/8/2026");
    ASSERT_EQ(run.cboSchedule, "Weekly");
    EXPECT_EQ(names(run), "Wes");
    // Sue left too, but is paid semi-monthly: no part of a weekly run.
    EXPECT_EQ(run.lbStatus, "1 employee   Not in the run: Hal (hired on 6/1/2026), Lee (left on 4/30/2026)");

    run.ckShowLeft = 1;
    run.ckShowLeft_Click();
    ASSERT_EQ(names(run), "Hal Lee Wes");
    EXPECT_EQ(run.rows[0].notEmployed, "hired on 6/1/2026");
    EXPECT_EQ(run.rows[1].notEmployed, "left on 4/30/2026");
    EXPECT_FALSE(run.rows[0].include);
    EXPECT_FALSE(run.rows[1].include);
    EXPECT_TRUE(run.rows[2].include);
    for (std::size_t i = 0; i < run.rows.size(); ++i) run.setAmount(i, 0, "40");
    auto paid = [&run] {
        EXPECT_TRUE(run.calculate()) << run.lbStatus;
        std::string out;
        for (const RegisterLine& l : run.reg.lines) out += (out.empty() ? "" : " ") + l.employee;
        return out;
    };
    EXPECT_EQ(paid(), "Wes");
    // Lee's last check: ticked, paid; still ticked on another date of hers.
    run.setInclude(1, true);
    EXPECT_EQ(paid(), "Lee Wes");
    run.txtDate_Change("5/15/2026");
    ASSERT_EQ(names(run), "Hal Lee Wes");
    EXPECT_TRUE(run.rows[1].include);
    EXPECT_FALSE(run.rows[0].include);

    // Hidden again: never paid, whatever was ticked.
    run.ckShowLeft = 0;
    run.ckShowLeft_Click();
    ASSERT_EQ(names(run), "Wes");
    run.setAmount(0, 0, "40");
    EXPECT_EQ(paid(), "Wes");
}

// The run's employee paid by deposit, the run posted, and a file where the
// bank's file is to go.
class DepositFileQuestion : public RunSchedules {
protected:
    void SetUp() override {
        RunSchedules::SetUp();
        EmployerBank bank;
        bank.routing = "021000021";
        bank.bankName = "First Harbor Bank";
        bank.companyId = "1123456789";
        bank.companyName = "Harbor Bakery";
        std::string problem;
        ASSERT_TRUE(saveEmployerBank(dir, bank, &problem)) << problem;
        ASSERT_TRUE(replaceFile(dir / "Wes.dep", "1\r\n\"011000015\",\"W-1001\",\"Checking\",\"Rest\",\"\",\"1/2/2026\"\r\n"));
        PayrollRunForm& run = open("5/8/2026");
        ASSERT_EQ(names(run), "Wes");
        run.setAmount(0, 0, "40");
        ASSERT_TRUE(run.calculate()) << run.lbStatus;
        ASSERT_TRUE(run.post(false));
        ui.clearShown();
    }
};

TEST_F(DepositFileQuestion, AFileThatExistsIsAskedAboutOnceWithNoAsTheDefault) {
    const std::filesystem::path target = dir / "bank.ach";
    const struct {
        std::filesystem::path chosen;
        std::optional<bool> answer;  // none: nothing asked
        bool written;
    } kCases[] = {
        {target, false, false},
        {target, true, true},
        {dir / "Wes.use", std::nullopt, false},  // one of the program's own files: refused
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.chosen.filename().string() + (c.answer ? (*c.answer ? " Yes" : " No") : ""));
        ASSERT_TRUE(replaceFile(target, "kept\r\n"));
        const std::string before = readWholeFile(c.chosen).value();
        ui.clearShown();
        ui.answerFile(c.chosen);
        if (c.answer) *c.answer ? ui.answerYes() : ui.answerNo();
        app.payrollRunForm().cmdDepositFile_Click();

        // The save dialog leaves the question to the run, which asks it once.
        ASSERT_FALSE(ui.shown().empty());
        EXPECT_EQ(ui.shown().front().kind, ScriptedUi::Kind::OpenFile);
        EXPECT_EQ(ui.shown().front().replaceAskedBy, platform::ReplaceQuestion::ByCaller);
        const auto questions = std::count_if(ui.shown().begin(), ui.shown().end(), [](const ScriptedUi::Shown& s) {
            return s.kind == ScriptedUi::Kind::Question;
        });
        EXPECT_EQ(questions, c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(ui.questions().front(), replaceFileQuestion(c.chosen.string()));
            for (const auto& s : ui.shown()) {
                if (s.kind == ScriptedUi::Kind::Question) {
                    EXPECT_EQ(s.byDefault, platform::DefaultAnswer::No);
                }
            }
        }
        const std::string after = readWholeFile(c.chosen).value();
        if (c.written) {
            EXPECT_EQ(after.substr(0, 3), "101");  // the bank's file header
            EXPECT_EQ(after.size() % 96, 0u) << after.size();
        } else {
            EXPECT_EQ(after, before);
        }
    }
}

}  // namespace
}  // namespace qv
