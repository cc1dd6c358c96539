// An employee's bank accounts for direct deposit, in a file of their own
// ("NAME.dep"), and the one rule that splits a net pay among them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers.h"

namespace qv {

inline constexpr std::string_view kDepositExtension = ".dep";
inline constexpr std::size_t kMostDepositAccounts = 3;

// How much of the net pay an account takes. The last account always takes
// what the ones before it left: its own figure only matters while another
// account is added after it.
enum class DepositShare { Amount, Percent, Rest };

struct DepositAccount {
    std::string routing;  // nine digits
    std::string account;  // up to 17 digits, letters or hyphens
    bool savings = false;
    DepositShare share = DepositShare::Rest;
    Currency amount;  // DepositShare::Amount
    Rate percent;     // DepositShare::Percent: 25 % is Rate::ofPercent(25)
    // The pay date of the run whose file carried this account's zero-dollar
    // proving entry; empty while it has never been sent.
    std::string prenoted;

    friend bool operator==(const DepositAccount&, const DepositAccount&) = default;
};

// True when `digits` is nine digits whose weighted sum (3, 7, 1, repeated)
// is a multiple of ten, as every bank routing number is.
bool routingNumberValid(std::string_view digits);
// What is wrong with a routing number; empty when it is valid.
std::string routingProblem(std::string_view typed);
// What is wrong with an account number; empty when it will do: 1 to 17
// characters, digits, letters and hyphens only.
std::string accountNumberProblem(std::string_view typed);

// An amount typed as dollars and at most two decimals ("250", "$1,250.50"),
// above zero; nothing otherwise.
std::optional<Currency> depositAmountOf(std::string_view typed);
// A percentage typed as a number above 0 and at most 100 ("25", "12.5").
std::optional<Rate> depositPercentOf(std::string_view typed);
// The figure as it is shown and typed: "250.00" or "12.5".
std::string depositShareText(const DepositAccount& account);

// The account number shown but for its last four characters ("****6789").
std::string maskedAccount(std::string_view number);
// The last four characters of the number.
std::string lastFour(std::string_view number);

// What is wrong with an employee's accounts, naming the employee, the account
// (1 to 3) and the field; empty when they can be paid into.
std::string depositAccountsProblem(const std::string& employee, const std::vector<DepositAccount>& accounts);

// The net pay split in the accounts' order: each amount or percent (a half
// cent away from zero) as far as the net still reaches, the last account
// the rest. The parts add up to `net` exactly; none is negative. Empty when
// there are no accounts.
std::vector<Currency> splitNetPay(const std::vector<DepositAccount>& accounts, Currency net);

// The file's path for an employee.
std::filesystem::path depositFilePath(const std::filesystem::path& folder, const std::string& employee);
// The accounts in `content` (the file's bytes); nothing with `problem`
// naming the file when it is damaged or its accounts break the rules.
std::optional<std::vector<DepositAccount>> parseDepositAccounts(std::string_view content, const std::string& employee,
                                                                std::string* problem);
std::string depositAccountsText(const std::vector<DepositAccount>& accounts);
// An employee without the file has no accounts (an empty list). Nothing,
// with `problem`, when the file is damaged.
std::optional<std::vector<DepositAccount>> loadDepositAccounts(const std::filesystem::path& folder,
                                                               const std::string& employee, std::string* problem);
// Refuses accounts that break the rules; otherwise replaces the file
// atomically (no accounts removes it). False with `problem` when refused or
// not written.
bool saveDepositAccounts(const std::filesystem::path& folder, const std::string& employee,
                         const std::vector<DepositAccount>& accounts, std::string* problem);

}  // namespace qv
