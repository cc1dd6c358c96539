#include "filings/period_wages.h"

#include <algorithm>
#include <cmath>

#include "paysheet/fica.h"

namespace qv {

namespace {

Currency C(float v) { return Currency::fromSingle(v); }
Currency atLeastZero(Currency v) { return std::max(v, Currency()); }

// The year figures until the tax-year files are read here: 2026 from the
// IRS's Publication 15 (2026), Social Security base 184,500 and Additional
// Medicare withholding above 200,000; every other year is figured with the
// calculation's own constants, which have no Additional Medicare.
constexpr FicaYear kFica2026{2026, 0.062, 184500, 0.0145, 0.009, 200000};

}  // namespace

bool ficaYearFor(const std::filesystem::path&, int year, FicaYear& out, std::string*) {
    if (year == kFica2026.year) {
        out = kFica2026;
        return true;
    }
    out = FicaYear{year, kSocSecRate, kSocSecWageBase, kMedicareRate, 0, 0};
    return true;
}

RowAmounts rowAmounts(const LedgerRow& row) {
    RowAmounts a;
    a.gross = C(row.YrGross);
    a.tips = C(row.YrTips);
    a.fedTax = C(row.YrFed);
    a.socSec = C(row.YrSS);
    a.medicare = C(row.YrMedi);
    a.healthIns = C(row.YrMisc);
    a.kPlan = C(row.YrKplan);
    a.pension = C(row.YrPen);
    a.cafe = C(row.YrCafe);
    return a;
}

Currency taxOn(Currency wages, double rate) {
    const long double cents = std::roundl(static_cast<long double>(wages.units()) * rate / 100.0L);
    return Currency::fromUnits(static_cast<std::int64_t>(cents) * 100);
}

PeriodWages periodWages(const LedgerRow& row, const EmployeeProfile& e, const FicaYear& year, WagesSoFar& soFar) {
    const RowAmounts a = rowAmounts(row);
    PeriodWages w;
    w.gross = a.gross;
    w.tips = a.tips;
    w.federal = a.gross - a.healthIns - a.kPlan - a.pension - a.cafe;
    w.preTaxPlans = a.healthIns + a.kPlan + a.pension + a.cafe;
    w.futaExempt = a.healthIns + a.cafe;
    w.futaGross = atLeastZero(a.gross - w.futaExempt);

    if (e.SSMediExempt != 1) {
        // The calculation tests the base with the year's gross so far plus
        // this period's gross less the cafeteria plan; within it, the period's
        // pay less the cafeteria plan and health insurance is taxed; crossing
        // it, only what the year had left of the base; beyond it, nothing.
        const Currency base = Currency::fromDouble(year.ssWageBase);
        const Currency yearWages = soFar.gross + a.gross - a.cafe;
        if (yearWages <= base) w.socialSecurity = atLeastZero(a.gross - a.cafe - a.healthIns);
        else if (soFar.gross < base) w.socialSecurity = base - soFar.gross;
        w.ssTips = std::min(w.tips, w.socialSecurity);

        w.medicare = atLeastZero(a.gross - a.healthIns - a.cafe);
        if (year.addlMedicareThreshold > 0) {
            const Currency threshold = Currency::fromDouble(year.addlMedicareThreshold);
            const Currency after = soFar.medicare + w.medicare;
            if (after > threshold) w.addlMedicare = after - std::max(soFar.medicare, threshold);
        }
    }
    soFar.gross += a.gross;
    soFar.medicare += w.medicare;
    return w;
}

}  // namespace qv
