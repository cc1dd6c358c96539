#include "engine/books/employer_taxes.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/books/business_days.h"
#include "engine/filings/filing_figures.h"

namespace qv {

namespace {

// The tax of a running sum's next amount: the tax of the sum through it
// less that of the sum before it, so the steps add up to the tax of the sum.
Currency stepOf(Currency& through, Currency amount, Rate rate) {
    const Currency before = through;
    through += amount;
    return taxOn(through, rate) - taxOn(before, rate);
}

}  // namespace

std::vector<PayDateTaxes> employerTaxes(const FilingYear& y, const UnemploymentRates& rates) {
    const PayrollFigures& fig = y.payroll;
    std::vector<EmployeePeriodTaxes> all;
    for (const FiledEmployee& e : y.employees) {
        // The employee's FUTA and SUI wages of the year before the period,
        // from the opening balances', which use the bases up first. The SUI
        // wages run across the states paid in, as the state's report counts
        // them towards its base.
        Currency futaSoFar = e.opening.futa;
        Currency suiSoFar = e.opening.sui;
        for (const FiledPeriod& p : e.periods) {
            EmployeePeriodTaxes t;
            t.employee = e.base;
            t.name = e.profile.EmpName.empty() ? e.base : e.profile.EmpName;
            t.period = &p;
            t.state = stateOfPeriod(e, p);
            const StateUnemployment& state = rates.of(t.state);
            const PeriodWages& w = p.wages;
            t.ssMatch = taxOn(w.socialSecurity, fig.ssRate);
            t.medicareMatch = taxOn(w.medicare, fig.medicareRate);
            t.futaWages = w.futa - aboveBase(futaSoFar, w.futa, fig.futaWageBase);
            futaSoFar += w.futa;
            t.suiWages =
                w.sui -
                (state.suiBase() > 0 ? aboveBase(suiSoFar, w.sui, Currency::fromDouble(state.suiBase())) : Currency());
            suiSoFar += w.sui;
            all.push_back(t);
        }
    }
    std::stable_sort(all.begin(), all.end(), [](const EmployeePeriodTaxes& a, const EmployeePeriodTaxes& b) {
        return before(a.period->payDate, b.period->payDate);
    });
    std::vector<PayDateTaxes> dates;
    // The running sums: the year's FUTA wages, each state's for its credit
    // reduction, and each state's SUI wages of the quarter.
    Currency futaThrough;
    std::map<std::string, Currency> reductionThrough, suiThrough;
    int quarter = 0;
    for (EmployeePeriodTaxes& t : all) {
        if (dates.empty() || !(dates.back().payDate == t.period->payDate)) {
            dates.emplace_back();
            dates.back().payDate = t.period->payDate;
            if (quarterOf(t.period->payDate) != quarter) {
                quarter = quarterOf(t.period->payDate);
                suiThrough.clear();
            }
        }
        const StateUnemployment& state = rates.of(t.state);
        PayDateTaxes& d = dates.back();
        const Currency futa = stepOf(futaThrough, t.futaWages, fig.futaRate);
        const Currency reduction = stepOf(reductionThrough[t.state], t.futaWages, state.futaCreditReduction);
        t.futa = futa + reduction;
        t.sui = stepOf(suiThrough[t.state], t.suiWages, state.suiRate());
        d.ssMatch += t.ssMatch;
        d.medicareMatch += t.medicareMatch;
        d.futaWages += t.futaWages;
        d.suiWages += t.suiWages;
        d.futa += futa;
        d.futaCreditReduction += reduction;
        d.sui += t.sui;
        d.employees.push_back(std::move(t));
    }
    return dates;
}

}  // namespace qv
