// The chart of accounts the payroll's journal entries are written to, kept
// in "Accounts.sav" in the working folder: one line per account, its key and
// its full name ("Liabilities:Payroll:Federal withholding"). An account the
// file does not name keeps its default.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

enum class Account {
    Bank,
    Wages,
    SocialSecurityExpense,
    MedicareExpense,
    FutaExpense,
    SuiExpense,
    FederalWithholding,
    SocialSecurity,
    Medicare,
    StateWithholding,
    LocalWithholding,
    Sdi,
    SuiWithheld,
    Futa,
    Sui,
    Deduction5,
    Deduction6,
    Deduction7,
    Deduction8,
    Deduction9,
    KPlan,
    Cafeteria,
};
inline constexpr std::size_t kAccounts = 22;

inline constexpr const char* kAccountsFileName = "Accounts.sav";

struct AccountInfo {
    std::string_view key;      // the name in the file and on the command line
    std::string_view caption;  // what the window shows
    std::string_view account;  // the default account
};
const AccountInfo& accountInfo(Account a);
// The account of a key, or false.
bool accountOfKey(std::string_view key, Account& out);

struct AccountChart {
    std::array<std::string, kAccounts> names;
    AccountChart();  // the defaults
    const std::string& operator[](Account a) const { return names[static_cast<std::size_t>(a)]; }
    std::string& operator[](Account a) { return names[static_cast<std::size_t>(a)]; }
    friend bool operator==(const AccountChart&, const AccountChart&) = default;
};

// Why a name cannot be an account in every format the journal is written
// in, or an empty string: not empty, no blank at either end, no two blanks
// together (a plain-text journal ends the name there), no tab, quote,
// semicolon or line end, no empty part between colons.
std::string accountNameProblem(std::string_view name);

// The defaults when the file is missing; false with `problem` naming the
// file when it is damaged (a line that is no key and name, an unknown key, a
// name accountNameProblem refuses), `out` then untouched.
bool loadAccountChart(const std::filesystem::path& folder, AccountChart& out, std::string* problem);
// Writes every account atomically; refuses a name accountNameProblem refuses.
bool saveAccountChart(const std::filesystem::path& folder, const AccountChart& chart, std::string* problem);
// The file's text and its reading, for the tests and the fuzzer.
std::string accountChartText(const AccountChart& chart);
bool parseAccountChart(std::string_view text, AccountChart& out, std::string* problem);

}  // namespace qv
