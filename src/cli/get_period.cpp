// quorvane-cli get-period FILE: "Get Pay Period" with FILE chosen; prints the
// sheet as restored.
#include "cli/command.h"
#include "cli/report.h"
#include "cli/sheet_output.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "engine/paysheet/saved_period_file.h"

namespace qv::cli {
namespace {

struct PeriodOptions {
    std::string file;
    bool json = false;
};

PeriodOptions& opts() {
    static PeriodOptions o;
    return o;
}

int run(Session& s) {
    App& app = *s.app;
    // A bare name is looked for in the working folder.
    std::filesystem::path file = opts().file;
    // A relative name found in the working folder is taken from there; otherwise it is resolved
    // against the process's current directory.
    if (file.is_relative() && fileExists(app.folder() / file))
        file = app.folder() / file;
    else if (file.is_relative())
        file = std::filesystem::absolute(file);
    const std::optional<PaySheetSnapshot> saved = restoredPeriodSheet(file);
    // On failure, the command still prints through the overload without a view and returns
    // kFailed.
    if (!saved) {
        reportError("get-period", notASavedPeriodMessage(opts().file));
        return printSheet(s, opts().json, kFailed);
    }
    SheetView view = openedSheetView(s);
    // The saved lines are shown first, then the snapshot's gross and pay date replace whatever the
    // opened view held.
    view.showLines(*saved);
    view.gross = saved->lbGross;
    view.payDate = saved->txtWeek;
    return printSheet(s, view, opts().json, kOk);
}

Registrar registrar{Command{
    "get-period",
    "Show a saved pay period (.prv) on the pay sheet",
    [](CLI::App& sub) {
        sub.add_option("FILE", opts().file, "The saved pay period file")->required();
        sub.add_flag("--json", opts().json, "Print the sheet as one JSON object");
    },
    [] { return opts().file.empty() ? std::string("give the saved pay period file.") : std::string(); },
    run,
}};

}  // namespace
}  // namespace qv::cli
