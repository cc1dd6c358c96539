// What the employer must deposit by when: every liability of a year with its
// due date, and how much of it the deposits made have paid.
//
// - The Form 941 taxes (federal withholding and both shares of Social
//   Security and Medicare) by the employer's schedule: a monthly depositor
//   pays a month's taxes by the 15th of the next month; a semiweekly one
//   pays a Wednesday-to-Friday pay date by the Wednesday after, a Saturday-
//   to-Tuesday one by the Friday after (three business days after its
//   period, so a holiday among them adds a day). Whenever 100,000 or more has
//   built up undeposited, it is due the next business day, and a monthly
//   depositor is semiweekly from then on. A quarter of less than 2,500 and
//   no such day is due with its return, by the last day of the month after
//   the quarter.
// - FUTA by quarter once more than 500 is owed (less is carried to the next
//   quarter), by the last day of the month after the quarter; the fourth
//   quarter's, with any credit reduction, by January 31.
// - State withholding by the state's schedule (state_schedule.h).
// - State unemployment by the last day of the month after the quarter.
// A due date on a weekend or a legal holiday moves to the next business day.
#pragma once

#include <string>
#include <vector>

#include "common/date.h"
#include "common/numbers.h"
#include "engine/books/deposits_made.h"
#include "engine/books/employer_taxes.h"
#include "engine/books/state_schedule.h"

namespace qv {

inline constexpr long long kNextDayThresholdDollars = 100'000;
inline constexpr long long kFutaCarryDollars = 500;
inline constexpr long long kWithTheReturnDollars = 2'500;

struct PayDateLiability {
    Date payDate;
    Currency federal941;  // withheld and both shares
    Currency state;       // state withholding
};

// What each pay date owes that is deposited by the employer's schedule.
std::vector<PayDateLiability> payDateLiabilities(const std::vector<PayDateTaxes>& taxes);

struct Liability {
    DepositKind kind = DepositKind::Federal941;
    Date from, to;  // the pay dates it covers
    Date due;
    std::string rule;    // "monthly", "semiweekly", "next day", "quarterly", "carried forward", ...
    std::string period;  // the return period: "2026Q1", or "2026" for FUTA
    Currency amount;
    Currency paid;     // from the deposits of its kind and period, earliest due first
    bool late = false;  // a deposit that paid part of it came after its due date
};

struct CalendarInput {
    std::vector<PayDateTaxes> taxes;
    bool semiweekly = false;
    StateSchedule state;
};

// Every liability of the year's pay dates, by due date, then kind.
std::vector<Liability> depositLiabilities(const CalendarInput& in);
// The 941 taxes alone: each pay date into its deposit under the schedule's
// rules and the next-day rule (the calendar then applies withTheReturn).
std::vector<Liability> federalDeposits(const std::vector<PayDateLiability>& dates, bool semiweekly);
// A quarter whose 941 taxes come to less than 2,500 with no day of 100,000
// may be paid with its return: its deposits of `deposits` (in order, one
// quarter's after another's) become one, due when the return is.
std::vector<Liability> withTheReturn(std::vector<Liability> deposits);
// The due date of the return of the quarter of `payDate`: the last day of
// the month after the quarter, or the next business day.
Date returnDue(const Date& payDate);
// The due date of a semiweekly deposit for a pay date.
Date semiweeklyDue(const Date& payDate);
// The due date of a monthly deposit for taxes of a month.
Date monthlyDue(int year, int month);

// Applies `deposits` to the liabilities of their kind and period, earliest
// due first; what is left over stays on the period's last liability.
void applyDeposits(std::vector<Liability>& liabilities, const std::vector<DepositMade>& deposits);

// The period a new deposit of `kind` made on `date` pays: the period of the
// earliest liability of that kind still unpaid on it, else the period
// `date` itself falls in.
std::string periodForDeposit(const std::vector<Liability>& liabilities, DepositKind kind, const Date& date);

}  // namespace qv
