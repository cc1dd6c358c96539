#include "engine/employee/profile_files.h"

#include "common/file_io.h"
#include "common/format.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/record_line.h"
#include "engine/employee/pay_plan_file.h"
#include "engine/employee/w4_file.h"
#include "forms/employee/profile_files.h"
#include "forms/employee/profile_form.h"
#include "forms/employee/w4_file.h"
#include "forms/overtime/overtime_files.h"
#include "forms/overtime/overtime_form.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/calculate.h"
#include "forms/state/state_files.h"

namespace qv {

namespace {

// The whole text of an employee file that exists; an unreadable one counts as
// corrupt.
std::string contentOf(const App& app, std::string_view ext) {
    const std::string name = app.UserFile + std::string(ext);
    auto content = readWholeFile(app.userPath(ext));
    if (!content) throw RecordReadError(name, name + ": cannot be read");
    return *content;
}

}  // namespace

bool ProfileFileExists(const App& app, std::string_view ext) { return fileExists(app.userPath(ext)); }

bool LoadProfile(App& app) {
    ProfileFileSet set{app.profile, app.overtime, app.state};
    try {
        if (ProfileFileExists(app, ".use")) readUseFile(contentOf(app, ".use"), app.UserFile + ".use", set);
        if (ProfileFileExists(app, ".and")) readAndFile(contentOf(app, ".and"), app.UserFile + ".and", set);
        if (ProfileFileExists(app, ".cfe")) readCfeFile(contentOf(app, ".cfe"), app.UserFile + ".cfe", set);
        // The pay file is the employee's own: none keeps no other employee's.
        set.profile.Pay.reset();
        if (ProfileFileExists(app, kPayPlanExt))
            set.profile.Pay = readPayPlanFileText(contentOf(app, kPayPlanExt), app.UserFile + std::string(kPayPlanExt));
        const std::string_view ext = overtimeExt(set.profile.Weekly);
        if (OvertimeFileExists(app, ext)) {
            const std::string name = app.UserFile + std::string(ext);
            RecordReader in(contentOf(app, ext), name, overtimeRowsLayout(set.profile.Weekly));
            readOvertimeRows(in, set.overtime, set.profile.Weekly);
        }
        if (fileExists(app.userPath(kW4Ext)))
            set.w4 = readW4FileText(contentOf(app, kW4Ext), app.UserFile + std::string(kW4Ext));
    } catch (const RecordReadError& e) {
        app.fileDamaged(app.pathOf(e.fileName()));
        app.ui().message(corruptFileMessage(e.fileName()));
        return false;
    }
    app.profile = std::move(set.profile);
    app.overtime = std::move(set.overtime);
    app.w4 = set.w4;
    carryProfileStateFields(set.state, app.state);

    proposeSalary(app);
    ProfileForm& screen = app.profileForm();
    screen.showTableNotice();
    if (screen.loaded) screen.showProfile();
    // A tracker the user has open keeps what was typed there (the save takes
    // it); one loaded out of sight shows the rows just read.
    OvertimeForm& tracker = app.overtimeForm();
    if (tracker.loaded && !tracker.visible) tracker.FillInOT();
    return true;
}

bool writeEmployeeFile(App& app, std::string_view ext, const std::string& content) {
    std::string error;
    if (app.saveFile(app.userPath(ext), content, &error)) return true;
    app.ui().message(cannotSaveFileMessage(app.UserFile + std::string(ext), error));
    return false;
}

bool SaveOT(App& app) {
    mendProfileBeforeSave(app.profile);
    const bool weekly = app.profile.Weekly;
    // Rows typed into an open tracker are saved as typed, TOTAL or not.
    OvertimeForm& tracker = app.overtimeForm();
    if (tracker.loaded) tracker.boxesIntoRecord();
    const std::size_t rows = otRowsInUse(weekly);
    for (std::size_t i = 0; i < rows; ++i)
        if (app.overtime.OtAmount[i].empty()) app.overtime.OtAmount[i] = "0";

    // The screen's frequency and K plan boxes follow what is saved.
    ProfileForm& screen = app.profileForm();
    if (screen.loaded) screen.showFrequencyAndKPlan();

    ProfileFileSet set{app.profile, app.overtime, app.state};
    return writeEmployeeFile(app, ".use", useFileText(set)) && writeEmployeeFile(app, ".and", andFileText(set)) &&
           writeEmployeeFile(app, ".cfe", cfeFileText(set)) &&
           writeEmployeeFile(app, overtimeExt(weekly), overtimeRowsText(set.overtime, weekly)) && SaveW4(app) &&
           (!app.profile.Pay || writeEmployeeFile(app, kPayPlanExt, payPlanFileText(*app.profile.Pay)));
}

}  // namespace qv
