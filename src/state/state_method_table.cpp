#include "state/state_method_table.h"

#include "paysheet/app.h"
#include "paysheet/form1.h"
#include "state/state_opening.h"

namespace qv {

StateMethodInput stateMethodInput(App& app) {
    // The box as the dialog shows it; the saved choice while it is closed.
    const DialogState& dialog = app.dialogState();
    const bool spouseWorks = dialog.loaded ? dialog.ckSpouse == 1 : app.state.SpouseWorks == 1;
    return {app.profile, app.state, app.ledger, spouseWorks};
}

void RunStateMethods(App& app) {
    const StateMethodInput in = stateMethodInput(app);
    if (runStateMethods(in, app.form1().ckLouisPrior == 1, app.period)) app.dialogState().ckRoundOff = 1;
}

}  // namespace qv
