// Alabama's dialog preset: every amount is built into the method, so the
// tables and allowances are zeroed and locked.
#include "state/dialog_state.h"

namespace qv {

void DialogState::AlabamaSet() {
    numberAllowanceRows();
    runPresetTables(MethodBox::Alabama);
    for (auto* enabled : {&txtStateMinBSEnabled, &txtStateAmtBSEnabled, &txtStatePerBSEnabled, &txtStateMinBMEnabled,
                          &txtStateAmtBMEnabled, &txtStatePerBMEnabled, &txtStateSgExpEnabled, &txtStateMarExpEnabled})
        enabled->fill(false);
}

}  // namespace qv
