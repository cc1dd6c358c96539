// The year ledger on paper: one line per pay period with the year's totals,
// landscape.
#pragma once

#include <string>

#include "common/numbers.h"
#include "ledger/year_ledger.h"
#include "platform/printer.h"

namespace qv {

class App;

// Prints the ledger in memory on app.printer (the printer choice was made by
// the ledger window's Print command).
void PrintYr(App& app);

// A row amount as the ledger print shows it: its plain decimal text of up to
// 7 significant digits, a blank (or the minus sign) before it and a blank after
// (" 12.5 ", " .5 ", "-3 ").
std::string ledgerPrintNumber(float v);
// The same for an opening balance.
std::string ledgerPrintAmount(Currency v);

// The first column of the opening balances' row: "Before " and the first
// period's date ("Before" alone when no period is dated).
std::string openingRowCaption(const YearLedger& ledger, int slots);

}  // namespace qv
