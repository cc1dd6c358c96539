// The leave log of the employee open in App, read and written.
#pragma once

#include <string>
#include <string_view>

#include "engine/leave/leave_balances.h"

namespace qv {

class App;

// True when `UserFile` + ".hol" can be opened for reading; never reports.
bool LeaveFileExists(const App& app);

// Reads `UserFile` + ".hol" into `app.leave`. A missing file changes nothing
// and is no error. A file that cannot be read to its end shows the
// corrupt-file message, leaves `app.leave` as it was and returns false.
bool loadLeaveFile(App& app);
// Writes `app.leave` to `UserFile` + ".hol", replacing the old file at once.
// A failure shows a message naming the file, keeps the old file and returns
// false.
bool saveLeaveFile(App& app);

}  // namespace qv
