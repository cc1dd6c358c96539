// The records the pay sheet's calculation works on, taken from App: the open
// employee's profile, overtime rows, Form W-4, leave log and open ledger as
// they are in memory (with what is typed into an open overtime tracker or
// leave window), and the state, city and non-resident settings as saved in
// the employee's files - except that a settings window the user has open
// counts as it stands, unsaved.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/employee/employee_records.h"

namespace qv {

class App;

struct SheetRecords {
    EmployeeRecords records;
    // The employee's files found damaged on the way, in the order they are
    // told; the settings they hold are then the new-employee ones.
    std::vector<std::filesystem::path> damaged;
    // An open settings window holds a box that is not a number.
    bool typedSettingsRefused = false;
};

// Reads what the calculation needs of the employee's files and takes the rest
// from App. Changes nothing in App but the records of an open overtime
// tracker and leave window, which take what is typed there (as a save does).
SheetRecords paySheetRecords(App& app);

}  // namespace qv
