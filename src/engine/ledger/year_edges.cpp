/*
 * Decides which year and row a pay date may go into, and plans bringing back the last closed year.
 * yearEdgesApply gates the checks: when both the date and the ledger are of the first tax year or
 * before, no problem is raised and no row holding a date is found. Date texts are compared as
 * typed, with only spaces trimmed. planYearReopen reads files and writes nothing.
 */
#include "engine/ledger/year_edges.h"

#include <algorithm>

#include "common/file_io.h"
#include "common/messages.h"
#include "common/text.h"
#include "engine/federal/tax_year.h"
#include "engine/ledger/ledger_years.h"

namespace qv {


bool yearEdgesApply(const YearLedger& ledger, const std::string& payDate) {
    return payDateYear(payDate) > kFirstTaxYear || ledgerYear(ledger) > kFirstTaxYear;
}

std::string payDateYearProblem(const std::filesystem::path& folder, const std::string& name, PaySchedule schedule,
                               const YearLedger& ledger, const std::string& payDate, const ClosedYearFiles* listing) {
    const int payYear = payDateYear(payDate);
    // An unparsable pay date, year 0, raises no problem here.
    if (payYear == 0 || !yearEdgesApply(ledger, payDate)) return {};
    const std::filesystem::path closed = closedYearPath(folder, name, schedule, payYear);
    if (fileExists(closed)) return payDateInClosedYearMessage(payDate, payYear, closed.filename().string());
    // An open ledger without a dated row is of the year after the last one
    // closed.
    // Only then are the closed years needed: listing them reads the whole folder.
    int latest = ledgerYear(ledger);
    // If the last listed closed year is N, an undated open ledger accepts pay dates of year N+1
    // and later.
    if (latest == 0) {
        const std::vector<int> years = listing ? listing->of(name, schedule) : closedYears(folder, name, schedule);
        if (!years.empty()) latest = years.back() + 1;
    }
    // Only earlier years are refused; a later year passes.
    if (latest != 0 && payYear < latest) return payDateBeforeLedgerYearMessage(payDate, latest);
    return {};
}

bool samePayDate(const std::string& a, const std::string& b) {
    const std::string t = trimmed(a, " ");
    // Only spaces are trimmed, not tabs, and an empty text never matches, not even another empty
    // one.
    return !t.empty() && t == trimmed(b, " ");
}

std::optional<int> rowHoldingPayDate(const YearLedger& ledger, PaySchedule schedule, const std::string& payDate,
                                     int except) {
    if (!yearEdgesApply(ledger, payDate)) return std::nullopt;
    // `except` lets a row being edited skip itself.
    for (int i = 0; i < activeSlots(schedule); ++i)
        if (i != except && samePayDate(ledger.rows[static_cast<std::size_t>(i)].YrDate, payDate)) return i;
    return std::nullopt;
}

std::optional<int> nextLedgerRow(const YearLedger& ledger, PaySchedule schedule) {
    int last = -1;
    // For example, with rows 0, 1 and 3 dated and rows 2 and 4 empty, last is 3, so row 4 is
    // returned and the gap at 2 is passed over; an empty ledger starts at row 0.
    for (int i = 0; i < activeSlots(schedule); ++i)
        if (!trimmed(ledger.rows[static_cast<std::size_t>(i)].YrDate, " ").empty()) last = i;
    for (int i = last + 1; i < activeSlots(schedule); ++i)
        if (trimmed(ledger.rows[static_cast<std::size_t>(i)].YrDate, " ").empty()) return i;
    return std::nullopt;
}

std::optional<int> proposedLedgerRow(const YearLedger& ledger, PaySchedule schedule, const std::string& payDate) {
    // A held row wins over the calendar row, so running a date again replaces its period.
    if (auto held = rowHoldingPayDate(ledger, schedule, payDate)) return held;
    // Semi-monthly and monthly rows belong to their dates: the half month or the month.
    if (schedule.byCalendar())
        if (auto d = parseShortDate(payDate)) return calendarRowOfDate(schedule, *d);
    // A calendar schedule with an unparsable date also falls through to the next free row.
    return nextLedgerRow(ledger, schedule);
}

std::optional<YearReopen> planYearReopen(const std::filesystem::path& folder, const std::string& name,
                                         PaySchedule schedule, const YearLedger& open, int year, std::string* refusal) {
    auto refuse = [refusal](std::string why) -> std::optional<YearReopen> {
        if (refusal) *refusal = std::move(why);
        return std::nullopt;
    };
    const std::vector<int> years = closedYears(folder, name, schedule);
    // The year must be among the closed years and the last one listed; an earlier closed year is
    // refused.
    if (years.empty() || std::find(years.begin(), years.end(), year) == years.end())
        return refuse(noClosedYearMessage(year));
    if (years.back() != year) return refuse(notLastClosedYearMessage(year, years.back()));
    std::string posted;
    for (int i = 0; i < activeSlots(schedule); ++i) {
        const std::string date = trimmed(open.rows[static_cast<std::size_t>(i)].YrDate, " ");
        if (date.empty()) continue;
        if (!posted.empty()) posted += ", ";
        posted += date;
    }
    // The refusal lists every dated active row, comma-separated.
    if (!posted.empty()) return refuse(reopenBlockedMessage(year, posted));
    YearReopen plan;
    plan.year = year;
    plan.closedPath = closedYearPath(folder, name, schedule, year);
    plan.openPath = openLedgerPath(folder, name, schedule);
    std::optional<std::string> bytes = readWholeFile(plan.closedPath);
    // A listed closed file that cannot be read is refused as though not closed.
    if (!bytes) return refuse(noClosedYearMessage(year));
    plan.text = std::move(*bytes);
    return plan;
}

}  // namespace qv
