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
#include "engine/filings/employer.h"
#include "engine/filings/filing_year.h"

namespace qv {

// The rate and wage base the employer's state unemployment is figured with.
struct SuiAccount {
    double ratePercent = 0;  // 2.7 for 2.7 %
    double wageBase = 0;     // 0: every wage is taxable
};
// The one place the books read the employer's state unemployment account
// from: today the employer record's single rate and base.
SuiAccount suiAccountFor(const EmployerRecord& employer, std::string_view state);

struct EmployerTaxRates {
    SuiAccount sui;
    // The added FUTA of a credit-reduction state for the year; 0 when none.
    Rate futaCreditReduction;
};

// One employee's period and the employer's taxes on it.
struct EmployeePeriodTaxes {
    std::string employee;  // the file name
    std::string name;      // the name on the profile, else the file name
    const FiledPeriod* period = nullptr;
    Currency ssMatch, medicareMatch;
    Currency futaWages;  // up to the FUTA base
    Currency suiWages;   // up to the state base
    // The employee's own share of the pay date's FUTA and SUI: the tax on
    // its wages alone (the pay date's figure may differ from their sum by
    // the fractions of cents).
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
// the year's FUTA wages through it less that of the wages before it; the SUI
// the same within its quarter, as the state's quarterly report figures it.
// The periods point into `year`, which must outlive the result.
std::vector<PayDateTaxes> employerTaxes(const FilingYear& year, const EmployerTaxRates& rates);

}  // namespace qv
