// The two Wisconsin dialog presets: the rates before 4/1/14 and the current
// ones, with the credit per exemption.
#include "state/dialog_state.h"

namespace qv {

void DialogState::WisconsinSet() {
    numberAllowanceRows();
    setTableRowsEnabled(0, 9, true);
    runPresetTables(MethodBox::Wiscon);
}

void DialogState::WisconsinAprilSet() {
    numberAllowanceRows();
    setTableRowsEnabled(0, 9, true);
    runPresetTables(MethodBox::WisconApril);
}

}  // namespace qv
