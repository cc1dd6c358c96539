// Social Security, Medicare, SDI and SUI: the payroll taxes that depend on the
// year's wages so far (the ledger's `TotGross`, which excludes this period).
#pragma once

#include "common/numbers.h"
#include "engine/paysheet/model.h"
#include "engine/paysheet/payroll_figures.h"
#include "engine/paysheet/wage_rules.h"
#include "engine/state/state_settings.h"

namespace qv {

inline constexpr Currency kSocSecWageBase = Currency::fromUnits(117000 * 10000LL);
inline constexpr Rate kSocSecRate = Rate::fromBillionths(62'000'000);    // 6.2 %
inline constexpr Rate kMedicareRate = Rate::fromBillionths(14'500'000);  // 1.45 %

// 2018's figures, as the program has always used them: no Additional Medicare.
const PayrollFigures& payrollFigures2018();

// socialSecurity, medicareTax and additionalMedicare are 2018's
// single-precision arithmetic of the rules stated in paysheet/wage_rules.h,
// kept because 2018's figures depend on it; a later year goes through the
// wage rules exactly (GetSocSec, GetMedicare).

struct SocSecResult {
    float SsWages = 0;
    float SsRoom = 0;
    float SocSec = 0;
};

// Social Security of a period: all of it while the year stays within the wage
// base, only the part of the base left when the period crosses it, nothing
// above it. Never below 0.
// The self-employed pay twice the rate.
SocSecResult socialSecurity(Currency totGross, float grossPay, float cafeAmt, float healthIns, bool selfEmp,
                            const PayrollFigures& rates = payrollFigures2018());

// Medicare of a period (no wage base), doubled for the self-employed. Never below 0.
float medicareTax(float grossPay, float healthIns, float cafeAmt, bool selfEmp,
                  const PayrollFigures& rates = payrollFigures2018());

// Additional Medicare of a period: the rate on the part of this period's
// Medicare wages that lies above the threshold in the year's Medicare wages
// (`yearSoFar` of them before this period). The same for the self-employed
// (the rate is not doubled). 0 when the year has none.
float additionalMedicare(Currency yearSoFar, float medicareWages, const PayrollFigures& rates);

// SDI or SUI of a period: `percent` of the gross up to the wage base when
// `useBase`, otherwise `wageBase` is a flat amount per period. `ytdWages` is
// the year's wages with this period. Never below 0.
float insuranceAmount(bool useBase, float wageBase, float percent, Currency totGross, float grossPay, float ytdWages);

// The period's Social Security and Medicare (with the year's Additional
// Medicare); `yearGross` is the year's gross pay so far, without this period.
// 2018 in single precision as always; a later year exactly, by the wage rules,
// Social Security up to what the year still owes after `yearSocialSecurity`
// (withheld so far).
void GetSocSec(Currency yearGross, const EmployeeProfile& e, PayPeriod& p,
               const PayrollFigures& rates = payrollFigures2018(), Currency yearSocialSecurity = {});
void GetMedicare(Currency yearGross, const EmployeeProfile& e, PayPeriod& p,
                 const PayrollFigures& rates = payrollFigures2018());

// The period's amounts as the wage rules read them: the cents the sheet shows.
PeriodAmounts periodAmountsOf(const EmployeeProfile& e, const PayPeriod& p);

// Whether SDI and SUI are a percentage up to a wage base ("Use Base" in the
// state dialog) or a flat amount.
struct InsuranceBases {
    bool sdi = false;
    bool sui = false;
};
// The period's SDI and SUI from the state settings' rates and bases.
void GetSDI_SUI(const StateTaxSettings& s, InsuranceBases use, Currency yearGross, PayPeriod& p);

}  // namespace qv
