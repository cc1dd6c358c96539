// The wages each posted pay period taxed, worked out again from its ledger row
// by the wage rules the pay calculation applies (paysheet/wage_rules.h): the
// quarterly and yearly filings add these up rather than keep copies of them.
#pragma once

#include <filesystem>
#include <string>

#include "common/numbers.h"
#include "engine/ledger/opening_balances.h"
#include "engine/ledger/year_ledger.h"
#include "engine/paysheet/model.h"
#include "engine/paysheet/payroll_figures.h"
#include "engine/paysheet/wage_rules.h"

namespace qv {

// The payroll tax figures the calculation used for pay dated in `year`.
// False with `problem` when the year's figures cannot be read.
bool payrollFiguresFor(const std::filesystem::path& folder, int year, PayrollFigures& out, std::string* problem);

// What a period's row says it paid and withheld: the cents the ledger shows.
struct RowAmounts {
    Currency gross, tips, fedTax, socSec, medicare, healthIns, kPlan, pension, cafe;
};
RowAmounts rowAmounts(const LedgerRow& row);

// The wage rules' amounts of a row for the employee of `profile`.
PeriodAmounts periodAmounts(const RowAmounts& row, const EmployeeProfile& profile);

// The wages of one period, each as that period's calculation taxed it.
struct PeriodWages : TaxedWages {
    Currency gross;  // every kind of pay, tips included
    Currency tips;
    // Health insurance and the cafeteria plan, which no unemployment tax
    // reaches (the wage rules' `futa` is the gross without them).
    Currency futaExempt;
    // Health insurance, the K plan, the pension and the cafeteria plan.
    Currency preTaxPlans;
};

// The wages of a period of `amounts` after the year `soFar`, to which the
// period's gross and `withheldSocSec` are then added.
PeriodWages periodWages(const PeriodAmounts& amounts, Currency withheldSocSec, const PayrollFigures& year,
                        YearSoFar& soFar);
// The same for the period `row` records.
PeriodWages periodWages(const LedgerRow& row, const EmployeeProfile& profile, const PayrollFigures& year,
                        YearSoFar& soFar);

// The opening balances stand for the pay of the year before its first period
// kept here: their amounts as one row's, and their wages as the rules of one
// period at the start of the year find them: what they used up of each wage
// base.
RowAmounts openingAmounts(const OpeningBalances& opening);
PeriodWages openingWages(const OpeningBalances& opening, const EmployeeProfile& profile, const PayrollFigures& year);

}  // namespace qv
