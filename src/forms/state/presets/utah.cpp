// Utah's dialog preset: the seven rows and the credit per allowance of the
// employee's own pay frequency.
#include "forms/state/state_form.h"

namespace qv {

void StateForm::UtahSet() {
    numberAllowanceRows();
    setTableRowsEnabled(0, 9, true);
    runPresetTables(MethodBox::Utah);
    ckSpouseVisible = false;
}

}  // namespace qv
