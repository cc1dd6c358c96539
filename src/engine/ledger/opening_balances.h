// Opening balances: what an employee was paid and what was withheld in a year
// before the first pay period kept in this program. They count in every year
// total beside the ledger's rows. One record line in "NAME.YYYY.opn".
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "common/numbers.h"
#include "engine/ledger/year_ledger.h"

namespace qv {

struct OpeningBalances {
    Currency Gross, Fed, SS, Medi, State, City, Muni, Bond, Dues, Pen, HealthIns, Kplan, Sdi, Sui, Cafe, Tips, OT, Net;

    bool empty() const { return *this == OpeningBalances{}; }
    friend bool operator==(const OpeningBalances&, const OpeningBalances&) = default;
};

// The amounts in the file's order, each with the ledger column it adds to
// (its name without "Yr") and the words a person reads for it.
struct OpeningField {
    Currency OpeningBalances::*member;
    const char* column;   // "Gross", "Fed", ...
    const char* caption;  // "Gross pay", "Federal", ...
};
extern const std::array<OpeningField, 18> kOpeningFields;

// The amounts in the order of the ledger's printed and exported columns after
// the date: federal to K plan, tips, overtime, net, gross.
std::array<Currency, 15> openingInColumnOrder(const OpeningBalances& b);

std::filesystem::path openingBalancesPath(const std::filesystem::path& folder, const std::string& base, int year);

// The file's text: one record line of the eighteen amounts.
std::string openingBalancesText(const OpeningBalances& b);

// Reads the amounts as typed, in the file's order (a blank one is 0).
// Nothing when a text is no amount.
std::optional<OpeningBalances> openingFromTexts(const std::array<std::string, 18>& texts);

// Reads the year's opening balances; true with zeros when the file is absent.
// False, with `problem` naming the file, when it is damaged; `out` then holds
// zeros.
bool loadOpeningBalances(const std::filesystem::path& folder, const std::string& base, int year, OpeningBalances& out,
                         std::string* problem);

// The ledger's sums with the opening balances added; the rows are left as
// they are. Nothing changes when there are no opening balances.
YearLedger withOpening(const YearLedger& ledger, const OpeningBalances& opening);

}  // namespace qv
