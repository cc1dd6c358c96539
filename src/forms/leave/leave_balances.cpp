/*
 * Reads and writes the open employee's leave log, the `UserFile` ".hol" file. A failed read is
 * raised as a RecordReadError, so an unreadable file and a damaged one are handled alike: the file
 * is marked damaged and the corrupt-file message shown.
 */
#include "engine/leave/leave_balances.h"

#include "common/file_io.h"
#include "common/messages.h"
#include "common/record_line.h"
#include "engine/employee/profile_files.h"
#include "forms/employee/profile_files.h"
#include "forms/leave/leave_files.h"
#include "forms/paysheet/app.h"
#include "forms/state/state_files.h"

namespace qv {

bool LeaveFileExists(const App& app) { return fileExists(app.userPath(".hol")); }

bool loadLeaveFile(App& app) {
    if (!LeaveFileExists(app)) return true;
    const std::string name = app.UserFile + ".hol";
    try {
        auto content = readWholeFile(app.userPath(".hol"));
        if (!content) throw RecordReadError(name, name + ": cannot be read");
        // app.leave is assigned only after readLeaveFile returns, so a throw leaves it as it was.
        app.leave = readLeaveFile(*content, name);
        return true;
    } catch (const RecordReadError& e) {
        app.fileDamaged(app.userPath(".hol"));
        app.ui().message(corruptFileMessage(e.fileName()));
        return false;
    }
}

bool saveLeaveFile(App& app) { return writeEmployeeFile(app, ".hol", leaveFileText(app.leave)); }

}  // namespace qv
