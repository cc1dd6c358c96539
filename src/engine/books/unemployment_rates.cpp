/*
 * Gathers, for each state a filing year touches, the employer's account with that state and the
 * year's FUTA credit reduction into a map keyed by state name. The year-based builder collects the
 * states and hands them to the list-based one, which reads each reduction from the folder and
 * fills `out` only when every state succeeds.
 */
#include "engine/books/unemployment_rates.h"

#include <algorithm>

#include "engine/books/futa_credit.h"
#include "engine/filings/filing_figures.h"

namespace qv {

Rate StateUnemployment::suiRate() const { return percentRate(suiRatePercent()); }

const StateUnemployment& UnemploymentRates::of(std::string_view state) const {
    // An unknown state gets this shared default, with no account and so a SUI rate and base of 0.
    static const StateUnemployment kNone;
    const auto it = states_.find(state);
    return it == states_.end() ? kNone : it->second;
}

void UnemploymentRates::set(StateUnemployment rates) {
    // The key is copied before the move so it never depends on a moved-from object; setting a
    // state twice keeps the later figures.
    std::string state = rates.state;
    states_[state] = std::move(rates);
}

std::map<std::string, double> UnemploymentRates::creditReductionPercents() const {
    std::map<std::string, double> percents;
    for (const auto& [state, rates] : states_)
        percents[state] = static_cast<double>(rates.futaCreditReduction.billionths()) / 1e7;
    return percents;
}

bool unemploymentRatesOf(const std::filesystem::path& folder, int year, const EmployerRecord& employer,
                         const std::vector<EmployerStateAccount>& accounts, const std::vector<std::string>& states,
                         UnemploymentRates& out, std::string* problem) {
    UnemploymentRates rates;
    for (const std::string& state : states) {
        StateUnemployment s;
        s.state = state;
        s.account = accountOfState(employer, accounts, state);
        // The first state whose reduction cannot be read ends the build, leaving `out` as it was.
        if (!futaCreditReduction(folder, year, state, s.futaCreditReduction, problem)) return false;
        rates.set(std::move(s));
    }
    out = std::move(rates);
    return true;
}

bool unemploymentRatesOf(const std::filesystem::path& folder, const FilingYear& y, const EmployerRecord& employer,
                         const std::vector<EmployerStateAccount>& accounts, UnemploymentRates& out,
                         std::string* problem) {
    // The employer's own state always, for a report of a quarter nobody was paid in.
    std::vector<std::string> states;
    if (!employer.state.empty()) states.push_back(employer.state);
    for (const FiledEmployee& e : y.employees)
        for (const FiledPeriod& p : e.periods) {
            const std::string& state = stateOfPeriod(e, p);
            // Each state is listed once, in the order first met, with the employer's own state
            // first when it has one.
            if (std::find(states.begin(), states.end(), state) == states.end()) states.push_back(state);
        }
    return unemploymentRatesOf(folder, y.year, employer, accounts, states, out, problem);
}

}  // namespace qv
