// quorvane-cli employees: the employees of the folder, those who left (an end
// date before the date) left out unless --include-left; and delete-employee
// NAME: an employee made by mistake moved into "Deleted/".
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "cli/report.h"
#include "cli/sheet_output.h"
#include "common/date.h"
#include "engine/employee/delete_employee.h"
#include "engine/employee/employment.h"

namespace qv::cli {
namespace {

// date is kept as typed; validateList checks it and runList parses it again.
struct ListOptions {
    std::string date;
    bool includeLeft = false;
    bool json = false;
};

ListOptions& listOpts() {
    static ListOptions o;
    return o;
}

std::string validateList() {
    // An empty date is allowed and means today.
    if (!listOpts().date.empty() && !parseShortDate(listOpts().date))
        return "--date: \"" + listOpts().date + "\" is not a date (M/D/YYYY).";
    return {};
}

std::string dateOrEmpty(const std::optional<Date>& d) { return d ? shortDate(*d) : std::string(); }

// Lists the roster for the date. An entry with a problem is reported and makes the exit status
// kFailed, but it is still listed and the loop goes on.
int runList(Session& s) {
    const ListOptions& o = listOpts();
    const Date on = o.date.empty() ? s.clock.today() : *parseShortDate(o.date);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    int status = kOk;
    for (const RosterEntry& entry : employeeRoster(s.options.folder, on)) {
        if (!entry.problem.empty()) {
            reportError("employees", entry.problem);
            status = kFailed;
        }
        // Those who left are skipped in both outputs unless --include-left is given.
        if (entry.left && !o.includeLeft) continue;
        if (o.json) {
            // JSON entries carry the hire and end dates, as empty strings when unset, plus the
            // left flag. The text form prints only the name and any away note.
            list.push_back({{"employee", entry.name},
                            {"hired", dateOrEmpty(entry.dates.current.hired)},
                            {"ended", dateOrEmpty(entry.dates.current.ended)},
                            {"left", entry.left}});
        } else {
            std::cout << entry.name;
            if (!entry.away.empty()) std::cout << " (" << entry.away << ")";
            std::cout << "\n";
        }
    }
    // The JSON array is printed once, after the loop, even when no entry was added.
    if (o.json) std::cout << jsonText(std::move(list)) << "\n";
    return status;
}

const Registrar listRegistrar{Command{
    "employees",
    "List the employees of the folder; those whose end date is before the date are left out",
    [](CLI::App& sub) {
        ListOptions& o = listOpts();
        sub.add_option("--on", o.date, "The date that decides who left (M/D/YYYY; default today)");
        sub.add_flag("--include-left", o.includeLeft, "List those who left too");
        sub.add_flag("--json", o.json, "Print the list as one JSON array");
    },
    validateList,
    runList,
    false,
}};

// Static so that the option bound at registration and runDelete share the same name.
std::string& deleteName() {
    static std::string n;
    return n;
}

// deleteEmployee decides whether the move happens. Its message is reported either as an error or
// as the result.
int runDelete(Session& s) {
    // The command is the answer to the question the desktop asks.
    const DeletedEmployee d = deleteEmployee(s.options.folder, deleteName());
    if (!d.ok) {
        reportError("delete-employee", d.message);
        return kFailed;
    }
    reportMessage(d.message);
    return kOk;
}

const Registrar deleteRegistrar{Command{
    "delete-employee",
    "Move the files of an employee made by mistake into \"Deleted/\" (refused once the employee has history)",
    [](CLI::App& sub) { sub.add_option("NAME", deleteName(), "The employee's name")->required(); },
    nullptr,
    runDelete,
    false,
}};

}  // namespace
}  // namespace qv::cli
