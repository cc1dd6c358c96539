// Massachusetts' dialog preset: the flat rate and the exemption amounts.
#include "state/dialog_state.h"

namespace qv {

void DialogState::MassSet() {
    numberAllowanceRows();
    setTableRowsEnabled(1, 9, false);
    setTableRowsEnabled(0, 0, true);
    runPresetTables(MethodBox::Mass);
}

}  // namespace qv
