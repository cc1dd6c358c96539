#include "engine/filings/filing_figures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace qv {

namespace {

bool inQuarter(const FiledPeriod& p, int year, int quarter) {
    return p.payDate.year == year && quarterOf(p.payDate) == quarter;
}

// A weekly or bi-weekly period ends on its pay date and lasts one or two
// weeks; a semi-monthly period is the half month of its pay date (the 1st to
// the 15th, the 16th to the end), a monthly one the month, wherever a weekend
// moved the pay date within it.
bool periodIncludes(const FiledPeriod& p, const Date& day) {
    if (p.schedule.byCalendar())
        return calendarRowOfDate(p.schedule, p.payDate) == calendarRowOfDate(p.schedule, day) &&
               p.payDate.year == day.year;
    const long end = dayNumber(p.payDate);
    const long start = end - (p.schedule.weekly() ? 6 : 13);
    const long d = dayNumber(day);
    return d >= start && d <= end;
}

auto dateKey(const Date& d) { return std::make_tuple(d.year, d.month, d.day); }

}  // namespace

Currency aboveBase(Currency soFar, Currency amount, Currency base) {
    const Currency after = soFar + amount;
    return after > base ? after - std::max(soFar, base) : Currency();
}

// A rate typed in percent (2.7 for 2.7 %) as the exact decimal typed; one
// finer than a billionth is taken to the nearest billionth.
Rate percentRate(double percent) {
    if (auto r = Rate::ofPercent(percent)) return *r;
    if (!std::isfinite(percent) || std::fabs(percent) > 1e6) return Rate();
    return Rate::fromBillionths(std::llround(percent * 1e7));
}

Form941Figures form941(const FilingYear& y, int quarter, bool semiweekly) {
    Form941Figures f;
    f.year = y.year;
    f.quarter = quarter;
    f.semiweekly = semiweekly;
    const Date twelfth{y.year, quarter * 3, 12};
    const PayrollFigures& rates = y.payroll;
    std::map<std::tuple<int, int, int>, DayLiability> days;
    for (const FiledEmployee& e : y.employees) {
        bool paidForTwelfth = false;
        for (const FiledPeriod& p : e.periods) {
            if (!inQuarter(p, y.year, quarter)) continue;
            ++f.periods;
            paidForTwelfth = paidForTwelfth || periodIncludes(p, twelfth);
            const PeriodWages& w = p.wages;
            f.line2 += w.federal;
            f.line3 += p.paid.fedTax;
            f.line5aWages += w.socialSecurity - w.ssTips;
            f.line5bWages += w.ssTips;
            f.line5cWages += w.medicare;
            f.line5dWages += w.addlMedicare;
            // What the period owes: all that was withheld and the employer's
            // matching Social Security and Medicare, each to the cent.
            const Currency employerShare =
                taxOn(w.socialSecurity, rates.ssRate) + taxOn(w.medicare, rates.medicareRate);
            const Currency owed = p.paid.fedTax + p.paid.socSec + p.paid.medicare + employerShare;
            DayLiability& day = days[dateKey(p.payDate)];
            day.day = p.payDate;
            day.amount += owed;
            f.months[static_cast<std::size_t>((p.payDate.month - 1) % 3)] += owed;
            f.line12 += owed;
        }
        if (paidForTwelfth) ++f.line1;
    }
    f.line5a = taxOn(f.line5aWages, rates.ssRate.times(2));
    f.line5b = taxOn(f.line5bWages, rates.ssRate.times(2));
    f.line5c = taxOn(f.line5cWages, rates.medicareRate.times(2));
    f.line5d = taxOn(f.line5dWages, rates.addlMedicareRate);
    f.line5e = f.line5a + f.line5b + f.line5c + f.line5d;
    f.line6 = f.line3 + f.line5e;
    // The fractions of cents: the liability actually incurred, period by
    // period, less the figure the quarter's wage totals give.
    f.line7 = f.line12 - f.line6;
    f.line10 = f.line6 + f.line7;
    for (auto& [key, day] : days) f.days.push_back(day);
    return f;
}

Form940Figures form940(const FilingYear& y, const std::map<std::string, double>& creditReduction) {
    Form940Figures f;
    std::map<std::string, Currency> stateWages;
    f.year = y.year;
    const Currency base = y.payroll.futaWageBase;
    // FUTA wages by quarter, so the liability of each quarter is that of the
    // wages paid in it.
    std::array<Currency, 4> futaWages{};
    for (const FiledEmployee& e : y.employees) {
        // What the opening balances paid are payments of the year, but no
        // FUTA is owed on them here: like the wages a predecessor paid, their
        // FUTA wages stand in line 5 beside the payments above the base, and
        // they use the base up before the first period.
        const PeriodWages& opening = e.opening;
        f.line3 += opening.gross;
        f.openingPayments += opening.gross;
        f.line4 += opening.futaExempt;
        f.line5 += opening.futa;
        Currency soFar = opening.futa;  // the employee's FUTA gross of the year before the period
        for (const FiledPeriod& p : e.periods) {
            ++f.periods;
            const PeriodWages& w = p.wages;
            f.line3 += w.gross;
            f.line4 += w.futaExempt;
            const Currency above = aboveBase(soFar, w.futa, base);
            f.line5 += above;
            futaWages[static_cast<std::size_t>(quarterOf(p.payDate) - 1)] += w.futa - above;
            stateWages[stateOfPeriod(e, p)] += w.futa - above;
            soFar += w.futa;
        }
    }
    f.line6 = f.line4 + f.line5;
    f.line7 = f.line3 - f.line6;
    f.line8 = taxOn(f.line7, y.payroll.futaRate);
    // Each quarter is the tax of the wages through it less that of the wages
    // before it, so the quarters add to line 8 to the cent.
    Currency through, taxBefore;
    for (std::size_t q = 0; q < 4; ++q) {
        through += futaWages[q];
        const Currency taxThrough = taxOn(through, y.payroll.futaRate);
        f.quarters[q] = taxThrough - taxBefore;
        taxBefore = taxThrough;
    }
    f.line17 = f.quarters[0] + f.quarters[1] + f.quarters[2] + f.quarters[3];
    // A credit reduction is owed on the wages of its state whether or not
    // the employer paid in others; Schedule A is shown only for several.
    for (const auto& [state, wages] : stateWages) {
        Form940Figures::StateShare share;
        share.state = state;
        share.futaWages = wages;
        if (auto it = creditReduction.find(state); it != creditReduction.end()) {
            share.reductionPercent = it->second;
            share.reduction = taxOn(wages, percentRate(it->second));
        }
        f.line11 += share.reduction;
        f.scheduleA.push_back(share);
    }
    if (f.scheduleA.size() < 2) f.scheduleA.clear();
    return f;
}

SuiFigures suiReport(const FilingYear& y, int quarter, double ratePercent, double wageBase, const std::string& state) {
    SuiFigures f;
    f.state = state;
    f.year = y.year;
    f.quarter = quarter;
    f.rate = ratePercent;
    f.base = wageBase;
    const Currency base = Currency::fromDouble(wageBase);
    for (const FiledEmployee& e : y.employees) {
        SuiLine line;
        line.ssn = e.profile.EmpSsn;
        line.name = e.profile.EmpName.empty() ? e.base : e.profile.EmpName;
        bool paid = false;
        // The employee's SUI wages of the year before the period, the
        // opening balances' first: they use the base up but are reported in
        // no quarter.
        Currency soFar = e.opening.sui;
        for (const FiledPeriod& p : e.periods) {
            const Currency wages = p.wages.sui;
            const Currency above = wageBase > 0 ? aboveBase(soFar, wages, base) : Currency();
            soFar += wages;
            if (!inQuarter(p, y.year, quarter)) continue;
            if (!state.empty() && stateOfPeriod(e, p) != state) continue;
            paid = true;
            ++f.periods;
            line.gross += wages;
            line.aboveBase += above;
        }
        if (!paid) continue;
        line.taxable = line.gross - line.aboveBase;
        f.gross += line.gross;
        f.aboveBase += line.aboveBase;
        f.taxable += line.taxable;
        f.openingWages += e.opening.sui;
        f.employees.push_back(line);
    }
    f.contributions = taxOn(f.taxable, percentRate(ratePercent));
    return f;
}

}  // namespace qv
