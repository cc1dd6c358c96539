/*
 * Edits the state withholding settings: single and married bracket tables of ten rows, ten
 * allowance rows each, the SDI and SUI rates and bases, an adjustment, and one check box per
 * special state method. Box texts reach the settings record only through fillVari, which first
 * fills blanks and fails on any non-number, so Save and Make Default stop with a message. Check
 * boxes with side effects change through setCheck, which runs their click handler. Method boxes
 * are set directly and react only through mouse-down, which clears the other methods and runs the
 * pressed one's preset from kStateMethods. Table edits copy the boxes into a StateBoxes, change
 * it, then show it back.
 */
#include "state/dialog_state.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "common/format.h"
#include "common/key_filter.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "paysheet/box_copy.h"
#include "employee/frm_save_user.h"
#include "employee/frm_tax_info.h"
#include "employee/new_open_save.h"
#include "employee/profile_files.h"
#include "paysheet/app.h"
#include "paysheet/form1.h"
#include "state/state_files.h"
#include "state/state_method_table.h"
#include "state/state_settings.h"

namespace qv {

DialogState& App::dialogState() { return formIn(dialogState_); }

namespace {

// A box's text as a single; nothing when it is no number or beyond a single's range.
std::optional<float> boxNumber(const std::string& text) {
    return convertSingle(text);
}

}  // namespace

// Starts from the designed look, so the window has a defined state before Form_Load fills it.
DialogState::DialogState(App& app) : Form(app) { designedControls(); }

// Every table cell and allowance row is blanked and enabled, and the six single boxes are emptied.
// Label entries 0, 7 and 27 never get text, matching the control table, which leaves those numbers
// out.
void DialogState::designedControls() {
    for (auto* col : {&txtStateMinBS, &txtStateAmtBS, &txtStatePerBS, &txtStateMinBM, &txtStateAmtBM, &txtStatePerBM,
                      &txtStateSgExp, &txtStateMarExp})
        col->fill(std::string());
    for (auto* col : {&txtStateMinBSEnabled, &txtStateAmtBSEnabled, &txtStatePerBSEnabled, &txtStateMinBMEnabled,
                      &txtStateAmtBMEnabled, &txtStatePerBMEnabled, &txtStateSgExpEnabled, &txtStateMarExpEnabled})
        col->fill(true);
    txtSDIpercent.clear();
    txtSDIwageBase.clear();
    txtSUIpercent.clear();
    txtSUIwageBase.clear();
    txtStateAdj.clear();
    txtCalAllow.clear();

    ckNoStateTax = ckSDI = ckSUI = ckRoundOff = ckSpouse = 0;
    ckSpouseVisible = false;
    uncheckMethodBoxes();

    Label.fill(std::string());
    LabelVisible.fill(true);
    LabelEnabled.fill(true);
    Label[1] = "Minimum Range";
    Label[2] = "Amount to Withhold";
    Label[3] = "Multiply by Percentage in Decimal";
    Label[4] = "Table for SINGLE Persons";
    Label[5] = "Table for MARRIED Persons";
    Label[6] = "Line";
    Label[8] = "Minimum Range";
    Label[9] = "Amount to Withhold";
    Label[10] = "Multiply by Percentage in Decimal";
    Label[11] = "Line";
    Label[12] =
        "You MUST enter biweekly figures. The WEEKLY tables will auto adjust by selecting weekly in \"User Info\".";
    Label[13] = "# of Exemp";
    Label[14] = "SINGLE";
    Label[15] = "MARRIED";
    Label[16] = "Withholding Allowance";
    Label[17] = "Enter 999999 in any Minum Range Box that is not used.";
    Label[18] = "WARNING!";
    Label[19] = "BIWEEKLY ";
    Label[20] = "BIWEEKLY ";
    Label[21] = "BIWEEKLY ";
    Label[22] = "% Rate";
    Label[23] = "Flat Rate";
    Label[24] = "Enter figure to add to State Tax. Place a (-)Minus to subtract.";
    Label[25] = "% Rate";
    Label[26] = "Flat Rate";
    Label[28] = "California Exempt Allowance";
    numberAllowanceRows();
    Frame1Enabled = true;
    Frame3Visible = true;
}

std::span<const Control> DialogState::controls() {
    using D = DialogState;
    // Binds each member to the design control of that name. Every numeric box filters keys through
    // txtBox_KeyPress, and each table cell takes its enabled state from its parallel bool array.
    static constexpr Control kTable[] = {
        control<&D::Caption>("Caption").title(),
        control<&D::txtStateMinBS>("txtStateMinBS").onKeyPress<&D::txtBox_KeyPress>().enabledBy<&D::txtStateMinBSEnabled>(),
        control<&D::txtStateAmtBS>("txtStateAmtBS").onKeyPress<&D::txtBox_KeyPress>().enabledBy<&D::txtStateAmtBSEnabled>(),
        control<&D::txtStatePerBS>("txtStatePerBS").onKeyPress<&D::txtBox_KeyPress>().enabledBy<&D::txtStatePerBSEnabled>(),
        control<&D::txtStateMinBM>("txtStateMinBM").onKeyPress<&D::txtBox_KeyPress>().enabledBy<&D::txtStateMinBMEnabled>(),
        control<&D::txtStateAmtBM>("txtStateAmtBM").onKeyPress<&D::txtBox_KeyPress>().enabledBy<&D::txtStateAmtBMEnabled>(),
        control<&D::txtStatePerBM>("txtStatePerBM").onKeyPress<&D::txtBox_KeyPress>().enabledBy<&D::txtStatePerBMEnabled>(),
        control<&D::txtStateSgExp>("txtStateSgExp").onKeyPress<&D::txtBox_KeyPress>().enabledBy<&D::txtStateSgExpEnabled>(),
        control<&D::txtStateMarExp>("txtStateMarExp").onKeyPress<&D::txtBox_KeyPress>().enabledBy<&D::txtStateMarExpEnabled>(),
        control<&D::txtSDIpercent>("txtSDIpercent").onKeyPress<&D::txtBox_KeyPress>().selectsAll(),
        control<&D::txtSDIwageBase>("txtSDIwageBase").onKeyPress<&D::txtBox_KeyPress>().selectsAll(),
        control<&D::txtSUIpercent>("txtSUIpercent").onKeyPress<&D::txtBox_KeyPress>().selectsAll(),
        control<&D::txtSUIwageBase>("txtSUIwageBase").onKeyPress<&D::txtBox_KeyPress>().selectsAll(),
        control<&D::txtStateAdj>("txtStateAdj").onKeyPress<&D::txtBox_KeyPress>().selectsAll(),
        control<&D::txtCalAllow>("txtCalAllow").onKeyPress<&D::txtBox_KeyPress>().selectsAll(),
        control<&D::ckNoStateTax>("ckNoStateTax").caption(kNoStateTaxCaption).onClick<&D::ckNoStateTax_Click>(),
        control<&D::ckSDI>("ckSDI").caption(kUseBaseCaption).onClick<&D::ckSDI_Click>(),
        control<&D::ckSUI>("ckSUI").caption(kUseBaseCaption).onClick<&D::ckSUI_Click>(),
        control<&D::ckRoundOff>("ckRoundOff").caption(kRoundOffCaption),
        control<&D::ckSpouse>("ckSpouse").caption(kSpouseCaption).tip(kSpouseTip).visibleBy<&D::ckSpouseVisible>().onClick<&D::ckSpouse_Click>(),
        control<&D::ckAriz>("ckAriz").caption(stateMethodCaption(MethodBox::Ariz)).onMouseDown<&D::ckAriz_MouseDown>(),
        control<&D::ckLouis>("ckLouis").caption(stateMethodCaption(MethodBox::Louis)).onMouseDown<&D::ckLouis_MouseDown>(),
        control<&D::ckIowa>("ckIowa").caption(stateMethodCaption(MethodBox::Iowa)).onMouseDown<&D::ckIowa_MouseDown>(),
        control<&D::ckMissouri>("ckMissouri").caption(stateMethodCaption(MethodBox::Missouri)).onMouseDown<&D::ckMissouri_MouseDown>(),
        control<&D::ckMass>("ckMass").caption(stateMethodCaption(MethodBox::Mass)).onMouseDown<&D::ckMass_MouseDown>(),
        control<&D::ckOregon>("ckOregon").caption(stateMethodCaption(MethodBox::Oregon)).onMouseDown<&D::ckOregon_MouseDown>(),
        control<&D::ckKentucky>("ckKentucky").caption(stateMethodCaption(MethodBox::Kentucky)).onMouseDown<&D::ckKentucky_MouseDown>(),
        control<&D::ckUtah>("ckUtah").caption(stateMethodCaption(MethodBox::Utah)).onMouseDown<&D::ckUtah_MouseDown>(),
        control<&D::ckAlabama>("ckAlabama").caption(stateMethodCaption(MethodBox::Alabama)).onMouseDown<&D::ckAlabama_MouseDown>(),
        control<&D::ckWiscon>("ckWiscon").caption(stateMethodCaption(MethodBox::Wiscon)).onMouseDown<&D::ckWiscon_MouseDown>(),
        control<&D::ckWisconApril>("ckWisconApril").caption(stateMethodCaption(MethodBox::WisconApril)).onMouseDown<&D::ckWisconApril_MouseDown>(),
        control<&D::ckNC>("ckNC").caption(stateMethodCaption(MethodBox::NC)).onMouseDown<&D::ckNC_MouseDown>(),
        // Label1 .. Label28 kept at their number; Label27 is an array of its own.
        control<&D::Label>("Label")
            .numbered()
            .without({0, 7, 27})
            .visibleBy<&D::LabelVisible>()
            .enabledBy<&D::LabelEnabled>(),
        control<&D::Label27>("Label27"),
        flags("Frame1").enabledBy<&D::Frame1Enabled>(),
        flags("Frame3").visibleBy<&D::Frame3Visible>(),
        control<&D::Frame4>("Frame4"),
        control<&D::Frame5>("Frame5"),
        control<&D::Frame6>("Frame6"),
        command<&D::OKButton_Click>("OKButton").caption(kSaveCaption),
        command<&D::CancelButton_Click>("CancelButton").caption(kCancelCaption),
        command<&D::cmdDefault_Click>("cmdDefault").caption(kNewYorkCaption),
        command<&D::cmdClearAll_Click>("cmdClearAll").caption(kClearAllCaption),
        command<&D::cmdMkDefault_Click>("cmdMkDefault").caption(kMakeDefaultCaption),
        command<&D::cmdGetDefault_Click>("cmdGetDefault").caption(kGetDefaultCaption),
    };
    return kTable;
}

void DialogState::resetControls() { resetToDesign(*this, app()); }

// Looks up the box's member pointer in kStateMethods; a box not found there falls back to the
// first row, Arizona.
int& DialogState::methodBox(MethodBox b) { return this->*stateMethod(b).checkBox; }

std::string_view DialogState::methodCaption(MethodBox b) { return stateMethodCaption(b); }


// ---- Opening and the menu ----

void DialogState::Form_Load() {
    // Loading comes first because the checks and presets below read the method boxes and tables it
    // leaves.
    LoadStateFile(app());
    reloadProfile();
    // Alabama and Arizona keep the typed table, so blank boxes get defaults.
    const bool builtInTables = ckLouis || ckIowa || ckMissouri || ckMass || ckOregon || ckUtah || ckKentucky ||
                               ckWiscon || ckNC || ckWisconApril;
    // When a built-in method is checked, its preset below supplies the tables instead.
    if (!builtInTables) CheckFor();
    runCheckedPresets(true);
    // The boxes hold numbers here (loaded, defaulted or preset), so nothing can fail.
    fillVari();
    // The captions are set directly rather than through ckSDI_Click and ckSUI_Click, so the loaded
    // percent boxes are not reset to 0.
    Label[26] = ckSDI ? "Wage Base" : "Flat Rate";
    Label[23] = ckSUI ? "Wage Base" : "Flat Rate";
}

// Walks kStateMethods in order and skips any method that is unchecked or has no preset, such as
// Arizona.
void DialogState::runCheckedPresets(bool showLouisPrior) {
    // Each preset sees the boxes as the presets before it left them.
    for (const StateMethodRow& m : kStateMethods) {
        if (!(this->*m.checkBox) || !m.preset) continue;
        // Only a load, which passes true, shows the pay sheet's Louisiana prior box for a checked
        // method with a prior-tax rule. Reopening from the menu leaves that box as it is.
        if (showLouisPrior && m.rule().priorTax) setLouisPriorVisible(true);
        (this->*m.preset)();
    }
}

void DialogState::ShowFromMenu() {
    show();
    runCheckedPresets(false);
    // This only ever reveals the spouse box; it never hides it, so a box already shown stays
    // visible.
    for (const StateMethodRow& m : kStateMethods)
        if (m.rule().showsSpouse && this->*m.checkBox) ckSpouseVisible = true;
}

// ---- Buttons ----

void DialogState::OKButton_Click() {
    // A failed read leaves the window open and writes no file.
    if (!fillVari()) {
        app().ui().message(kNonNumeric);
        return;
    }
    SaveStateFile(app());
    saveProfile();
    unload();
}

void DialogState::CancelButton_Click() { unload(); }

void DialogState::cmdDefault_Click() {
    // Unchecking through setCheck runs ckNoStateTax_Click, which may reload the tables from the
    // record. It must come before writeNewYorkTables, or that reload would overwrite the New York
    // figures.
    setCheck(ckNoStateTax, 0);
    uncheckMethodBoxes();
    setLouisPriorVisible(false);
    hideSpouse();
    ckRoundOff = 0;
    writeNewYorkTables();
    // Presets change some of these captions, as Oregon's does for the frequency labels, so they
    // are put back here.
    Label[14] = "Single";
    Label[15] = "Married";
    Label[21] = "BiWeekly";
    Label[13] = "# of Exemp";
    Label[5] = "Table for MARRIED Persons";
    numberAllowanceRows();
    LabelVisible[19] = LabelVisible[20] = LabelVisible[21] = true;
    setTableLabelsEnabled(true);
    setTableRowsEnabled(0, 9, true);
    setAllowancesEnabled(true);
}

void DialogState::writeNewYorkTables() {
    // The engine's writer works on a copy of the boxes, and showBoxes puts the result back.
    StateBoxes b = boxes();
    // The qv:: qualifier reaches the free function, not this member of the same name.
    qv::writeNewYorkTables(b);
    showBoxes(b);
}

void DialogState::cmdClearAll_Click() {
    clearAllTables();
    ckRoundOff = 0;
    hideSpouse();
}

void DialogState::cmdGetDefault_Click() { LoadStateDefault(app()); }

void DialogState::cmdMkDefault_Click() {
    // Uses the same validation and saves as OK, then also writes the default files, which closes
    // this dialog.
    if (!fillVari()) {
        app().ui().message(kNonNumeric);
        return;
    }
    SaveStateFile(app());
    saveProfile();
    writeDefaultFiles();
}

// ---- Check boxes ----

void DialogState::setCheck(int& box, int value) {
    // Any nonzero value counts as checked: setCheck(ckSDI, 5) with ckSDI already 1 becomes 1 and
    // returns without running the handler.
    value = value ? 1 : 0;
    if (box == value) return;
    box = value;
    // Dispatches by address, so only these four boxes run a handler, the same one a click would
    // run; any other box is just set.
    if (&box == &ckNoStateTax) ckNoStateTax_Click();
    else if (&box == &ckSDI) ckSDI_Click();
    else if (&box == &ckSUI) ckSUI_Click();
    else if (&box == &ckSpouse) ckSpouse_Click();
}

void DialogState::hideSpouse() {
    // Done through setCheck so that Missouri's preset reruns, if Missouri is checked, before the
    // box disappears.
    setCheck(ckSpouse, 0);
    ckSpouseVisible = false;
}

void DialogState::ckNoStateTax_Click() {
    const StateTaxSettings& s = app().state;
    // The record's flag follows the box at SAVE, like every other box: a
    // CANCEL must not leave a flag behind that clears the tables at the next load.
    if (ckNoStateTax) {
        clearAllTables();
    } else {
        // Unchecking restores all ten rows of every table from the saved record, dropping unsaved
        // edits.
        for (int r = 0; r < 10; ++r) {
            txtStateMinBS[r] = plainNumber(s.StateMinBS[r]);
            txtStateAmtBS[r] = plainNumber(s.StateAmtBS[r]);
            txtStatePerBS[r] = plainNumber(s.StatePerBS[r]);
            txtStateMinBM[r] = plainNumber(s.StateMinBM[r]);
            txtStateAmtBM[r] = plainNumber(s.StateAmtBM[r]);
            txtStatePerBM[r] = plainNumber(s.StatePerBM[r]);
            txtStateSgExp[r] = plainNumber(s.StateSgExp[r]);
            txtStateMarExp[r] = plainNumber(s.StateMarExp[r]);
        }
    }
    txtSDIpercent = plainNumber(s.SDIPercent);
    txtSDIwageBase = plainNumber(s.SDIWageBase);
    txtStateAdj = plainNumber(s.StateAdj);
    txtCalAllow = plainNumber(s.CalAllow);
    txtSUIpercent = plainNumber(s.SUIPercent);
    txtSUIwageBase = plainNumber(s.SUIWageBase);
    // Uses setCheck so the SDI and SUI captions, and the zeroed percent, follow a changed flag.
    setCheck(ckSDI, s.SDIUseBase);
    setCheck(ckSUI, s.SUIUseBase);
    // Only checking the box also takes Round Off from the record and clears every method, the
    // Louisiana prior box and the spouse box.
    if (ckNoStateTax) {
        ckRoundOff = s.RoundState ? 1 : 0;
        uncheckMethodBoxes();
        setLouisPriorVisible(false);
        hideSpouse();
    }
}

void DialogState::clearAllTables() {
    StateBoxes b = boxes();
    b.clearAllTables();
    showBoxes(b);
}

void DialogState::ckSDI_Click() {
    if (ckSDI) {
        Label[26] = "Wage Base";
    } else {
        Label[26] = "Flat Rate";
        // Unchecking SDI replaces any typed percent with 0.
        txtSDIpercent = "0";
    }
}

void DialogState::ckSUI_Click() {
    if (ckSUI) {
        Label[23] = "Wage Base";
    } else {
        Label[23] = "Flat Rate";
        txtSUIpercent = "0";
    }
}

void DialogState::ckSpouse_Click() {
    // Missouri's preset is the only one rerun when the spouse box changes.
    if (ckMissouri) MissouriSet();
}

// ---- Method boxes pressed with the mouse ----

void DialogState::pressMethodBox(MethodBox b) {
    // methodBoxDown runs while the box still holds its old value, so it can tell a press that
    // checks from one that unchecks. If the box was 1, the uncheck hook runs and then the box
    // becomes 0.
    methodBoxDown(b);
    int& box = methodBox(b);
    box = box ? 0 : 1;
}

void DialogState::uncheckMethodBoxes() {
    // Sets the ints directly, so no preset or uncheck hook runs.
    for (const StateMethodRow& m : kStateMethods) this->*m.checkBox = 0;
}

void DialogState::clearOtherMethodBoxes(MethodBox pressed) {
    for (const StateMethodRow& m : kStateMethods)
        if (m.box != pressed) this->*m.checkBox = 0;
    // This runs before the pressed method's preset in methodBoxDown, so a reload of the tables by
    // ckNoStateTax_Click cannot overwrite what the preset writes.
    setCheck(ckNoStateTax, 0);
}

void DialogState::methodBoxDown(MethodBox b) {
    const StateMethodRow& m = stateMethod(b);
    const StateMethodRule& rule = m.rule();
    // Read before anything changes; it decides whether the spouse box appears and whether the
    // uncheck hook runs.
    const bool wasChecked = this->*m.checkBox != 0;
    clearOtherMethodBoxes(b);
    setLouisPriorVisible(rule.priorTax != nullptr);
    // A method whose rule does not show the spouse box also unchecks that box; one that shows it
    // reveals the box only when the press checks it.
    if (!rule.showsSpouse) hideSpouse();
    else if (!wasChecked) ckSpouseVisible = true;
    // Round Off and the three frequency labels are set from the rule on every press, including an
    // uncheck.
    ckRoundOff = rule.roundsOnPress ? 1 : 0;
    LabelVisible[19] = LabelVisible[20] = LabelVisible[21] = rule.biWeeklyLabels;
    // The preset runs even when the press unchecks the box; the uncheck hook, which only Kentucky
    // has, then follows it.
    if (m.preset) (this->*m.preset)();
    if (wasChecked && m.uncheck) (this->*m.uncheck)();
}

void DialogState::ckAriz_MouseDown() { methodBoxDown(MethodBox::Ariz); }
void DialogState::ckLouis_MouseDown() { methodBoxDown(MethodBox::Louis); }
void DialogState::ckIowa_MouseDown() { methodBoxDown(MethodBox::Iowa); }
void DialogState::ckMissouri_MouseDown() { methodBoxDown(MethodBox::Missouri); }
void DialogState::ckMass_MouseDown() { methodBoxDown(MethodBox::Mass); }
void DialogState::ckOregon_MouseDown() { methodBoxDown(MethodBox::Oregon); }
void DialogState::ckKentucky_MouseDown() { methodBoxDown(MethodBox::Kentucky); }
void DialogState::ckUtah_MouseDown() { methodBoxDown(MethodBox::Utah); }
void DialogState::ckAlabama_MouseDown() { methodBoxDown(MethodBox::Alabama); }
void DialogState::ckWiscon_MouseDown() { methodBoxDown(MethodBox::Wiscon); }
void DialogState::ckWisconApril_MouseDown() { methodBoxDown(MethodBox::WisconApril); }
void DialogState::ckNC_MouseDown() { methodBoxDown(MethodBox::NC); }

// ---- Typing ----

bool DialogState::txtBox_KeyPress(char key) { return numericKeyAccepted(key); }

bool DialogState::selectsAllOnEntry(const std::string& box) const {
    // Compares addresses, so only the members themselves match, not copies of their text; these
    // are the six boxes marked selectsAll in the control table.
    return &box == &txtSDIpercent || &box == &txtSDIwageBase || &box == &txtStateAdj || &box == &txtCalAllow ||
           &box == &txtSUIpercent || &box == &txtSUIwageBase;
}

// ---- Boxes and record ----

void DialogState::CheckFor() {
    // Gives blank boxes their defaults through the engine's checkForBlanks, so an empty box is not
    // read as a non-number.
    StateBoxes b = boxes();
    checkForBlanks(b);
    showBoxes(b);
}

bool DialogState::fillVari() {
    // Blanks are filled first, so only text that is not a number, or that is beyond a single's
    // range, can fail a read.
    CheckFor();
    // Stores every check box as 0 or 1 in the record's 16-bit flags.
    auto flag = [](int box) { return static_cast<std::int16_t>(box ? 1 : 0); };
    return static_cast<bool>(
        copyBoxesInto(app().state, [&](StateTaxSettings& s, BoxReader& read) {
            s.NoStateTax = flag(ckNoStateTax);
            for (std::size_t r = 0; r < 10; ++r) {
                read(txtStateMinBS[r], s.StateMinBS[r], boxNumber)(txtStateAmtBS[r], s.StateAmtBS[r], boxNumber);
                read(txtStatePerBS[r], s.StatePerBS[r], boxNumber)(txtStateMinBM[r], s.StateMinBM[r], boxNumber);
                read(txtStateAmtBM[r], s.StateAmtBM[r], boxNumber)(txtStatePerBM[r], s.StatePerBM[r], boxNumber);
            }
            for (std::size_t n = 0; n < 10; ++n)
                read(txtStateSgExp[n], s.StateSgExp[n], boxNumber)(txtStateMarExp[n], s.StateMarExp[n], boxNumber);
            read(txtSDIpercent, s.SDIPercent, boxNumber)(txtSDIwageBase, s.SDIWageBase, boxNumber);
            read(txtStateAdj, s.StateAdj, boxNumber)(txtCalAllow, s.CalAllow, boxNumber);
            read(txtSUIpercent, s.SUIPercent, boxNumber)(txtSUIwageBase, s.SUIWageBase, boxNumber);
            s.SDIUseBase = flag(ckSDI);
            s.SUIUseBase = flag(ckSUI);
            // Each method's flag is reached through its rule's member pointer, so a new row in
            // kStateMethods is saved without changes here.
            for (const StateMethodRow& m : kStateMethods) s.*m.rule().flag = flag(this->*m.checkBox);
            s.SpouseWorks = flag(ckSpouse);
            s.RoundState = flag(ckRoundOff);
        }));
}

void DialogState::boxesFromRecord() {
    StateBoxes b = boxes();
    // The profile is passed as well as the state record.
    stateBoxesFromRecord(b, app().state, app().profile);
    showBoxes(b);
}

void DialogState::methodBoxesFromRecord() {
    const StateTaxSettings& s = app().state;
    // Method boxes answer only to the mouse: setting them from code runs nothing.
    for (const StateMethodRow& m : kStateMethods) this->*m.checkBox = s.*m.rule().flag ? 1 : 0;
    // Set after the method boxes, so a change here reruns Missouri's preset only when the record
    // checks Missouri.
    setCheck(ckSpouse, s.SpouseWorks);
    ckRoundOff = s.RoundState ? 1 : 0;
}

// ---- Preset helpers ----

void DialogState::setTableRowsEnabled(int first, int last, bool enabled) {
    // The range is clamped to rows 0 to 9: (3, 9) covers rows 3 through 9, and (-1, 20) covers all
    // ten. Allowance rows are handled separately.
    for (int r = std::max(first, 0); r <= std::min(last, 9); ++r) {
        txtStateMinBSEnabled[r] = txtStateAmtBSEnabled[r] = txtStatePerBSEnabled[r] = enabled;
        txtStateMinBMEnabled[r] = txtStateAmtBMEnabled[r] = txtStatePerBMEnabled[r] = enabled;
    }
}

void DialogState::setAllowancesEnabled(bool enabled) {
    txtStateSgExpEnabled.fill(enabled);
    txtStateMarExpEnabled.fill(enabled);
}

void DialogState::numberAllowanceRows() {
    // Captions the ten allowance rows "0" through "9".
    for (int n = 0; n < 10; ++n) Label27[n] = std::to_string(n);
}

void DialogState::setTableLabelsEnabled(bool enabled) {
    Frame1Enabled = enabled;
    // Covers the bracket tables' column and title labels and the first two frequency labels. The
    // allowance, warning and SDI/SUI captions and the third frequency label are untouched.
    for (int i : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 19, 20}) LabelEnabled[i] = enabled;
}

// ---- Links to the other windows and files ----

void DialogState::reloadProfile() { LoadProfile(app()); }

void DialogState::saveProfile() { SaveOT(app()); }

void DialogState::employeeScreenFromRecord() {
    // An unloaded profile screen shows the record itself when it opens.
    FrmTaxInfo& screen = app().frmTaxInfo();
    if (!screen.loaded) return;
    const EmployeeProfile& p = app().profile;
    // Only the state exemptions and status and three federal fields are refreshed; the exemptions
    // are shown as decimal text.
    screen.cboDepend2 = std::to_string(p.StateExemptions);
    screen.cboStatus2 = p.StateStatus;
    screen.txtFedAddL = plainNumber(p.FedAddL);
    screen.ckFedExemp = p.FedExempt ? 1 : 0;
    screen.ckSSMediExemp = p.SSMediExempt ? 1 : 0;
}

void DialogState::setLouisPriorVisible(bool visible) {
    // The pay sheet is the main window: it is loaded whenever this dialog is.
    app().form1().ckLouisPriorVisible = visible;
}

void DialogState::writeDefaultFiles() {
    App& a = app();
    // The current file name is kept and restored after the write, so the app goes back to the same
    // employee file.
    const std::string current = a.UserFile;
    // The profile writer takes the employee's name from the save prompt's
    // box: empty it so every writer produces the default files.
    FrmSaveUser& prompt = a.frmSaveUser();
    // The prompt is loaded so its box exists to be cleared, and it is unloaded once the files are
    // written.
    prompt.ensureLoaded();
    prompt.txtSaveUser.clear();
    // An empty UserFile, like the empty prompt box, makes the writers produce the default files.
    a.UserFile.clear();
    saveEmployeeFiles(a);
    // The windows holding the current employee close (this dialog among them).
    closeEmployeeWindows(a);
    prompt.unload();
    a.UserFile = current;
}

}  // namespace qv
