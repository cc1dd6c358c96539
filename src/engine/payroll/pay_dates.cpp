/*
 * Writes and reads the one-flag pay-dates file, and searches a calendar schedule's pay dates for
 * the nearest one on either side of a day. weekendPayDatesMoveBack turns a missing file into
 * false, and a damaged one into nothing with a problem text. The search functions take that flag
 * when they build each year's dates.
 */
#include "engine/payroll/pay_dates.h"

#include <tuple>
#include <vector>

#include "common/file_io.h"
#include "common/record_line.h"

namespace qv {

std::string payDatesFileText(bool weekendToFriday) {
    RecordWriter w;
    w.boolean(weekendToFriday).endLine();
    return w.str();
}

bool readPayDatesFileText(std::string_view content, const std::string& fileName) {
    RecordReader in(content, fileName, LineLayout{1});
    const bool moves = in.boolean();
    // A line after the flag counts as damage, so a file with extra lines is refused rather than
    // read in part.
    if (!in.atEnd()) throw RecordReadError(fileName, "the file goes on after its line");
    return moves;
}

std::optional<bool> weekendPayDatesMoveBack(const std::filesystem::path& folder, std::string* problem) {
    const std::filesystem::path path = folder / kPayDatesFileName;
    if (!fileExists(path)) return false;
    const std::string name(kPayDatesFileName);
    try {
        auto content = readWholeFile(path);
        if (!content) throw RecordReadError(name, "cannot be read");
        return readPayDatesFileText(*content, name);
    } catch (const RecordReadError& e) {
        if (problem) *problem = name + ": " + e.what();
        return std::nullopt;
    }
}

std::optional<Date> nextCalendarPayDate(PaySchedule s, const Date& day, bool weekendToFriday) {
    if (!s.byCalendar() || !isValidDate(day)) return std::nullopt;
    // Dates are compared as (year, month, day) tuples. A day after the year's last pay date finds
    // the next year's first one.
    for (int year = day.year; year <= day.year + 1; ++year)
        for (const Date& d : calendarPayDates(s, year, weekendToFriday))
            if (std::tie(d.year, d.month, d.day) >= std::tie(day.year, day.month, day.day)) return d;
    return std::nullopt;
}

std::optional<Date> previousCalendarPayDate(PaySchedule s, const Date& day, bool weekendToFriday) {
    if (!s.byCalendar() || !isValidDate(day)) return std::nullopt;
    // The mirror of the forward search: each year's dates are walked from the end, and a day
    // before the first date falls back to the year before.
    for (int year = day.year; year >= day.year - 1; --year) {
        const std::vector<Date> dates = calendarPayDates(s, year, weekendToFriday);
        for (auto d = dates.rbegin(); d != dates.rend(); ++d)
            if (std::tie(d->year, d->month, d->day) <= std::tie(day.year, day.month, day.day)) return *d;
    }
    return std::nullopt;
}

}  // namespace qv
