// quorvane-cli new NAME: the new employee's files made by the engine as File
// "&New" makes them (without saving the current employee), written, and the
// sheet of its first calculation printed.
#include "cli/command.h"
#include "cli/sheet_output.h"
#include "common/date.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "engine/employee/employee_list.h"
#include "engine/employee/new_employee.h"

namespace qv::cli {
namespace {

struct NewOptions {
    std::string name;
    std::string state;  // the answer when the employer record names no state
    bool json = false;
};

NewOptions& opts() {
    static NewOptions o;
    return o;
}

std::string validate() {
    if (std::string problem = employeeNameProblem(opts().name); !problem.empty())
        return notAnEmployeeNameMessage(opts().name, problem);
    if (opts().name.empty()) return "give the new employee's name.";
    return {};
}

// The sheet as New leaves it: the boxes and results cleared, today's date,
// the new employee's deduction captions, then the first calculation.
SheetView newSheetView(Session& s, const NewEmployeeFiles& made, const std::string& payDate) {
    SheetView view = openedSheetView(s);
    view.payDate = payDate;
    view.amounts = {};
    view.clearResultLines();
    view.overT.clear();
    view.tips.clear();
    view.period = PayPeriod{};
    view.showDeductionCaptions(made.records.profile);
    if (made.year) view.taxYear = made.year->taxYear.year;
    return sheetViewAfter(view, made.first, made.records.name, 0);
}

int run(Session& s) {
    App& app = *s.app;
    NewEmployeeRequest request;
    request.name = opts().name;
    // New clears the sheet, which then shows today's date.
    request.payDate = shortDate(app.clock().today());
    request.todayYear = app.clock().today().year;
    request.stateAnswer = opts().state;
    request.before = app.profile;
    request.defaultRate = app.DefaultRate;
    const NewEmployeeFiles made = newEmployeeFiles(app.folder(), request);
    if (!made.refusal.empty()) {
        s.ui.message(made.refusal);
        return printSheet(s, opts().json, kFailed);
    }
    if (!made.stateMessage.empty()) s.ui.message(made.stateMessage);
    bool written = saveFiles(s, made.settingsFiles);
    for (const std::string& m : made.first.messages) s.ui.message(m);
    const bool calculated = made.first.outcome != PayOutcome::Refused;
    if (written && calculated) written = saveFiles(s, made.first.files);
    // A calculation that could not write the new employee's files, or showed
    // another failure, is no success.
    const int status = written && made.first.outcome == PayOutcome::Done ? kOk : kFailed;
    return printSheet(s, newSheetView(s, made, request.payDate), opts().json, status);
}

Registrar registrar{Command{
    "new",
    "Create a new employee (the employer's state on its own rules when the year has state files, else the "
    "New York presets) and calculate once",
    [](CLI::App& sub) {
        sub.add_option("NAME", opts().name, "The new employee's name")->required();
        sub.add_option("--state", opts().state,
                       "The employee's state (two-letter code) when the employer record names none");
        sub.add_flag("--json", opts().json, "Print the sheet as one JSON object");
    },
    validate,
    run,
}};

}  // namespace
}  // namespace qv::cli
