/*
 * Builds the spreadsheet copy of the year ledger. The cell text comes either from the record,
 * through ledgerSheetTextOf, or from the grid and totals windows as they stand, through
 * windowSheetText. It is packed with the path, profile and opening balances into a LedgerWorkbook.
 * exportLedger drops any earlier spreadsheet application, starts a new one and hands the book to
 * ToExcel, which writes the header, fills the rows with fillRows, sets fonts and page setup, and
 * saves. A failing spreadsheet call surfaces as an exception, which exportLedger turns into the
 * returned message.
 */
#include "forms/ledger/ledger_export.h"

#include <array>
#include <exception>
#include <string>

#include "common/format.h"
#include "common/messages.h"
#include "engine/employee/ssn_on_paper.h"
#include "engine/ledger/ledger_years.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/year_close.h"
#include "forms/ledger/year_totals_form.h"
#include "forms/paysheet/app.h"
#include "forms/printing/ledger_print.h"
#include "platform/spreadsheet.h"

namespace qv {
namespace {

using platform::Rgb;
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
// Column 1 holds the date and columns 2 to 16 the fifteen amounts.
constexpr int kColumns = 16;

// The rows the sheet uses for one frequency.
struct SheetRows {
    // The sheet's row 1 is the header, so slot i goes to row i + 2 (i + 3 when an opening row is
    // present).
    int slots;         // period rows 2 .. slots + 1
    int totals;        // the totals row
    int block1;        // SDI/SUI/cafeteria/tips captions
    int block2;        // and their sums
    int blockColumns;  // columns the block's fonts cover
};
// Weekly: 53 period rows fill rows 2 to 54, the totals come right after in row 55, and the block
// follows in rows 56 and 57.
constexpr SheetRows kWeeklyRows{53, 55, 56, 57, 7};
// Bi-weekly: 27 period rows fill rows 2 to 28 and the totals go in row 29. Row 30 stays blank and
// the block goes in rows 31 and 32, over six columns.
constexpr SheetRows kBiWeeklyRows{27, 29, 31, 32, 6};

// With opening balances, their row "Before <first date>" comes first and
// every row after it moves down by one.
SheetRows shifted(SheetRows rows, int by) {
    // Only the rows under the period rows move here; fillRows moves the period rows itself through
    // `first`.
    rows.totals += by;
    rows.block1 += by;
    rows.block2 += by;
    return rows;
}

void fillRows(platform::Spreadsheet& sheet, const LedgerWorkbook& book, SheetRows rows) {
    const OpeningBalances& opening = book.opening;
    const LedgerSheetText& text = book.text;
    // With opening balances row 2 takes them and the periods start at row 3. For example, the
    // weekly totals then land in row 56 and the block in rows 57 and 58.
    const int first = opening.empty() ? 2 : 3;
    rows = shifted(rows, first - 2);
    if (!opening.empty()) {
        sheet.setCellValue(2, 1, text.openingCaption);
        // Each of the fifteen amounts goes into column c + 2, beside the caption in column 1.
        const std::array<Currency, kColumns - 1> amounts = openingInColumnOrder(opening);
        for (std::size_t c = 0; c < amounts.size(); ++c)
            sheet.setCellValue(2, static_cast<int>(c) + 2, formatNumber(amounts[c], kFmtLedger));
    }
    // Only the schedule's slots are written, even though text.rows holds every slot.
    for (int i = 0; i < rows.slots; ++i)
        for (int c = 0; c < kColumns; ++c)
            sheet.setCellValue(i + first, c + 1, text.rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)]);

    // The caption goes in column 1 and the fifteen sums in columns 2 to 16, in the header's order.
    sheet.setCellValue(rows.totals, 1, "TOTALS=");
    for (std::size_t k = 0; k < text.sums.size(); ++k)
        sheet.setCellValue(rows.totals, static_cast<int>(k) + 2, text.sums[k]);

    // The captions go in columns 3 to 6 of the first block row and their sums directly beneath
    // them.
    sheet.setCellValue(rows.block1, 3, "SDI");
    sheet.setCellValue(rows.block1, 4, "SUI");
    sheet.setCellValue(rows.block1, 5, "Cafe");
    sheet.setCellValue(rows.block1, 6, "Tips");
    sheet.setCellValue(rows.block2, 3, text.sdi);
    sheet.setCellValue(rows.block2, 4, text.sui);
    sheet.setCellValue(rows.block2, 5, text.cafe);
    sheet.setCellValue(rows.block2, 6, text.tips);

    // Row 2 is selected before freezing so that the freeze falls below the header row. Selecting
    // A1 afterwards leaves the cursor at the top.
    sheet.selectRow(2);
    sheet.freezePanes();
    sheet.selectCell(1, 1);

    // The header and the block captions are bold red, the totals bold blue, and the block sums
    // blue but not bold.
    sheet.setFont(1, 1, kColumns, true, kRed);
    sheet.setFont(rows.totals, 1, kColumns, true, kBlue);
    sheet.setFont(rows.block1, 1, rows.blockColumns, true, kRed);
    sheet.setFont(rows.block2, 1, rows.blockColumns, false, kBlue);
}

// The record's amount columns in the workbook's order.
constexpr std::array<float LedgerRow::*, kColumns - 1> kRowColumns = {
    &LedgerRow::YrFed,   &LedgerRow::YrSS,   &LedgerRow::YrMedi, &LedgerRow::YrState, &LedgerRow::YrCity,
    &LedgerRow::YrMuni,  &LedgerRow::YrBond, &LedgerRow::YrDues, &LedgerRow::YrPen,   &LedgerRow::YrHealthIns,
    &LedgerRow::YrKplan, &LedgerRow::YrTips, &LedgerRow::YrOT,   &LedgerRow::YrNet,   &LedgerRow::YrGross};

// The sums as the totals window shows them.
void setSums(LedgerSheetText& text, const YearLedger& l) {
    // Every sum gets the same "#####.00"-style ledger format as the cells.
    auto sum = [](auto v) { return formatNumber(v, kFmtLedger); };
    text.sums = {sum(l.TotFed),   sum(l.TotSS),   sum(l.TotMedi), sum(l.TotState), sum(l.TotCity),
                 sum(l.TotMuni),  sum(l.TotBond), sum(l.TotDues), sum(l.TotPen),   sum(l.TotHealthIns),
                 sum(l.TotKplan), sum(l.TotTips), sum(l.TotOT),   sum(l.TotNet),   sum(l.TotGross)};
    text.sdi = sum(l.TotSdi);
    text.sui = sum(l.TotSui);
    text.cafe = sum(l.TotCafe);
    // Tips appear twice: once among the fifteen sums and once in the block below the totals.
    text.tips = sum(l.TotTips);
}

// What the ledger window shows: the grid's cells and the totals window's
// boxes as they stand, typed changes not yet taken into the record among
// them.
LedgerSheetText windowSheetText(App& app) {
    LedgerGridForm& grid = app.ledgerGridForm();
    // Both windows are loaded before their boxes are read, so the export works even when they were
    // never shown.
    grid.ensureLoaded();
    YearTotalsForm& tot = app.yearTotalsForm();
    tot.ensureLoaded();
    LedgerSheetText text;
    // Column 10 is txtMisc, the cell the grid uses for YrHealthIns, which keeps the order the same
    // as kRowColumns.
    const std::array<const LedgerGridForm::Column*, kColumns> columns = {
        &grid.txtDate, &grid.txtFed,  &grid.txtSS,   &grid.txtMedi, &grid.txtState, &grid.txtCity,
        &grid.txtMuni, &grid.txtBond, &grid.txtDues, &grid.txtPen,  &grid.txtMisc,  &grid.txtKplan,
        &grid.txtTips, &grid.txtOT,   &grid.txtNet,  &grid.txtGross};
    // Every slot is copied, whatever the schedule; fillRows writes only the active ones.
    for (std::size_t i = 0; i < text.rows.size(); ++i)
        for (std::size_t c = 0; c < columns.size(); ++c) text.rows[i][c] = (*columns[c])[i];
    text.sums = {tot.txtTotFed,   tot.txtTotSS,   tot.txtTotMedi, tot.txtTotState, tot.txtTotCity,
                 tot.txtTotMuni,  tot.txtTotBond, tot.txtTotDues, tot.txtTotPen,   tot.txtTotMisc,
                 tot.txtTotKplan, tot.txtTotTips, tot.txtTotOT,   tot.txtTotNet,   tot.txtTotGross};
    text.sdi = tot.txtTotSdi;
    text.sui = tot.txtTotSui;
    text.cafe = tot.txtTotCafe;
    text.tips = tot.txtTotTips;
    text.openingCaption = openingRowCaption(app.ledger, activeSlots(scheduleOf(app.profile)));
    return text;
}

}  // namespace

// Works on a copy of the ledger, so the record passed in is left unchanged. Slots beyond the
// schedule keep empty strings.
LedgerSheetText ledgerSheetTextOf(const YearLedger& ledger, const OpeningBalances& opening, PaySchedule weekly) {
    LedgerSheetText text;
    YearLedger shown = ledger;
    const int slots = activeSlots(weekly);
    for (int i = 0; i < slots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        LedgerRow& row = shown.rows[s];
        text.rows[s][0] = row.YrDate;
        for (std::size_t c = 0; c < kRowColumns.size(); ++c) {
            // The window's cells show "#####.00" and the record takes back
            // what they show, so the sums are those of the amounts shown.
            std::string cell = formatNumber(row.*kRowColumns[c], kFmtLedger);
            // Each amount is replaced by the value of its own shown text, so for example 10.006
            // becomes "10.01" and counts as 10.01. If singleOf yields nothing, the amount counts
            // as 0.
            row.*kRowColumns[c] = singleOf(valueOf(cell)).value_or(0.0f);
            text.rows[s][c + 1] = std::move(cell);
        }
    }
    // The sums are recomputed from the rounded amounts and only then have the opening balances
    // added, before they are formatted.
    recomputeYearSums(shown, weekly);
    setSums(text, withOpening(shown, opening));
    text.openingCaption = openingRowCaption(ledger, slots);
    return text;
}

std::filesystem::path ledgerWorkbookPath(const std::filesystem::path& folder, const std::string& userFile,
                                         int closedYear) {
    // A closed year's workbook has a name of its own beside the open year's.
    const std::string year = closedYear != 0 ? " " + std::to_string(closedYear) : "";
    return folder / (userFile.empty() ? "Year To Date" + year + ".xlsx" : userFile + " Year To Date" + year + ".xlsx");
}

std::filesystem::path ledgerWorkbookPath(const App& app) {
    return ledgerWorkbookPath(app.folder(), app.UserFile, app.ledgerShownYear);
}

namespace {

int workbookYear(const LedgerWorkbook& book) {
    // An explicit year wins. Otherwise the first row whose date yields a positive year decides,
    // and 0 is returned when no row has one.
    if (book.year != 0) return book.year;
    for (const auto& row : book.text.rows)
        if (const int year = payDateYear(row[0]); year > 0) return year;
    return 0;
}

}  // namespace

void ToExcel(platform::Spreadsheet& sheet, const LedgerWorkbook& book) {
    sheet.addWorkbook(book.path);
    sheet.setOrientation(platform::Orientation::Landscape);

    const EmployeeProfile& p = book.profile;
    // Columns 7 to 11 take the profile's names for deductions 5 to 9; the other captions are
    // fixed.
    const std::array<std::string, kColumns> header = {
        "Date",     "Federal",  "Soc Sec",  "Medicare", "State", "City", p.DedName5, p.DedName6,
        p.DedName7, p.DedName8, p.DedName9, "Kplan",    "Tips",  "OT",   "Net",      "Gross"};
    for (int c = 0; c < kColumns; ++c) sheet.setCellValue(1, c + 1, header[static_cast<std::size_t>(c)]);

    // Calendar schedules get their row layout from ledgerRows. For example, with 24 rows the
    // periods fill rows 2 to 25, the totals go in row 26 and the block in rows 28 and 29, spaced
    // like the bi-weekly layout.
    if (const PaySchedule schedule = scheduleOf(p); schedule.byCalendar()) {
        // 24 or 12 rows, the totals and the block below them as bi-weekly.
        const int n = schedule.ledgerRows();
        fillRows(sheet, book, SheetRows{n, n + 2, n + 4, n + 5, 6});
    } else {
        // The frequency flags are tested one by one; with neither set, only the header row is
        // filled.
        if (p.Weekly) fillRows(sheet, book, kWeeklyRows);
        if (p.BiWeekly) fillRows(sheet, book, kBiWeeklyRows);
    }

    sheet.autoFitColumns();
    sheet.setVisible(true);
    // The year passed to ssnOnPaper decides how the SSN is printed in the status bar and footer.
    const std::string ssn = ssnOnPaper(p.EmpSsn, workbookYear(book));
    sheet.setStatusBar("File: " + book.userFile + "   " + ssn + "   Year To Date");

    platform::PageSetup setup;
    setup.centerHeader = "";
    setup.leftFooter = book.userFile + "    " + ssn;
    setup.centerFooter = "Year To Date";
    setup.rightFooter = "Quorvane payroll";
    setup.zoom = false;
    // The sheet is scaled to one page wide and one page tall.
    setup.fitToPagesWide = 1;
    setup.fitToPagesTall = 1;
    setup.centerHorizontally = true;
    setup.centerVertically = false;
    sheet.applyPageSetup(setup);
    sheet.saveWorkbook();
}

std::string exportLedger(platform::Spreadsheet* sheet, const LedgerWorkbook& book) {
    // With no spreadsheet object, the fixed "not exported" text is returned.
    if (!sheet) return std::string(kNoSpreadsheet);
    if (sheet->hasApplication()) {
        // Errors from hiding and quitting the earlier application are swallowed so that release is
        // always reached.
        try {
            sheet->setVisible(false);
        } catch (const std::exception&) {}
        try {
            sheet->quit();
        } catch (const std::exception&) {}
        sheet->release();
    }
    try {
        // Any exception from starting the application or from ToExcel ends the export. It is
        // reported with the workbook's file name and the exception text; success returns an empty
        // string.
        sheet->createApplication();
        ToExcel(*sheet, book);
    } catch (const std::exception& e) {
        return exportFailedMessage(book.path.filename().string(), e.what());
    }
    return {};
}

std::string exportLedger(App& app) {
    // The spreadsheet is checked first, so nothing is loaded or built when it is missing.
    if (!app.spreadsheet) return std::string(kNoSpreadsheet);
    const LedgerWorkbook book{ledgerWorkbookPath(app), app.UserFile, app.profile,
                              openingBalancesOf(app, shownLedgerYear(app), false), windowSheetText(app),
                              shownLedgerYear(app)};
    return exportLedger(app.spreadsheet, book);
}

}  // namespace qv
