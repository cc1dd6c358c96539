// The wages each posted pay period taxed, worked out again from its ledger row
// with the rules the pay calculation applied when the period was figured: the
// quarterly and yearly filings add these up rather than keep copies of them.
#pragma once

#include <filesystem>
#include <string>

#include "common/numbers.h"
#include "ledger/year_ledger.h"
#include "paysheet/model.h"

namespace qv {

// The Social Security and Medicare figures of one calendar year.
struct FicaYear {
    int year = 0;
    double ssRate = 0;
    double ssWageBase = 0;
    double medicareRate = 0;
    double addlMedicareRate = 0;       // 0 when the year has none
    double addlMedicareThreshold = 0;  // 0 when the year has none
};

// The figures the calculation used for pay dated in `year`. False with
// `problem` when the year's figures cannot be read.
bool ficaYearFor(const std::filesystem::path& folder, int year, FicaYear& out, std::string* problem);

// What a period's row says it paid and withheld, as exact amounts.
struct RowAmounts {
    Currency gross, tips, fedTax, socSec, medicare, healthIns, kPlan, pension, cafe;
};
RowAmounts rowAmounts(const LedgerRow& row);

// The wages of one period, each as that period's calculation taxed it.
struct PeriodWages {
    Currency gross;           // every kind of pay, tips included
    Currency tips;
    // Gross less health insurance, the K plan, the pension and the cafeteria
    // plan: the federal wages before the allowances are taken off.
    Currency federal;
    // The wages Social Security was figured on, the year's base respected;
    // ssTips is the part of them that is tips.
    Currency socialSecurity;
    Currency ssTips;
    // Gross less health insurance and the cafeteria plan; no base.
    Currency medicare;
    // The part of the Medicare wages above the year's Additional Medicare
    // threshold, counting this employee's Medicare wages of the year so far.
    Currency addlMedicare;
    // Health insurance and the cafeteria plan, which no unemployment tax
    // reaches; futaGross is the gross without them.
    Currency futaExempt;
    Currency futaGross;
    // Health insurance, the K plan, the pension and the cafeteria plan.
    Currency preTaxPlans;
};

// An employee's year so far, before the period being worked out.
struct WagesSoFar {
    Currency gross;     // what the calculation's wage-base test reads
    Currency medicare;  // for the Additional Medicare threshold
};

// The wages of the period `row` records for the employee of `profile`; adds
// the period to `soFar`. An employee exempt from Social Security and Medicare
// has none of those wages.
PeriodWages periodWages(const LedgerRow& row, const EmployeeProfile& profile, const FicaYear& year,
                        WagesSoFar& soFar);

// `rate` of `wages`, rounded to the cent, half away from zero.
Currency taxOn(Currency wages, double rate);

}  // namespace qv
