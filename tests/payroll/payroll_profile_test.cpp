// The payroll run leaves an employee's profile as it was saved: an address,
// city line and Social Security number left empty stay empty, and a rate of 0
// stays 0 (the period is paid at the default rate, as on the pay sheet),
// whatever the profile screen would show for them.
#include <gtest/gtest.h>

#include <filesystem>

#include "forms/employee/new_open_save.h"
#include "forms/payroll/payroll_run_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessApp;

constexpr Date kToday{2018, 6, 15};

TEST(PayrollRunProfile, EmptyAddressAndRateAreNotFilledInByTheRun) {
    testing::TempFolder made("qv_payroll_profile_made_");
    {
        HeadlessApp maker(kToday, "qv_payroll_profile_make_");
        maker.copyShippedFederalTables();
        App& app = maker.app;
        app.paySheetForm();
        maker.ui.answerNo().answerInput("Ames");
        ASSERT_TRUE(NewUser(app));
        app.profile.EmpAddress.clear();
        app.profile.EmpCityStateZip.clear();
        app.profile.EmpSsn.clear();
        app.profile.HourRate = 0;
        ASSERT_TRUE(saveEmployeeFiles(app));
        for (const auto& e : fs::directory_iterator(maker.dir)) fs::copy_file(e.path(), made / e.path().filename());
    }
    HeadlessApp session(kToday, "qv_payroll_profile_");
    for (const auto& e : fs::directory_iterator(made.path()))
        fs::copy_file(e.path(), session.dir / e.path().filename());
    const std::string andBefore = session.dir.read("Ames.and");
    const std::string useBefore = session.dir.read("Ames.use");
    for (const char* placeholder : {"Employee's Address for Check", "City, State Zip Code", "Soc Sec #"})
        ASSERT_EQ(andBefore.find(placeholder), std::string::npos) << placeholder;

    App& app = session.app;
    app.paySheetForm();
    PayrollRunForm& run = app.payrollRunForm();
    run.show();
    run.txtDate_Change("6/15/2018");
    ASSERT_EQ(run.rows.size(), 1u);
    run.setAmount(0, 0, "40");
    ASSERT_TRUE(run.calculate()) << run.rows[0].message;
    EXPECT_EQ(run.rows[0].sheet.lbGross, "$300.00");  // 40 hours at the default 7.50

    EXPECT_EQ(session.dir.read("Ames.and"), andBefore);
    EXPECT_EQ(session.dir.read("Ames.use"), useBefore);
    ASSERT_TRUE(run.post(false));
    EXPECT_EQ(session.dir.read("Ames.and"), andBefore);
    EXPECT_EQ(session.dir.read("Ames.use"), useBefore);
}

// An employee without a state file is worked out on the default settings,
// never on the state method of the employee the run worked out before.
TEST(PayrollRunProfile, AnEmployeeWithoutStateFileTakesNothingOfTheOneBefore) {
    testing::TempFolder made("qv_payroll_state_made_");
    {
        HeadlessApp maker(kToday, "qv_payroll_state_make_");
        maker.copyShippedFederalTables();
        App& app = maker.app;
        app.paySheetForm();
        for (const char* name : {"Abel", "Bond"}) {
            maker.ui.answerNo().answerInput(name);
            ASSERT_TRUE(NewUser(app));
        }
        for (const auto& e : fs::directory_iterator(maker.dir)) fs::copy_file(e.path(), made / e.path().filename());
    }
    HeadlessApp session(kToday, "qv_payroll_state_");
    for (const auto& e : fs::directory_iterator(made.path()))
        fs::copy_file(e.path(), session.dir / e.path().filename());
    // Abel taxed by Oregon's method (the flag is the last line's ninth field);
    // Bond has no state file at all.
    std::string abel = session.dir.read("Abel.sta");
    const std::size_t last = abel.rfind('\n', abel.size() - 2) + 1;
    std::size_t field = last;
    for (int i = 0; i < 8; ++i) field = abel.find(',', field) + 1;
    abel[field] = '1';
    session.dir.write("Abel.sta", abel);
    fs::remove(session.dir / "Bond.sta");

    App& app = session.app;
    app.paySheetForm();
    PayrollRunForm& run = app.payrollRunForm();
    run.show();
    run.txtDate_Change("6/15/2018");
    ASSERT_EQ(run.rows.size(), 2u);
    run.setAmount(0, 0, "40");
    run.setAmount(1, 0, "40");
    ASSERT_TRUE(run.calculate()) << run.rows[0].message << run.rows[1].message;
    const std::string bond = session.dir.read("Bond.sta");
    const std::string bondLast = bond.substr(bond.rfind('\n', bond.size() - 2) + 1);
    std::size_t at = 0;
    for (int i = 0; i < 8; ++i) at = bondLast.find(',', at) + 1;
    EXPECT_EQ(bondLast[at], '0') << bondLast;                                 // not Oregon
    EXPECT_NE(run.rows[0].sheet.lbTaxDed[3], run.rows[1].sheet.lbTaxDed[3]);  // not Oregon's tax
}

}  // namespace
}  // namespace qv
