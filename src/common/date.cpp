/*
 * Converts between Date values, short-date text and a signed day count, and derives weekdays and
 * ordering from them. dayNumber and dateOfDay are inverses; addDays and weekday go through the day
 * count, so all month and leap-year carrying happens there.
 */
#include "common/date.h"

#include <charconv>
#include <tuple>

namespace qv {

std::string shortDate(const Date& d) {
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}

bool isValidDate(const Date& d) {
    if (d.year < 100 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int max = days[d.month - 1];
    bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    if (d.month == 2 && leap) max = 29;
    return d.day <= max;
}

std::optional<Date> parseShortDate(std::string_view text) {
    int parts[3] = {0, 0, 0};
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    for (int k = 0; k < 3; ++k) {
        auto [p, ec] = std::from_chars(text.data() + i, text.data() + text.size(), parts[k]);
        if (ec != std::errc{}) return std::nullopt;
        i = static_cast<std::size_t>(p - text.data());
        if (k < 2) {
            if (i >= text.size() || (text[i] != '/' && text[i] != '-')) return std::nullopt;
            ++i;
        }
    }
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) return std::nullopt;
    Date d{parts[2], parts[0], parts[1]};
    // Two-digit years pivot at 30: 29 becomes 2029, while 30 becomes 1930.
    if (d.year < 100) d.year += d.year < 30 ? 2000 : 1900;
    if (!isValidDate(d)) return std::nullopt;
    return d;
}

long dayNumber(const Date& d) {
    // January and February count as the year before, so each counted year runs from March to
    // February and any leap day falls last; doy is 0 for March 1.
    const int y = d.month <= 2 ? d.year - 1 : d.year;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153L * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Traced for year 1970, month 1, day 1: y 1969, era 4, yoe 369, doy 306, doe 135080, and
    // 4*146097+135080 minus 719468 gives 0.
    return era * 146097 + doe - 719468;
}

Date dateOfDay(long z) {
    z += 719468;
    // Subtracting 146096 first makes the division round down for negative counts, so days before
    // 1970 land in the right era.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long day = doy - (153 * mp + 2) / 5 + 1;
    const long month = mp < 10 ? mp + 3 : mp - 9;
    const long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return Date{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

Date addDays(const Date& d, long days) { return dateOfDay(dayNumber(d) + days); }

int weekday(const Date& d) {
    // 1970-01-01 was a Thursday.
    const long w = (dayNumber(d) + 4) % 7;
    // C++ % keeps the sign of a negative count, so day -5 gives -1, which is moved to 6.
    return static_cast<int>(w < 0 ? w + 7 : w);
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // month must be 1 to 12, since it indexes the table directly.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool before(const Date& a, const Date& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

}  // namespace qv
