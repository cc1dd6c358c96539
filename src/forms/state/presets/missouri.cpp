// Missouri's dialog preset: the brackets are built into the method; the
// allowance columns hold the standard deduction and the W4 allowance.
#include "forms/paysheet/app.h"
#include "forms/state/state_form.h"
#include "forms/state/state_method_table.h"

namespace qv {

void StateForm::MissouriSet() {
    Label[14] = "Standard";
    Label[15] = "W4 Allowance";
    Label[21] = "BiWeekly";
    Label[13] = "# of Exemp";
    numberAllowanceRows();
    // The brackets are built into the method: the tables are locked empty.
    setTableLabelsEnabled(false);
    setTableRowsEnabled(0, 9, false);
    runPresetTables(MethodBox::Missouri);
    GetMissouriTax(stateMethodInput(app()), app().period);
}

}  // namespace qv
