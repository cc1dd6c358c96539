/*
 * Writes the W-4 file, skipping the older form when no such file exists yet.
 */
#include "employee/w4_file.h"

#include "common/file_io.h"
#include "common/record_line.h"
#include "employee/profile_files.h"
#include "paysheet/app.h"

namespace qv {

bool SaveW4(App& app) {
    if (!app.w4.from2020 && !fileExists(app.userPath(kW4Ext))) return true;
    return writeEmployeeFile(app, kW4Ext, w4FileText(app.w4));
}

}  // namespace qv
