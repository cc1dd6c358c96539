/*
 * Turns a year ledger into the grid's text cells and back, so that posting, deleting or clearing a
 * row changes the record exactly as editing the window's text would. Each operation builds the
 * cells from the record with ledgerCellsOf and edits the cells of the affected slot. It then hands
 * them to finish, which writes every active row back through its text, recomputes the year sums
 * and, when they succeed, renders the file text from those same cells. The SDI, SUI and cafeteria
 * amounts have no cell, so they are set on the record directly before finish runs.
 */
#include "engine/ledger/ledger_posting.h"

#include <cfloat>
#include <charconv>
#include <cmath>

#include "common/format.h"
#include "common/numbers.h"

namespace qv {

namespace {

// Most cells of a ledger are its empty rows' zeros, which all show alike and
// read back as zero: the text is made once.
const std::string& zeroCell() {
    // Compared by value in ledgerCellsIntoRecord, so a cell holding exactly this text becomes 0
    // without being parsed.
    static const std::string zero = formatNumber(0.0f, kFmtLedger);
    return zero;
}

// The position of a column in kLedgerCellColumns, which is also the first index into
// LedgerCells::amount.
std::size_t columnIndex(float LedgerRow::*field) {
    for (std::size_t k = 0; k < kLedgerCellColumns.size(); ++k)
        if (kLedgerCellColumns[k] == field) return k;
    return 0;
}

// The ledger as the window leaves it: the cells into the record, the sums
// recomputed and the file's text from the cells.
bool finish(LedgerCells& cells, PaySchedule schedule, YearLedger& ledger, std::string* fileText,
            LedgerCells* cellsOut) {
    // The cells go into the record before the sums are recomputed, so the sums are of the amounts
    // as rounded through their text.
    ledgerCellsIntoRecord(cells, schedule, ledger);
    const bool summed = recomputeYearSums(ledger, schedule);
    // The file text is made only when the sums succeed, and from the cells rather than the floats,
    // so the file holds exactly the grid's text.
    if (summed && fileText)
        *fileText = yearLedgerFileText(
            ledger, schedule,
            [&cells](int slot, float LedgerRow::*field) -> const std::string& { return cells.cell(slot, field); });
    // Moved only after the lambda above has finished reading from the cells.
    if (cellsOut) *cellsOut = std::move(cells);
    return summed;
}

}  // namespace

const std::string& LedgerCells::cell(int slot, float LedgerRow::*field) const {
    return amount[columnIndex(field)][static_cast<std::size_t>(slot)];
}
std::string& LedgerCells::cell(int slot, float LedgerRow::*field) {
    return amount[columnIndex(field)][static_cast<std::size_t>(slot)];
}

float ledgerCellSingle(double v) {
    // A value that fits a single converts directly; NaN becomes 0, and anything out of range
    // becomes the infinity of its sign, so 1e40 gives +infinity.
    if (auto f = singleOf(v)) return *f;
    if (std::isnan(v)) return 0;
    return v > 0 ? INFINITY : -INFINITY;
}

double ledgerCellValue(const std::string& text) {
    // Cells nearly always hold plain amount text such as "1234.50" or "0";
    // those are read directly (the same correctly rounded number).
    const char* b = text.data();
    const char* e = b + text.size();
    const char* p = b;
    // The fast path takes an optional leading minus, digits and at most one point; any other text,
    // such as "1,234.50", a second point or a lone "-", falls back to valueOf.
    if (p != e && *p == '-') ++p;
    bool digits = false, point = false;
    for (; p != e; ++p) {
        if (*p >= '0' && *p <= '9')
            digits = true;
        else if (*p == '.' && !point)
            point = true;
        else
            return valueOf(text);
    }
    if (!digits) return valueOf(text);
    double v = 0;
    // from_chars must consume the whole text; any error or leftover character hands the text to
    // valueOf instead.
    auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc() || r.ptr != e) return valueOf(text);
    return v;
}

std::string ledgerTextOf(const std::string& shown) {
    // Text that convertNumber reads is reformatted in the ledger's form; anything else is kept
    // verbatim, and ledgerCellValue later takes its leading number.
    auto v = convertNumber(shown);
    if (!v) return shown;
    return formatNumber(*v, kFmtLedger);
}

float shownLedgerAmount(const std::string& shown) {
    auto v = convertNumber(shown);
    // A label convertNumber cannot read falls back to its leading number; the amount is then
    // rounded through the ledger format, so "1,234.567" would give 1234.57.
    double amount = v ? *v : valueOf(shown);
    return ledgerCellSingle(valueOf(formatNumber(amount, kFmtLedger)));
}

LedgerCells ledgerCellsOf(const YearLedger& ledger, PaySchedule schedule) {
    const std::string& zero = zeroCell();
    LedgerCells cells;
    // Only the schedule's active slots are filled; later slots keep empty text.
    for (int i = 0; i < activeSlots(schedule); ++i) {
        const LedgerRow& row = ledger.rows[static_cast<std::size_t>(i)];
        cells.date[static_cast<std::size_t>(i)] = row.YrDate;
        for (std::size_t k = 0; k < kLedgerCellColumns.size(); ++k) {
            const float v = row.*kLedgerCellColumns[k];
            // Zeros share the one cached text rather than being formatted again.
            cells.amount[k][static_cast<std::size_t>(i)] = v == 0 ? zero : formatNumber(v, kFmtLedger);
        }
    }
    return cells;
}

void ledgerCellsIntoRecord(const LedgerCells& cells, PaySchedule schedule, YearLedger& ledger) {
    const std::string& zero = zeroCell();
    for (int i = 0; i < activeSlots(schedule); ++i) {
        LedgerRow& row = ledger.rows[static_cast<std::size_t>(i)];
        row.YrDate = cells.date[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k < kLedgerCellColumns.size(); ++k) {
            const std::string& text = cells.amount[k][static_cast<std::size_t>(i)];
            // Text that is not a number becomes its leading number, or 0 when it has none.
            row.*kLedgerCellColumns[k] = text == zero ? 0.0f : ledgerCellSingle(ledgerCellValue(text));
        }
    }
}

bool openedLedger(YearLedger& ledger, PaySchedule schedule, LedgerCells* cells) {
    // Opening alone still passes every amount through its text, so the record afterwards holds the
    // grid's rounded values; no file text is made.
    LedgerCells shown = ledgerCellsOf(ledger, schedule);
    return finish(shown, schedule, ledger, nullptr, cells);
}

bool postPeriod(YearLedger& ledger, PaySchedule schedule, int slot, const PaySheetSnapshot& sheet,
                std::string* fileText, LedgerCells* cellsOut) {
    // A slot outside the active rows fails before the ledger is touched.
    if (slot < 0 || slot >= activeSlots(schedule)) return false;
    LedgerCells cells = ledgerCellsOf(ledger, schedule);
    const auto s = static_cast<std::size_t>(slot);
    cells.date[s] = sheet.txtWeek;
    for (std::size_t k = 0; k < kLineColumns.size(); ++k)
        cells.cell(slot, kLineColumns[k]) = ledgerTextOf(sheet.lbTaxDed[k]);
    cells.cell(slot, &LedgerRow::YrOT) = formatNumber(sheet.TotalOt, kFmtLedger);
    cells.cell(slot, &LedgerRow::YrTips) = formatNumber(sheet.TotalTips, kFmtLedger);
    cells.cell(slot, &LedgerRow::YrGross) = formatNumber(sheet.GrossPay, kFmtLedger);
    cells.cell(slot, &LedgerRow::YrNet) = formatNumber(sheet.NetPay, kFmtLedger);
    LedgerRow& row = ledger.rows[s];
    // Set on the record itself, because finish copies only the cell columns and leaves these three
    // alone.
    row.YrSdi = shownLedgerAmount(sheet.lbSDI);
    row.YrSui = shownLedgerAmount(sheet.lbSUI);
    row.YrCafe = shownLedgerAmount(sheet.lbCafe);
    return finish(cells, schedule, ledger, fileText, cellsOut);
}

bool deleteLedgerRow(YearLedger& ledger, PaySchedule schedule, int slot, std::string* fileText, LedgerCells* cellsOut) {
    if (slot < 0 || slot >= activeSlots(schedule)) return false;
    LedgerCells cells = ledgerCellsOf(ledger, schedule);
    const auto s = static_cast<std::size_t>(slot);
    cells.date[s].clear();
    // "0" reads back as 0 through ledgerCellValue, just as the cached zero text does.
    for (auto f : kLedgerCellColumns) cells.cell(slot, f) = "0";
    LedgerRow& row = ledger.rows[s];
    row.YrSdi = 0;
    row.YrSui = 0;
    row.YrCafe = 0;
    return finish(cells, schedule, ledger, fileText, cellsOut);
}

bool clearLedgerRows(YearLedger& ledger, PaySchedule schedule, std::string* fileText, LedgerCells* cellsOut) {
    LedgerCells cells = ledgerCellsOf(ledger, schedule);
    for (int i = 0; i < activeSlots(schedule); ++i) {
        cells.date[static_cast<std::size_t>(i)].clear();
        for (auto f : kLedgerCellColumns) cells.cell(i, f) = "0";
    }
    // The record's cell-less amounts and their sums are zeroed before finish overwrites the active
    // rows from the emptied cells.
    clearLedgerRecord(ledger, activeSlots(schedule));
    return finish(cells, schedule, ledger, fileText, cellsOut);
}

void clearLedgerRecord(YearLedger& ledger, int rows) {
    // Rows past the active ones have no cells a copy from the grid reaches.
    for (int i = 0; i < rows && i < kLedgerSlots; ++i) ledger.rows[static_cast<std::size_t>(i)] = LedgerRow{};
    ledger.TotSdi = 0;
    ledger.TotSui = 0;
    ledger.TotCafe = 0;
    ledger.TotTips = Currency();
    // Every slot of the ledger, not only the first `rows`, loses its SDI, SUI and cafeteria
    // amounts.
    for (LedgerRow& row : ledger.rows) {
        row.YrSdi = 0;
        row.YrSui = 0;
        row.YrCafe = 0;
    }
}

}  // namespace qv
