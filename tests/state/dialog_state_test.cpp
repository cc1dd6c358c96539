// The state tax dialog: its opening, blank boxes, commands and check boxes.
#include <gtest/gtest.h>

#include <string>

#include "engine/state/generic_state_tax.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/state/state_files.h"
#include "forms/state/state_method_table.h"
#include "state/state_fixture.h"

namespace qv::test {
namespace {

using MB = StateForm::MethodBox;

// Fixture whose helpers open the state dialog and write an employee's state file, which a later
// opening reads back.
class StateDialog : public StateFixture {
protected:
    // ensureLoaded runs the dialog's opening, which fills the boxes from the state file named by
    // app.UserFile or, when there is none, from the built-in defaults.
    StateForm& open() {
        StateForm& d = app.stateForm();
        d.ensureLoaded();
        return d;
    }
    // An employee file holding the default table with a few numbers changed.
    void writeEmployee(const std::string& name, float row1Rate, int noStateTax = 0) {
        // UserFile is set before the opening, so the opening reads this employee's file and
        // SaveStateFile writes to it.
        app.UserFile = name;
        StateForm& d = open();
        // std::to_string gives "0.050000" for 0.05f. The stored value still comes back on a later
        // opening as "0.05", as the tests expect.
        d.txtStatePerBS[0] = std::to_string(row1Rate);
        d.ckNoStateTax = 0;
        ASSERT_TRUE(d.fillVari());
        // The flag is set after fillVari. This way the file can hold NoStateTax 1 while its tables
        // keep real numbers, and the loading test relies on that mismatch.
        app.state.NoStateTax = static_cast<std::int16_t>(noStateTax);
        ASSERT_TRUE(SaveStateFile(app));
        // Unloading makes the next open() run the opening again and read the file just saved.
        d.unload();
    }
};

// There is no UserFile and so no state file. The boxes show their built-in defaults, and the
// opening copies them into app.state with no message.
TEST_F(StateDialog, OpeningWithoutAFileGivesTheBlankBoxDefaults) {
    StateForm& d = open();
    EXPECT_EQ(d.txtStateMinBS[1], "327");
    EXPECT_EQ(d.txtStateAmtBS[1], "13.08");
    EXPECT_EQ(d.txtStatePerBS[1], "0.045");
    EXPECT_EQ(d.txtStateMinBS[8], "6063");  // "New York" writes 6213 here
    EXPECT_EQ(d.txtStateMinBM[9], "8137");
    EXPECT_EQ(d.txtStateSgExp[9], "631.1");
    EXPECT_EQ(d.txtStateMarExp[0], "305.8");
    EXPECT_EQ(d.txtSDIpercent, "0");
    EXPECT_EQ(d.txtCalAllow, "0");
    EXPECT_EQ(d.Label[26], "Flat Rate");
    // The opening copies the boxes into the record.
    EXPECT_FLOAT_EQ(app.state.StateMinBS[8], 6063.0f);
    EXPECT_FLOAT_EQ(app.state.StatePerBM[7], 0.0833f);
    EXPECT_FLOAT_EQ(app.state.StateMarExp[9], 652.3f);
    // Allowances are the 0-exemption amount plus 38.5 each.
    for (int n = 0; n < 10; ++n) {
        // Example for row 9: 284.6 + 38.5 × 9 = 631.1, which is the shown txtStateSgExp[9]. For
        // married, 305.8 + 346.5 = 652.3, which matches StateMarExp[9] above.
        EXPECT_NEAR(app.state.StateSgExp[n], 284.6 + 38.5 * n, 1e-4);
        EXPECT_NEAR(app.state.StateMarExp[n], 305.8 + 38.5 * n, 1e-4);
    }
    EXPECT_TRUE(ui.messages().empty());
}

// fillVari first puts 99 and 1.5 into the record. Clearing the boxes then shows that SAVE replaces
// a blank with the box default (13.08, 0), not with the record's older value.
TEST_F(StateDialog, ABoxClearedByTheUserComesBackAsItsDefault) {
    app.UserFile = "Emp";
    StateForm& d = open();
    d.txtStateAmtBS[1] = "99";
    d.txtSDIpercent = "1.5";
    ASSERT_TRUE(d.fillVari());
    d.txtStateAmtBS[1].clear();
    d.txtSDIpercent.clear();
    d.OKButton_Click();
    EXPECT_FLOAT_EQ(app.state.StateAmtBS[1], 13.08f);
    EXPECT_FLOAT_EQ(app.state.SDIPercent, 0.0f);
    // SAVE writes <UserFile>.sta and unloads the dialog.
    EXPECT_TRUE(dir.has("Emp.sta"));
    EXPECT_FALSE(d.loaded);
}

TEST_F(StateDialog, SaveWithABoxThatIsNoNumberChangesNothing) {
    // The list covers a lone space, sign or point, doubled signs or points, and a number too large
    // for a float.
    const char* bad[] = {" ", "-", ".", "1.2.3", "1-2", "--", "99999999999999999999999999999999999999999"};
    app.UserFile = "Emp";
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Messages are cleared for each case, so exactly one message is expected per bad text.
        ui.clearShown();
        StateForm& d = open();
        const StateTaxSettings before = app.state;
        d.txtStateMinBS[0] = "5";  // a box before the bad one
        d.txtStateAmtBS[1] = text;
        d.txtStatePerBS[1] = "0.5";  // after it
        d.OKButton_Click();
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0], "You have entered a NON numerial.");
        EXPECT_FALSE(dir.has("Emp.sta"));
        EXPECT_TRUE(d.loaded);  // the dialog stays open
        // No field reaches the record, so no later save writes half an edit.
        EXPECT_EQ(app.state, before);
        // Cancel unloads, so the next loop turn reopens the dialog from scratch.
        d.CancelButton_Click();
    }
}

// Make Default rejects bad text the same way SAVE does. The record stays as it was, and neither
// the employee file nor the default file ".sta" is written.
TEST_F(StateDialog, MakeDefaultWithABoxThatIsNoNumberStops) {
    app.UserFile = "Emp";
    StateForm& d = open();
    const StateTaxSettings before = app.state;
    d.txtStateMinBS[0] = "5";
    d.txtStateAdj = "1 2";
    d.cmdMkDefault_Click();
    EXPECT_EQ(app.state, before);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"You have entered a NON numerial."});
    EXPECT_FALSE(dir.has("Emp.sta"));
    EXPECT_FALSE(dir.has(".sta"));
}

// Checking No State Tax rewrites only the boxes (999999 minimums, 0 rates and allowances). It
// clears the method boxes and hides the spouse box.
TEST_F(StateDialog, NoStateTaxThenCancelKeepsTheRecordAndTheFile) {
    writeEmployee("Emp", 0.05f);
    const std::string before = dir.read("Emp.sta");
    StateForm& d = open();
    d.ckOregon = 1;
    d.setCheck(d.ckNoStateTax, 1);
    EXPECT_EQ(d.txtStateMinBS[0], "999999");
    EXPECT_EQ(d.txtStatePerBS[0], "0");
    EXPECT_EQ(d.txtStateMarExp[5], "0");
    EXPECT_EQ(d.ckOregon, 0);
    EXPECT_FALSE(d.ckSpouseVisible);
    EXPECT_EQ(app.state.NoStateTax, 0);  // only SAVE moves the box into the record

    // Cancel drops those box edits, so the record still holds the 0.05 that writeEmployee saved.
    d.CancelButton_Click();
    EXPECT_EQ(app.state.NoStateTax, 0);
    EXPECT_FLOAT_EQ(app.state.StatePerBS[0], 0.05f);
    // A save of the employee before the dialog is opened again keeps the tables.
    ASSERT_TRUE(SaveStateFile(app));
    EXPECT_EQ(dir.read("Emp.sta"), before);
    EXPECT_EQ(open().txtStatePerBS[0], "0.05");
}

TEST_F(StateDialog, NoStateTaxSavedClearsTheTablesAndLoadingItClearsThemAgain) {
    writeEmployee("Emp", 0.05f);
    StateForm& d = open();
    d.setCheck(d.ckNoStateTax, 1);
    d.OKButton_Click();
    EXPECT_EQ(app.state.NoStateTax, 1);
    EXPECT_FLOAT_EQ(app.state.StateMinBS[0], 999999.0f);

    // A file whose flag is 1 but whose tables hold numbers: loading still clears the boxes.
    writeEmployee("Other", 0.07f, 1);
    // The opening sees the flag at 1 and fills the boxes with 999999 and 0, even though the file
    // stores 0.07 in row 1.
    StateForm& o = open();
    EXPECT_EQ(o.ckNoStateTax, 1);
    EXPECT_EQ(o.txtStatePerBS[0], "0");
    EXPECT_EQ(o.txtStateMinBS[3], "999999");
}

// Unchecking refills the boxes from app.state, not from the defaults. The saved 0.05 comes back,
// and rows never edited show their default numbers.
TEST_F(StateDialog, UncheckingNoStateTaxRefillsTheTablesFromTheRecord) {
    writeEmployee("Emp", 0.05f);
    StateForm& d = open();
    d.setCheck(d.ckNoStateTax, 1);
    d.setCheck(d.ckNoStateTax, 0);
    EXPECT_EQ(d.txtStatePerBS[0], "0.05");
    EXPECT_EQ(d.txtStateMinBS[1], "327");
    EXPECT_EQ(d.txtStateSgExp[0], "284.6");
}

// Make Default first saves the employee and then writes the same text to the default file.
// UserFile stays on the employee, and the dialog closes.
TEST_F(StateDialog, MakeDefaultWritesTheDefaultFileAndKeepsTheEmployee) {
    writeEmployee("Emp", 0.05f);
    StateForm& d = open();
    d.txtStatePerBS[0] = "0.06";
    d.cmdMkDefault_Click();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(app.UserFile, "Emp");
    EXPECT_FALSE(d.loaded);
    // The employee is saved first; the default write leaves its file alone.
    const std::string employee = dir.read("Emp.sta");
    EXPECT_EQ(dir.read(".sta"), employee);
    // The file is comma separated, and the typed rate 0.06 appears in it as ".06,".
    EXPECT_NE(employee.find(".06,"), std::string::npos);

    // "Get Default" reads it back for another employee.
    app.UserFile = "New";
    StateForm& n = open();
    // 0.04 is the default row-1 rate that a new employee with no file sees.
    EXPECT_EQ(n.txtStatePerBS[0], "0.04");
    n.cmdGetDefault_Click();
    EXPECT_EQ(n.txtStatePerBS[0], "0.06");
    EXPECT_FALSE(dir.has("New.sta"));  // nothing is saved until SAVE
}

// No default file exists here. The table boxes keep the typed 0.09, but the check boxes are
// expected to take UseMass and RoundState from the record.
TEST_F(StateDialog, GetDefaultWithoutADefaultFileChangesNoTable) {
    writeEmployee("Emp", 0.05f);
    StateForm& d = open();
    d.txtStatePerBS[0] = "0.09";
    app.state.UseMass = 1;
    app.state.RoundState = 1;
    app.profile.StateExemptions = 3;
    d.cmdGetDefault_Click();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(d.txtStatePerBS[0], "0.09");
    EXPECT_EQ(d.ckMass, 1);
    EXPECT_EQ(d.ckRoundOff, 1);
}

// The New York command writes its own table. Single row 8 becomes 6213 while married row 8 holds
// 6063. A typed SDI rate is kept and a blank SUI box becomes 0. The method and round boxes are
// cleared, and disabled rows and labels are enabled again.
TEST_F(StateDialog, NewYorkWritesItsTablesAndKeepsTypedSdi) {
    StateForm& d = open();
    d.ckMissouri = 1;
    d.ckRoundOff = 1;
    d.ckSpouseVisible = true;
    d.setTableRowsEnabled(0, 9, false);
    d.setTableLabelsEnabled(false);
    d.txtStateMinBS[8] = "1";
    d.txtStateSgExp[3] = "";
    d.txtSDIpercent = "1.2";
    d.txtSUIpercent.clear();
    d.cmdDefault_Click();
    EXPECT_EQ(d.txtStateMinBS[8], "6213");
    EXPECT_EQ(d.txtStateMinBM[8], "6063");
    EXPECT_EQ(d.txtStateSgExp[3], "400.1");
    EXPECT_EQ(d.txtSDIpercent, "1.2");
    EXPECT_EQ(d.txtSUIpercent, "0");
    EXPECT_EQ(d.ckMissouri, 0);
    EXPECT_EQ(d.ckRoundOff, 0);
    EXPECT_FALSE(d.ckSpouseVisible);
    EXPECT_TRUE(d.txtStateMinBSEnabled[9]);
    EXPECT_TRUE(d.Frame1Enabled);
    EXPECT_EQ(d.Label[14], "Single");
    EXPECT_EQ(d.Label[21], "BiWeekly");
    EXPECT_FALSE(app.paySheetForm().ckLouisPriorVisible);
    // The record changes only at SAVE.
    EXPECT_FLOAT_EQ(app.state.StateMinBS[8], 6063.0f);
}

// Clear All blanks the tables and the round and spouse boxes, but leaves the method boxes checked.
TEST_F(StateDialog, ClearAllThenSaveLeavesNoTableTax) {
    StateForm& d = open();
    d.ckRoundOff = 1;
    d.ckSpouse = 1;
    d.ckSpouseVisible = true;
    d.ckIowa = 1;
    d.txtCalAllow = "3";
    d.cmdClearAll_Click();
    EXPECT_EQ(d.ckIowa, 1);  // method boxes are left alone
    EXPECT_EQ(d.ckRoundOff, 0);
    EXPECT_EQ(d.ckSpouse, 0);
    EXPECT_FALSE(d.ckSpouseVisible);
    d.ckIowa = 0;
    d.OKButton_Click();
    // After SAVE every row holds minimum 999999 with amount 0 and rate 0.
    for (int r = 0; r < 10; ++r) {
        EXPECT_FLOAT_EQ(app.state.StateMinBS[r], 999999.0f);
        EXPECT_EQ(app.state.StateAmtBM[r], 0.0f);
        EXPECT_EQ(app.state.StateSgExp[r], 0.0f);
    }
    app.profile.BiWeekly = true;
    app.profile.StateStatus = "Single";
    app.period.TaxableWages = 5000;
    app.period.StateTax = 0.0f;
    RunStateMethods(app);
    // The table yields 0. The expected -3 matches the 3 typed into txtCalAllow before Clear All
    // being subtracted, as in the generic method's allowance examples.
    EXPECT_FLOAT_EQ(static_cast<float>(app.period.StateTax.number()), -3.0f);
}

// Checking a use-base box sets its caption to Wage Base and keeps the rate. Unchecking it restores
// Flat Rate and sets the rate box to "0".
TEST_F(StateDialog, UseBaseBoxesSwitchTheirCaptionAndClearTheRate) {
    StateForm& d = open();
    d.txtSDIpercent = "1.2";
    d.txtSUIpercent = "3.4";
    d.setCheck(d.ckSDI, 1);
    EXPECT_EQ(d.Label[26], "Wage Base");
    EXPECT_EQ(d.txtSDIpercent, "1.2");
    d.setCheck(d.ckSDI, 0);
    EXPECT_EQ(d.Label[26], "Flat Rate");
    EXPECT_EQ(d.txtSDIpercent, "0");
    d.setCheck(d.ckSUI, 1);
    EXPECT_EQ(d.Label[23], "Wage Base");
    d.setCheck(d.ckSUI, 0);
    EXPECT_EQ(d.txtSUIpercent, "0");
    // The opening captions the labels from the loaded boxes.
    d.txtSDIpercent = "1";
    d.setCheck(d.ckSDI, 1);
    app.UserFile = "Emp";
    d.OKButton_Click();
    EXPECT_EQ(open().Label[26], "Wage Base");
    EXPECT_EQ(app.stateForm().Label[23], "Flat Rate");
}

TEST_F(StateDialog, MethodBoxPressedWithTheMouseClearsTheOthers) {
    struct Case {
        MB box;
        // A value of -1 means the round box keeps the 1 set before the press.
        int roundAfter;  // -1: unchanged
        bool spouseShown;
        bool louisPrior;
        bool biweeklyLabels;
    };
    const Case cases[] = {
        {MB::Ariz, 0, false, false, true},        {MB::Louis, 0, false, true, true},
        {MB::Iowa, -1, false, false, false},      {MB::Missouri, -1, true, false, true},
        {MB::Mass, 0, false, false, true},        {MB::Oregon, 0, false, false, true},
        {MB::Kentucky, 0, false, false, true},    {MB::Utah, 0, true, false, true},
        {MB::Alabama, 0, false, false, true},     {MB::Wiscon, 0, false, false, true},
        {MB::WisconApril, 0, false, false, true}, {MB::NC, 1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(StateForm::methodCaption(c.box)));
        StateForm& d = open();
        // Every other method box starts checked, along with No State Tax. The Louisiana prior box
        // on the pay sheet starts opposite to its expected value, so each case shows a real
        // change.
        for (const StateMethodRow& m : kStateMethods) d.methodBox(m.box) = 1;
        d.methodBox(c.box) = 0;
        d.ckRoundOff = 1;
        d.ckSpouseVisible = false;
        d.ckNoStateTax = 1;
        app.paySheetForm().ckLouisPriorVisible = !c.louisPrior;
        d.pressMethodBox(c.box);
        for (const StateMethodRow& m : kStateMethods) EXPECT_EQ(d.methodBox(m.box), m.box == c.box ? 1 : 0);
        EXPECT_EQ(d.ckNoStateTax, 0);
        EXPECT_EQ(d.ckRoundOff, c.roundAfter < 0 ? 1 : c.roundAfter);
        if (c.box != MB::Utah) {
            EXPECT_EQ(d.ckSpouseVisible, c.spouseShown);  // Utah's preset hides it again
        }
        EXPECT_EQ(app.paySheetForm().ckLouisPriorVisible, c.louisPrior);
        // Among the cases, only Iowa hides Label 19.
        EXPECT_EQ(d.LabelVisible[19], c.biweeklyLabels);
        // A second press unchecks the box.
        d.pressMethodBox(c.box);
        EXPECT_EQ(d.methodBox(c.box), 0);
        // Unloading makes the next case reopen the dialog with fresh boxes.
        d.unload();
    }
}

// Pressing Arizona leaves the table boxes unchanged. setCheck on another method box neither clears
// Arizona nor runs a preset, so Label 19 stays visible.
TEST_F(StateDialog, ArizonaChangesNoTableAndKeyboardTogglesRunNothing) {
    StateForm& d = open();
    d.txtStatePerBS[2] = "0.11";
    d.ckOregon = 1;
    d.pressMethodBox(MB::Ariz);
    EXPECT_EQ(d.txtStatePerBS[2], "0.11");
    EXPECT_EQ(d.txtStateMinBS[1], "327");
    // From the keyboard a method box is a plain value: nothing else changes.
    d.setCheck(d.ckIowa, 1);
    EXPECT_EQ(d.ckAriz, 1);
    EXPECT_EQ(d.ckIowa, 1);
    EXPECT_TRUE(d.LabelVisible[19]);
}

// SAVE does not enforce a single method. Both flags reach the record, and the file line ends with
// the four flags and CRLF.
TEST_F(StateDialog, TwoMethodFlagsSavedAreBothStored) {
    app.UserFile = "Emp";
    StateForm& d = open();
    d.ckOregon = 1;
    d.ckMass = 1;
    d.OKButton_Click();
    EXPECT_EQ(app.state.UseOregon, 1);
    EXPECT_EQ(app.state.UseMass, 1);
    const std::string text = dir.read("Emp.sta");
    EXPECT_NE(text.find(",1,1,0,0\r\n"), std::string::npos);  // Mass, Oregon, Kentucky, Missouri
}

// Accepted keys are the digits, space, minus, point and backspace. Letters, comma, dollar, plus,
// 'e', tab and Enter are rejected. Select-all on entry applies to the SDI, SUI wage base and
// allowance boxes but not to the table boxes.
TEST_F(StateDialog, KeyFilterAndSelectOnEntry) {
    for (char k : std::string("0123456789 -.\b")) EXPECT_TRUE(StateForm::txtBox_KeyPress(k)) << int(k);
    for (char k : std::string("aZ,$+e\t\r")) EXPECT_FALSE(StateForm::txtBox_KeyPress(k)) << int(k);
    StateForm& d = open();
    EXPECT_TRUE(d.selectsAllOnEntry(d.txtSDIpercent));
    EXPECT_TRUE(d.selectsAllOnEntry(d.txtSUIwageBase));
    EXPECT_TRUE(d.selectsAllOnEntry(d.txtCalAllow));
    EXPECT_FALSE(d.selectsAllOnEntry(d.txtStateMinBS[0]));
}

// On each menu show the spouse box is shown or hidden from the Missouri box, so the second show
// after checking Missouri makes it visible.
TEST_F(StateDialog, MenuShowsTheDialogAndTheSpouseBoxForMissouri) {
    StateForm& d = app.stateForm();
    d.ShowFromMenu();
    EXPECT_TRUE(d.visible);
    EXPECT_FALSE(d.ckSpouseVisible);
    d.ckMissouri = 1;
    d.hide();
    d.ShowFromMenu();
    EXPECT_TRUE(d.ckSpouseVisible);
}

}  // namespace
}  // namespace qv::test
