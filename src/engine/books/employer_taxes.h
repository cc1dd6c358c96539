// The employer's own taxes on the wages it paid, worked out from the posted
// ledger rows: its Social Security and Medicare match, the federal
// unemployment tax (with a state's credit reduction where the year has one)
// and the state unemployment contributions. Each pay date's share is figured
// so that the shares add up, to the cent, to what the quarterly and yearly
// returns show for the same wages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/date.h"
#include "common/numbers.h"
#include "engine/books/unemployment_rates.h"
#include "engine/filings/filing_year.h"

namespace qv {

// One employee's period and the employer's taxes on it.
struct EmployeePeriodTaxes {
    std::string employee;  // the file name
    std::string name;      // the name on the profile, else the file name
    const FiledPeriod* period = nullptr;
    std::string state;  // the state its unemployment taxes are owed in
    Currency ssMatch, medicareMatch;
    Currency futaWages;  // up to the FUTA base
    Currency suiWages;   // up to the state base
    // The employee's share of the pay date's FUTA (with its state's credit
    // reduction) and SUI: what its wages add to the running tax of the
    // year's (the quarter's) wages, so the shares of a pay date add up to
    // its figures to the cent.
    Currency futa, sui;
};

struct PayDateTaxes {
    Date payDate;
    std::vector<EmployeePeriodTaxes> employees;
    Currency ssMatch, medicareMatch;
    Currency futa;                 // at the year's FUTA rate
    Currency futaCreditReduction;  // the added FUTA of a credit-reduction state
    Currency sui;
    Currency futaWages, suiWages;
    Currency employerTotal() const { return ssMatch + medicareMatch + futa + futaCreditReduction + sui; }
};

// Every pay date of the year, in order. The FUTA of a pay date is the tax of
// the year's FUTA wages through it less that of the wages before it, and its
// credit reduction the same with each state's wages at that state's rate, as
// Form 940 figures them; the SUI the same within its quarter and state, each
// state's wages at that state's rate and base, as its quarterly report
// figures it. The opening balances' wages owe nothing here: they only use
// the bases up before the year's first period. The periods point into
// `year`, which must outlive the result.
std::vector<PayDateTaxes> employerTaxes(const FilingYear& year, const UnemploymentRates& rates);

}  // namespace qv
