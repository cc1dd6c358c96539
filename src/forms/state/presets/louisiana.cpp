// Louisiana's dialog preset: the tables play no part; the allowance table
// turns into two count boxes (personal exemptions and dependents).
#include "forms/state/state_form.h"

namespace qv {

void StateForm::LouisianaSet() {
    Label[14] = "Personal";
    Label[15] = "Dependent";
    Label[21] = "Enter Number Of";
    Label[13] = "";
    Label[5] = "Table for MARRIED Persons";
    Label27.fill("");
    // The tables are locked; only the two counts of row 0 take typing.
    setTableRowsEnabled(0, 9, false);
    for (int n = 1; n < 10; ++n) {
        txtStateSgExpEnabled[n] = false;
        txtStateMarExpEnabled[n] = false;
    }
    txtStateSgExpEnabled[0] = true;
    txtStateMarExpEnabled[0] = true;
    runPresetTables(MethodBox::Louis);
}

}  // namespace qv
