/*
 * Runs the state tax dialog: opening it, reopening it from the menu, its buttons, its check-box
 * handlers, the method-box presses and its links to the profile and file writers. Values flow from
 * the boxes through fillVari into app().state, and from there into SaveStateFile and SaveOT.
 * Loading works the other way: LoadStateFile fills the record and the boxes, then blank boxes get
 * defaults and the checked presets run. The method boxes are handled through the kStateMethods
 * rows rather than one by one, and setCheck is the one path that turns a changed value into a
 * click handler.
 */
#include "forms/state/state_form.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "common/format.h"
#include "common/key_filter.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "engine/employee/profile_files.h"
#include "engine/state/state_settings.h"
#include "forms/employee/new_open_save.h"
#include "forms/employee/profile_files.h"
#include "forms/employee/profile_form.h"
#include "forms/employee/save_employee_form.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/box_copy.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/state/state_files.h"
#include "forms/state/state_method_table.h"

namespace qv {

StateForm& App::stateForm() { return formIn(stateForm_); }

StateForm::StateForm(App& app) : Form(app) { designedControls(); }

void StateForm::resetControls() { resetToDesign(*this, app()); }

// The row's pointer-to-member names the form's own int, so a write through the returned reference
// changes the box itself.
int& StateForm::methodBox(MethodBox b) { return this->*stateMethod(b).checkBox; }

std::string_view StateForm::methodCaption(MethodBox b) { return stateMethodCaption(b); }

// ---- Opening and the menu ----

void StateForm::Form_Load() {
    LoadStateFile(app());
    // The profile files are read again because they carry some of this dialog's flags.
    reloadProfile();
    // Alabama and Arizona keep the typed table, so blank boxes get defaults.
    const bool builtInTables = ckLouis || ckIowa || ckMissouri || ckMass || ckOregon || ckUtah || ckKentucky ||
                               ckWiscon || ckNC || ckWisconApril;
    // CheckFor runs only when none of these ten boxes is checked. With Alabama, Arizona or no
    // method checked, blank table boxes get their defaults here.
    if (!builtInTables) CheckFor();
    // True lets each checked method whose rule has a prior-tax box show the pay sheet's Louisiana
    // prior box before its preset runs.
    runCheckedPresets(true);
    // The boxes hold numbers here (loaded, defaulted or preset), so nothing can fail.
    fillVari();
    // These captions are set directly because a Use Base box that kept its design value while
    // loading ran no click to set its caption.
    Label[26] = ckSDI ? "Wage Base" : "Flat Rate";
    Label[23] = ckSUI ? "Wage Base" : "Flat Rate";
    showStateRules();
}

// Rows run in kStateMethods order and skip unchecked boxes and rows without a preset. If two boxes
// are checked, the second preset works on what the first one wrote.
void StateForm::runCheckedPresets(bool showLouisPrior) {
    // Each preset sees the boxes as the presets before it left them.
    for (const StateMethodRow& m : kStateMethods) {
        if (!(this->*m.checkBox) || !m.preset) continue;
        if (showLouisPrior && m.rule().priorTax) setLouisPriorVisible(true);
        (this->*m.preset)();
    }
}

void StateForm::ShowFromMenu() {
    show();
    // The form stays loaded with the pay sheet: the list follows the folder's
    // files and the certificate as they are now.
    showStateRules();
    // False leaves the pay sheet's Louisiana prior box as it is.
    runCheckedPresets(false);
    // This loop only ever shows the spouse box. It is never hidden here.
    for (const StateMethodRow& m : kStateMethods)
        if (m.rule().showsSpouse && this->*m.checkBox) ckSpouseVisible = true;
}

// ---- Buttons ----

void StateForm::OKButton_Click() {
    // When a box does not read as a number, the record is unchanged and the dialog stays open.
    if (!fillVari()) {
        app().ui().message(kNonNumeric);
        return;
    }
    // saveStateRulesChoice shows its own message before it returns false, so none is shown here.
    if (!saveStateRulesChoice()) return;
    // The order is record first, then the state file, then the profile files, then the dialog
    // closes.
    SaveStateFile(app());
    saveProfile();
    unload();
}

void StateForm::CancelButton_Click() { unload(); }

void StateForm::cmdDefault_Click() {
    // Going through setCheck means a checked NO STATE TAX runs its click and refills the tables
    // from the record. writeNewYorkTables then overwrites them.
    setCheck(ckNoStateTax, 0);
    uncheckMethodBoxes();
    setLouisPriorVisible(false);
    hideSpouse();
    ckRoundOff = 0;
    writeNewYorkTables();
    Label[14] = "Single";
    Label[15] = "Married";
    Label[21] = "BiWeekly";
    Label[13] = "# of Exemp";
    Label[5] = "Table for MARRIED Persons";
    numberAllowanceRows();
    // These steps undo the labels, row locks and allowance locks that presets may have changed.
    LabelVisible[19] = LabelVisible[20] = LabelVisible[21] = true;
    setTableLabelsEnabled(true);
    setTableRowsEnabled(0, 9, true);
    setAllowancesEnabled(true);
}

void StateForm::writeNewYorkTables() {
    StateBoxes b = boxes();
    // qv:: picks the engine's free function, not this member. It writes into the snapshot, and
    // showBoxes then shows the result.
    qv::writeNewYorkTables(b);
    showBoxes(b);
}

void StateForm::cmdClearAll_Click() {
    // Only the table and allowance boxes are cleared. The method boxes and the six SDI, SUI and
    // adjustment boxes keep their values.
    clearAllTables();
    ckRoundOff = 0;
    hideSpouse();
}

void StateForm::cmdGetDefault_Click() { LoadStateDefault(app()); }

void StateForm::cmdMkDefault_Click() {
    // Unlike SAVE, this path never stores the state-rules choice. writeDefaultFiles closes this
    // dialog.
    if (!fillVari()) {
        app().ui().message(kNonNumeric);
        return;
    }
    SaveStateFile(app());
    saveProfile();
    writeDefaultFiles();
}

// ---- Check boxes ----

void StateForm::setCheck(int& box, int value) {
    // Any nonzero value is stored as 1, so setCheck(ckSDI, 5) stores 1. A value equal to the
    // current one runs no handler.
    value = value ? 1 : 0;
    if (box == value) return;
    box = value;
    // The box is found by its address, so any other int is just assigned and runs no handler.
    if (&box == &ckNoStateTax)
        ckNoStateTax_Click();
    else if (&box == &ckSDI)
        ckSDI_Click();
    else if (&box == &ckSUI)
        ckSUI_Click();
    else if (&box == &ckSpouse)
        ckSpouse_Click();
}

void StateForm::hideSpouse() {
    setCheck(ckSpouse, 0);
    ckSpouseVisible = false;
}

void StateForm::ckNoStateTax_Click() {
    const StateTaxSettings& s = app().state;
    // The record's flag follows the box at SAVE, like every other box: a
    // CANCEL must not leave a flag behind that clears the tables at the next load.
    if (ckNoStateTax) {
        // When unchecked, the tables and allowances are copied back from the record, which still
        // holds them because only SAVE changes it.
        clearAllTables();
    } else {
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
    // If the record's SDIUseBase is false while the box is 1, the click runs and sets
    // txtSDIpercent to "0", replacing the value copied just above.
    setCheck(ckSDI, s.SDIUseBase);
    setCheck(ckSUI, s.SUIUseBase);
    if (ckNoStateTax) {
        // Round State follows the record only when NO STATE TAX is being checked.
        ckRoundOff = s.RoundState ? 1 : 0;
        uncheckMethodBoxes();
        setLouisPriorVisible(false);
        hideSpouse();
    }
}

void StateForm::clearAllTables() {
    StateBoxes b = boxes();
    b.clearAllTables();
    showBoxes(b);
}

void StateForm::ckSDI_Click() {
    if (ckSDI) {
        Label[26] = "Wage Base";
    } else {
        Label[26] = "Flat Rate";
        // Unchecking Use Base zeroes the percent box.
        txtSDIpercent = "0";
    }
}

void StateForm::ckSUI_Click() {
    if (ckSUI) {
        Label[23] = "Wage Base";
    } else {
        Label[23] = "Flat Rate";
        txtSUIpercent = "0";
    }
}

void StateForm::ckSpouse_Click() {
    // Spouse Works matters only to the Missouri preset, which reruns when the box changes.
    if (ckMissouri) MissouriSet();
}

// ---- Method boxes pressed with the mouse ----

void StateForm::pressMethodBox(MethodBox b) {
    // The handler runs before the toggle, so it still sees the box's old value. For example, a box
    // at 0 gets its preset run and then becomes 1.
    methodBoxDown(b);
    int& box = methodBox(b);
    box = box ? 0 : 1;
}

void StateForm::uncheckMethodBoxes() {
    for (const StateMethodRow& m : kStateMethods) this->*m.checkBox = 0;
}

void StateForm::clearOtherMethodBoxes(MethodBox pressed) {
    for (const StateMethodRow& m : kStateMethods)
        if (m.box != pressed) this->*m.checkBox = 0;
    // setCheck runs NO STATE TAX's click when it was checked, which refills the tables from the
    // record before the pressed method's preset.
    setCheck(ckNoStateTax, 0);
}

void StateForm::methodBoxDown(MethodBox b) {
    const StateMethodRow& m = stateMethod(b);
    const StateMethodRule& rule = m.rule();
    // This is read before the other boxes are cleared. It decides the spouse box and the uncheck
    // hook below.
    const bool wasChecked = this->*m.checkBox != 0;
    clearOtherMethodBoxes(b);
    setLouisPriorVisible(rule.priorTax != nullptr);
    if (!rule.showsSpouse)
        hideSpouse();
    else if (!wasChecked)
        ckSpouseVisible = true;
    // This is set on every press, whether the box is being checked or unchecked.
    ckRoundOff = rule.roundsOnPress ? 1 : 0;
    LabelVisible[19] = LabelVisible[20] = LabelVisible[21] = rule.biWeeklyLabels;
    if (m.preset) (this->*m.preset)();
    // This runs after the preset and only when the press is about to uncheck the box.
    if (wasChecked && m.uncheck) (this->*m.uncheck)();
}

void StateForm::ckAriz_MouseDown() { methodBoxDown(MethodBox::Ariz); }
void StateForm::ckLouis_MouseDown() { methodBoxDown(MethodBox::Louis); }
void StateForm::ckIowa_MouseDown() { methodBoxDown(MethodBox::Iowa); }
void StateForm::ckMissouri_MouseDown() { methodBoxDown(MethodBox::Missouri); }
void StateForm::ckMass_MouseDown() { methodBoxDown(MethodBox::Mass); }
void StateForm::ckOregon_MouseDown() { methodBoxDown(MethodBox::Oregon); }
void StateForm::ckKentucky_MouseDown() { methodBoxDown(MethodBox::Kentucky); }
void StateForm::ckUtah_MouseDown() { methodBoxDown(MethodBox::Utah); }
void StateForm::ckAlabama_MouseDown() { methodBoxDown(MethodBox::Alabama); }
void StateForm::ckWiscon_MouseDown() { methodBoxDown(MethodBox::Wiscon); }
void StateForm::ckWisconApril_MouseDown() { methodBoxDown(MethodBox::WisconApril); }
void StateForm::ckNC_MouseDown() { methodBoxDown(MethodBox::NC); }

// ---- Typing ----

bool StateForm::txtBox_KeyPress(char key) { return numericKeyAccepted(key); }

bool StateForm::selectsAllOnEntry(const std::string& box) const {
    // The match is by address, so a copy of one of these strings returns false.
    return &box == &txtSDIpercent || &box == &txtSDIwageBase || &box == &txtStateAdj || &box == &txtCalAllow ||
           &box == &txtSUIpercent || &box == &txtSUIwageBase;
}

// ---- Boxes and record ----

void StateForm::CheckFor() {
    // The blanks are filled on an engine copy, which showBoxes then writes back.
    StateBoxes b = boxes();
    checkForBlanks(b);
    showBoxes(b);
}

bool StateForm::fillVari() {
    // CheckFor's defaults stay in the boxes even when the read that follows fails.
    CheckFor();
    std::optional<StateTaxSettings> typed = settingsAsTyped();
    if (!typed) return false;
    app().state = *typed;
    return true;
}

std::optional<StateTaxSettings> StateForm::settingsAsTyped() const {
    StateBoxes b = boxes();
    // The copy starts from the current record, so any field the boxes do not hold keeps its value.
    StateTaxSettings s = app().state;
    if (!stateBoxesIntoRecord(b, s)) return std::nullopt;
    return s;
}

void StateForm::boxesFromRecord() {
    StateBoxes b = boxes();
    stateBoxesFromRecord(b, app().state, app().profile);
    showBoxes(b);
}

void StateForm::methodBoxesFromRecord() {
    const StateTaxSettings& s = app().state;
    // Method boxes answer only to the mouse: setting them from code runs nothing.
    for (const StateMethodRow& m : kStateMethods) this->*m.checkBox = s.*m.rule().flag ? 1 : 0;
    // The method boxes are set first, so a change here that runs ckSpouse_Click sees the record's
    // Missouri box.
    setCheck(ckSpouse, s.SpouseWorks);
    ckRoundOff = s.RoundState ? 1 : 0;
}

// ---- Preset helpers ----

void StateForm::setTableRowsEnabled(int first, int last, bool enabled) {
    // The range is clamped to rows 0..9. For example, (-3, 20, false) disables all ten rows, and a
    // first index greater than the last does nothing.
    for (int r = std::max(first, 0); r <= std::min(last, 9); ++r) {
        txtStateMinBSEnabled[r] = txtStateAmtBSEnabled[r] = txtStatePerBSEnabled[r] = enabled;
        txtStateMinBMEnabled[r] = txtStateAmtBMEnabled[r] = txtStatePerBMEnabled[r] = enabled;
    }
}

void StateForm::setAllowancesEnabled(bool enabled) {
    txtStateSgExpEnabled.fill(enabled);
    txtStateMarExpEnabled.fill(enabled);
}

void StateForm::numberAllowanceRows() {
    for (int n = 0; n < 10; ++n) Label27[n] = std::to_string(n);
}

void StateForm::setTableLabelsEnabled(bool enabled) {
    Frame1Enabled = enabled;
    for (int i : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 19, 20}) LabelEnabled[i] = enabled;
}

// ---- Links to the other windows and files ----

void StateForm::reloadProfile() { LoadProfile(app()); }

void StateForm::saveProfile() { SaveOT(app()); }

void StateForm::employeeScreenFromRecord() {
    // An unloaded profile screen shows the record itself when it opens.
    ProfileForm& screen = app().profileForm();
    // Only a loaded screen is written to.
    if (!screen.loaded) return;
    const EmployeeProfile& p = app().profile;
    screen.cboDepend2 = std::to_string(p.StateExemptions);
    screen.cboStatus2 = p.StateStatus;
    screen.txtFedAddL = plainNumber(p.FedAddL);
    screen.ckFedExemp = p.FedExempt ? 1 : 0;
    screen.ckSSMediExemp = p.SSMediExempt ? 1 : 0;
}

void StateForm::setLouisPriorVisible(bool visible) {
    // The pay sheet is the main window: it is loaded whenever this dialog is.
    app().paySheetForm().ckLouisPriorVisible = visible;
}

void StateForm::writeDefaultFiles() {
    App& a = app();
    // This keeps the employee's name so it can be restored after the default files are written.
    const std::string current = a.UserFile;
    // The profile writer takes the employee's name from the save prompt's
    // box: empty it so every writer produces the default files.
    SaveEmployeeForm& prompt = a.saveEmployeeForm();
    prompt.ensureLoaded();
    // Both names are emptied before writing, so every writer produces the default files.
    prompt.txtSaveUser.clear();
    a.UserFile.clear();
    saveEmployeeFiles(a);
    // The windows holding the current employee close (this dialog among them).
    closeEmployeeWindows(a);
    prompt.unload();
    // The name is restored only after the employee windows have closed.
    a.UserFile = current;
}

}  // namespace qv
