// The engine makes a new employee's files with no window: the same bytes as
// File New on a 2018 and a 2026 day; the state asked for only when the year
// has state files and the employer names none; and nothing of the employee
// open before (but its check offsets) reaches the new one.
#include <gtest/gtest.h>

#include <string>

#include "common/file_io.h"
#include "engine/employee/new_employee.h"
#include "engine/employee/w4_file.h"
#include "engine/filings/employer.h"
#include "engine/ledger/ledger_years.h"
#include "engine/shell/shipped_files.h"
#include "forms/employee/new_open_save.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "printing/golden.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

void prepareBakery(const std::filesystem::path& folder, const char* state) {
    std::string problem;
    ASSERT_TRUE(prepareWorkingFolder(folder, QUORVANE_DATA, &problem)) << problem;
    EmployerRecord employer;
    employer.name = "Rose City Bakery";
    employer.ein = "123456789";
    employer.state = state;
    employer.schedule = "Monthly";
    ASSERT_TRUE(saveEmployer(folder, employer, nullptr));
}

// The files the engine hands back, written in their order, are the ones File
// New writes (tests/employee/new_employee_files_test.cpp keeps those).
TEST(NewEmployeeEngine, FilesAreFileNewsBytesWithoutAWindow) {
    struct Case {
        const char* tag;
        const char* payDate;
    };
    for (const Case c : {Case{"2018", "6/15/2018"}, Case{"2026", "3/6/2026"}}) {
        SCOPED_TRACE(c.tag);
        testing::TempFolder dir("qv_new_engine_");
        prepareBakery(dir.path(), "OR");
        NewEmployeeRequest request;
        request.name = "Ada";
        request.payDate = c.payDate;
        request.todayYear = payDateYear(c.payDate);
        const NewEmployeeFiles made = newEmployeeFiles(dir.path(), request);
        ASSERT_TRUE(made.refusal.empty()) << made.refusal;
        ASSERT_EQ(made.first.outcome, PayOutcome::Done) << messagesOnOneLine(made.first.messages);
        EXPECT_EQ(made.state, std::string(c.tag) == "2018" ? NewEmployeeState::Presets : NewEmployeeState::StateRules);
        for (const auto* files : {&made.settingsFiles, &made.first.files})
            for (const FileWrite& f : *files) ASSERT_TRUE(replaceFile(f.path, f.bytes));
        std::string names;
        for (const auto& [name, bytes] : testing::folderFiles(dir)) {
            if (name.rfind("Ada.", 0) != 0) continue;
            names += name + "\n";
            testing::expectGolden(std::string("new-employee-") + c.tag + "-" + name, bytes);
        }
        testing::expectGolden(std::string("new-employee-") + c.tag + "-files", names);
    }
}

// The state question and its answers: asked only in a year with state files
// when the employer names no state; an answer that names no state's files is
// told and the presets stay; an existing employee is refused with nothing.
TEST(NewEmployeeEngine, StateAskedOnlyWhenTheEmployerNamesNone) {
    struct Case {
        const char* what;
        const char* employerState;
        const char* payDate;
        const char* answer;
        bool asks;
        NewEmployeeState state;
        const char* certificate;  // the certificate's state, "" for none
    };
    const Case cases[] = {
        {"employer's state", "OR", "3/6/2026", "WA", false, NewEmployeeState::StateRules, "OR"},
        {"answered", "", "3/6/2026", " wa ", true, NewEmployeeState::StateRules, "WA"},
        {"not answered", "", "3/6/2026", "", true, NewEmployeeState::NoState, ""},
        {"no such state", "", "3/6/2026", "ZZ", true, NewEmployeeState::NoState, ""},
        {"a year without state files", "", "6/15/2018", "WA", false, NewEmployeeState::Presets, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder dir("qv_new_state_");
        prepareBakery(dir.path(), c.employerState);
        EXPECT_EQ(newEmployeeAsksState(dir.path(), c.payDate, 2026), c.asks);
        NewEmployeeRequest request;
        request.name = "Bea";
        request.payDate = c.payDate;
        request.todayYear = 2026;
        request.stateAnswer = c.answer;
        const NewEmployeeFiles made = newEmployeeFiles(dir.path(), request);
        EXPECT_EQ(made.state, c.state);
        EXPECT_EQ(made.stateMessage.empty(), c.state != NewEmployeeState::NoState) << made.stateMessage;
        EXPECT_EQ(made.records.stateCertificate ? made.records.stateCertificate->state : "", c.certificate);
        EXPECT_EQ(made.settingsFiles.size(), std::string(c.certificate).empty() ? 0u : 2u);
        EXPECT_NE(made.first.outcome, PayOutcome::Refused) << messagesOnOneLine(made.first.messages);
    }
    testing::TempFolder dir("qv_new_state_");
    prepareBakery(dir.path(), "OR");
    ASSERT_TRUE(replaceFile(dir / "Bea.use", "x"));
    NewEmployeeRequest request;
    request.name = "Bea";
    request.payDate = "3/6/2026";
    const NewEmployeeFiles made = newEmployeeFiles(dir.path(), request);
    EXPECT_FALSE(made.refusal.empty());
    EXPECT_TRUE(made.settingsFiles.empty());
    EXPECT_TRUE(made.first.files.empty());
}

// File New while an employee with a Form W-4 of 2020 on is open: the new
// employee once got that form's file and was withheld by it.
TEST(NewEmployeeEngine, TheEmployeeOpenBeforeLeavesNothingBehind) {
    testing::HeadlessApp s(Date{2026, 3, 6}, "qv_new_after_");
    prepareBakery(s.dir.path(), "OR");
    s.app.paySheetForm();
    s.ui.answerInput("Old");
    ASSERT_TRUE(NewUser(s.app));
    s.app.w4.from2020 = true;
    s.app.w4.step4a = Currency::fromDouble(50000);
    s.app.profile.HourRate = 30;
    s.app.profile.CheckHorz = 2;
    ASSERT_TRUE(saveEmployeeFiles(s.app));
    ASSERT_TRUE(fileExists(s.dir / ("Old" + std::string(kW4Ext))));

    s.ui.answerNo().answerInput("Ada");
    ASSERT_TRUE(NewUser(s.app));
    EXPECT_FALSE(fileExists(s.dir / ("Ada" + std::string(kW4Ext))));
    EXPECT_FALSE(s.app.w4.from2020);
    EXPECT_EQ(s.app.profile.HourRate, 0);
    // The check offsets are the printer's: they carry on.
    EXPECT_EQ(s.app.profile.CheckHorz, 2);
}

}  // namespace
}  // namespace qv
