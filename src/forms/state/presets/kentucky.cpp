// Kentucky's dialog preset: the six brackets, the standard deduction and the
// credit per exemption of the employee's own pay frequency.
#include "engine/state/methods/method_support.h"
#include "forms/paysheet/app.h"
#include "forms/state/state_form.h"

namespace qv {

void StateForm::KentuckySet() {
    numberAllowanceRows();
    const bool biWeekly = methods::biWeeklyPay(app().profile);
    for (int n : {19, 20, 21}) LabelEnabled[n] = biWeekly;
    setTableRowsEnabled(6, 9, false);
    setTableRowsEnabled(0, 5, true);
    runPresetTables(MethodBox::Kentucky);
}

void StateForm::KentuckyUnset() {
    Frame3Visible = true;
    LabelVisible[13] = true;
}

}  // namespace qv
