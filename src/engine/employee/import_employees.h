// A company's staff brought in from a spreadsheet: one employee a row, each
// made as File "New" and the profile, Form W-4, state certificate, Direct
// Deposit and dates windows would make it, so an imported employee's files
// are those the windows write. Every row is checked before anything is
// written, then all are written or none.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/date.h"

namespace qv {

struct ImportColumn {
    std::string_view name;
    std::string_view meaning;
};

// The columns a header row may name, in any order; only `employee` is needed.
inline constexpr std::array<ImportColumn, 19> kImportColumns{{
    {"employee", "the employee's base name, the name of the files (required)"},
    {"name", "the name printed on the check"},
    {"ssn", "Social Security number: nine digits, as 123456789 or 123-45-6789"},
    {"address", "the address for the check"},
    {"city_state_zip", "city, state and ZIP code for the check"},
    {"rate", "Hourly Rate 1"},
    {"rate2", "Hourly Rate 2"},
    {"status", "federal status of a Form W-4 from 2019 or earlier: Single or Married"},
    {"exemptions", "federal exemptions, 0 to 9"},
    {"frequency", "Weekly or Bi-Weekly"},
    {"hired", "hire date, M/D/YYYY: not paid on an earlier pay date"},
    {"ended", "end date, M/D/YYYY: not paid on a later pay date"},
    {"w4", "which Form W-4: 2019 (or earlier) or 2020 (or later)"},
    {"w4_status", "filing status of a Form W-4 from 2020 on, as the form names it"},
    {"w4_step2", "Step 2(c) box: yes or no"},
    {"w4_step3", "Step 3, credits for dependents and others, a year's amount"},
    {"w4_step4a", "Step 4(a), other income, a year's amount"},
    {"w4_step4b", "Step 4(b), deductions, a year's amount"},
    {"w4_step4c", "Step 4(c), extra withholding each pay period"},
}};
// (The state is the employer's, or the answer New asks for when the employer
// record names none: the column "state", two capital letters. It is also the
// state of the certificate the columns below fill.)
inline constexpr ImportColumn kImportStateColumn{"state", "the employee's state when the employer record names none"};

// The state certificate: the locality and the rules, and one column for each
// field a certificate may hold, its name after "state_" (state_status,
// state_allowances, ...). A value is checked against the state's form as the
// certificate window checks it.
inline constexpr std::array<ImportColumn, 2> kImportCertificateColumns{{
    {"state_locality", "the locality withholding beside the state: NYC, Yonkers or none"},
    {"state_rules", "state (the state's own rules) or table (the bracket table or a built-in method)"},
}};
inline constexpr std::string_view kImportCertificateFieldPrefix = "state_";

// The first bank account for direct deposit, checked as the Direct Deposit
// window checks it. A new account needs the routing number, the account
// number, the type and one share; with update, the cells change the first
// account the employee has (the others are kept).
inline constexpr std::array<ImportColumn, 6> kImportBankColumns{{
    {"bank_routing", "the first deposit account's bank routing number, nine digits"},
    {"bank_account", "its account number: up to 17 digits, letters or hyphens"},
    {"bank_type", "checking or savings"},
    {"bank_amount", "the account takes this amount of the net pay, as 250.00"},
    {"bank_percent", "the account takes this percent of the net pay, above 0 and at most 100"},
    {"bank_rest", "yes: the account takes the rest of the net pay (the only or the last account)"},
}};

struct ImportOutcome {
    bool ok = false;
    // Each refusal names its row (the header is row 1) and column; or what
    // was written.
    std::vector<std::string> messages;
    std::vector<std::string> created, updated;
};

// Imports `csvText` into `folder`, working each row out in a staging folder
// through the engine and writing every file in one step at the end. Without
// `update` every row is a new employee and a name already there is refused;
// with it a row of an existing employee changes only the fields its columns
// give (an empty cell changes nothing), and a row of a new one creates it.
// `today` dates the first calculation of each new employee, as File "New".
ImportOutcome importEmployees(const std::filesystem::path& folder, const Date& today, std::string_view csvText,
                              bool update);

}  // namespace qv
