// Massachusetts' dialog preset: the flat rate and the exemption amounts.
#include "forms/state/state_form.h"

namespace qv {

void StateForm::MassSet() {
    numberAllowanceRows();
    setTableRowsEnabled(1, 9, false);
    setTableRowsEnabled(0, 0, true);
    runPresetTables(MethodBox::Mass);
}

}  // namespace qv
