// North Carolina's dialog preset: four rows whose rate applies to the whole
// wage, and the allowance per exemption.
#include "forms/state/state_form.h"

namespace qv {

void StateForm::NCSet() {
    numberAllowanceRows();
    setTableRowsEnabled(0, 9, true);
    runPresetTables(MethodBox::NC);
}

}  // namespace qv
