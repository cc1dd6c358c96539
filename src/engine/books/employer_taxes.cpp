#include "engine/books/employer_taxes.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/books/business_days.h"
#include "engine/filings/filing_figures.h"

namespace qv {

SuiAccount suiAccountFor(const EmployerRecord& employer, std::string_view /*state*/) {
    return SuiAccount{employer.suiRate, employer.suiBase};
}

namespace {

Currency above(Currency soFar, Currency amount, Currency base) {
    const Currency after = soFar + amount;
    return after > base ? after - std::max(soFar, base) : Currency();
}

}  // namespace

std::vector<PayDateTaxes> employerTaxes(const FilingYear& y, const EmployerTaxRates& rates) {
    const PayrollFigures& fig = y.payroll;
    const Rate suiRate = percentRate(rates.sui.ratePercent);
    const bool suiBased = rates.sui.wageBase > 0;
    const Currency suiBase = Currency::fromDouble(rates.sui.wageBase);
    std::vector<EmployeePeriodTaxes> all;
    for (const FiledEmployee& e : y.employees) {
        Currency futaSoFar, suiSoFar;
        for (const FiledPeriod& p : e.periods) {
            EmployeePeriodTaxes t;
            t.employee = e.base;
            t.name = e.profile.EmpName.empty() ? e.base : e.profile.EmpName;
            t.period = &p;
            const PeriodWages& w = p.wages;
            t.ssMatch = taxOn(w.socialSecurity, fig.ssRate);
            t.medicareMatch = taxOn(w.medicare, fig.medicareRate);
            t.futaWages = w.futa - above(futaSoFar, w.futa, fig.futaWageBase);
            futaSoFar += w.futa;
            t.suiWages = p.wages.gross - (suiBased ? above(suiSoFar, p.wages.gross, suiBase) : Currency());
            suiSoFar += p.wages.gross;
            t.futa = taxOn(t.futaWages, fig.futaRate) + taxOn(t.futaWages, rates.futaCreditReduction);
            t.sui = taxOn(t.suiWages, suiRate);
            all.push_back(t);
        }
    }
    std::stable_sort(all.begin(), all.end(), [](const EmployeePeriodTaxes& a, const EmployeePeriodTaxes& b) {
        return before(a.period->payDate, b.period->payDate);
    });
    std::vector<PayDateTaxes> dates;
    for (EmployeePeriodTaxes& t : all) {
        if (dates.empty() || !(dates.back().payDate == t.period->payDate)) {
            dates.emplace_back();
            dates.back().payDate = t.period->payDate;
        }
        PayDateTaxes& d = dates.back();
        d.ssMatch += t.ssMatch;
        d.medicareMatch += t.medicareMatch;
        d.futaWages += t.futaWages;
        d.suiWages += t.suiWages;
        d.employees.push_back(std::move(t));
    }
    // The running sums: the year's for FUTA, the quarter's for SUI.
    Currency futaThrough, suiThrough;
    int quarter = 0;
    for (PayDateTaxes& d : dates) {
        const Currency futaBefore = futaThrough;
        futaThrough += d.futaWages;
        d.futa = taxOn(futaThrough, fig.futaRate) - taxOn(futaBefore, fig.futaRate);
        d.futaCreditReduction =
            taxOn(futaThrough, rates.futaCreditReduction) - taxOn(futaBefore, rates.futaCreditReduction);
        if (quarterOf(d.payDate) != quarter) {
            quarter = quarterOf(d.payDate);
            suiThrough = Currency();
        }
        const Currency suiBefore = suiThrough;
        suiThrough += d.suiWages;
        d.sui = taxOn(suiThrough, suiRate) - taxOn(suiBefore, suiRate);
    }
    return dates;
}

}  // namespace qv
