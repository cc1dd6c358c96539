/*
 * Tests for the profile screen, run on an EmployeeSession whose pay sheet is already made. open
 * fills the boxes from app.profile, fills in defaults, and copies the screen back into the
 * profile. cmdOk_Click checks every box before it copies or writes anything. Command1_Click closes
 * the screen and keeps app.profile as it was. ClearAll blanks the screen for a new employee, and
 * LoadProfile refreshes a screen that is open.
 */
#include <gtest/gtest.h>

#include "employee/employee_session.h"
#include "engine/employee/profile_files.h"
#include "forms/employee/profile_files.h"
#include "forms/employee/profile_form.h"

namespace qv {
namespace {

using ProfileScreen = testing::EmployeeSession;

TEST_F(ProfileScreen, OpeningAnEmptyProfileShowsTheDefaultsAndSavesThem) {
    ProfileForm& f = app.profileForm();
    f.open();
    EXPECT_TRUE(f.visible);
    EXPECT_EQ(f.txtName, "Employee's Name");
    EXPECT_EQ(f.txtAddress, "Employee's Address for Check");
    EXPECT_EQ(f.txtStateCityZip, "City, State Zip Code");
    EXPECT_EQ(f.txtSSnum, "Soc Sec #");
    EXPECT_EQ(f.txtHourRate, "7.5");
    EXPECT_EQ(f.cboStatus, "Single");
    EXPECT_EQ(f.cboStatus2, "Single");
    EXPECT_EQ(f.cboDepend, "0");
    EXPECT_EQ(f.cboDepend2, "0");
    EXPECT_EQ(f.txtTax5, "CrUnion");
    EXPECT_EQ(f.txtTax6, "Bond");
    EXPECT_EQ(f.txtTax7, "Dues");
    EXPECT_EQ(f.txtTax8, "Pension");
    EXPECT_EQ(f.txtTax9, "Health Ins");
    EXPECT_TRUE(f.optWeek);
    EXPECT_FALSE(f.optBiWeek);
    EXPECT_EQ(f.ckKpPer, 1);
    EXPECT_EQ(f.ckKpFix, 0);
    // The opening copies the screen back: a rate of 0 becomes 7.5.
    EXPECT_EQ(app.profile.HourRate, 7.5f);
    EXPECT_EQ(app.profile.DedName9, "Health Ins");
    EXPECT_TRUE(app.profile.Weekly);
    EXPECT_EQ(app.profile.KpPer, 1);
    // ... and saves the default files.
    EXPECT_TRUE(dir.has(".use"));
    // No employee is open, so the default files are named by their extension alone.
    EXPECT_TRUE(dir.has(".ovw"));
    EXPECT_TRUE(ui.messages().empty());
}

// KPlan and the rate are set to show that open fills in only the missing frequency and K-plan
// kind. The rate shows as it was set.
TEST_F(ProfileScreen, AProfileWithNeitherFrequencyNorKPlanKindOpensWeeklyAsPercentage) {
    app.profile.KPlan = 4;
    app.profile.HourRate = 12;
    app.profile.Weekly = app.profile.BiWeekly = false;
    app.profile.KpPer = app.profile.KpFix = 0;
    app.profileForm().open();
    EXPECT_TRUE(app.profileForm().optWeek);
    EXPECT_EQ(app.profileForm().ckKpPer, 1);
    EXPECT_EQ(app.profileForm().txtHourRate, "12");
    EXPECT_TRUE(app.profile.Weekly);
    EXPECT_EQ(app.profile.KpPer, 1);
}

// When a kind is already chosen, open must not replace it with percentage.
TEST_F(ProfileScreen, AFixedKPlanKeepsItsKind) {
    app.profile.KpPer = 0;
    app.profile.KpFix = 1;
    app.profileForm().open();
    EXPECT_EQ(app.profileForm().ckKpFix, 1);
    EXPECT_EQ(app.profileForm().ckKpPer, 0);
    EXPECT_EQ(app.profile.KpPer, 0);
}

// Each click handler clears the other box only when its own box is 1, so both boxes can end at 0.
// The save then takes percentage.
TEST_F(ProfileScreen, TheKPlanBoxesClearEachOtherOnlyWhenSet) {
    ProfileForm& f = app.profileForm();
    f.open();
    f.ckKpFix = 1;
    f.ckKpFix_Click();
    EXPECT_EQ(f.ckKpPer, 0);
    f.ckKpPer = 1;
    f.ckKpPer_Click();
    EXPECT_EQ(f.ckKpFix, 0);
    // Clearing one leaves the other alone; the save then takes percent.
    f.ckKpPer = 0;
    f.ckKpPer_Click();
    EXPECT_EQ(f.ckKpFix, 0);
    f.cmdOk_Click();
    EXPECT_EQ(app.profile.KpPer, 1);
    EXPECT_EQ(app.profile.KpFix, 0);
}

// cmdOk_Click unloads the form, copies every box into app.profile and writes the files. cboDepend2
// becomes StateExemptions, and after a bi-weekly save an .ovb file is expected too.
TEST_F(ProfileScreen, SaveKeepsTheEditsAndCloseDiscardsThem) {
    ProfileForm& f = app.profileForm();
    f.open();
    f.txtTax7 = "Union, Local 3";
    f.txtDues = "12.5";
    f.txtHourRate2 = "20";
    f.optWeek = false;
    f.optBiWeek = true;
    f.cboDepend2 = "3";
    f.cboStatus = "Married";
    f.txtName = "Ann Lee";
    f.cmdOk_Click();
    EXPECT_FALSE(f.loaded);
    EXPECT_EQ(app.profile.DedName7, "Union, Local 3");
    EXPECT_EQ(app.profile.Dues, 12.5f);
    EXPECT_EQ(app.profile.HourRate2, 20.0f);
    EXPECT_TRUE(app.profile.BiWeekly);
    EXPECT_FALSE(app.profile.Weekly);
    EXPECT_EQ(app.profile.StateExemptions, 3);
    EXPECT_EQ(app.profile.FedStatus, "Married");
    EXPECT_EQ(app.profile.EmpName, "Ann Lee");
    EXPECT_TRUE(dir.has(".ovb"));
    // The pay sheet follows: the caption of line 7 and the tables in use.
    EXPECT_EQ(app.paySheetForm().lbTaxTag[7], "Union, Local 3");
    EXPECT_EQ(app.paySheetForm().lbTaxTag[9], "Health Ins");
    EXPECT_EQ(app.paySheetForm().lbTableNotice, "Bi-Weekly Tax Tables");

    // This snapshot proves the close discards edits. After the changes to dues, name and
    // self-employment, the profile must still equal it.
    const EmployeeProfile saved = app.profile;
    f.open();
    f.txtDues = "99";
    f.txtName = "Someone Else";
    f.ckSelfEmp = 1;
    f.Command1_Click();
    EXPECT_FALSE(f.visible);
    EXPECT_EQ(app.profile, saved);
    // Reopening rebuilds the boxes from app.profile, so the discarded edits are gone.
    f.open();
    EXPECT_EQ(f.txtDues, "12.5");
    EXPECT_EQ(f.txtName, "Ann Lee");

    // What was saved is what the files hold.
    App other(ui, clock, dir);
    // A second App on the same folder can only learn the profile from the saved files. Its pay
    // sheet is made first, as the session does for app.
    other.paySheetForm();
    ASSERT_TRUE(LoadProfile(other));
    EXPECT_EQ(other.profile.DedName7, "Union, Local 3");
    EXPECT_TRUE(other.profile.BiWeekly);
}

// A blank caption saves as blank, but the next open puts its default back on the screen and,
// through the copy-back, into the profile.
TEST_F(ProfileScreen, AClearedCaptionComesBackAsItsDefault) {
    ProfileForm& f = app.profileForm();
    f.open();
    f.txtTax5 = "";
    f.txtTax9 = "";
    f.cmdOk_Click();
    EXPECT_EQ(app.profile.DedName5, "");
    f.open();
    EXPECT_EQ(f.txtTax5, "CrUnion");
    EXPECT_EQ(f.txtTax9, "Health Ins");
    EXPECT_EQ(app.profile.DedName9, "Health Ins");
}

TEST_F(ProfileScreen, ANewEmployeeShowsMiscOnLineNine) {
    ProfileForm& f = app.profileForm();
    app.profile.HourRate = 15;
    app.profile.EmpName = "Old";
    app.profile.SelfEmp = 1;
    f.open();
    f.ClearAll();
    EXPECT_EQ(f.txtTax9, "Misc.");
    EXPECT_EQ(f.txtHourRate, "7.5");
    EXPECT_EQ(f.txtName, "Employee's Name");
    EXPECT_EQ(f.ckSelfEmp, 0);
    EXPECT_EQ(app.profile.HourRate, 0.0f);
    EXPECT_EQ(app.profile.DedName9, "Misc.");
    EXPECT_EQ(app.profile.StateStatus, "Single");
    EXPECT_TRUE(app.profile.Weekly);
}

TEST_F(ProfileScreen, ARateThatIsNoNumberIsRefusedAndChangesNothing) {
    struct Case {
        // A member pointer lets one loop put the bad text into any box.
        std::string ProfileForm::*box;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {&ProfileForm::txtHourRate, "1.2.3", "Hourly Rate 1 must be a number."},
        {&ProfileForm::txtHourRate2, "abc", "Hourly Rate 2 must be a number."},
        {&ProfileForm::txtTipsRate, "1-2", "Tips Rate must be a number."},
        {&ProfileForm::cboDepend, "10", "Federal exemptions must be a whole number from 0 to 9."},
        {&ProfileForm::cboDepend2, "x", "State & City exemptions must be a whole number from 0 to 9."},
    };
    ProfileForm& f = app.profileForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        f.open();
        const EmployeeProfile before = app.profile;
        const std::string useBefore = dir.read(".use");
        ui.clearShown();
        // Dues are edited too, so if the save copied the boxes only partly, app.profile would show
        // the change.
        f.txtDues = "44";
        f.*c.box = c.text;
        f.cmdOk_Click();
        EXPECT_EQ(ui.messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(f.visible);
        EXPECT_EQ(app.profile, before);
        EXPECT_EQ(dir.read(".use"), useBefore);
        // The close discards this case's edits, so the next open starts from the unchanged
        // profile.
        f.Command1_Click();
    }
}

// Amounts are read leniently. "12abc" gives 12 and "-" gives 0. A blank first rate still ends as
// 7.5, while a blank second rate stays 0.
TEST_F(ProfileScreen, BlankRateAndAmountBoxesReadAsZero) {
    ProfileForm& f = app.profileForm();
    f.open();
    f.txtHourRate = "";
    f.txtHourRate2 = "";
    f.txtMuni = "12abc";
    f.txtBond = "-";
    f.cmdOk_Click();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(app.profile.HourRate, 7.5f);
    EXPECT_EQ(app.profile.HourRate2, 0.0f);
    EXPECT_EQ(app.profile.CrUnion, 12.0f);
    EXPECT_EQ(app.profile.Bond, 0.0f);
}

TEST_F(ProfileScreen, LoadingAProfileRefreshesAnOpenScreen) {
    ProfileForm& f = app.profileForm();
    f.open();
    // copyFixture copies every file whose stem is Smith, so the whole fixture profile is on disk
    // before LoadProfile reads it.
    copyFixture("profile", "Smith");
    app.UserFile = "Smith";
    ASSERT_TRUE(LoadProfile(app));
    EXPECT_EQ(f.txtHourRate, "12.5");
    EXPECT_EQ(f.txtTax5, "Credit, Union");
    EXPECT_EQ(f.txtName, "John Smith");
    EXPECT_EQ(f.cboStatus, "Married");
    EXPECT_EQ(f.ckKpFix, 1);
    EXPECT_EQ(f.ckKpPer, 0);
    EXPECT_EQ(f.ckNonCity, 1);
    EXPECT_EQ(f.ckCafeState, 1);
    EXPECT_EQ(f.txtCafe, "25.5");
}

TEST_F(ProfileScreen, AmountBoxesTakeOnlyNumberKeys) {
    // The filter accepts backspace and "-" but refuses "e", so a lone "-" can still reach the
    // save, where it reads as 0.
    for (char c : std::string("0123456789 -.\b")) EXPECT_TRUE(ProfileForm::amountBoxAccepts(c)) << c;
    for (char c : std::string("a$,+e")) EXPECT_FALSE(ProfileForm::amountBoxAccepts(c)) << c;
}

}  // namespace
}  // namespace qv
