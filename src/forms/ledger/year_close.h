// Closing the ledger's year, the closed years the ledger window shows read
// only, and the opening balances counted in the year's totals.
#pragma once

#include <functional>
#include <string>

#include "engine/ledger/opening_balances.h"
#include "engine/ledger/year_ledger.h"
#include "engine/ledger/year_to_date.h"

namespace qv {

class App;

// The open ledger's record: the one in memory, or the one set aside while
// the ledger window shows a closed year.
YearLedger& openLedgerRecord(App& app);

// The year of the open ledger: the year of its rows; without a dated row,
// the pay date's year; without a pay date, this year.
int openLedgerYear(App& app);
// The year the ledger windows show: the closed year shown, else the open one.
int shownLedgerYear(App& app);

// The employee's opening balances of a year; zeros when there are none or
// the file is damaged (then, with `report`, noted as damaged and told).
OpeningBalances openingBalancesOf(App& app, int year, bool report);

// The year before the period being calculated (ledger/year_to_date.h): the
// open ledger and the opening balances of its year. A damaged opening
// balances file is told once.
YearSoFar yearSoFarBeforePeriod(App& app);
// Its gross pay: the open ledger's gross and the year's opening gross.
Currency yearGrossBeforePeriod(App& app);

// The steps of a close, for the tests that stop the process between them.
enum class CloseStep { ClosedFileWritten, LedgerEmptied };
using CloseStepHook = std::function<void(CloseStep)>;

// Closes the open ledger's year: its ledger (the grid when the ledger window
// is open, else the file byte for byte) is written whole and synced as the
// closed-year file, then the open ledger is emptied and saved. A closed-year
// file that exists is never replaced; one holding exactly these bytes is
// what an interrupted close left, and the close goes on. Leave balances and
// the overtime tracker are not touched. False, with a message, when nothing
// was closed or the ledger could not be emptied.
bool closeLedgerYear(App& app, const CloseStepHook& afterStep = {});

// Before a calculation or a posting for `payDate`: when it is in a later
// year than the open ledger's, asks to close that year first (or, when
// App::askToCloseYear is false, refuses). True when the work may go on.
bool closeYearBeforePayDate(App& app, const std::string& payDate);

// The ledger window's "Reopen Year": the last closed year back as the open
// ledger, after a question, while the open ledger holds no pay date.
bool reopenYearFromLedger(App& app);
// The ledger window's "Close Year": asks, then closes.
bool closeYearFromLedger(App& app);

// Opens the ledger window on a closed year, read only. False (after telling
// the user) when there is no such year or its file is damaged.
bool openClosedYear(App& app, int year);

// Opens the ledger window on a year: a closed one read only, or the open
// ledger when it is of that year. False (after telling the user) when the
// employee has no ledger of that year.
bool openLedgerOfYear(App& app, int year);

// True, after telling the user, when the ledger window shows a closed year:
// the command that asked must change nothing.
bool refuseClosedYearChange(App& app);

}  // namespace qv
