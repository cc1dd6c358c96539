/*
 * Turns ledger rows and opening balances into the wages the filings add up. Both are mapped to
 * RowAmounts, then to the wage rules' PeriodAmounts for the employee. periodWages then applies
 * taxedWages against a running YearSoFar. Each call adds its period to that YearSoFar, so an
 * employee's periods must be passed in pay-date order with one YearSoFar each.
 */
#include "engine/filings/period_wages.h"

#include "engine/federal/tax_year_file.h"

namespace qv {

bool payrollFiguresFor(const std::filesystem::path& folder, int year, PayrollFigures& out, std::string* problem) {
    TaxYear t;
    if (!readTaxYearFile(folder, year, t, problem)) return false;
    out = t;
    // A year before 2018 is worked out with 2018's figures but is its own year.
    out.year = year;
    return true;
}

RowAmounts rowAmounts(const LedgerRow& row) {
    RowAmounts a;
    a.gross = centsShown(row.YrGross);
    a.tips = centsShown(row.YrTips);
    a.fedTax = centsShown(row.YrFed);
    a.socSec = centsShown(row.YrSS);
    a.medicare = centsShown(row.YrMedi);
    a.healthIns = centsShown(row.YrHealthIns);
    a.kPlan = centsShown(row.YrKplan);
    a.pension = centsShown(row.YrPen);
    a.cafe = centsShown(row.YrCafe);
    return a;
}

PeriodAmounts periodAmounts(const RowAmounts& row, const EmployeeProfile& e) {
    PeriodAmounts a;
    a.gross = row.gross;
    a.healthIns = row.healthIns;
    a.kPlan = row.kPlan;
    a.pension = row.pension;
    a.cafe = row.cafe;
    a.tips = row.tips;
    a.cafeForState = e.CafeDeductState == 1;
    a.selfEmployed = e.SelfEmp == 1;
    a.ssMediExempt = e.SSMediExempt == 1;
    return a;
}

PeriodWages periodWages(const PeriodAmounts& a, Currency withheldSocSec, const PayrollFigures& year, YearSoFar& soFar) {
    PeriodWages w;
    // taxedWages reads soFar before this period is added to it, so the wage-base tests see only
    // earlier pay.
    static_cast<TaxedWages&>(w) = taxedWages(a, soFar, year);
    w.gross = a.gross;
    w.tips = a.tips;
    // Health insurance of 50 and a cafeteria plan of 20 leave 70 outside FUTA.
    w.futaExempt = a.healthIns + a.cafe;
    w.preTaxPlans = a.healthIns + a.kPlan + a.pension + a.cafe;
    soFar.gross += a.gross;
    // The social security actually withheld, as the row shows it, is what accumulates.
    soFar.socialSecurityTax += withheldSocSec;
    return w;
}

PeriodWages periodWages(const LedgerRow& row, const EmployeeProfile& e, const PayrollFigures& year, YearSoFar& soFar) {
    const RowAmounts paid = rowAmounts(row);
    return periodWages(periodAmounts(paid, e), paid.socSec, year, soFar);
}

RowAmounts openingAmounts(const OpeningBalances& b) {
    RowAmounts a;
    a.gross = b.Gross;
    a.tips = b.Tips;
    a.fedTax = b.Fed;
    a.socSec = b.SS;
    a.medicare = b.Medi;
    a.healthIns = b.HealthIns;
    a.kPlan = b.Kplan;
    a.pension = b.Pen;
    a.cafe = b.Cafe;
    return a;
}

PeriodWages openingWages(const OpeningBalances& opening, const EmployeeProfile& e, const PayrollFigures& year) {
    const RowAmounts paid = openingAmounts(opening);
    // A fresh YearSoFar: the opening balances are taken as the year's first period, with nothing
    // paid before them.
    YearSoFar start;
    return periodWages(periodAmounts(paid, e), paid.socSec, year, start);
}

}  // namespace qv
