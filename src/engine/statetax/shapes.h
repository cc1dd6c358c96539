// The computations state files name, over what the employee declared
// (already checked against the form). Amounts are annual and exact; the
// caller makes them one period's and rounds.
#pragma once

#include <optional>
#include <string>

#include "engine/statetax/exact.h"
#include "engine/statetax/state_rules.h"

namespace qv::statetax {

struct Declared {
    std::string status;  // the status worked out (after "Status with allowances")
    long long allowances = 0, additionalAllowances = 0, dependents = 0;
    std::optional<Exact> exemptionAmount;
    Exact extra;
    bool exempt = false;
    const Choice* county = nullptr;
    bool resident = true;
};

struct AnnualTax {
    Exact taxable;  // what the county rates apply to
    Exact tax;      // the state's tax of the year, before extra withholding
};

// The annual shape: deductions, allowances and federal tax off the wages,
// the status's table, then credits.
AnnualTax annualTax(const FigureSet& set, const Declared& d, Exact annualWages, Exact annualFederal);

// The county's tax of the year on the taxable wages; nothing when no county
// line applies (no county declared, and no nonresident rate).
std::optional<Exact> countyTax(const FigureSet& set, const Declared& d, Exact taxable);

// Tax of a bracket table's row that `amount` falls in: rows of (over, base,
// rate), the last row whose "over" is below the amount (the first row when
// none is).
Exact bracketTax(const std::vector<FigureLine>& rows, Exact amount, std::size_t first = 0);

}  // namespace qv::statetax
