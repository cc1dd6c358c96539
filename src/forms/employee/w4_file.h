// The Form W-4 file written from the records in App.
#pragma once

#include <string>
#include <string_view>

#include "engine/employee/w4_file.h"

namespace qv {

class App;

// Writes `UserFile` + ".fw4" when the employee has a form from 2020 on or
// the file exists already (a change back to the older form is kept too).
// False, after a message naming the file, when it could not be written.
bool SaveW4(App& app);

// Keeps the form and Step 4(c) in the records and writes the profile files,
// the ".fw4" file and the state file (which carries Step 4(c)). False, after
// its message, when a file could not be written.
bool saveFormW4(App& app, const FormW4& w4, float fedAddL);

}  // namespace qv
