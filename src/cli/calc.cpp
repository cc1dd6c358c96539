// quorvane-cli calc: the employee paid for the pay date by the pay service,
// with the amounts as the pay sheet's boxes take them, the employee's files
// saved as ADD saves them, and the sheet printed; optionally the period kept
// as a saved pay period and posted into the year ledger.
#include <optional>

#include "cli/command.h"
#include "cli/ledger_post.h"
#include "cli/report.h"
#include "cli/sheet_amounts.h"
#include "cli/sheet_output.h"
#include "common/messages.h"
#include "engine/ledger/ledger_posting.h"
#include "engine/ledger/period_states.h"
#include "engine/ledger/year_edges.h"
#include "engine/paysheet/pay_service.h"
#include "engine/paysheet/saved_period_file.h"

namespace qv::cli {
namespace {

struct CalcOptions {
    SheetAmounts sheet;
    bool savePeriod = false;
    bool json = false;
    std::optional<int> post;
};

CalcOptions& opts() {
    static CalcOptions o;
    return o;
}

std::string validate() {
    CalcOptions& o = opts();
    if (std::string problem = sheetAmountsProblem(o.sheet); !problem.empty()) return problem;
    if (o.post && (*o.post < 1 || *o.post > 53)) return "--post must be a period from 1 to 53.";
    return {};
}

// The period kept as a saved pay period; the sheet then shows "0" in each
// empty box and line, as after the pay sheet's save.
int savePeriod(Session& s, SheetView& view, PaySheetSnapshot& sheet, const std::string& userFile) {
    App& app = *s.app;
    std::string problem;
    const std::string name = savedPeriodFileName(sheet.txtWeek, userFile, &problem);
    if (name.empty()) {
        s.ui.message(payDateNotAFileNameMessage(sheet.txtWeek, problem));
        return kFailed;
    }
    const std::optional<std::string> text = savedPeriodText(sheet);
    if (!text) {
        s.ui.message(kNonNumeric);
        return kFailed;
    }
    view.showLines(sheet);
    view.gross = sheet.lbGross;
    std::string error;
    if (!app.saveFile(app.pathOf(name), *text, &error)) {
        s.ui.message(periodNotSavedMessage(name, error));
        return kFailed;
    }
    return kOk;
}

// The period posted into row `period` of the ledger as read before the
// calculation, and the ledger saved with the state the period was withheld for.
int postPeriod(Session& s, EmployeeRecords& rec, PaySchedule weekly, int period, const PaySheetSnapshot& sheet,
               const std::optional<PeriodState>& periodState, double& totalGross) {
    if (std::string problem = postPeriodProblem(weekly, period); !problem.empty()) {
        reportError("calc", "--post: " + problem);
        return kUsage;
    }
    if (auto held = rowHoldingPayDate(rec.ledger, weekly, sheet.txtWeek, period - 1)) {
        s.ui.message(payDatePostedAlreadyMessage(sheet.txtWeek, *held + 1));
        return kFailed;
    }
    std::string fileText;
    const YearLedger before = rec.ledger;
    if (!qv::postPeriod(rec.ledger, weekly, period - 1, sheet, &fileText)) {
        s.ui.message(kLedgerNonNumber);
        return kFailed;
    }
    totalGross = rec.ledger.TotGross.toDouble();
    const std::string name = ledgerFileName(rec.name, weekly);
    std::vector<FileReplacement> files;
    std::string error;
    if (!ledgerChangeFiles(s.app->folder(), rec.name, weekly, before, rec.ledger, std::move(fileText), periodState,
                           files, &error)) {
        s.ui.message(cannotSaveFileMessage(name, error));
        return kFailed;
    }
    if (!s.app->saveFilesTogether(files, &error)) {
        s.ui.message(cannotSaveFileMessage(name, error));
        return kFailed;
    }
    return kOk;
}

int run(Session& s) {
    const CalcOptions& o = opts();
    App& app = *s.app;
    PaidPeriod paid = payPeriod(s, o.sheet);
    SheetView& view = paid.view;
    if (paid.result.outcome == PayOutcome::Refused) return printSheet(s, view, o.json, kFailed);
    int status = paid.status;
    PaySheetSnapshot shown = paid.result.sheet;
    if (status == kOk && o.savePeriod) status = savePeriod(s, view, shown, app.UserFile);
    if (status == kOk && o.post)
        status = postPeriod(s, paid.records, scheduleOf(paid.result.profile), *o.post, shown, paid.result.periodState,
                            view.totalGross);
    return printSheet(s, view, o.json, status);
}
Registrar registrar{Command{
    "calc",
    "Type the amounts into the pay sheet, press ADD and print the sheet",
    [](CLI::App& sub) {
        CalcOptions& o = opts();
        addSheetAmountOptions(sub, o.sheet);
        sub.add_flag("--save-period", o.savePeriod, "Then press \"Save This Pay Period\"");
        sub.add_option("--post", o.post, "Then post the period into this row of the year ledger and save it");
        sub.add_flag("--json", o.json, "Print the sheet as one JSON object");
    },
    validate,
    run,
}};

}  // namespace
}  // namespace qv::cli
