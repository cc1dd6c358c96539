/*
 * Turns a pay frequency into the words, captions and ledger extensions that name it, and into the
 * figures that depend on it: amounts scaled from bi-weekly tables, calendar pay dates and their
 * ledger rows, and a salary's per-period and hourly amounts. The functions share no state and take
 * the schedule by value. Money is worked in Currency units through wide integers, rounded half
 * away from zero.
 */
#include "engine/paysheet/pay_schedule.h"

#include <vector>

namespace qv {

namespace {

// A dollar in Currency units; salaryHourRate multiplies by it once so that the quotient of two
// unit amounts comes back in units.
constexpr std::int64_t kUnitsPerDollar = 10000;

// Saturday and Sunday move back to Friday.
Date beforeWeekend(const Date& d) {
    const int wd = weekday(d);  // 0 Sunday .. 6 Saturday
    // Only the 15th and month ends come here, so a 15th falling on a Sunday becomes the 13th and a
    // 31st on a Saturday the 30th.
    return addDays(d, wd == 6 ? -1 : wd == 0 ? -2 : 0);
}

}  // namespace

std::string_view frequencyWord(PayFrequency f) {
    switch (f) {
    case PayFrequency::Weekly:
        return "weekly";
    case PayFrequency::BiWeekly:
        return "biweekly";
    case PayFrequency::SemiMonthly:
        return "semimonthly";
    case PayFrequency::Monthly:
        return "monthly";
    }
    // Reached only for a value outside the four enumerators, which falls back to weekly.
    return "weekly";
}

// Matches the exact lowercase word from frequencyWord, so "Weekly" or "bi-weekly" gives nothing.
std::optional<PayFrequency> frequencyOfWord(std::string_view word) {
    for (PayFrequency f :
         {PayFrequency::Weekly, PayFrequency::BiWeekly, PayFrequency::SemiMonthly, PayFrequency::Monthly})
        if (frequencyWord(f) == word) return f;
    return std::nullopt;
}

std::string_view frequencyCaption(PayFrequency f) {
    switch (f) {
    case PayFrequency::Weekly:
        return "Weekly";
    case PayFrequency::BiWeekly:
        return "Bi-Weekly";
    case PayFrequency::SemiMonthly:
        return "Semi-Monthly";
    case PayFrequency::Monthly:
        return "Monthly";
    }
    return "Weekly";
}

std::string_view ledgerExtension(PaySchedule s) {
    switch (s.frequency()) {
    case PayFrequency::Weekly:
        return ".yrw";
    case PayFrequency::BiWeekly:
        return ".yrb";
    case PayFrequency::SemiMonthly:
        return ".yrs";
    case PayFrequency::Monthly:
        return ".yrm";
    }
    return ".yrw";
}

// Empty for weekly and bi-weekly pay, for any year after 2018 and for year 0; only a calendar
// schedule paid in 2018 or earlier gets the message.
std::string scheduleYearProblem(PaySchedule s, int payYear) {
    if (!s.byCalendar() || payYear > 2018 || payYear == 0) return {};
    return std::string(frequencyCaption(s.frequency())) + " pay starts with 2019: the " + std::to_string(payYear) +
           " tax tables have only weekly and bi-weekly columns. Pay this date weekly or bi-weekly.";
}

long double scaledFromBiWeekly(long double amount, PaySchedule s) {
    switch (s.frequency()) {
    case PayFrequency::Weekly:
        return amount / 2;
    case PayFrequency::BiWeekly:
        return amount;
    case PayFrequency::SemiMonthly:
        return amount * 13 / 12;
    case PayFrequency::Monthly:
        return amount * 13 / 6;
    }
    return amount;
}

// Semi-monthly, January 10 gives row 0, January 20 row 1 and December 31 row 23; monthly, any
// December date gives 11.
std::optional<int> calendarRowOfDate(PaySchedule s, const Date& payDate) {
    if (!isValidDate(payDate)) return std::nullopt;
    if (s.frequency() == PayFrequency::Monthly) return payDate.month - 1;
    if (s.frequency() == PayFrequency::SemiMonthly) return (payDate.month - 1) * 2 + (payDate.day > 15 ? 1 : 0);
    return std::nullopt;
}

// Each 15th is pushed before its month's end, so the list stays in date order; weekends move only
// after the whole list is built.
std::vector<Date> calendarPayDates(PaySchedule s, int year, bool weekendToFriday) {
    std::vector<Date> dates;
    if (!s.byCalendar()) return dates;
    for (int m = 1; m <= 12; ++m) {
        if (s.frequency() == PayFrequency::SemiMonthly) dates.push_back(Date{year, m, 15});
        dates.push_back(Date{year, m, daysInMonth(year, m)});
    }
    if (weekendToFriday)
        for (Date& d : dates) d = beforeWeekend(d);
    return dates;
}

// A positive annual salary wins; otherwise the period salary is returned unrounded. Example:
// 50,000.00 a year is 500,000,000 units, over 26 × 100 that is 192,307.69 cents, rounded to
// 192,308, so 1,923.08 a period.
Currency periodSalaryOf(const PayPlan& plan, PaySchedule s) {
    if (plan.annualSalary.units() <= 0) return plan.periodSalary;
    // To cents: units / periods, then to whole hundredths of a dollar.
    const WideInt cents = divideHalfAway(WideInt(plan.annualSalary.units()), WideInt(s.periods()) * 100);
    return Currency::fromUnits(static_cast<std::int64_t>(cents) * 100);
}

// Zero without a salary or without positive hours. Example: 52,000 a year at 40 hours is
// 520,000,000 × 10000 / (52 × 400,000) = 250,000 units, 25.00 an hour; a bi-weekly 2,000 is first
// multiplied by 26 to that same year.
Currency salaryHourRate(const PayPlan& plan, PaySchedule s) {
    if (plan.hoursPerWeek.units() <= 0 || !plan.salaried()) return Currency();
    // The year's salary: the annual figure, or a period's times the periods.
    const WideInt year = plan.annualSalary.units() > 0 ? WideInt(plan.annualSalary.units())
                                                       : WideInt(plan.periodSalary.units()) * s.periods();
    // year / (52 x hours): both in units, so multiply by a dollar's units once.
    const WideInt rate = divideHalfAway(year * kUnitsPerDollar, WideInt(52) * plan.hoursPerWeek.units());
    return Currency::fromUnits(static_cast<std::int64_t>(rate));
}

}  // namespace qv
