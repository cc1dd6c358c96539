// The tax deposits the employer made, kept in "Deposits.sav": one line per
// deposit with its date, its kind, its amount and the return period it pays
// ("2026Q1" for the quarterly taxes, "2026" for FUTA).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date.h"
#include "common/numbers.h"

namespace qv {

enum class DepositKind { Federal941, Futa940, State, Sui };
inline constexpr const char* kDepositsFileName = "Deposits.sav";

// "941", "940", "state", "sui".
std::string_view depositKindKey(DepositKind k);
std::optional<DepositKind> depositKindOfKey(std::string_view key);
// "Form 941 taxes", "FUTA (940)", "State withholding", "State unemployment".
std::string_view depositKindCaption(DepositKind k);

struct DepositMade {
    Date date;
    DepositKind kind = DepositKind::Federal941;
    Currency amount;
    std::string period;  // "2026Q1" (941, state, sui) or "2026" (940)
    friend bool operator==(const DepositMade&, const DepositMade&) = default;
};

// The period a kind of deposit is for: the quarter of `d` or, for FUTA, its year.
std::string periodOf(DepositKind kind, const Date& d);
// Whether `period` is a period of the kind: "YYYYQn" or, for FUTA, "YYYY".
bool validPeriod(DepositKind kind, std::string_view period);

// Why a deposit cannot be recorded, or an empty string: an amount above 0
// and at most 10,000,000, and a period of its kind.
std::string depositProblem(const DepositMade& d);

std::string depositsText(const std::vector<DepositMade>& deposits);
// False with `problem` naming the file when a line is damaged.
bool parseDeposits(std::string_view text, std::vector<DepositMade>& out, std::string* problem);
// None when the file is missing.
bool loadDeposits(const std::filesystem::path& folder, std::vector<DepositMade>& out, std::string* problem);
// Replaces the file atomically with `deposits` ordered by date.
bool saveDeposits(const std::filesystem::path& folder, std::vector<DepositMade> deposits, std::string* problem);

// The deposits of a kind for a period, added up.
Currency depositedFor(const std::vector<DepositMade>& deposits, DepositKind kind, std::string_view period);

}  // namespace qv
