// How often an employee is paid, and what that means for every calculation
// and file that depends on it: the periods a year, the ledger's rows and its
// file, and the employee's salary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date.h"
#include "common/numbers.h"

namespace qv {

enum class PayFrequency : std::uint8_t { Weekly, BiWeekly, SemiMonthly, Monthly };

class PaySchedule {
public:
    constexpr PaySchedule(PayFrequency f) : f_(f) {}  // NOLINT: a frequency is a schedule
    // The profile's weekly flag: weekly pay, else bi-weekly. Callers that know
    // only the two older schedules pass the flag.
    constexpr PaySchedule(bool weekly) : f_(weekly ? PayFrequency::Weekly : PayFrequency::BiWeekly) {}  // NOLINT

    constexpr PayFrequency frequency() const { return f_; }
    constexpr bool weekly() const { return f_ == PayFrequency::Weekly; }
    // Semi-monthly and monthly pay: paid by calendar dates, not by weeks.
    constexpr bool byCalendar() const { return f_ == PayFrequency::SemiMonthly || f_ == PayFrequency::Monthly; }
    // Pay periods in a year.
    constexpr int periods() const {
        switch (f_) {
        case PayFrequency::Weekly:
            return 52;
        case PayFrequency::BiWeekly:
            return 26;
        case PayFrequency::SemiMonthly:
            return 24;
        case PayFrequency::Monthly:
            return 12;
        }
        return 52;
    }
    // Rows of the year ledger: a year of weekly or bi-weekly pay dates can
    // hold one more period than its count.
    constexpr int ledgerRows() const { return byCalendar() ? periods() : periods() + 1; }

    friend constexpr bool operator==(PaySchedule, PaySchedule) = default;

private:
    PayFrequency f_;
};

// Every schedule, in the order of their files and lists.
inline constexpr PaySchedule kPaySchedules[] = {PayFrequency::Weekly, PayFrequency::BiWeekly, PayFrequency::SemiMonthly,
                                                PayFrequency::Monthly};

// "weekly", "biweekly", "semimonthly", "monthly": the words of the command
// line and of the employee's pay file.
std::string_view frequencyWord(PayFrequency f);
std::optional<PayFrequency> frequencyOfWord(std::string_view word);
// "Weekly", "Bi-Weekly", "Semi-Monthly", "Monthly": what windows show.
std::string_view frequencyCaption(PayFrequency f);

// The ledger file's extension: ".yrw", ".yrb", ".yrs", ".yrm".
std::string_view ledgerExtension(PaySchedule s);

// Why a pay date cannot be paid on the schedule; empty when it can. The first
// tax year's tables have only weekly and bi-weekly columns.
std::string scheduleYearProblem(PaySchedule s, int payYear);

// Bracket and city tables are entered for bi-weekly pay. Another schedule
// takes each minimum, amount and allowance times 26 / its periods: weekly
// pay halves them, semi-monthly takes 13/12 of them, monthly 13/6.
long double scaledFromBiWeekly(long double biWeeklyAmount, PaySchedule s);

// ---- Calendar pay dates ------------------------------------------------------

// The ledger row (0-based) of a calendar-schedule pay date: semi-monthly the
// first half of a month (days 1 to 15) or the second, monthly the month.
// Nothing for weekly or bi-weekly pay.
std::optional<int> calendarRowOfDate(PaySchedule s, const Date& payDate);

// The pay dates of a calendar schedule in a year, in order: semi-monthly the
// 15th and the month's last day, monthly the last day. With
// `weekendToFriday`, a date on a Saturday or Sunday moves to the Friday
// before.
std::vector<Date> calendarPayDates(PaySchedule s, int year, bool weekendToFriday);

// ---- The salary ----------------------------------------------------------------

// The employee's schedule and salary, from the employee's ".pay" file.
struct PayPlan {
    PayFrequency frequency = PayFrequency::Weekly;
    // The annual salary; zero for hourly pay.
    Currency annualSalary;
    // A salary given per period instead; used when the annual salary is zero.
    Currency periodSalary;
    // The hours a week the salary pays for: the overtime rate is the salary of
    // a week over them.
    Currency hoursPerWeek = Currency::fromUnits(40 * 10000);

    bool salaried() const { return annualSalary.units() > 0 || periodSalary.units() > 0; }
    friend bool operator==(const PayPlan&, const PayPlan&) = default;
};

// One period's salary in cents: the rate per period, or the annual salary
// over the schedule's periods (half a cent away from zero).
Currency periodSalaryOf(const PayPlan& plan, PaySchedule s);
// The hourly rate of a salaried employee: a year's salary over 52 weeks of
// `hoursPerWeek` hours, to 1/10000 of a dollar. Zero without hours.
Currency salaryHourRate(const PayPlan& plan, PaySchedule s);

}  // namespace qv
