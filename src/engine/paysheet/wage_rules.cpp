#include "engine/paysheet/wage_rules.h"

#include <algorithm>

namespace qv {

namespace {

// Deductions larger than the pay leave no wages; a negative period's wages
// follow its gross down.
Currency notBelowZeroUnlessCorrection(Currency wages, Currency gross) {
    return gross < Currency() ? wages : std::max(wages, Currency());
}

}  // namespace

TaxedWages taxedWages(const PeriodAmounts& a, const YearSoFar& before, const PayrollFigures& year) {
    TaxedWages w;
    w.local = a.gross - a.healthIns - a.kPlan;
    w.state = w.local - (a.cafeForState ? a.cafe : Currency());
    w.federal = w.local - a.pension - a.cafe;
    w.futa = notBelowZeroUnlessCorrection(a.gross - a.healthIns - a.cafe, a.gross);
    // The pay sheet's own SUI is figured on the whole gross, and the
    // employer's contributions on the same wages.
    w.sui = a.gross;
    if (a.ssMediExempt) return w;

    const Currency base = year.ssWageBase;
    const Currency yearWages = before.gross + a.gross - a.cafe;
    if (yearWages <= base) {
        const Currency lowered = a.gross - a.cafe - (a.selfEmployed ? Currency() : a.healthIns);
        w.socialSecurity = notBelowZeroUnlessCorrection(lowered, a.gross);
    } else if (before.gross < base) {
        // Only what the year had left of the base.
        w.socialSecurity = base - before.gross;
    }
    w.ssTips = w.socialSecurity >= Currency() ? std::min(a.tips, w.socialSecurity) : std::max(a.tips, w.socialSecurity);

    w.medicare = notBelowZeroUnlessCorrection(a.gross - a.healthIns - a.cafe, a.gross);
    if (!year.addlMedicareRate.isZero() && w.medicare > Currency()) {
        const Currency threshold = year.addlMedicareThreshold;
        const Currency after = before.gross + w.medicare;
        if (after > threshold) w.addlMedicare = before.gross >= threshold ? w.medicare : after - threshold;
    }
    return w;
}

FicaTaxes ficaTaxes(const TaxedWages& w, bool selfEmployed, const YearSoFar& before, const PayrollFigures& year) {
    FicaTaxes t;
    const Currency due = std::max(Currency(), year.ssMaximum(selfEmployed) - before.socialSecurityTax);
    t.socialSecurity = std::clamp(taxOn(w.socialSecurity, year.ssRateFor(selfEmployed)), Currency(), due);
    // Additional Medicare is the employee's alone: never doubled.
    t.medicare = std::max(
        Currency(), taxOn({{w.medicare, year.medicareRateFor(selfEmployed)}, {w.addlMedicare, year.addlMedicareRate}}));
    return t;
}

}  // namespace qv
