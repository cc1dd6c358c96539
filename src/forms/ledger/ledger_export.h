// The ledger's "&Excel": the year copied into a new spreadsheet workbook,
// formatted and shown.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/ledger/opening_balances.h"
#include "engine/ledger/year_ledger.h"
#include "engine/paysheet/model.h"

namespace qv {

class App;
namespace platform {
class Spreadsheet;
}

// The ledger's cells as text, as the ledger window shows them: the workbook
// takes each cell as it is shown.
struct LedgerSheetText {
    // Per slot: the date, then the amounts in the workbook's column order
    // (federal ... K plan, tips, OT, net, gross). The strings start empty
    // without an initializer; clang 14 crashes value-initializing so many.
    std::array<std::array<std::string, 16>, kLedgerSlots> rows;
    // The year's sums (with the opening balances) in the same order.
    std::array<std::string, 15> sums;
    std::string sdi, sui, cafe, tips;
    // The first column of the opening balances' row (see openingRowCaption).
    std::string openingCaption;
};

// Everything the workbook shows.
struct LedgerWorkbook {
    std::filesystem::path path;  // where it is saved (ledgerWorkbookPath)
    std::string userFile;
    // The captions of deduction columns 5 to 9, the frequency and the SSN.
    EmployeeProfile profile;
    OpeningBalances opening;
    LedgerSheetText text;
    // The ledger's year, which decides how its footer shows the SSN; 0 takes
    // the year of the first dated row.
    int year = 0;
};

// The ledger record as the ledger window shows it once opened: each amount
// "#####.00", the sums worked out again from the amounts so shown and
// counting the opening balances.
LedgerSheetText ledgerSheetTextOf(const YearLedger& ledger, const OpeningBalances& opening, PaySchedule weekly);

// Where the export saves its workbook: `folder`, `userFile` + " Year To
// Date.xlsx" ("Year To Date.xlsx" for the default files); a closed year's
// (`closedYear` not 0) with the year added before ".xlsx".
std::filesystem::path ledgerWorkbookPath(const std::filesystem::path& folder, const std::string& userFile,
                                         int closedYear);
// The same for the employee and year the ledger window shows.
std::filesystem::path ledgerWorkbookPath(const App& app);

// Drops the application of an earlier export, starts a new one and runs
// ToExcel on it. A failure ends the export where it happened; what went
// wrong is returned (empty when the workbook was saved). No spreadsheet: the
// "not exported" message.
std::string exportLedger(platform::Spreadsheet* sheet, const LedgerWorkbook& book);

// The "&Excel" command of the ledger window: the workbook of the grid and
// the totals window as they stand.
std::string exportLedger(App& app);

// Fills and formats the workbook, shows it and saves it. Throws when a call
// of the spreadsheet fails.
void ToExcel(platform::Spreadsheet& sheet, const LedgerWorkbook& book);

}  // namespace qv
