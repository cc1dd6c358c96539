// Closing a ledger's year, apart from any window: the year kept in its
// closed-year file ("NAME.YYYY.yrw" or ".yrb") and the open ledger emptied.
// The ledger window, the pay sheet's question and the payroll run decide when;
// this says what is written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/date.h"
#include "engine/ledger/period_states.h"
#include "engine/ledger/year_ledger.h"

namespace qv {

struct YearClose {
    int year = 0;  // the year closed; 0 when the ledger holds no year
    std::filesystem::path closedPath;
    std::string closedText;  // the ledger's text as it is kept
    // The closed-year file holds these bytes already: a close stopped after
    // its first step, finished now without writing it again.
    bool closedFileThere = false;
    std::filesystem::path openPath;
    std::string emptiedText;  // the open ledger with no period
    // The year's lines of the period states file moved to the closed year's,
    // written after the closed ledger and before the open one is emptied;
    // none when the open file holds no line of the year.
    std::optional<PeriodStatesClose> states;
};

// What closing the ledger of employee `name` writes. `ledgerText` is the
// ledger's file text as it stands (the file, or the window's grid). Nothing,
// with `refusal` set, when the year's closed-year file exists with other
// bytes (that year was closed before and is kept as it is), or the period
// states file cannot be read.
std::optional<YearClose> planYearClose(const std::filesystem::path& folder, const std::string& name,
                                       PaySchedule schedule, const YearLedger& ledger, const std::string& ledgerText,
                                       std::string* refusal);

// Why closing the ledger's year on a given day comes too soon: `date` is the
// last pay date the schedule gives in that year (weekly and bi-weekly counted
// on from the last period posted, semi-monthly and monthly the year's last day), while that pay date is not posted
// (`payDate`); else December 31 of that year while it is still to come.
struct EarlyClose {
    int year = 0;
    Date date;
    bool payDate = false;
};
// Nothing when the year is over (or the ledger holds no dated period).
std::optional<EarlyClose> earlyClose(const YearLedger& ledger, PaySchedule schedule, const Date& today);

}  // namespace qv
