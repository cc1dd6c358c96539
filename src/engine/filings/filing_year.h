// Every posted pay period of a calendar year across the working folder's
// employees, each with the wages its calculation taxed: what the quarterly
// and yearly filings add up.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/date.h"
#include "engine/filings/period_wages.h"
#include "engine/ledger/opening_balances.h"
#include "engine/ledger/period_states.h"
#include "engine/ledger/year_ledger.h"
#include "engine/paysheet/model.h"

namespace qv {

struct FiledPeriod {
    Date payDate;                                 // the row's date is the pay date
    PaySchedule schedule = PayFrequency::Weekly;  // the ledger it was posted in
    RowAmounts paid;
    PeriodWages wages;
    LedgerRow row;  // the whole row, for the books
    // The state the period was paid in, as its post recorded it; empty: the
    // employee's `workState` (filled in by settleWorkStates).
    std::string state;
};

struct FiledEmployee {
    std::string base;  // the employee's file name
    EmployeeProfile profile;
    std::vector<FiledPeriod> periods;  // by pay date
    // The state the employee works in, from the state certificate (a year
    // after the first); empty: the employer's own state.
    std::string workState;
    // The wages of the year's opening balances, paid before the first
    // period kept here and reported for their quarters before the program:
    // they count in no quarter, they only use up the year's wage bases (all
    // zero without opening balances).
    PeriodWages opening;
};

// The state a period counts in: the state its post recorded, else the
// employee's work state.
inline const std::string& stateOfPeriod(const FiledEmployee& e, const FiledPeriod& p) {
    return p.state.empty() ? e.workState : p.state;
}

struct FilingYear {
    int year = 0;
    PayrollFigures payroll;                // the year's payroll tax figures
    std::vector<FiledEmployee> employees;  // every employee with a profile, by file name
};

// Reads every employee's profile and the year's ledger rows of both
// frequencies. A row counts when its date is a date of `year`; rows whose
// date is empty or no date are not pay periods. The self-employed are not
// employees and are left out. False, with `problem` naming the file, when a
// profile or a ledger cannot be read: a filing must not leave anyone out
// silently.
bool readFilingYear(const std::filesystem::path& folder, int year, FilingYear& out, std::string* problem);

// The periods of `year` in one of the employee's ledgers added to its
// periods, each with the state its post recorded in `recorded`; the periods
// then by pay date, and every period's wages worked again from `opening` on
// in that order, so the wage bases run across all the employee's ledgers.
void addLedgerPeriods(FiledEmployee& employee, const YearLedger& ledger, PaySchedule weekly, int year,
                      const PayrollFigures& payroll, const OpeningBalances& opening, const PeriodStates& recorded);

// Each employee's work state made whole: the employer's state where the
// certificate named none; and each period's, the work state where its post
// recorded none.
void settleWorkStates(FilingYear& y, const std::string& employerState);

// The states wages were paid in in the year (quarter 0) or the quarter, by
// each period's state, each once, the employer's own first, then by code.
std::vector<std::string> statesPaid(const FilingYear& y, int quarter, const std::string& employerState);

// Every profile file of the employee that exists (".use", ".and", ".cfe"),
// read as opening the employee reads them, without touching the App.
bool readEmployeeProfile(const std::filesystem::path& folder, const std::string& base, EmployeeProfile& out,
                         std::string* problem);

// 1 to 4.
inline int quarterOf(const Date& d) { return (d.month - 1) / 3 + 1; }

}  // namespace qv
