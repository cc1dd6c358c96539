// Oregon's dialog preset: the three-row table and the credit per allowance of
// the employee's own pay frequency, over what was last saved.
#include "paysheet/app.h"
#include "state/dialog_state.h"
#include "state/methods/method_support.h"

namespace qv {

void DialogState::OregonSet() {
    runPresetTables(MethodBox::Oregon);
    employeeScreenFromRecord();
    numberAllowanceRows();
    setTableRowsEnabled(3, 9, false);
    setTableRowsEnabled(0, 2, true);
    const bool weekly = methods::weeklyPay(app().profile);
    for (int n : {19, 20, 21}) Label[n] = weekly ? "WEEKLY" : "BIWEEKLY";
}

}  // namespace qv
