// The employer's unemployment figures of each state for a year: the state
// unemployment rate and wage base of its account with the state, and the
// FUTA credit reduction owed on the wages paid in it. The books (journal,
// deposit calendar, register) and the filings (state unemployment report,
// Form 940) take both from here, so the same wages always owe the same.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers.h"
#include "engine/filings/employer.h"
#include "engine/filings/employer_states.h"
#include "engine/filings/filing_year.h"

namespace qv {

struct StateUnemployment {
    std::string state;
    // The employer's account with the state; none: the state has no
    // account, and its unemployment rate and base are 0.
    std::optional<EmployerStateAccount> account;
    Rate futaCreditReduction;  // 0 where the year has none for the state

    double suiRatePercent() const { return account ? account->suiRate : 0; }
    double suiBase() const { return account ? account->suiBase : 0; }  // 0: every wage taxable
    Rate suiRate() const;
};

class UnemploymentRates {
public:
    // The state's figures; a state never looked up has none.
    const StateUnemployment& of(std::string_view state) const;
    void set(StateUnemployment rates);
    // The credit reduction in percent of each state that has one, as Form
    // 940 takes them.
    std::map<std::string, double> creditReductionPercents() const;

private:
    std::map<std::string, StateUnemployment, std::less<>> states_;
};

// The figures of each of `states` for `year`: the account from `employer`
// and `accounts` (accountOfState), the credit reduction from the folder's
// tax-year file. False with `problem` when that file is damaged.
bool unemploymentRatesOf(const std::filesystem::path& folder, int year, const EmployerRecord& employer,
                         const std::vector<EmployerStateAccount>& accounts, const std::vector<std::string>& states,
                         UnemploymentRates& out, std::string* problem);

// The same for every state a period of `y` counts in (work states settled).
bool unemploymentRatesOf(const std::filesystem::path& folder, const FilingYear& y, const EmployerRecord& employer,
                         const std::vector<EmployerStateAccount>& accounts, UnemploymentRates& out,
                         std::string* problem);

}  // namespace qv
