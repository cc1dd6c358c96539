// Utah's dialog preset: the seven rows and the credit per allowance of the
// employee's own pay frequency.
#include "state/dialog_state.h"

namespace qv {

void DialogState::UtahSet() {
    numberAllowanceRows();
    setTableRowsEnabled(0, 9, true);
    runPresetTables(MethodBox::Utah);
    ckSpouseVisible = false;
}

}  // namespace qv
