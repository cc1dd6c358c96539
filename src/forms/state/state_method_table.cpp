#include "forms/state/state_method_table.h"

#include "engine/state/state_opening.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"

namespace qv {

StateMethodInput stateMethodInput(App& app) {
    // The box as the dialog shows it; the saved choice while it is closed.
    const StateForm& dialog = app.stateForm();
    const bool spouseWorks = dialog.loaded ? dialog.ckSpouse == 1 : app.state.SpouseWorks == 1;
    return {app.profile, app.state, app.ledger, spouseWorks};
}

void RunStateMethods(App& app) {
    const StateMethodInput in = stateMethodInput(app);
    if (runStateMethods(in, app.paySheetForm().ckLouisPrior == 1, app.period)) app.stateForm().ckRoundOff = 1;
}

}  // namespace qv
