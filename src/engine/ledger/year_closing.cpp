/*
 * Plans a year close without writing anything, and judges whether a close comes before the year's
 * last pay date. planYearClose gathers the closed-year path and text, the period-states moves and
 * the emptied open ledger for a caller to write. earlyClose finds the latest posted pay date of
 * the ledger's year and counts the schedule on from it, comparing and stepping by chrono day
 * counts.
 */
#include "engine/ledger/year_closing.h"

#include <chrono>

#include "common/file_io.h"
#include "common/messages.h"
#include "engine/ledger/ledger_years.h"

namespace qv {

std::optional<YearClose> planYearClose(const std::filesystem::path& folder, const std::string& name,
                                       PaySchedule schedule, const YearLedger& ledger, const std::string& ledgerText,
                                       std::string* refusal) {
    YearClose c;
    c.year = ledgerYear(ledger);
    // A ledger with no year still yields a plan, one holding year 0 and nothing else.
    if (c.year == 0) return c;
    c.closedPath = closedYearPath(folder, name, schedule, c.year);
    c.closedText = ledgerText;
    // An existing closed file is accepted only when it holds exactly `ledgerText`; an unreadable
    // one compares unequal and refuses the close.
    if (fileExists(c.closedPath)) {
        // The same bytes are what a close that was stopped after its first
        // step left behind; anything else is a year closed before.
        if (readWholeFile(c.closedPath) != ledgerText) {
            if (refusal) *refusal = closedYearExistsMessage(c.year, c.closedPath.filename().string());
            return std::nullopt;
        }
        c.closedFileThere = true;
    }
    // This runs after the closed-ledger check, so a refusal about the closed year takes precedence
    // over a damaged states file.
    if (!planPeriodStatesClose(folder, name, c.year, c.states, refusal)) return std::nullopt;
    c.openPath = openLedgerPath(folder, name, schedule);
    c.emptiedText = yearLedgerFileText(YearLedger{}, schedule);
    return c;
}

namespace {

std::chrono::sys_days daysOf(const Date& d) {
    using namespace std::chrono;
    return sys_days{year{d.year} / month{static_cast<unsigned>(d.month)} / day{static_cast<unsigned>(d.day)}};
}

Date dateOf(std::chrono::sys_days days) {
    const std::chrono::year_month_day d{days};
    return Date{static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                static_cast<int>(static_cast<unsigned>(d.day()))};
}

}  // namespace

std::optional<EarlyClose> earlyClose(const YearLedger& ledger, PaySchedule schedule, const Date& today) {
    const int year = ledgerYear(ledger);
    if (year == 0) return std::nullopt;
    std::optional<Date> lastPosted;
    for (const LedgerRow& row : ledger.rows) {
        const std::optional<Date> d = parseShortDate(row.YrDate);
        // Rows dated outside the ledger's year are never taken as the last posted.
        if (d && d->year == year && (!lastPosted || daysOf(*d) > daysOf(*lastPosted))) lastPosted = d;
    }
    const Date yearEnd{year, 12, 31};
    if (lastPosted && schedule.byCalendar()) {
        // The schedule's last pay date of the year: the latest of its dates
        // (either weekend rule) not yet reached by a posted period.
        const std::vector<Date> plain = calendarPayDates(schedule, year, false);
        const std::vector<Date> moved = calendarPayDates(schedule, year, true);
        const Date& lastPlain = plain.back();
        const Date& lastMoved = moved.back();
        // The test is against the later, weekend-moved date, but the plain date is what is
        // reported; a last post on or after it falls through to the December 31 check.
        if (daysOf(*lastPosted) < daysOf(lastMoved)) return EarlyClose{year, lastPlain, true};
    } else if (lastPosted) {
        const std::chrono::days step{schedule.weekly() ? 7 : 14};
        // For example, on a weekly schedule a last post ten days before year end steps once to
        // three days before it, which differs, so that day is returned as the unposted pay date.
        std::chrono::sys_days last = daysOf(*lastPosted);
        while (last + step <= daysOf(yearEnd)) last += step;
        if (last != daysOf(*lastPosted)) return EarlyClose{year, dateOf(last), true};
    }
    if (daysOf(today) < daysOf(yearEnd)) return EarlyClose{year, yearEnd, false};
    return std::nullopt;
}

}  // namespace qv
