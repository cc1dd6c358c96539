// quorvane-cli new NAME: File "&New" without saving the current employee,
// NAME typed as the new employee's name; prints the sheet of its first
// calculation.
#include "cli/command.h"
#include "cli/sheet_output.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "engine/employee/employee_list.h"
#include "forms/employee/new_open_save.h"
#include "forms/paysheet/pay_sheet_form.h"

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

int run(Session& s) {
    App& app = *s.app;
    s.ui.answerNo();                // "........SAVE PREVIOUS USER?"
    s.ui.answerInput(opts().name);  // "Enter new user:"
    // The new employee's state, asked only when the employer record names none.
    if (!opts().state.empty()) s.ui.answerInput(opts().state);
    // New stops at an existing name; a calculation that could not write the
    // new employee's files, or showed another failure, is no success either.
    const int status = NewUser(app) ? kOk : kFailed;
    return printSheet(s, opts().json, status);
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
