/*
 * Assembles one calendar year of filed pay for every employee in a folder. It reads the year's
 * FICA figures first, then each employee's profile, then both of the employee's ledgers, weekly
 * and the other frequency. Each ledger row dated in that year becomes a pay period whose taxed
 * wages are worked out again. Self-employed profiles are skipped. Any file that cannot be read
 * stops the whole read with its reason in `problem`, and `out` is replaced only after every file
 * has been read.
 */
#include "filings/filing_year.h"

#include <algorithm>
#include <tuple>

#include "common/file_io.h"
#include "common/record_line.h"
#include "employee/employee_list.h"
#include "employee/profile_files.h"

namespace qv {

namespace {

// Stores the reason only when the caller passed a `problem`, and returns false so callers can
// write `return fail(...)`.
bool fail(std::string* problem, const std::string& why) {
    if (problem) *problem = why;
    return false;
}

// The employee's ledger of one frequency for `year`: empty when there is no
// file or its rows are of another year. False when the file is damaged.
bool ledgerOfYear(const std::filesystem::path& folder, const std::string& base, bool weekly, YearLedger& out,
                  std::string* problem) {
    const std::string name = base + (weekly ? ".yrw" : ".yrb");
    const std::filesystem::path path = folder / name;
    out = YearLedger{};
    // A missing ledger is not an error: `out` stays empty, so the employee has no periods of that
    // frequency.
    if (!fileExists(path)) return true;
    auto content = readWholeFile(path);
    try {
        // An existing file that cannot be read is thrown into the same catch as a parse error, so
        // both give one kind of message.
        if (!content) throw RecordReadError(name, "cannot be read");
        readYearLedgerText(*content, name, weekly, out);
    } catch (const RecordReadError& e) {
        return fail(problem, name + " cannot be read: " + e.what());
    }
    return true;
}

// The profile (".use") and the employee's name, address and SSN (".and",
// when there is one).
bool readProfile(const std::filesystem::path& folder, const std::string& base, EmployeeProfile& out,
                 std::string* problem) {
    ProfileFileSet set;
    for (const char* ext : {".use", ".and"}) {
        const std::string name = base + ext;
        // Only the ".and" file may be absent; a missing ".use" file fails at the read below.
        if (std::string_view(ext) == ".and" && !fileExists(folder / name)) continue;
        auto content = readWholeFile(folder / name);
        try {
            if (!content) throw RecordReadError(name, "cannot be read");
            if (std::string_view(ext) == ".use") readUseFile(*content, name, set);
            else readAndFile(*content, name, set);
        } catch (const RecordReadError& e) {
            return fail(problem, name + " cannot be read: " + e.what());
        }
    }
    // On any failure above, `out` is left untouched.
    out = set.profile;
    return true;
}

}  // namespace

bool readFilingYear(const std::filesystem::path& folder, int year, FilingYear& out, std::string* problem) {
    // The year is built in a local, so a failure part way through leaves the caller's `out` as it
    // was.
    FilingYear result;
    result.year = year;
    if (!ficaYearFor(folder, year, result.fica, problem)) return false;
    for (const std::string& base : employeesOfFolder(folder)) {
        FiledEmployee employee;
        employee.base = base;
        if (!readProfile(folder, base, employee.profile, problem)) return false;
        // Profiles with SelfEmp == 1 contribute no employee at all, and their ledgers are not even
        // read.
        if (employee.profile.SelfEmp == 1) continue;
        for (bool weekly : {true, false}) {
            YearLedger ledger;
            if (!ledgerOfYear(folder, base, weekly, ledger, problem)) return false;
            // The calculation's wage-base tests read the ledger's gross so far,
            // which grows slot by slot.
            WagesSoFar soFar;
            // `soFar` starts at zero for each frequency, so the weekly ledger's pay does not count
            // toward the other ledger's wage-base tests, and the other ledger's pay does not count
            // toward the weekly ones.
            for (int slot = 0; slot < activeSlots(weekly); ++slot) {
                const LedgerRow& row = ledger.rows[static_cast<std::size_t>(slot)];
                const auto date = parseShortDate(row.YrDate);
                // Rows whose date does not parse or belongs to another year are skipped, and they
                // are not added to `soFar`, because only periodWages adds to it.
                if (!date || date->year != year) continue;
                FiledPeriod period;
                period.payDate = *date;
                period.weekly = weekly;
                period.paid = rowAmounts(row);
                period.wages = periodWages(row, employee.profile, result.fica, soFar);
                employee.periods.push_back(period);
            }
        }
        // The stable sort puts periods in pay-date order. On the same date, weekly periods stay
        // ahead of the others because they were pushed first.
        std::stable_sort(employee.periods.begin(), employee.periods.end(), [](const auto& a, const auto& b) {
            const Date& x = a.payDate;
            const Date& y = b.payDate;
            return std::tie(x.year, x.month, x.day) < std::tie(y.year, y.month, y.day);
        });
        result.employees.push_back(std::move(employee));
    }
    out = std::move(result);
    return true;
}

}  // namespace qv
