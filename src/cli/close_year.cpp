// quorvane-cli close-year: the open ledger's year kept as its closed-year
// file ("NAME.YYYY.yrw" or ".yrb") and the ledger emptied for the next year.
#include "cli/command.h"
#include "cli/report.h"
#include "common/date.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "engine/employee/employee_records.h"
#include "engine/ledger/year_closing.h"
#include "engine/shell/backup.h"

namespace qv::cli {
namespace {

// Bound to --early by the subcommand's setup and read by closeYear. It stays false unless the flag
// is given.
bool& early() {
    static bool e = false;
    return e;
}

// The employee's ledger as it lies on disk, closed from the files alone.
// Before the year is over it is closed only when --early says so.
bool closeYear(Session& s) {
    App& app = *s.app;
    // The employee named by --user, or the App's current user file without it.
    const std::string name = s.options.user.value_or(app.UserFile);
    EmployeeRecords rec;
    if (!readEmployeeFiles(s, name, rec)) return false;
    std::string why;
    // A ledger with no file on disk is planned from empty bytes. A plan that cannot be made gives
    // no value, and the reason is shown.
    const std::optional<YearClose> plan = planYearClose(app.folder(), name, scheduleOf(rec.profile), rec.ledger,
                                                        rec.ledgerFileBytes.value_or(std::string()), &why);
    if (!plan) {
        s.ui.message(why, kCloseYearTitle);
        return false;
    }
    // Year 0, or no ledger file read, means there is nothing to close.
    if (plan->year == 0 || !rec.ledgerFileBytes) {
        s.ui.message(kNothingToClose, kCloseYearTitle);
        return false;
    }
    // The check is against today's date: a year with pay dates still to come is refused unless
    // --early was given.
    if (const std::optional<EarlyClose> soon = earlyClose(rec.ledger, scheduleOf(rec.profile), app.clock().today());
        soon && !early()) {
        s.ui.message(closeYearEarlyRefusedMessage(soon->year, shortDate(soon->date), soon->payDate), kCloseYearTitle);
        return false;
    }
    const std::string closedName = plan->closedPath.filename().string();
    std::string error;
    // The backup comes before any write. Its message is shown whether it succeeded or not, and
    // without it nothing is changed.
    const RiskBackup backup = backUpFirst(app.folder(), "close-year");
    s.ui.message(backup.message, kCloseYearTitle);
    if (!backup.taken) return false;
    // A closed-year file already on disk is left as it is.
    if (!plan->closedFileThere && !replaceFile(plan->closedPath, plan->closedText, &error)) {
        s.ui.message(cannotWriteMessage(closedName, error));
        return false;
    }
    if (std::string file; plan->states && !writePeriodStatesClose(*plan->states, &file, &error)) {
        s.ui.message(cannotWriteMessage(file, error));
        return false;
    }
    // The open ledger is emptied last, so a failure in any earlier step leaves it as it was.
    if (!app.saveFile(plan->openPath, plan->emptiedText, &error)) {
        s.ui.message(cannotWriteMessage(plan->openPath.filename().string(), error));
        return false;
    }
    s.ui.message(yearClosedMessage(plan->year, closedName), kCloseYearTitle);
    return true;
}

int run(Session& s) {
    const bool closed = closeYear(s);
    // Messages recorded by closeYear are printed whether or not the year closed.
    reportMessages(s.ui);
    return closed ? kOk : kFailed;
}

Registrar registrar{Command{
    "close-year",
    "Close the ledger's year: keep it as \"<employee>.<year>.yrw\" (or .yrb) and start an empty ledger",
    [](CLI::App& sub) {
        sub.add_flag("--early", early(),
                     "Close the year even though it is not over (pay dates of it are still to come)");
    },
    nullptr,
    run,
}};

}  // namespace
}  // namespace qv::cli
