// Posting a pay period into a row of the year ledger and deleting a row, as
// the ledger window does them to the record: the grid's cells are text, so
// every amount of the active rows reaches the record through its "#####.00"
// text, and the year sums are recomputed. The file text is what closing the
// ledger with Yes writes.
#pragma once

#include <array>
#include <string>

#include "engine/ledger/year_ledger.h"
#include "engine/paysheet/pay_sheet_snapshot.h"

namespace qv {

// The ledger grid's text cells: the date and the fifteen amount cells of each
// slot, in the order of kLedgerCellColumns.
struct LedgerCells {
    std::array<std::string, kLedgerSlots> date{};
    std::array<std::array<std::string, kLedgerSlots>, 15> amount{};
    const std::string& cell(int slot, float LedgerRow::*field) const;
    std::string& cell(int slot, float LedgerRow::*field);
};

// Every amount column of a row that has a cell on the grid.
inline constexpr std::array<float LedgerRow::*, 15> kLedgerCellColumns = {
    &LedgerRow::YrFed,   &LedgerRow::YrSS,   &LedgerRow::YrMedi, &LedgerRow::YrState, &LedgerRow::YrCity,
    &LedgerRow::YrMuni,  &LedgerRow::YrBond, &LedgerRow::YrDues, &LedgerRow::YrPen,   &LedgerRow::YrHealthIns,
    &LedgerRow::YrKplan, &LedgerRow::YrOT,   &LedgerRow::YrTips, &LedgerRow::YrGross, &LedgerRow::YrNet};

// The value of a cell's text: plain amount text read exactly, anything else
// by its leading number (0 when none).
double ledgerCellValue(const std::string& text);
// A cell's value as a single; beyond a single's range it becomes an infinity,
// which the recomputation reports.
float ledgerCellSingle(double v);
// A pay-sheet amount text in the ledger's "#####.00" form; text that is no
// number is kept as it is.
std::string ledgerTextOf(const std::string& shown);
// The SDI, SUI and cafeteria labels (with thousands separators) as the
// amount the row keeps, rounded to cents.
float shownLedgerAmount(const std::string& shown);

// The grid as opening the ledger fills it from the record: each active row's
// date and its amounts in "#####.00".
LedgerCells ledgerCellsOf(const YearLedger& ledger, PaySchedule schedule);
// The grid's cells into the record's active rows (the ledger's Update).
void ledgerCellsIntoRecord(const LedgerCells& cells, PaySchedule schedule, YearLedger& ledger);

// The ledger as opening it leaves it: every active row through its grid
// text and the sums recomputed. `cells` (when given) receives the grid. False
// when the sums could not be recomputed (an amount beyond its type's range).
bool openedLedger(YearLedger& ledger, PaySchedule schedule, LedgerCells* cells = nullptr);

// The ledger as it is after it was opened, the period posted into `slot`
// (0-based) and the sums recomputed, with the file text that closing it with
// Yes writes and (when given) the grid it shows. False when the slot is not
// an active row or the sums could not be recomputed (an amount beyond its
// type's range).
bool postPeriod(YearLedger& ledger, PaySchedule schedule, int slot, const PaySheetSnapshot& sheet,
                std::string* fileText, LedgerCells* cells = nullptr);
// The same for deleting the row at `slot`.
bool deleteLedgerRow(YearLedger& ledger, PaySchedule schedule, int slot, std::string* fileText,
                     LedgerCells* cells = nullptr);
// The same for clearing the year: every active row emptied, and the SDI, SUI
// and cafeteria amounts of all 53 slots.
bool clearLedgerRows(YearLedger& ledger, PaySchedule schedule, std::string* fileText, LedgerCells* cells = nullptr);
// What clearing the year does to the record beyond its rows' cells: the
// first `rows` slots emptied, and the SDI, SUI and cafeteria amounts, which
// have no cell, zeroed in every slot with their sums and the tips' sum.
void clearLedgerRecord(YearLedger& ledger, int rows);

}  // namespace qv
