#include "engine/ledger/year_closing.h"

#include <chrono>

#include "common/file_io.h"
#include "common/messages.h"
#include "engine/ledger/ledger_years.h"

namespace qv {

std::optional<YearClose> planYearClose(const std::filesystem::path& folder, const std::string& name, bool weekly,
                                       const YearLedger& ledger, const std::string& ledgerText, std::string* refusal) {
    YearClose c;
    c.year = ledgerYear(ledger);
    if (c.year == 0) return c;
    c.closedPath = closedYearPath(folder, name, weekly, c.year);
    c.closedText = ledgerText;
    if (fileExists(c.closedPath)) {
        // The same bytes are what a close that was stopped after its first
        // step left behind; anything else is a year closed before.
        if (readWholeFile(c.closedPath) != ledgerText) {
            if (refusal) *refusal = closedYearExistsMessage(c.year, c.closedPath.filename().string());
            return std::nullopt;
        }
        c.closedFileThere = true;
    }
    c.openPath = openLedgerPath(folder, name, weekly);
    c.emptiedText = yearLedgerFileText(YearLedger{}, weekly);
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

std::optional<EarlyClose> earlyClose(const YearLedger& ledger, bool weekly, const Date& today) {
    const int year = ledgerYear(ledger);
    if (year == 0) return std::nullopt;
    std::optional<Date> lastPosted;
    for (const LedgerRow& row : ledger.rows) {
        const std::optional<Date> d = parseShortDate(row.YrDate);
        if (d && d->year == year && (!lastPosted || daysOf(*d) > daysOf(*lastPosted))) lastPosted = d;
    }
    const Date yearEnd{year, 12, 31};
    if (lastPosted) {
        const std::chrono::days step{weekly ? 7 : 14};
        std::chrono::sys_days last = daysOf(*lastPosted);
        while (last + step <= daysOf(yearEnd)) last += step;
        if (last != daysOf(*lastPosted)) return EarlyClose{year, dateOf(last), true};
    }
    if (daysOf(today) < daysOf(yearEnd)) return EarlyClose{year, yearEnd, false};
    return std::nullopt;
}

}  // namespace qv
