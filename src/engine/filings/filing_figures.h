// The figures of the employer's filings, added up from the year's periods:
// Form 941 for a quarter with the monthly or daily liability, Form 940 for a
// year, and the state unemployment wage report for a quarter.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "common/date.h"
#include "common/numbers.h"
#include "engine/filings/filing_year.h"

namespace qv {

struct DayLiability {
    Date day;
    Currency amount;
};

struct Form941Figures {
    int year = 0;
    int quarter = 0;
    int periods = 0;  // pay periods counted
    int line1 = 0;    // employees paid for a period including the 12th of the third month
    Currency line2, line3;
    Currency line5aWages, line5a, line5bWages, line5b, line5cWages, line5c, line5dWages, line5d;
    Currency line5e, line6, line7, line10, line12;
    bool semiweekly = false;
    std::array<Currency, 3> months{};  // line 16, months 1 to 3
    std::vector<DayLiability> days;    // the Schedule B, by date
};

// `quarter` 1 to 4 of `y.year`; the schedule is the employer's.
Form941Figures form941(const FilingYear& y, int quarter, bool semiweekly);

struct Form940Figures {
    int year = 0;
    int periods = 0;
    Currency line3;                      // total payments to all employees
    // The part of line 3 the opening balances paid, before the first period
    // kept here; their FUTA wages are in line 5.
    Currency openingPayments;
    Currency line4;                      // payments exempt from FUTA tax
    Currency line5;                      // total of payments above 7,000 to each employee
    Currency line6;                      // 4 + 5
    Currency line7;                      // FUTA wages
    Currency line8;                      // FUTA tax before adjustments
    std::array<Currency, 4> quarters{};  // line 16a to 16d
    Currency line17;
    // Schedule A, filled when wages were paid in more than one state: each
    // state's share of line 7 and its credit reduction.
    struct StateShare {
        std::string state;
        Currency futaWages;
        double reductionPercent = 0;  // 0 where the state has no credit reduction
        Currency reduction;
    };
    std::vector<StateShare> scheduleA;
    Currency line11;  // the credit reductions' total
};

// The part of `amount` above `base` in a year whose wages before it were
// `soFar`: what a wage base leaves untaxed of a period.
Currency aboveBase(Currency soFar, Currency amount, Currency base);

// A rate typed in percent (2.7 for 2.7 %) as the exact decimal typed; one
// finer than a billionth is taken to the nearest billionth.
Rate percentRate(double percent);

// FUTA at the year's rate (PayrollFigures) on each employee's wages up to its
// base, the opening balances' FUTA wages using the base up first; each
// period's wages count in the state of `FiledPeriod::state` (settled first).
// `creditReduction` gives the percent of each state that has one.
Form940Figures form940(const FilingYear& y, const std::map<std::string, double>& creditReduction = {});

struct SuiLine {
    std::string ssn, name;
    Currency gross, aboveBase, taxable;
};

struct SuiFigures {
    std::string state;    // the state of the report; empty: every employee
    std::string account;  // the employer's unemployment account with it
    int year = 0;
    int quarter = 0;
    int periods = 0;
    double rate = 0;                 // percent
    double base = 0;                 // 0: no base, every wage taxable
    std::vector<SuiLine> employees;  // those paid in the quarter
    Currency gross, aboveBase, taxable, contributions;
    // The opening balances' wages of those employees: in no quarter's gross,
    // but counted towards the base.
    Currency openingWages;
};

// The periods paid in `state` (all when empty), by each period's settled
// state. An employee's wages of the year so far, wherever paid and the
// opening balances' included, count towards the wage base.
SuiFigures suiReport(const FilingYear& y, int quarter, double ratePercent, double wageBase,
                     const std::string& state = {});

}  // namespace qv
