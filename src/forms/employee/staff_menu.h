// File "Delete Employee…" and "Import Employees…" on the pay sheet.
#pragma once

namespace qv {

class App;

// Asks which employee (their ".use" file), then whether to delete them, and
// moves their files into "Deleted/"; the employee open on the pay sheet is
// not deleted under it. True when an employee was deleted.
bool DeleteEmployeeChosen(App& app);

// Asks for a CSV file and whether rows of existing employees update them,
// then imports every row or none, saying which.
bool ImportEmployeesChosen(App& app);

}  // namespace qv
