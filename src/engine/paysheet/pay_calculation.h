// The pay calculation over records: gross pay from the hours, the pre-tax
// deductions, every withholding, the rounding and the totals. It reads no
// window; the pay sheet's driver (paysheet/calculate.h) reads the boxes into
// the period first, supplies the state tax step, which reads the state
// dialog, and shows the results afterwards.
#pragma once

#include <functional>

#include "common/numbers.h"
#include "engine/federal/annual_withholding.h"
#include "engine/federal/federal_tables.h"
#include "engine/federal/form_w4.h"
#include "engine/federal/tax_year.h"
#include "engine/local/city_tables.h"
#include "engine/local/non_city_table.h"
#include "engine/paysheet/fica.h"
#include "engine/paysheet/model.h"
#include "engine/state/state_settings.h"

namespace qv {

// What the calculation reads besides the period. The profile is not const:
// the employee's fixed deductions are rounded to cents in place.
struct PayRecords {
    EmployeeProfile& profile;
    const FederalTables& federal;
    const StateTaxSettings& state;
    const CityTaxTables& city;
    const NonCityTable& nonCity;
    Currency yearGross;     // the year's gross pay so far, without this period
    float defaultRate = 0;  // the hourly rate of an employee who has none
    // The pay date's year: its federal method and payroll tax figures.
    const TaxYear& taxYear = taxYear2018();
    // The employee's Form W-4, read by the annual percentage method.
    FormW4 w4{};
    // The Social Security withheld in the year so far (the ledger's rows and
    // the opening balances): a year after 2018 withholds no more than its
    // maximum. ledger/year_to_date.h fills this and `yearGross`.
    Currency yearSocialSecurity{};
};

// The worksheet of the annual percentage method for the period's federal
// wages before allowances, the profile's pay frequency and extra withholding,
// and the Form W-4 (or, for the older form, the profile's status and
// exemptions). Nothing when the year has no annual tables or an amount is
// out of range.
std::optional<Worksheet1A> annualWorksheet(const PayRecords& r, Currency wagesBeforeAllowances);
// The same for wages held as a single: they enter as the cents it shows.
std::optional<Worksheet1A> annualWorksheet(const PayRecords& r, float wagesBeforeAllowances);

// What the driver's state step decides from the state dialog.
struct StateStepResult {
    InsuranceBases insurance;
    bool roundState = false;  // "Round State": the state tax in whole dollars
};

// Runs the state methods on the period and reads what the state dialog says
// of SDI, SUI, the adjustment and rounding.
using StateStep = std::function<StateStepResult(PayPeriod&)>;

// The whole calculation on a period whose hours (StrHrs ... TipsHrs, Addit)
// are set: `overtimeVariesDouble` is the pay sheet's "2x" choice for the
// variable overtime. Returns false, with the period half done, when the gross
// pay leaves the currency range.
bool calculatePay(const PayRecords& r, bool overtimeVariesDouble, const StateStep& stateStep, PayPeriod& p);

// The steps, in the order calculatePay runs them.

// The pay rate, the allowances of the federal, state and city tables, each
// kind of pay and the gross. False when the gross leaves the currency range.
bool grossPay(const PayRecords& r, bool overtimeVariesDouble, PayPeriod& p);
// The K plan, the pension and the cafeteria plan, and the wages each tax is
// figured on.
void preTaxDeductions(const EmployeeProfile& e, PayPeriod& p);
// Federal income tax, Social Security and Medicare, by the year's method and figures.
void federalAndFica(const PayRecords& r, PayPeriod& p);
// Every amount that is withheld to whole cents, the additional federal
// withholding added first (the annual method has it in its worksheet
// already); an exempt employee has no federal tax.
void roundWithholdings(const PayRecords& r, PayPeriod& p);
// The state adjustment added to the state tax, whole dollars when `roundState`,
// never below 0.
void adjustStateTax(float adjustment, bool roundState, PayPeriod& p);
// The sums of taxes and deductions and the net pay.
void totals(const EmployeeProfile& e, PayPeriod& p);

}  // namespace qv
