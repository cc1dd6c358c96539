/*
 * Runs the pay sheet's delete and import menu commands: each asks for a file in the working
 * folder, checks it, and reports through a message box. Deleting refuses, in turn, a file outside
 * the working folder, the employee open on the pay sheet, and whatever deleteEmployeeRefusal
 * names. It then asks for confirmation with No as the default.
 */
#include "forms/employee/staff_menu.h"

#include "common/file_io.h"
#include "engine/employee/delete_employee.h"
#include "engine/employee/import_employees.h"
#include "forms/paysheet/app.h"

namespace qv {

namespace {

constexpr std::string_view kDeleteTitle = "Delete Employee";
constexpr std::string_view kImportTitle = "Import Employees";

}  // namespace

bool DeleteEmployeeChosen(App& app) {
    const auto chosen = app.ui().openFile(kDeleteTitle, "Saved Files (*.use)|*.use", app.folder());
    if (!chosen) return false;
    // The employee's name is the file's stem: "crew1.use" gives "crew1".
    const std::string name = chosen->stem().string();
    if (chosen->parent_path() != app.folder()) {
        app.ui().message("Only an employee of the working folder can be deleted.", kDeleteTitle);
        return false;
    }
    // An empty UserFile matches no name, so this check never refuses when no named employee is
    // open.
    if (!app.UserFile.empty() && name == app.UserFile) {
        app.ui().message("\"" + name + "\" is open on the pay sheet: open or make another employee first.",
                         kDeleteTitle);
        return false;
    }
    if (std::string refusal = deleteEmployeeRefusal(app.folder(), name); !refusal.empty()) {
        app.ui().message(refusal, kDeleteTitle);
        return false;
    }
    if (!app.ui().askYesNo(deleteEmployeeQuestion(name), kDeleteTitle, platform::DefaultAnswer::No)) return false;
    const DeletedEmployee d = deleteEmployee(app.folder(), name);
    app.ui().message(d.message, kDeleteTitle);
    return d.ok;
}

bool ImportEmployeesChosen(App& app) {
    const auto chosen = app.ui().openFile(kImportTitle, "CSV Files (*.csv)|*.csv", app.folder());
    if (!chosen) return false;
    const std::optional<std::string> text = readWholeFile(*chosen);
    if (!text) {
        app.ui().message("\"" + chosen->string() + "\" cannot be read.", kImportTitle);
        return false;
    }
    // Asked before anything is imported; answering No passes update as false to importEmployees.
    const bool update = app.ui().askYesNo(
        "Rows that name an employee who is there already: change the fields their cells give?\r\n"
        "(No: such a row is refused and nothing is imported.)",
        kImportTitle, platform::DefaultAnswer::No);
    const ImportOutcome outcome = importEmployees(app.folder(), app.clock().today(), *text, update);
    std::string said;
    // Messages are joined by CRLF, so "a" and "b" become "a", CRLF, "b"; with no messages an empty
    // text is shown.
    for (const std::string& m : outcome.messages) said += (said.empty() ? "" : "\r\n") + m;
    app.ui().message(said, kImportTitle);
    return outcome.ok;
}

}  // namespace qv
