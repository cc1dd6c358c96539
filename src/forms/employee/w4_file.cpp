#include "engine/employee/w4_file.h"

#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/employee/profile_files.h"
#include "forms/employee/profile_files.h"
#include "forms/employee/w4_file.h"
#include "forms/paysheet/app.h"
#include "forms/state/state_files.h"

namespace qv {

bool SaveW4(App& app) {
    if (!app.w4.from2020 && !fileExists(app.userPath(kW4Ext))) return true;
    return writeEmployeeFile(app, kW4Ext, w4FileText(app.w4));
}

bool saveFormW4(App& a, const FormW4& w4, float fedAddL) {
    a.w4 = w4;
    a.profile.FedAddL = fedAddL;
    // Step 4(c) travels in the state file with the profile's other federal
    // fields, which the calculation reads back.
    return SaveOT(a) && SaveStateFile(a);
}

}  // namespace qv
