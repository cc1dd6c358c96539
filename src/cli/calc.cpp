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
#include "engine/employee/employee_records.h"
#include "engine/ledger/ledger_posting.h"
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
    view.amounts = sheet.txtAmount;
    view.taxDed = sheet.lbTaxDed;
    view.sdi = sheet.lbSDI;
    view.sui = sheet.lbSUI;
    view.cafe = sheet.lbCafe;
    view.gross = sheet.lbGross;
    view.taxes = sheet.lbTaxes;
    view.deduct = sheet.lbDeduct;
    view.net = sheet.lbNet;
    std::string error;
    if (!app.saveFile(app.pathOf(name), *text, &error)) {
        s.ui.message(periodNotSavedMessage(name, error));
        return kFailed;
    }
    return kOk;
}

// The period posted into row `period` of the ledger as read before the
// calculation, and the ledger saved.
int postPeriod(Session& s, EmployeeRecords& rec, bool weekly, int period, const PaySheetSnapshot& sheet,
               double& totalGross) {
    if (std::string problem = postPeriodProblem(weekly, period); !problem.empty()) {
        reportError("calc", "--post: " + problem);
        return kUsage;
    }
    std::string fileText;
    if (!qv::postPeriod(rec.ledger, weekly, period - 1, sheet, &fileText)) {
        s.ui.message(kLedgerNonNumber);
        return kFailed;
    }
    totalGross = rec.ledger.TotGross.toDouble();
    const std::string name = ledgerFileName(rec.name, weekly);
    std::string error;
    if (!s.app->saveFile(s.app->pathOf(name), fileText, &error)) {
        s.ui.message(cannotSaveFileMessage(name, error));
        return kFailed;
    }
    return kOk;
}

int run(Session& s) {
    const CalcOptions& o = opts();
    App& app = *s.app;
    SheetView view = sheetViewOf(app);  // the sheet as the employee was opened
    view.amounts = o.sheet.boxes;
    view.ot2x = o.sheet.ot2x;
    view.louisianaPrior = view.louisianaPrior || o.sheet.louisianaPrior;
    for (const std::string& typed : o.sheet.boxes) {
        if (!typedAmountIsNumber(typed)) {
            s.ui.message(kNonNumeric);
            return printSheet(s, view, o.json, kFailed);
        }
    }

    const PayInput input{o.sheet.boxes, o.sheet.ot2x, view.payDate, view.louisianaPrior};
    EmployeeRecords rec;
    PayResult result;
    std::string problem;
    PayRefusal reason = PayRefusal::None;
    std::optional<PayYear> year;
    if (const std::string_view amounts = payAmountsRefusal(input.amounts); !amounts.empty()) {
        result.messages.emplace_back(amounts);
    } else if (year = loadPayYear(app.folder(), input.payDate, &problem, &reason); !year) {
        result.messages.push_back(problem);
    } else if (auto damaged = readEmployeeRecords(app.folder(), app.UserFile, rec, &app.damagedFiles())) {
        result.messages.push_back(corruptFileMessage(*damaged));
    } else {
        // The employee as opened: the profile with the defaults the opening
        // filled in where the files have none.
        rec.profile = app.profile;
        result = payEmployee(app.folder(), rec, *year, input, app.DefaultRate);
    }
    for (const std::string& m : result.messages) s.ui.message(m);
    if (year) view.taxYear = year->taxYear.year;
    if (result.outcome == PayOutcome::Refused)
        return printSheet(s, sheetViewAfter(view, result, app.UserFile, view.totalGross), o.json, kFailed);

    // The save after the calculation; a file it could not write stops it
    // there, and the period is neither kept nor posted.
    int status = result.outcome == PayOutcome::Done ? kOk : kFailed;
    view = sheetViewAfter(view, result, app.UserFile, view.totalGross);
    for (const FileWrite& f : result.files) {
        std::string error;
        if (!app.saveFile(f.path, f.bytes, &error)) {
            s.ui.message(cannotSaveFileMessage(f.path.filename().string(), error));
            status = kFailed;
            break;
        }
    }
    // A file found damaged when the employee was opened means the period was
    // worked out on other settings than the employee's: it is neither kept
    // nor posted.
    if (app.damagedFilesSeen() != 0) status = kFailed;
    PaySheetSnapshot shown = result.sheet;
    if (status == kOk && o.savePeriod) status = savePeriod(s, view, shown, app.UserFile);
    if (status == kOk && o.post) status = postPeriod(s, rec, result.profile.Weekly, *o.post, shown, view.totalGross);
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
