// The edges of a ledger's year: which pay dates its open ledger may take,
// and bringing a closed year back. A period goes only into the ledger of its
// own year, and each pay date into one row, so that every period is counted
// once, in its own year, by the W-2 and the quarterly and annual returns.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/ledger/ledger_years.h"
#include "engine/ledger/year_ledger.h"

namespace qv {

// The rules below hold for a pay date or a ledger after 2018; the 2018
// ledger keeps its own ways (a December 2017 week in it, a date posted in
// two rows).
bool yearEdgesApply(const YearLedger& ledger, const std::string& payDate);

// Why a period paid on `payDate` cannot go into the employee's open ledger
// `ledger`: the pay date's year is one the employee has closed, or is before
// the ledger's year (or before the last closed year). Empty when it can. A
// later year is not this function's concern (it is closed first). The
// closed years come from `listing` when given, else from the folder.
std::string payDateYearProblem(const std::filesystem::path& folder, const std::string& name, PaySchedule schedule,
                               const YearLedger& ledger, const std::string& payDate,
                               const ClosedYearFiles* listing = nullptr);

// True when two date texts name the same pay date (spaces aside; an empty
// text names none).
bool samePayDate(const std::string& a, const std::string& b);

// The 0-based row of the ledger's active rows that holds `payDate` (as
// typed, spaces aside), other than `except`; nothing when none does.
std::optional<int> rowHoldingPayDate(const YearLedger& ledger, PaySchedule schedule, const std::string& payDate,
                                     int except = -1);

// The row a new period is proposed for: the first empty row after the last
// dated one (0-based); the first row of an empty ledger; nothing when the
// rows after the last dated one are all taken.
std::optional<int> nextLedgerRow(const YearLedger& ledger, PaySchedule schedule);

// The row a run proposes for a period paid on `payDate`: the row that holds
// that pay date already (a run made again replaces it, never posts twice),
// else, semi-monthly and monthly, the row of the date's half month or month,
// else the row after the last one posted.
std::optional<int> proposedLedgerRow(const YearLedger& ledger, PaySchedule schedule, const std::string& payDate);

// Bringing the last closed year back as the open ledger, byte for byte as
// it was closed, while the open ledger holds no pay date.
struct YearReopen {
    int year = 0;
    std::filesystem::path closedPath;  // removed once the open ledger holds it
    std::filesystem::path openPath;
    std::string text;  // the closed year's bytes
};
std::optional<YearReopen> planYearReopen(const std::filesystem::path& folder, const std::string& name,
                                         PaySchedule schedule, const YearLedger& open, int year, std::string* refusal);

}  // namespace qv
