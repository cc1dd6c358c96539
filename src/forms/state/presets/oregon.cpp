// Oregon's dialog preset: the three-row table and the credit per allowance of
// the employee's own pay frequency, over what was last saved.
#include "engine/state/methods/method_support.h"
#include "forms/paysheet/app.h"
#include "forms/state/state_form.h"

namespace qv {

void StateForm::OregonSet() {
    runPresetTables(MethodBox::Oregon);
    employeeScreenFromRecord();
    numberAllowanceRows();
    setTableRowsEnabled(3, 9, false);
    setTableRowsEnabled(0, 2, true);
    const bool weekly = methods::weeklyPay(app().profile);
    for (int n : {19, 20, 21}) Label[n] = weekly ? "WEEKLY" : "BIWEEKLY";
}

}  // namespace qv
