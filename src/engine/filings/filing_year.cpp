/*
 * Builds a FilingYear from a working folder. readFilingYear first loads the year's payroll
 * figures. For each listed employee it then reads the profile files, skips the self-employed, and
 * reads the state certificate and recorded period states after the first tax year, then the
 * opening balances. Each pay schedule's ledger goes to addLedgerPeriods, which appends its dated
 * periods, re-sorts them and works every period's wages out again. settleWorkStates and statesPaid
 * act on the finished year. A single read failure stops the whole year with `problem` set.
 */
#include "engine/filings/filing_year.h"

#include <algorithm>
#include <tuple>

#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/employee/employee_list.h"
#include "engine/employee/profile_files.h"
#include "engine/federal/tax_year.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/opening_balances.h"
#include "engine/ledger/period_states.h"
#include "engine/statetax/period_state.h"

namespace qv {

bool readEmployeeProfile(const std::filesystem::path& folder, const std::string& base, EmployeeProfile& out,
                         std::string* problem) {
    ProfileFileSet set;
    using Reader = void (*)(std::string_view, const std::string&, ProfileFileSet&);
    // The three files are read in this order into one ProfileFileSet, so each reader works on what
    // the earlier ones left; a file that does not exist is skipped, not an error.
    const std::pair<const char*, Reader> files[] = {
        {".use", readUseFile}, {".and", readAndFile}, {".cfe", readCfeFile}};
    try {
        for (const auto& [ext, read] : files) {
            const std::filesystem::path path = folder / (base + ext);
            if (!fileExists(path)) continue;
            auto content = readWholeFile(path);
            // A file that exists but cannot be read raises the same RecordReadError a reader
            // throws, so both end up in `problem` as "file: reason".
            if (!content) throw RecordReadError(path.filename().string(), "cannot be read");
            read(*content, path.filename().string(), set);
        }
    } catch (const RecordReadError& e) {
        if (problem) *problem = e.fileName() + ": " + e.what();
        return false;
    }
    // `out` is assigned only after every file was read; on failure it is left untouched.
    out = set.profile;
    return true;
}

void addLedgerPeriods(FiledEmployee& employee, const YearLedger& ledger, PaySchedule weekly, int year,
                      const PayrollFigures& payroll, const OpeningBalances& opening, const PeriodStates& recorded) {
    for (int slot = 0; slot < activeSlots(weekly); ++slot) {
        const LedgerRow& row = ledger.rows[static_cast<std::size_t>(slot)];
        const auto date = parseShortDate(row.YrDate);
        // Rows with an empty or unparsable date, or one of another year, are not periods of this
        // year.
        if (!date || date->year != year) continue;
        FiledPeriod period;
        period.payDate = *date;
        period.schedule = weekly;
        period.paid = rowAmounts(row);
        period.row = row;
        if (const PeriodState* state = periodStateOn(recorded, *date)) period.state = state->state;
        employee.periods.push_back(period);
    }
    // Every call re-sorts all periods, including those of ledgers added earlier; the stable sort
    // keeps periods sharing a pay date in the order they were appended, by schedule then slot.
    std::stable_sort(employee.periods.begin(), employee.periods.end(), [](const auto& a, const auto& b) {
        const Date& x = a.payDate;
        const Date& y = b.payDate;
        return std::tie(x.year, x.month, x.day) < std::tie(y.year, y.month, y.day);
    });
    // The wage bases run from the opening balance over the year's periods in
    // pay-date order, across every ledger the employee was paid from: a
    // change of schedule in the year must not start them again.
    YearSoFar soFar{opening.Gross, opening.SS};
    // All periods are worked again on each call, so the wages found by earlier calls are replaced;
    // only after the last schedule's ledger are they right for the whole year.
    for (FiledPeriod& period : employee.periods) period.wages = periodWages(period.row, employee.profile, payroll, soFar);
}

bool readFilingYear(const std::filesystem::path& folder, int year, FilingYear& out, std::string* problem) {
    FilingYear result;
    result.year = year;
    if (!payrollFiguresFor(folder, year, result.payroll, problem)) return false;
    for (const std::string& base : employeesOfFolder(folder)) {
        FiledEmployee employee;
        employee.base = base;
        if (!readEmployeeProfile(folder, base, employee.profile, problem)) return false;
        if (employee.profile.SelfEmp == 1) continue;
        PeriodStates recorded;
        // For the first tax year no certificate or recorded states are read: workState and every
        // period's state stay empty until settleWorkStates.
        if (year > kFirstTaxYear) {
            std::optional<statetax::EmployeeStateCertificate> certificate;
            if (!statetax::readCertificateFile(folder, base, certificate, problem)) return false;
            if (certificate) employee.workState = certificate->state;
            if (!periodStatesOfYear(folder, base, year, recorded, problem)) return false;
        }
        // Opening balances were filed before the program; they count in no
        // quarter, only towards the wage bases.
        OpeningBalances opening;
        if (!loadOpeningBalances(folder, base, year, opening, problem)) return false;
        employee.opening = openingWages(opening, employee.profile, result.payroll);
        for (const PaySchedule weekly : kPaySchedules) {
            YearLedger ledger;
            bool closed = false;
            if (!readLedgerOfYear(folder, base, weekly, year, ledger, &closed, problem)) return false;
            addLedgerPeriods(employee, ledger, weekly, year, result.payroll, opening, recorded);
        }
        result.employees.push_back(std::move(employee));
    }
    out = std::move(result);
    return true;
}

void settleWorkStates(FilingYear& y, const std::string& employerState) {
    for (FiledEmployee& e : y.employees) {
        // A period falls back to the work state after that has itself fallen back to the
        // employer's state.
        if (e.workState.empty()) e.workState = employerState;
        for (FiledPeriod& p : e.periods)
            if (p.state.empty()) p.state = e.workState;
    }
}

std::vector<std::string> statesPaid(const FilingYear& y, int quarter, const std::string& employerState) {
    std::vector<std::string> states;
    for (const FiledEmployee& e : y.employees)
        for (const FiledPeriod& p : e.periods) {
            // Quarter 0 takes every period of the year.
            if (p.payDate.year != y.year || (quarter != 0 && quarterOf(p.payDate) != quarter)) continue;
            const std::string& state =
                !p.state.empty() ? p.state : !e.workState.empty() ? e.workState : employerState;
            if (std::find(states.begin(), states.end(), state) == states.end()) states.push_back(state);
        }
    std::sort(states.begin(), states.end(), [&](const std::string& a, const std::string& b) {
        // False sorts before true, so the employer's state leads: with employer "IL" and states
        // WI, IL, IN the order is IL, IN, WI.
        return std::make_tuple(a != employerState, a) < std::make_tuple(b != employerState, b);
    });
    return states;
}

}  // namespace qv
