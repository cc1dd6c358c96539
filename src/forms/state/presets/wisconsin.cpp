// The two Wisconsin dialog presets: the rates before 4/1/14 and the current
// ones, with the credit per exemption.
#include "forms/state/state_form.h"

namespace qv {

void StateForm::WisconsinSet() {
    numberAllowanceRows();
    setTableRowsEnabled(0, 9, true);
    runPresetTables(MethodBox::Wiscon);
}

void StateForm::WisconsinAprilSet() {
    numberAllowanceRows();
    setTableRowsEnabled(0, 9, true);
    runPresetTables(MethodBox::WisconApril);
}

}  // namespace qv
