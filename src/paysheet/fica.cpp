/*
 * Computes one pay period's Social Security, Medicare and state disability and unemployment
 * insurance from the year's gross so far and the period's figures. The pure functions return
 * amounts, and the Get wrappers copy them into the PayPeriod. Sums are formed in Currency or in
 * extended precision, then brought back to single precision. Every withholding is clamped at 0.
 */
#include "paysheet/fica.h"


namespace qv {

namespace {

Currency C(float v) { return Currency::fromSingle(v); }

// A withholding that came out below 0 (health insurance larger than the pay,
// a negative hours entry) is withheld as 0.
float noNegative(float v) { return v < 0 ? 0.0f : v; }

}  // namespace

FicaRates ficaRates(const TaxYear& year) {
    return {year.ssRate, year.ssWageBase, year.medicareRate, year.addlMedicareRate, year.addlMedicareThreshold};
}

// The year's wages are prior gross plus this period minus the cafeteria amount. While the base
// still has room, the period is taxed less cafeteria and health insurance. The self-employed rate
// is twice the rate and leaves health insurance out.
SocSecResult socialSecurity(Currency totGross, float grossPay, float cafeAmt, float healthIns, bool selfEmp,
                            const FicaRates& rates) {
    const double rate = rates.ssRate;
    const double selfRate = 2 * rates.ssRate;
    const Currency base = Currency::fromDouble(rates.ssWageBase);
    SocSecResult r;
    const Currency yearWages = (totGross + C(grossPay)) - C(cafeAmt);
    r.SsWages = sgl(yearWages.toLongDouble());
    r.SsRoom = sgl((base - yearWages).toLongDouble());
    if (r.SsRoom < 0) r.SocSec = 0;
    if (r.SsRoom >= 0) {
        r.SocSec = sgl((ext(grossPay) - ext(cafeAmt) - ext(healthIns)) * rate);
        if (r.SocSec > 0 && selfEmp) r.SocSec = sgl((ext(grossPay) - ext(cafeAmt)) * selfRate);
    }
    if (r.SsWages > rates.ssWageBase && totGross < base) {
        // Only the part of the base the year had left is taxed.
        const double left = (base - totGross).toDouble();
        r.SocSec = static_cast<float>(left * rate);
        if (r.SocSec > 0 && selfEmp) r.SocSec = static_cast<float>(left * selfRate);
    }
    r.SocSec = noNegative(r.SocSec);
    return r;
}

float medicareTax(float grossPay, float healthIns, float cafeAmt, bool selfEmp, const FicaRates& rates) {
    float m = sgl((ext(grossPay) - ext(healthIns) - ext(cafeAmt)) * rates.medicareRate);
    // Self-employed pay both halves, so the amount is doubled.
    if (selfEmp) m = sgl(ext(m) * 2);
    return noNegative(m);
}

// Example: threshold 200000, prior 195000, wages 10000. The year reaches 205000, so only 5000 is
// taxed; with prior 210000 all 10000 is taxed.
float additionalMedicare(Currency yearSoFar, float medicareWages, const FicaRates& rates) {
    if (rates.addlMedicareRate <= 0 || medicareWages <= 0) return 0;
    const Currency threshold = Currency::fromDouble(rates.addlMedicareThreshold);
    const Currency wages = C(medicareWages);
    const Currency yearWith = yearSoFar + wages;
    if (yearWith <= threshold) return 0;
    // Only the part above the threshold: all of the period once the year is past it.
    const Currency above = yearSoFar >= threshold ? wages : yearWith - threshold;
    return sgl(above.toLongDouble() * rates.addlMedicareRate);
}

// With a base, the percent of gross is withheld until the year's gross reaches the base, then 0.
// Without a base, wageBase itself is returned as a flat amount. Example: base 7000, 1%, prior
// 6500, gross 1000: the year reaches 7500, so 500 × 0.01 = 5.
float insuranceAmount(bool useBase, float wageBase, float percent, Currency totGross, float grossPay,
                      float ytdWages) {
    float amount = 0;
    const long double yearSoFar = totGross.toLongDouble();
    if (useBase && yearSoFar < ext(wageBase)) {
        amount = sgl(ext(percent) * 0.01 * ext(grossPay));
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

void GetSocSec(Currency yearGross, const EmployeeProfile& e, PayPeriod& p, const FicaRates& rates) {
    const SocSecResult r = socialSecurity(yearGross, p.GrossPay, p.CafeAmt, e.HealthIns, e.SelfEmp == 1, rates);
    p.SsWages = r.SsWages;
    p.SsRoom = r.SsRoom;
    p.SocSec = r.SocSec;
}

void GetMedicare(Currency yearGross, const EmployeeProfile& e, PayPeriod& p, const FicaRates& rates) {
    p.Medicare = medicareTax(p.GrossPay, e.HealthIns, p.CafeAmt, e.SelfEmp == 1, rates);
    // Additional Medicare is added on wages less health insurance and cafeteria, and it is not
    // doubled for the self-employed.
    if (rates.addlMedicareRate > 0) {
        const float wages = sgl(ext(p.GrossPay) - ext(e.HealthIns) - ext(p.CafeAmt));
        p.Medicare = sgl(ext(p.Medicare) + ext(additionalMedicare(yearGross, wages, rates)));
    }
}

void GetSDI_SUI(const StateTaxSettings& s, InsuranceBases use, Currency yearGross, PayPeriod& p) {
    // Both year-to-date figures include this period, so insuranceAmount can tell when the period
    // crosses the base.
    p.SdiYtdWages = sgl((yearGross + Currency::fromSingle(p.GrossPay)).toLongDouble());
    p.SuiYtdWages = sgl((yearGross + Currency::fromSingle(p.GrossPay)).toLongDouble());
    p.SdiAmt = insuranceAmount(use.sdi, s.SDIWageBase, s.SDIPercent, yearGross, p.GrossPay, p.SdiYtdWages);
    p.SuiAmt = insuranceAmount(use.sui, s.SUIWageBase, s.SUIPercent, yearGross, p.GrossPay, p.SuiYtdWages);
}

}  // namespace qv
