/*
 * Formats and reads dates, works out a year's federal legal holidays from fixed-date and
 * nth-weekday rules, and combines them with weekends to find business days. federalHolidays
 * rebuilds the year's list on each call. isFederalHoliday searches that list, and isBusinessDay
 * adds the weekend test. The next-business-day functions step forward one day at a time until that
 * test passes.
 */
#include "engine/books/business_days.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <tuple>

namespace qv {

std::string isoDate(const Date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

std::optional<Date> parseAnyDate(std::string_view text) {
    // Only the exact ten-character dashed form is read here; anything else goes to parseShortDate.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        auto part = [&](std::size_t at, std::size_t n) {
            int v = -1;
            const char* first = text.data() + at;
            auto [ptr, ec] = std::from_chars(first, first + n, v);
            return ec == std::errc() && ptr == first + n ? v : -1;
        };
        const Date d{part(0, 4), part(5, 2), part(8, 2)};
        if (d.year < 1900 || !isValidDate(d)) return std::nullopt;
        return d;
    }
    return parseShortDate(text);
}

namespace {

// The nth (1-based) `wd` of the month; n = -1 the last.
Date nthWeekday(int year, int month, int wd, int n) {
    if (n < 0) {
        Date last{year, month, daysInMonth(year, month)};
        // Steps back from the month's last day to the weekday wanted: May 31, 2026 is a Sunday
        // (0), so for Monday (1) it goes back (0 - 1 + 7) % 7 = 6 days to May 25.
        return addDays(last, -((weekday(last) - wd + 7) % 7));
    }
    Date first{year, month, 1};
    // Takes the first such weekday on or after the 1st, then adds n - 1 weeks: November 1, 2026 is
    // a Sunday, the first Thursday is 4 days on, and the fourth is November 26.
    return addDays(first, (wd - weekday(first) + 7) % 7 + 7L * (n - 1));
}

// A fixed-date holiday on a Saturday is kept the Friday before, on a Sunday
// the Monday after.
Date observed(const Date& d) {
    const int w = weekday(d);
    return w == 6 ? addDays(d, -1) : w == 0 ? addDays(d, 1) : d;
}

}  // namespace

std::vector<Holiday> federalHolidays(int year) {
    constexpr int kMonday = 1, kThursday = 4;
    std::vector<Holiday> days;
    auto fixed = [&](int month, int day, const char* name) { days.push_back({observed(Date{year, month, day}), name}); };
    auto nth = [&](int month, int wd, int n, const char* name) {
        days.push_back({nthWeekday(year, month, wd, n), name});
    };
    // Next year's New Year's Day kept on this year's December 31.
    const Date nextNewYear = observed(Date{year + 1, 1, 1});
    if (nextNewYear.year == year) days.push_back({nextNewYear, "New Year's Day"});
    const Date newYear = observed(Date{year, 1, 1});
    // A January 1 on a Saturday is kept on December 31 of the year before, so it is left out of
    // this year's list.
    if (newYear.year == year) days.push_back({newYear, "New Year's Day"});
    nth(1, kMonday, 3, "Birthday of Martin Luther King, Jr.");
    nth(2, kMonday, 3, "Washington's Birthday");
    nth(5, kMonday, -1, "Memorial Day");
    if (year >= 2021) fixed(6, 19, "Juneteenth National Independence Day");
    fixed(7, 4, "Independence Day");
    nth(9, kMonday, 1, "Labor Day");
    nth(10, kMonday, 2, "Columbus Day");
    fixed(11, 11, "Veterans Day");
    nth(11, kThursday, 4, "Thanksgiving Day");
    fixed(12, 25, "Christmas Day");
    // The December 31 entry was pushed first, so the list must be sorted into date order.
    std::stable_sort(days.begin(), days.end(), [](const Holiday& a, const Holiday& b) { return before(a.day, b.day); });
    return days;
}

bool isFederalHoliday(const Date& d) {
    for (const Holiday& h : federalHolidays(d.year))
        if (h.day == d) return true;
    return false;
}

bool isBusinessDay(const Date& d) {
    const int w = weekday(d);
    return w != 0 && w != 6 && !isFederalHoliday(d);
}

Date onOrNextBusinessDay(const Date& d) {
    Date day = d;
    while (!isBusinessDay(day)) day = addDays(day, 1);
    return day;
}

Date nextBusinessDay(const Date& d) { return onOrNextBusinessDay(addDays(d, 1)); }

}  // namespace qv
