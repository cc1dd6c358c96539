// Opening the employee named on the command line: the records read by the
// engine, the settings prepared as the pay service prepares them, no window.
#include "cli/command.h"
#include "cli/report.h"
#include "common/date.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "engine/employee/employee_list.h"
#include "engine/employee/profile_entry.h"
#include "engine/federal/federal_tables.h"
#include "engine/payroll/payroll_run.h"
#include "engine/paysheet/pay_service.h"
#include "engine/paysheet/sheet_opening.h"

namespace qv::cli {

namespace {

void openRecords(App& app, const EmployeeRecords& rec) {
    app.UserFile = rec.name;
    app.profile = rec.profile;
    app.overtime = rec.overtime;
    app.w4 = rec.w4;
    app.ledger = rec.ledger;
    app.leave = rec.leave;
    const PreparedSettings settings = prepareSettings(rec);
    app.state = settings.state;
    app.city = settings.city;
    app.nonCity = settings.nonCity;
}

}  // namespace

int prepareEmployee(Session& session) {
    App& app = *session.app;
    // A payroll run a crash cut short is settled before anything is read.
    if (std::string said = recoverInterruptedPost(app.folder()); !said.empty()) session.ui.message(said);
    if (auto problem = readFederalTableFile(app.folder(), kFederalFileName, app.federal)) session.ui.message(*problem);
    app.DefaultRate = kDefaultHourRate;

    EmployeeRecords rec;
    if (session.options.user) {
        const std::string& name = *session.options.user;
        if (std::string problem = employeeNameProblem(name); !problem.empty()) {
            reportError("--user \"" + name + "\": " + problem);
            return kUsage;
        }
        // Checked before anything is read, so nothing is written for an
        // employee who is not there.
        const std::filesystem::path file = app.folder() / (name + ".use");
        if (!fileExists(file)) {
            reportError(noEmployeeMessage(name, app.folder().string(), file.filename().string()));
            return kFailed;
        }
        // An employee whose files cannot all be read is not opened: the
        // command would work on part of the employee's settings.
        if (auto bad = readEmployeeRecords(app.folder(), name, rec)) {
            session.ui.message(corruptFileMessage(*bad));
            reportMessages(session.ui);
            reportError(employeeNotOpenedMessage(name));
            return kFailed;
        }
    } else {
        // The default files: what can be read is read; a damaged file is
        // said, and kept aside from the next save.
        std::vector<std::filesystem::path> damaged;
        qv::readEmployeeFiles(app.folder(), "", kEveryEmployeeFile, rec, damaged);
        for (const std::filesystem::path& path : damaged) {
            app.fileDamaged(path);
            session.ui.message(corruptFileMessage(path.filename().string()));
        }
        // The program starts on them with the profile screen opened once,
        // which fills in what the files leave blank (one frequency, a status).
        rec.profile = profileOnScreenOpening(rec.profile);
    }
    openRecords(app, rec);
    session.records = rec;
    // ... and saves them as it filled them in, so every later reading of
    // the default files sees the same employee.
    if (!session.options.user) saveProfileFiles(session, rec);
    session.payDate = session.options.date
                          ? *session.options.date
                          : shortDate(payDateOnOrAfter(app.folder(), scheduleOf(app.profile), app.clock().today()));
    return kOk;
}

bool readEmployeeFiles(Session& session, const std::string& name, EmployeeRecords& out) {
    if (auto bad = readEmployeeRecords(session.app->folder(), name, out)) {
        session.ui.message(corruptFileMessage(*bad));
        return false;
    }
    return true;
}

int payYear(const Session& session) {
    if (auto d = parseShortDate(session.payDate)) return d->year;
    return session.clock.today().year;
}

OpeningBalances openingOf(const Session& session, int year) {
    OpeningBalances b;
    std::string problem;
    loadOpeningBalances(session.app->folder(), session.app->UserFile, year, b, &problem);
    return b;
}

bool saveFiles(Session& session, const std::vector<FileWrite>& files) {
    for (const FileWrite& f : files) {
        std::string error;
        if (!session.app->saveFile(f.path, f.bytes, &error)) {
            session.ui.message(cannotSaveFileMessage(f.path.filename().string(), error));
            return false;
        }
    }
    return true;
}

bool saveProfileFiles(Session& session, const EmployeeRecords& rec) {
    return saveFiles(session, profileFileWrites(session.app->folder(), rec, rec.profile, prepareSettings(rec).state));
}

}  // namespace qv::cli
