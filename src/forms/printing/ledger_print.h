// The year ledger on paper: one line per pay period with the year's totals,
// landscape.
#pragma once

#include <string>

#include "common/numbers.h"
#include "engine/ledger/opening_balances.h"
#include "engine/ledger/year_ledger.h"
#include "engine/paysheet/model.h"
#include "forms/printing/print_heading.h"
#include "platform/printer.h"

namespace qv {

class App;

// The heading of a print across the page: the print heading's lines in
// Arial 10, then 9 points for what follows.
void printLandscapeHeading(platform::Printer& printer, const PrintHeading& heading);

// Prints the ledger in memory on app.printer (the printer choice was made by
// the ledger window's Print command).
void PrintYr(App& app);

// Everything the ledger print shows.
struct LedgerPrintSources {
    PrintHeading heading;
    std::string userFile;
    std::string today;  // system short date
    // The captions of deduction lines 5 to 9 and the frequency.
    EmployeeProfile profile;
    // The year's rows and sums as the ledger window shows them.
    YearLedger ledger;
    OpeningBalances opening;
};

// The layout alone, across the page, ended as a document.
void printLedger(platform::Printer& printer, const LedgerPrintSources& s);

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
