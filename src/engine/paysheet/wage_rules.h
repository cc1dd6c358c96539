// The wages each tax sees in one pay period: the one statement of which
// deduction lowers which tax's wages and of the Social Security and
// Additional Medicare limits. The calculation, the filings' period wages,
// the W-2 (opening balances included) all take their wages from here.
//
// The rules, on the period's gross pay G, health insurance H, K plan K,
// pension P, cafeteria plan F and tips T, and the year's gross so far Y
// (without this period):
//   federal (before allowances)  G - H - K - P - F
//   state                        G - H - K, less F where the state allows it
//   local                        G - H - K
//   Social Security              G - F - H (G - F self-employed) while
//                                Y + G - F stays within the wage base; the
//                                base less Y when the period crosses it;
//                                nothing once Y is past it
//   Social Security tips         the tips, up to the Social Security wages
//   Medicare                     G - H - F, no base
//   Additional Medicare          the part of the Medicare wages above the
//                                threshold, Y deciding how much of the
//                                period lies above it
//   federal unemployment         G - H - F (before its own base)
//   state unemployment           G, the full gross (before the state's base)
// Social Security, Medicare and unemployment wages are not below 0 in a
// period of positive pay (deductions larger than the pay); a negative period
// (a correction) lowers them as it lowers its gross. An employee exempt from
// Social Security and Medicare has neither.
//
// 2018's calculation applies the same rules in its single-precision
// arithmetic (paysheet/fica.cpp, paysheet/pay_calculation.cpp), which its
// figures depend on; everything else takes them exactly from here.
#pragma once

#include "common/numbers.h"
#include "engine/paysheet/payroll_figures.h"

namespace qv {

// One period's amounts, as the cents the pay sheet and the ledger show.
struct PeriodAmounts {
    Currency gross;  // every kind of pay, tips included
    Currency healthIns, kPlan, pension, cafe, tips;
    bool cafeForState = false;  // the employee's state lets the cafeteria plan lower its wages
    bool selfEmployed = false;
    bool ssMediExempt = false;  // exempt from Social Security and Medicare
};

// The employee's year before the period.
struct YearSoFar {
    // The year's gross pay so far: what the wage-base tests read.
    Currency gross;
    // The Social Security withheld in the year so far: what is still due
    // under the year's maximum follows from it.
    Currency socialSecurityTax;
};

struct TaxedWages {
    Currency federal;  // before allowances
    Currency state;
    Currency local;
    Currency socialSecurity;  // the wage base respected
    Currency ssTips;          // the part of the Social Security wages that is tips
    Currency medicare;
    Currency addlMedicare;  // the part of the Medicare wages above the threshold
    Currency futa;          // before the unemployment tax's own base
    Currency sui;           // before the state's base: no deduction lowers it
};

// The wages of each tax in the period with `amounts`, after `before`.
TaxedWages taxedWages(const PeriodAmounts& amounts, const YearSoFar& before, const PayrollFigures& year);

// The period's Social Security and Medicare taxes in exact decimal, each
// rounded once to cents. Social Security never takes the year past its
// maximum (the base at the rate): the period that reaches it withholds only
// what is still due. Neither tax is below 0.
struct FicaTaxes {
    Currency socialSecurity;
    Currency medicare;  // Additional Medicare included
};
FicaTaxes ficaTaxes(const TaxedWages& wages, bool selfEmployed, const YearSoFar& before, const PayrollFigures& year);

}  // namespace qv
