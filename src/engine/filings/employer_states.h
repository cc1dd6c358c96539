// The employer's accounts with each state it withholds income tax or pays
// unemployment contributions in: the withholding account number, the
// unemployment account number, and the unemployment rate and wage base the
// state assigned. Kept in "EmployerStates.sav", one line a state:
//   "OR","0123456-7","9876543","2.4","52800"
// The employer's own state in Employer.sav (its account, rate and base) stays
// the default for that state; a line here for the same state takes its place.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/filings/employer.h"

namespace qv {

inline constexpr const char* kEmployerStatesFileName = "EmployerStates.sav";

struct EmployerStateAccount {
    std::string state;          // two capital letters, or DC
    std::string withholdingId;  // the state's income tax withholding account
    std::string suiId;          // the state's unemployment insurance account
    double suiRate = 0;         // percent, as the state's notice gives it
    double suiBase = 0;         // the state's taxable wage base; 0: none

    friend bool operator==(const EmployerStateAccount&, const EmployerStateAccount&) = default;
};

// What is wrong with one state's line before it is saved, or an empty string:
// the state two letters, the numbers without a double quote or line end, the
// rate 0 to 100 and the base an amount of 0 or more.
std::string employerStateProblem(const EmployerStateAccount& account);

// The first problem of a whole list: a line's, or a state given twice.
std::string employerStatesProblem(const std::vector<EmployerStateAccount>& accounts);

// The accounts of the file; an absent file holds none and is no fault. False,
// with `problem` naming the file and the line, when the file is damaged (a line
// of the wrong shape, a figure no number, a state given twice); `out` is then
// untouched.
bool loadEmployerStates(const std::filesystem::path& folder, std::vector<EmployerStateAccount>& out,
                        std::string* problem);
// Checks every line, then replaces the file atomically, in the order given.
// An empty list writes an empty file where there is one and nothing where
// there is none.
bool saveEmployerStates(const std::filesystem::path& folder, const std::vector<EmployerStateAccount>& accounts,
                        std::string* problem);

// The file's text and its reading, for the reader's tests and fuzzing.
std::string employerStatesFileText(const std::vector<EmployerStateAccount>& accounts);
// Nothing, with `problem` naming the file and line, when damaged.
std::optional<std::vector<EmployerStateAccount>> readEmployerStatesText(std::string_view content, std::string* problem);

// The account of `state`: its line in `accounts`, else the employer's own
// state's figures from `employer` (its one account number for both), else
// nothing.
std::optional<EmployerStateAccount> accountOfState(const EmployerRecord& employer,
                                                   const std::vector<EmployerStateAccount>& accounts,
                                                   std::string_view state);

// The same read from the working folder: Employer.sav and EmployerStates.sav.
// Nothing when the state has no account; false (with `problem`) only when a
// file exists and is damaged. The employer's taxes read the unemployment
// rate and wage base of each state from here.
bool employerStateAccount(const std::filesystem::path& folder, std::string_view state,
                          std::optional<EmployerStateAccount>& out, std::string* problem);

// Every state with an account: the employer's own first, then the file's, each once.
std::vector<EmployerStateAccount> allEmployerStates(const EmployerRecord& employer,
                                                    const std::vector<EmployerStateAccount>& accounts);

}  // namespace qv
