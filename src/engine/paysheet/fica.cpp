/*
 * Works out a period's Social Security, Medicare, SDI and SUI from the year's gross so far and the
 * period's amounts, and writes them into the PayPeriod. When the figures ask for exact decimal,
 * GetSocSec and GetMedicare build the wage rules' PeriodAmounts from the cents the sheet shows and
 * take ficaTaxes' result. Otherwise they use the single-precision functions socialSecurity,
 * medicareTax and additionalMedicare. GetSDI_SUI feeds insuranceAmount with each insurance's base
 * and percent.
 */
#include "engine/paysheet/fica.h"

namespace qv {

namespace {

Currency C(float v) { return Currency::fromSingle(v); }

// A withholding that came out below 0 (health insurance larger than the pay,
// a negative hours entry) is withheld as 0.
float noNegative(float v) { return v < 0 ? 0.0f : v; }

}  // namespace

const PayrollFigures& payrollFigures2018() {
    // Built once on first use and then shared; the Additional Medicare fields keep the struct's
    // defaults.
    static const PayrollFigures figures = [] {
        PayrollFigures f;
        f.year = 2018;
        f.ssRate = kSocSecRate;
        f.ssWageBase = kSocSecWageBase;
        f.medicareRate = kMedicareRate;
        return f;
    }();
    return figures;
}

SocSecResult socialSecurity(Currency totGross, float grossPay, float cafeAmt, float healthIns, bool selfEmp,
                            const PayrollFigures& rates) {
    const double rate = rates.ssRate.toDouble();
    const double selfRate = 2 * rate;
    const Currency base = rates.ssWageBase;
    SocSecResult r;
    const Currency yearWages = (totGross + C(grossPay)) - C(cafeAmt);
    r.SsWages = sgl(yearWages.toLongDouble());
    r.SsRoom = sgl((base - yearWages).toLongDouble());
    // With this period the year is past the base: nothing, unless the crossing case below applies.
    if (r.SsRoom < 0) r.SocSec = 0;
    if (r.SsRoom >= 0) {
        r.SocSec = sgl((ext(grossPay) - ext(cafeAmt) - ext(healthIns)) * rate);
        // Self-employed: recomputed from gross less cafeteria at twice the rate, with the health
        // insurance left out.
        if (r.SocSec > 0 && selfEmp) r.SocSec = sgl((ext(grossPay) - ext(cafeAmt)) * selfRate);
    }
    // Example: base 117,000, 116,500 so far, 1,000 of gross and no cafeteria give 117,500 of wages
    // and a room of -500, so the 0 above becomes 500 × 6.2 % = 31.
    if (r.SsWages > base.toDouble() && totGross < base) {
        // Only the part of the base the year had left is taxed.
        const double left = (base - totGross).toDouble();
        r.SocSec = static_cast<float>(left * rate);
        if (r.SocSec > 0 && selfEmp) r.SocSec = static_cast<float>(left * selfRate);
    }
    r.SocSec = noNegative(r.SocSec);
    return r;
}

float medicareTax(float grossPay, float healthIns, float cafeAmt, bool selfEmp, const PayrollFigures& rates) {
    float m = sgl((ext(grossPay) - ext(healthIns) - ext(cafeAmt)) * rates.medicareRate.toDouble());
    if (selfEmp) m = sgl(ext(m) * 2);
    return noNegative(m);
}

float additionalMedicare(Currency yearSoFar, float medicareWages, const PayrollFigures& rates) {
    // A zero rate, or no Medicare wages this period, gives 0.
    if (rates.addlMedicareRate <= Rate() || medicareWages <= 0) return 0;
    const Currency threshold = rates.addlMedicareThreshold;
    const Currency wages = C(medicareWages);
    const Currency yearWith = yearSoFar + wages;
    if (yearWith <= threshold) return 0;
    // Only the part above the threshold: all of the period once the year is past it.
    const Currency above = yearSoFar >= threshold ? wages : yearWith - threshold;
    return sgl(above.toLongDouble() * rates.addlMedicareRate.toDouble());
}

float insuranceAmount(bool useBase, float wageBase, float percent, Currency totGross, float grossPay, float ytdWages) {
    float amount = 0;
    const long double yearSoFar = totGross.toLongDouble();
    // The percent of this period's gross while the year so far is below the base; once the year
    // has reached the base, 0.
    if (useBase && yearSoFar < ext(wageBase)) {
        amount = sgl(ext(percent) * 0.01 * ext(grossPay));
        // Example: base 7,000, 6,500 so far and 1,000 of gross give ytdWages 7,500, so only 500 is
        // taxed at the percent.
        if (ytdWages > wageBase) {
            // The period crosses the base: only what the year had left of it.
            const double left = (C(wageBase) - totGross).toDouble();
            amount = static_cast<float>(left * (static_cast<double>(percent) * 0.01));
        }
    } else if (useBase) {
        amount = 0;
    } else {
        amount = wageBase;
    }
    return noNegative(amount);
}

}  // namespace qv

namespace qv {

PeriodAmounts periodAmountsOf(const EmployeeProfile& e, const PayPeriod& p) {
    PeriodAmounts a;
    a.gross = centsShown(p.GrossPay);
    a.healthIns = centsShown(e.HealthIns);
    a.kPlan = centsShown(p.KPlanAmt);
    a.pension = centsShown(p.PensionAmt);
    a.cafe = centsShown(p.CafeAmt);
    a.tips = centsShown(p.TotalTips);
    a.cafeForState = e.CafeDeductState == 1;
    a.selfEmployed = e.SelfEmp == 1;
    // The exemption is applied after the taxes, as 2018 always did.
    return a;
}

namespace {

FicaTaxes exactFica(Currency yearGross, const EmployeeProfile& e, const PayPeriod& p, const PayrollFigures& rates,
                    Currency yearSocialSecurity) {
    const YearSoFar before{yearGross, yearSocialSecurity};
    return ficaTaxes(taxedWages(periodAmountsOf(e, p), before, rates), e.SelfEmp == 1, before, rates);
}

}  // namespace

void GetSocSec(Currency yearGross, const EmployeeProfile& e, PayPeriod& p, const PayrollFigures& rates,
               Currency yearSocialSecurity) {
    if (rates.exactDecimal()) {
        // The exact path fills SsWages and SsRoom itself from the shown cents; the wage rules
        // supply the tax alone.
        const Currency yearWages = yearGross + centsShown(p.GrossPay) - centsShown(p.CafeAmt);
        p.SsWages = sgl(yearWages.toLongDouble());
        p.SsRoom = sgl((rates.ssWageBase - yearWages).toLongDouble());
        p.SocSec = sgl(exactFica(yearGross, e, p, rates, yearSocialSecurity).socialSecurity.toLongDouble());
        return;
    }
    const SocSecResult r = socialSecurity(yearGross, p.GrossPay, p.CafeAmt, e.HealthIns, e.SelfEmp == 1, rates);
    p.SsWages = r.SsWages;
    p.SsRoom = r.SsRoom;
    p.SocSec = r.SocSec;
}

void GetMedicare(Currency yearGross, const EmployeeProfile& e, PayPeriod& p, const PayrollFigures& rates) {
    if (rates.exactDecimal()) {
        // No Social Security withheld so far is passed, since only the Medicare part of the result
        // is used.
        p.Medicare = sgl(exactFica(yearGross, e, p, rates, {}).medicare.toLongDouble());
        return;
    }
    p.Medicare = medicareTax(p.GrossPay, e.HealthIns, p.CafeAmt, e.SelfEmp == 1, rates);
    // Additional Medicare is taken on the same wages medicareTax taxes (gross less health
    // insurance and cafeteria), and it is not doubled for the self-employed.
    if (rates.addlMedicareRate > Rate()) {
        const float wages = sgl(ext(p.GrossPay) - ext(e.HealthIns) - ext(p.CafeAmt));
        p.Medicare = sgl(ext(p.Medicare) + ext(additionalMedicare(yearGross, wages, rates)));
    }
}

void GetSDI_SUI(const StateTaxSettings& s, InsuranceBases use, Currency yearGross, PayPeriod& p) {
    // Both year-to-date figures include this period's gross, which insuranceAmount compares with
    // each base.
    p.SdiYtdWages = sgl((yearGross + Currency::fromSingle(p.GrossPay)).toLongDouble());
    p.SuiYtdWages = sgl((yearGross + Currency::fromSingle(p.GrossPay)).toLongDouble());
    p.SdiAmt = insuranceAmount(use.sdi, s.SDIWageBase, s.SDIPercent, yearGross, p.GrossPay, p.SdiYtdWages);
    p.SuiAmt = insuranceAmount(use.sui, s.SUIWageBase, s.SUIPercent, yearGross, p.GrossPay, p.SuiYtdWages);
}

}  // namespace qv
