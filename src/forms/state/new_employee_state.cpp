/*
 * Picks a new employee's state set-up. For a pay year after 2018 with state rules files, it takes
 * the state from the employer record or asks the user for it. It checks that state against that
 * year's rules, then writes a rules-based certificate and city tables with NoLocalTax set.
 */
#include "forms/state/new_employee_state.h"

#include <cctype>
#include <string>

#include "common/date.h"
#include "engine/filings/employer.h"
#include "engine/local/city_tables.h"
#include "engine/statetax/certificate_file.h"
#include "forms/employee/profile_files.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/state/certificate_file.h"
#include "common/text.h"

namespace qv {

namespace {

bool yearHasStateFiles(App& app, int year) {
    // The generic string uses forward slashes, so this "state/<year>/" prefix test works the same
    // on every platform.
    const std::string folder = "state/" + std::to_string(year) + "/";
    for (const auto& f : statetax::stateRulesFiles(app.folder()))
        if (f.generic_string().rfind(folder, 0) == 0) return true;
    return false;
}

}  // namespace

NewEmployeeState applyNewEmployeeState(App& app) {
    const int year = sheetPayYear(app);
    // Years up to 2018 keep the presets even when files for them exist.
    if (year <= 2018 || !yearHasStateFiles(app, year)) return NewEmployeeState::Presets;
    EmployerRecord employer;
    std::string state;
    if (loadEmployer(app.folder(), employer, nullptr)) state = trimmed(upper(employer.state), " ");
    // The user is asked only when the employer record cannot be loaded or names no state; the
    // answer is upper-cased and trimmed of spaces.
    if (state.empty()) state = trimmed(upper(app.ui().inputBox(kAskEmployeeState, "New Employee")), " ");
    statetax::StateRules rules;
    std::string problem;
    if (state.empty() || !statetax::isJurisdictionCode(state) ||
        !statetax::readStateRules(app.folder(), year, state, rules, &problem)) {
        // A code that fails the jurisdiction check leaves problem empty and is reported as a bad
        // code; a failed rules read shows the reader's own text.
        app.ui().message(state.empty()
                             ? "No state was named for the new employee: choose the employee's state in the state "
                               "settings before paying " +
                                   std::to_string(year) + " wages."
                         : problem.empty() ? "\"" + state + "\" is not a state's two-letter code."
                                           : problem);
        return NewEmployeeState::NoState;
    }
    statetax::EmployeeStateCertificate c;
    c.state = state;
    c.useStateRules = true;
    CityTaxTables noCityTax = ClearedCityTables();
    noCityTax.NoLocalTax = 1;
    if (!writeEmployeeFile(app, statetax::kStateCertificateExt, statetax::stateCertificateFileText(c)) ||
        !writeEmployeeFile(app, ".cti", cityTablesText(noCityTax)))
        return NewEmployeeState::NoState;
    // app.city changes only after both writes succeed, so a failed write leaves it as it was.
    app.city = noCityTax;
    return NewEmployeeState::StateRules;
}

}  // namespace qv
