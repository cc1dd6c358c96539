// Iowa's dialog preset: the brackets are built into the method; the allowance
// columns hold the standard deduction and the credit per allowance.
#include "forms/paysheet/app.h"
#include "forms/state/state_form.h"
#include "forms/state/state_method_table.h"

namespace qv {

void StateForm::IowaSet() {
    for (int n : {19, 20, 21}) LabelVisible[n] = false;
    Label[14] = "Standard";
    Label[15] = "Credit";
    Label[21] = "BiWeekly";
    Label[13] = "# of Exemp";
    setTableLabelsEnabled(false);
    numberAllowanceRows();
    // The brackets are built into the method: the tables are locked empty.
    setTableRowsEnabled(0, 9, false);
    runPresetTables(MethodBox::Iowa);
    GetIowaTax(stateMethodInput(app()), app().period);
}

}  // namespace qv
