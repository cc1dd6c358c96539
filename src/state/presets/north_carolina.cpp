// North Carolina's dialog preset: four rows whose rate applies to the whole
// wage, and the allowance per exemption.
#include "state/dialog_state.h"

namespace qv {

void DialogState::NCSet() {
    numberAllowanceRows();
    setTableRowsEnabled(0, 9, true);
    runPresetTables(MethodBox::NC);
}

}  // namespace qv
