// A calendar year's payroll tax figures: Social Security with its wage base,
// Medicare, Additional Medicare and the federal unemployment tax. Every rate
// is an exact decimal; the tax year file supplies them (federal/tax_year.h).
#pragma once

#include "common/numbers.h"

namespace qv {

struct PayrollFigures {
    int year = 0;
    // The employee's Social Security rate; the employer pays as much again,
    // the self-employed twice it. Withheld up to the wage base.
    Rate ssRate;
    Currency ssWageBase;
    // The employee's Medicare rate (matched, doubled as Social Security); no base.
    Rate medicareRate;
    // Withheld on the Medicare wages of the calendar year above the
    // threshold, whatever the filing status; not matched. 0 when the year has none.
    Rate addlMedicareRate;
    Currency addlMedicareThreshold;
    // The employer's federal unemployment tax after the state credit, on
    // each employee's first wages of the year up to the base.
    Rate futaRate = Rate::fromBillionths(6'000'000);
    Currency futaWageBase = Currency::fromUnits(7000 * 10000LL);

    // Every year after 2018 is figured in exact decimal; 2018 keeps the
    // single-precision arithmetic its figures come from.
    bool exactDecimal() const { return year > 2018; }

    // Social Security at the employee's rate (twice it self-employed).
    Rate ssRateFor(bool selfEmployed) const { return selfEmployed ? ssRate.times(2) : ssRate; }
    Rate medicareRateFor(bool selfEmployed) const { return selfEmployed ? medicareRate.times(2) : medicareRate; }
    // The most Social Security one employee's year withholds: the wage base
    // at the rate, to the cent.
    Currency ssMaximum(bool selfEmployed) const { return taxOn(ssWageBase, ssRateFor(selfEmployed)); }

    friend bool operator==(const PayrollFigures&, const PayrollFigures&) = default;
};

}  // namespace qv
