// quorvane-cli reopen-year YEAR: the last closed year brought back as the
// open ledger, byte for byte as it was closed, while the open ledger holds
// no pay date. A period of that year can then be posted, and the year
// closed again.
#include <filesystem>

#include "cli/command.h"
#include "cli/report.h"
#include "common/messages.h"
#include "engine/employee/employee_records.h"
#include "engine/ledger/year_edges.h"

namespace qv::cli {
namespace {

int& year() {
    static int y = 0;
    return y;
}

bool reopenYear(Session& s) {
    App& app = *s.app;
    const std::string name = s.options.user.value_or(app.UserFile);
    EmployeeRecords rec;
    if (!readEmployeeFiles(s, name, rec)) return false;
    std::string why;
    const std::optional<YearReopen> plan =
        planYearReopen(app.folder(), name, scheduleOf(rec.profile), rec.ledger, year(), &why);
    if (!plan) {
        s.ui.message(why, kReopenYearTitle);
        return false;
    }
    // The open ledger takes the year first; the closed file goes only once
    // it does, so a stop between the two leaves the year in both places.
    std::string error;
    if (!app.saveFile(plan->openPath, plan->text, &error)) {
        s.ui.message(cannotWriteMessage(plan->openPath.filename().string(), error));
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::remove(plan->closedPath, ec) && ec) {
        s.ui.message(cannotWriteMessage(plan->closedPath.filename().string(), ec.message()));
        return false;
    }
    s.ui.message(yearReopenedMessage(plan->year, plan->closedPath.filename().string()), kReopenYearTitle);
    return true;
}

Registrar registrar{Command{
    "reopen-year",
    "Bring the last closed year back as the open ledger, while the ledger holds no later pay date",
    [](CLI::App& sub) {
        sub.add_option("YEAR", year(), "The year to reopen")->required()->check(CLI::Range(1900, 9999));
    },
    nullptr,
    [](Session& s) {
        const bool reopened = reopenYear(s);
        reportMessages(s.ui);
        return reopened ? kOk : kFailed;
    },
}};

}  // namespace
}  // namespace qv::cli
