// Alabama's dialog preset: every amount is built into the method, so the
// tables and allowances are zeroed and locked.
#include "forms/state/state_form.h"

namespace qv {

void StateForm::AlabamaSet() {
    numberAllowanceRows();
    runPresetTables(MethodBox::Alabama);
    for (auto* enabled : {&txtStateMinBSEnabled, &txtStateAmtBSEnabled, &txtStatePerBSEnabled, &txtStateMinBMEnabled,
                          &txtStateAmtBMEnabled, &txtStatePerBMEnabled, &txtStateSgExpEnabled, &txtStateMarExpEnabled})
        enabled->fill(false);
}

}  // namespace qv
