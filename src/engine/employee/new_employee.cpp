/*
 * Builds a new employee's starting records and first pay calculation as values, writing nothing.
 * `newEmployeeFiles` refuses a bad or taken name, resets the profile open before, starts the
 * overtime tracker, settles the state, then loads the pay year and runs `payEmployee`.
 * `settleState` acts only when the pay date's year is after `kFirstTaxYear` and has state files.
 * It takes the employer's state or else the answer, and queues a certificate and a no-city-tax
 * table in `settingsFiles`. `newEmployeeAsksState` applies the same year test, so the question is
 * asked only when that answer is needed.
 */
#include "engine/employee/new_employee.h"

#include "common/date.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "common/text.h"
#include "engine/employee/employee_list.h"
#include "engine/employee/profile_entry.h"
#include "engine/employee/profile_files.h"
#include "engine/filings/employer.h"
#include "engine/ledger/ledger_years.h"
#include "engine/local/city_tables.h"
#include "engine/statetax/certificate_file.h"
#include "engine/statetax/state_rules.h"

namespace qv {

namespace {

// The year whose state files decide the new employee's state: the pay
// date's, else today's.
int stateYearOf(const std::string& payDate, int todayYear) {
    // A pay date that does not parse, such as an empty one, falls back to today's year.
    if (auto d = parseShortDate(payDate)) return d->year;
    return todayYear;
}

bool yearHasStateFiles(const std::filesystem::path& folder, int year) {
    const std::string prefix = "state/" + std::to_string(year) + "/";
    // `rfind(prefix, 0) == 0` is a starts-with test on the forward-slash form, so 2024 matches a
    // path like "state/2024/...".
    for (const auto& f : statetax::stateRulesFiles(folder))
        if (f.generic_string().rfind(prefix, 0) == 0) return true;
    return false;
}

bool stateFilesDecide(const std::filesystem::path& folder, int year) {
    return year > kFirstTaxYear && yearHasStateFiles(folder, year);
}

std::string employerState(const std::filesystem::path& folder) {
    EmployerRecord employer;
    // A missing or unreadable employer record counts as naming no state, the same as a blank one.
    if (!loadEmployer(folder, employer, nullptr)) return {};
    return trimmed(upper(employer.state), " ");
}

// The employer's state (else the answer) on its own rules and no city tax,
// written into `out`; the message when no usable state was named.
void settleState(const std::filesystem::path& folder, const NewEmployeeRequest& request, NewEmployeeFiles& out) {
    const int year = stateYearOf(request.payDate, request.todayYear);
    if (!stateFilesDecide(folder, year)) return;
    std::string state = employerState(folder);
    // The employer's state wins; the answer is used only when that is blank, and both are
    // uppercased and trimmed, so " ny" becomes "NY".
    if (state.empty()) state = trimmed(upper(request.stateAnswer), " ");
    statetax::StateRules rules;
    std::string problem;
    // `problem` is filled only by `readStateRules`, so when it stays empty for a non-empty state,
    // the two-letter code check is what failed.
    if (state.empty() || !statetax::isJurisdictionCode(state) ||
        !statetax::readStateRules(folder, year, state, rules, &problem)) {
        out.state = NewEmployeeState::NoState;
        out.stateMessage = state.empty()
                               ? "No state was named for the new employee: choose the employee's state in the state "
                                 "settings before paying " +
                                     std::to_string(year) + " wages."
                           : problem.empty() ? "\"" + state + "\" is not a state's two-letter code."
                                             : problem;
        return;
    }
    statetax::EmployeeStateCertificate c;
    c.state = state;
    c.useStateRules = true;
    CityTaxTables noCityTax = ClearedCityTables();
    // Starting from cleared tables with `NoLocalTax` set gives the employee no city withholding.
    noCityTax.NoLocalTax = 1;
    out.state = NewEmployeeState::StateRules;
    out.records.stateCertificate = c;
    out.records.cityFile = noCityTax;
    out.settingsFiles.push_back({folder / (request.name + std::string(statetax::kStateCertificateExt)),
                         statetax::stateCertificateFileText(c)});
    out.settingsFiles.push_back({folder / (request.name + ".cti"), cityTablesText(noCityTax)});
}

}  // namespace

EmployeeProfile newEmployeeProfile(const EmployeeProfile& before, int year) {
    EmployeeProfile p = before;
    // Rates, deductions and flags go to zero; fields not named here, such as the check offsets,
    // carry over from `before`.
    p.HourRate = p.HourRate2 = p.TipsRate = 0;
    p.StateExemptions = 0;
    p.FedAddL = p.PensionPct = p.CrUnion = p.Bond = p.HealthIns = p.Dues = p.KPlan = p.Cafe = 0;
    p.NonCity = p.FedExempt = p.SSMediExempt = p.CafeDeductState = p.SelfEmp = 0;
    p.FedExemptions = "0";
    p.FedStatus = "Single";
    p.StateStatus = "Single";
    p.Weekly = true;
    p.BiWeekly = false;
    p.Pay.reset();
    p.KpPer = 1;
    p.KpFix = 0;
    p.EmpAddress = "Employee's Address for Check";
    p.EmpCityStateZip = "City, State Zip Code";
    p.EmpSsn = "Soc Sec #";
    p.EmpName = "Employee's Name";
    // The five captions of `year` fill `DedName5` through `DedName9` in order.
    const std::array<std::string_view, 5> names = newEmployeeDedNames(year);
    p.DedName5 = names[0];
    p.DedName6 = names[1];
    p.DedName7 = names[2];
    p.DedName8 = names[3];
    p.DedName9 = names[4];
    return p;
}

OvertimeTracker newEmployeeOvertime() {
    OvertimeTracker ot;
    for (auto& amount : ot.OtAmount) amount = "0";
    ot.AnnualSalary = kNewEmployeeAnnualSalary;
    return ot;
}

bool newEmployeeAsksState(const std::filesystem::path& folder, const std::string& payDate, int todayYear) {
    // Uses the same year rule as `settleState`.
    return stateFilesDecide(folder, stateYearOf(payDate, todayYear)) && employerState(folder).empty();
}

NewEmployeeFiles newEmployeeFiles(const std::filesystem::path& folder, const NewEmployeeRequest& request) {
    NewEmployeeFiles out;
    const std::string& name = request.name;
    // A refusal returns at once, with the records, state and calculation left at their defaults.
    if (std::string problem = employeeNameProblem(name); !problem.empty()) {
        out.refusal = notAnEmployeeNameMessage(name, problem);
        return out;
    }
    // Only the `.use` file is checked to decide that the employee already exists.
    if (fileExists(folder / (name + ".use"))) {
        out.refusal = employeeExistsMessage(name);
        return out;
    }
    EmployeeRecords& rec = out.records;
    rec.name = name;
    const int payYear = payDateYear(request.payDate);
    // `payDateYear` gives 0 for a pay date that is not a date, and today's year is used instead.
    rec.profile = newEmployeeProfile(request.before, payYear != 0 ? payYear : request.todayYear);
    rec.overtime = newEmployeeOvertime();
    // The state is settled before the pay year is loaded, so `settingsFiles` is filled even when
    // the calculation is refused.
    settleState(folder, request, out);

    std::string refusal;
    PayRefusal reason = PayRefusal::None;
    out.year = loadPayYear(folder, request.payDate, &refusal, &reason);
    if (!out.year) {
        // On a refused year, `year` stays empty and `first` carries only the reason and its
        // message.
        out.first.refusal = reason;
        out.first.messages.push_back(refusal);
        return out;
    }
    PayInput input;
    input.payDate = request.payDate;
    out.first = payEmployee(folder, rec, *out.year, input, request.defaultRate);
    return out;
}

}  // namespace qv
