/*
 * Reports whether the employee's overtime file with the given extension can be opened, building
 * its path with App::userPath and testing it with fileExists.
 */
#include "engine/overtime/overtime_tracker.h"

#include "common/file_io.h"
#include "common/format.h"
#include "common/numbers.h"
#include "common/record_line.h"
#include "forms/overtime/overtime_files.h"
#include "forms/paysheet/app.h"

namespace qv {

bool OvertimeFileExists(const App& app, std::string_view ext) { return fileExists(app.userPath(ext)); }

}  // namespace qv
