/*
 * Writes the shown ledger year to a spreadsheet workbook. exportLedger drops any spreadsheet
 * application left from before, starts a new one and runs ToExcel. ToExcel writes the header row,
 * lets fillRows lay out the weekly or bi-weekly rows, then applies the page setup and saves.
 * fillRows takes the period cells from the year grid window and the sums from the totals window.
 * When opening balances exist, their row comes first and pushes every later row down by one. Any
 * std::exception thrown during the export becomes a returned message; an empty string means
 * success.
 */
#include "ledger/ledger_export.h"

#include <array>
#include <exception>
#include <string>

#include "common/messages.h"
#include "ledger/frm_year.h"
#include "common/format.h"
#include "ledger/frm_year_tot.h"
#include "ledger/year_close.h"
#include "printing/ledger_print.h"
#include "paysheet/app.h"
#include "platform/spreadsheet.h"

namespace qv {
namespace {

using platform::Rgb;
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
// Column 1 holds the date (or a row caption) and columns 2 to 16 hold the 15 amounts, so the
// amount arrays have kColumns - 1 entries.
constexpr int kColumns = 16;

// The rows the sheet uses for one frequency.
struct SheetRows {
    // Rows are 1-based and row 1 is the header.
    int slots;        // period rows 2 .. slots + 1
    int totals;       // the totals row
    int block1;       // SDI/SUI/cafeteria/tips captions
    int block2;       // and their sums
    int blockColumns; // columns the block's fonts cover
};
// Weekly: periods in rows 2 to 54, totals in row 55, captions in 56 and sums in 57. Bi-weekly:
// periods in 2 to 28, totals in 29, row 30 left empty, block in 31 and 32.
constexpr SheetRows kWeeklyRows{53, 55, 56, 57, 7};
constexpr SheetRows kBiWeeklyRows{27, 29, 31, 32, 6};

// With opening balances, their row "Before <first date>" comes first and
// every row after it moves down by one.
SheetRows shifted(SheetRows rows, int by) {
    // slots is a count, not a row, so only the fixed rows move. For example, a shift of 1 moves
    // the weekly totals from 55 to 56 and the block to 57 and 58.
    rows.totals += by;
    rows.block1 += by;
    rows.block2 += by;
    return rows;
}

void fillRows(App& app, platform::Spreadsheet& sheet, SheetRows rows) {
    const OpeningBalances opening = openingBalancesOf(app, shownLedgerYear(app), false);
    // first is the sheet row of period 1. With opening balances, weekly periods fill rows 3 to 55.
    const int first = opening.empty() ? 2 : 3;
    rows = shifted(rows, first - 2);
    if (!opening.empty()) {
        // The opening row puts its caption in column 1 and its amounts in columns 2 to 16, in the
        // same order as the header (Federal through Gross). Its SDI, SUI and cafeteria amounts are
        // not written in this row.
        sheet.setCellValue(2, 1, openingRowCaption(app.ledger, rows.slots));
        const OpeningBalances& o = opening;
        const std::array<Currency, kColumns - 1> amounts = {o.Fed,  o.SS,   o.Medi, o.State, o.City,
                                                            o.Muni, o.Bond, o.Dues, o.Pen,   o.Misc,
                                                            o.Kplan, o.Tips, o.OT,  o.Net,   o.Gross};
        for (std::size_t c = 0; c < amounts.size(); ++c)
            sheet.setCellValue(2, static_cast<int>(c) + 2, formatNumber(amounts[c], kFmtLedger));
    }
    FrmYear& grid = app.frmYear();
    // ensureLoaded makes sure the grid and totals texts exist even when their windows are not
    // open.
    grid.ensureLoaded();
    FrmYearTot& tot = app.frmYearTot();
    tot.ensureLoaded();
    const std::array<const FrmYear::Column*, kColumns> columns = {
        &grid.txtDate, &grid.txtFed,  &grid.txtSS,    &grid.txtMedi, &grid.txtState, &grid.txtCity,
        &grid.txtMuni, &grid.txtBond, &grid.txtDues,  &grid.txtPen,  &grid.txtMisc,  &grid.txtKplan,
        &grid.txtTips, &grid.txtOT,   &grid.txtNet,   &grid.txtGross};
    // Grid row i goes to sheet row i + first, and grid column c goes to sheet column c + 1.
    for (int i = 0; i < rows.slots; ++i)
        for (int c = 0; c < kColumns; ++c)
            sheet.setCellValue(i + first, c + 1, (*columns[static_cast<std::size_t>(c)])[static_cast<std::size_t>(i)]);

    const std::array<const std::string*, kColumns - 1> sums = {
        &tot.txtTotFed,  &tot.txtTotSS,   &tot.txtTotMedi, &tot.txtTotState, &tot.txtTotCity,
        &tot.txtTotMuni, &tot.txtTotBond, &tot.txtTotDues, &tot.txtTotPen,   &tot.txtTotMisc,
        &tot.txtTotKplan, &tot.txtTotTips, &tot.txtTotOT,  &tot.txtTotNet,   &tot.txtTotGross};
    sheet.setCellValue(rows.totals, 1, "TOTALS=");
    for (std::size_t k = 0; k < sums.size(); ++k) sheet.setCellValue(rows.totals, static_cast<int>(k) + 2, *sums[k]);

    sheet.setCellValue(rows.block1, 3, "SDI");
    sheet.setCellValue(rows.block1, 4, "SUI");
    sheet.setCellValue(rows.block1, 5, "Cafe");
    sheet.setCellValue(rows.block1, 6, "Tips");
    sheet.setCellValue(rows.block2, 3, tot.txtTotSdi);
    sheet.setCellValue(rows.block2, 4, tot.txtTotSui);
    sheet.setCellValue(rows.block2, 5, tot.txtTotCafe);
    sheet.setCellValue(rows.block2, 6, tot.txtTotTips);

    // Freezing at row 2 keeps the header row in view while scrolling; the cursor then goes back to
    // A1.
    sheet.selectRow(2);
    sheet.freezePanes();
    sheet.selectCell(1, 1);

    // Header and totals are bold red and bold blue across all 16 columns. The block fonts cover
    // only blockColumns: 7 columns weekly, 6 bi-weekly.
    sheet.setFont(1, 1, kColumns, true, kRed);
    sheet.setFont(rows.totals, 1, kColumns, true, kBlue);
    sheet.setFont(rows.block1, 1, rows.blockColumns, true, kRed);
    sheet.setFont(rows.block2, 1, rows.blockColumns, false, kBlue);
}

}  // namespace

std::filesystem::path ledgerWorkbookPath(const App& app) {
    // A closed year's workbook has a name of its own beside the open year's.
    const std::string year = app.ledgerShownYear != 0 ? " " + std::to_string(app.ledgerShownYear) : "";
    return app.pathOf(app.UserFile.empty() ? "Year To Date" + year + ".xlsx"
                                           : app.UserFile + " Year To Date" + year + ".xlsx");
}

void ToExcel(App& app, platform::Spreadsheet& sheet) {
    sheet.addWorkbook(ledgerWorkbookPath(app));
    sheet.setOrientation(platform::Orientation::Landscape);

    const EmployeeProfile& p = app.profile;
    const std::array<std::string, kColumns> header = {"Date",      "Federal",   "Soc Sec",   "Medicare",
                                                      "State",     "City",      p.DedName5,  p.DedName6,
                                                      p.DedName7,  p.DedName8,  p.DedName9,  "Kplan",
                                                      "Tips",      "OT",        "Net",       "Gross"};
    for (int c = 0; c < kColumns; ++c) sheet.setCellValue(1, c + 1, header[static_cast<std::size_t>(c)]);

    // The profile's frequency chooses the row layout; with neither flag set only the header row is
    // written.
    if (p.Weekly) fillRows(app, sheet, kWeeklyRows);
    if (p.BiWeekly) fillRows(app, sheet, kBiWeeklyRows);

    sheet.autoFitColumns();
    sheet.setVisible(true);
    sheet.setStatusBar("File: " + app.UserFile + "   " + p.EmpSsn + "   Year To Date");

    // The page is landscape and fitted to one page wide and one tall. The footer repeats the user
    // file and SSN shown in the status bar.
    platform::PageSetup setup;
    setup.centerHeader = "";
    setup.leftFooter = app.UserFile + "    " + p.EmpSsn;
    setup.centerFooter = "Year To Date";
    setup.rightFooter = "Quorvane payroll";
    setup.zoom = false;
    setup.fitToPagesWide = 1;
    setup.fitToPagesTall = 1;
    setup.centerHorizontally = true;
    setup.centerVertically = false;
    sheet.applyPageSetup(setup);
    sheet.saveWorkbook();
}

std::string exportLedger(App& app) {
    platform::Spreadsheet* sheet = app.spreadsheet;
    if (!sheet) return std::string(kNoSpreadsheet);
    // An application from an earlier export is hidden and quit, and a failure of either step is
    // ignored. It is then released, so every export starts a new application.
    if (sheet->hasApplication()) {
        try { sheet->setVisible(false); } catch (const std::exception&) {}
        try { sheet->quit(); } catch (const std::exception&) {}
        sheet->release();
    }
    try {
        sheet->createApplication();
        ToExcel(app, *sheet);
    } catch (const std::exception& e) {
        // The path is worked out again here, so the message names the same workbook that ToExcel
        // tried to write.
        return exportFailedMessage(ledgerWorkbookPath(app).filename().string(), e.what());
    }
    return {};
}

}  // namespace qv
