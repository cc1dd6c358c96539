// The state dialog's boxes as the engine's StateBoxes and back: the presets,
// the blank-box defaults and "New York" are the engine's, and the dialog
// shows what they write.
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/state/state_form.h"
#include "forms/state/state_method_table.h"

namespace qv {

// The boxes' values are copied into plain strings and ints for the engine. Enabled flags, labels
// and visibility are not included.
StateBoxes StateForm::boxes() const {
    StateBoxes b;
    b.txtStateMinBS = txtStateMinBS;
    b.txtStateAmtBS = txtStateAmtBS;
    b.txtStatePerBS = txtStatePerBS;
    b.txtStateMinBM = txtStateMinBM;
    b.txtStateAmtBM = txtStateAmtBM;
    b.txtStatePerBM = txtStatePerBM;
    b.txtStateSgExp = txtStateSgExp;
    b.txtStateMarExp = txtStateMarExp;
    b.txtSDIpercent = txtSDIpercent;
    b.txtSDIwageBase = txtSDIwageBase;
    b.txtSUIpercent = txtSUIpercent;
    b.txtSUIwageBase = txtSUIwageBase;
    b.txtStateAdj = txtStateAdj;
    b.txtCalAllow = txtCalAllow;
    b.ckNoStateTax = ckNoStateTax;
    b.ckSDI = ckSDI;
    b.ckSUI = ckSUI;
    b.ckRoundOff = ckRoundOff;
    b.ckSpouse = ckSpouse;
    for (const StateMethodRow& m : kStateMethods) b.methodBox(m.box) = this->*m.checkBox;
    return b;
}

// The side effects below compare the engine's values with the form's current ones, so they must
// run before the check boxes are assigned.
void StateForm::showBoxes(const StateBoxes& b) {
    txtStateMinBS = b.txtStateMinBS;
    txtStateAmtBS = b.txtStateAmtBS;
    txtStatePerBS = b.txtStatePerBS;
    txtStateMinBM = b.txtStateMinBM;
    txtStateAmtBM = b.txtStateAmtBM;
    txtStatePerBM = b.txtStatePerBM;
    txtStateSgExp = b.txtStateSgExp;
    txtStateMarExp = b.txtStateMarExp;
    txtSDIpercent = b.txtSDIpercent;
    txtSDIwageBase = b.txtSDIwageBase;
    txtSUIpercent = b.txtSUIpercent;
    txtSUIwageBase = b.txtSUIwageBase;
    txtStateAdj = b.txtStateAdj;
    txtCalAllow = b.txtCalAllow;
    // The boxes the engine clicked: what their clicks show beside the values.
    if (b.ckNoStateTax && !ckNoStateTax) {
        setLouisPriorVisible(false);
        ckSpouseVisible = false;
    }
    if (b.ckSDI != ckSDI) Label[26] = b.ckSDI ? "Wage Base" : "Flat Rate";
    if (b.ckSUI != ckSUI) Label[23] = b.ckSUI ? "Wage Base" : "Flat Rate";
    ckNoStateTax = b.ckNoStateTax;
    ckSDI = b.ckSDI;
    ckSUI = b.ckSUI;
    ckRoundOff = b.ckRoundOff;
    ckSpouse = b.ckSpouse;
    for (const StateMethodRow& m : kStateMethods) this->*m.checkBox = b.methodBox(m.box);
}

// The preset works on a snapshot and sees the current record and profile.
void StateForm::runPresetTables(MethodBox method) {
    StateBoxes b = boxes();
    stateMethodRule(method).preset(b, app().state, app().profile);
    showBoxes(b);
}

}  // namespace qv
