// Opening the employee named on the command line, as the pay sheet's Open
// does with that file chosen.
#include "cli/command.h"
#include "cli/report.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "engine/employee/employee_list.h"
#include "forms/employee/new_open_save.h"
#include "forms/paysheet/calculate.h"
#include "forms/paysheet/pay_sheet_form.h"

namespace qv::cli {

int prepareEmployee(Session& session) {
    App& app = *session.app;
    if (session.options.user) {
        const std::string& name = *session.options.user;
        if (std::string problem = employeeNameProblem(name); !problem.empty()) {
            reportError("--user \"" + name + "\": " + problem);
            return kUsage;
        }
        // Checked before the program starts, so nothing is written for an
        // employee who is not there.
        const std::filesystem::path file = app.folder() / (name + ".use");
        if (!fileExists(file)) {
            reportError(noEmployeeMessage(name, app.folder().string(), file.filename().string()));
            return kFailed;
        }
        app.paySheetForm();  // the program starts
        const std::size_t damagedBefore = app.damagedFilesSeen();
        // No employee is open yet: nothing to save first, no file to choose.
        const bool opened = openEmployee(app, app.folder(), name);
        if (!opened || app.damagedFilesSeen() != damagedBefore) {
            reportMessages(session.ui);
            reportError(employeeNotOpenedMessage(name));
            return kFailed;
        }
    } else {
        app.paySheetForm();
    }
    if (session.options.date) {
        app.paySheetForm().txtWeek = *session.options.date;
        showPayDateEdition(app);
    }
    return kOk;
}

bool readEmployeeFiles(Session& session, const std::string& name, EmployeeRecords& out) {
    if (auto bad = readEmployeeRecords(session.app->folder(), name, out)) {
        session.ui.message(corruptFileMessage(*bad));
        return false;
    }
    return true;
}

}  // namespace qv::cli
