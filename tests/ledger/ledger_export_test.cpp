/*
 * Tests exporting the year ledger to a spreadsheet through a RecordingSpreadsheet, which keeps
 * each call as a text line along with the cells, page setup and saves. The fixture fixes today at
 * 3/9/2018 and gives the user file an SSN and two deduction names. The tests check the cell layout
 * for weekly and bi-weekly ledgers, the order of the calls up to page setup and save, how failures
 * are reported, and how opening balances move rows down and add to the totals. They also check
 * that the window's export and the command-line export from the file record the same calls, and
 * how the SSN is shown for each year.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/file_io.h"
#include "engine/ledger/ledger_years.h"
#include "forms/ledger/ledger_export.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/opening_balances_form.h"
#include "forms/ledger/year_close.h"
#include "forms/ledger/year_files.h"
#include "platform/headless/recording_spreadsheet.h"
#include "platform/headless/scripted_ui.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using platform::RecordingSpreadsheet;

// Each test exports into the recording spreadsheet owned by this fixture, which SetUp puts in
// place of the app's spreadsheet.
class LedgerExport : public testing::AppTest {
protected:
    // Today is 3/9/2018, which is the year used for opening balances and for showing the SSN.
    LedgerExport() : AppTest(Date{2018, 3, 9}, "qv_export_") {}
    void SetUp() override {
        app.spreadsheet = &sheet;
        app.UserFile = "Kim";
        app.profile.EmpSsn = "987-65-4321";
        // Deduction names 5 and 9 become the headers of columns 7 and 11; columns 8 to 10 stay
        // empty because their names are unset.
        app.profile.DedName5 = "CrUnion";
        app.profile.DedName9 = "Health Ins";
    }

    // Both flags are set together so that exactly one pay frequency is on.
    void setWeekly(bool weekly) {
        app.profile.Weekly = weekly;
        app.profile.BiWeekly = !weekly;
    }

    // The calls from the first cell of a row to the end of the fonts.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const {
        // rfind(prefix, 0) == 0 tests for the prefix only, so the calls that match keep their
        // recorded order.
        std::vector<std::string> out;
        for (const auto& c : sheet.calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
    RecordingSpreadsheet sheet;
};

// A row pasted at index 52 lands on sheet row 54, since row 1 holds the header and index i goes to
// row i + 2. That one row is also the whole of the totals in row 55.
TEST_F(LedgerExport, WeeklySequenceFillsRows2To54TotalsIn55AndTheBlockIn56And57) {
    setWeekly(true);
    openYearLedger(app);
    PaySheetSnapshot f;
    f.txtWeek = "12/28/2018";
    f.lbTaxDed = {"1.00", "2.00", "3.00", "4.00", "5.00", "6.00", "7.00", "8.00", "9.00", "10.00", "11.00"};
    f.TotalOt = 12;
    f.TotalTips = 13;
    f.GrossPay = 15;
    f.NetPay = 14;
    f.lbSDI = "1.50";
    app.ledgerGridForm().PasteMe(52, f);
    // Row 0 is deleted so that its cells read "0", unlike the ".00" of rows that were never
    // touched.
    app.ledgerGridForm().DeleteRow(0);
    exportLedger(app);

    const auto& calls = sheet.calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "createApplication");
    EXPECT_EQ(calls[1], "addWorkbook Kim Year To Date.xlsx");
    EXPECT_EQ(calls[2], "setOrientation 2");
    EXPECT_EQ(sheet.workbookPath(), dir / "Kim Year To Date.xlsx");
    const char* header[] = {"Date", "Federal", "Soc Sec",    "Medicare", "State", "City", "CrUnion", "",
                            "",     "",        "Health Ins", "Kplan",    "Tips",  "OT",   "Net",     "Gross"};
    // Columns 13 to 16 hold tips, OT, net and gross in grid order, so the pasted 13, 12, 14 and 15
    // show up in that order.
    for (int c = 1; c <= 16; ++c) EXPECT_EQ(sheet.cell(1, c), header[c - 1]) << c;
    // Row 54 is period 53, in grid order: tips, OT, net, gross last.
    const char* last[] = {"12/28/2018", "1.00", "2.00",  "3.00",  "4.00",  "5.00",  "6.00",  "7.00",
                          "8.00",       "9.00", "10.00", "11.00", "13.00", "12.00", "14.00", "15.00"};
    for (int c = 1; c <= 16; ++c) EXPECT_EQ(sheet.cell(54, c), last[c - 1]) << c;
    // Amounts reach the sheet as the grid shows them.
    EXPECT_EQ(sheet.cell(2, 2), "0");    // deleted row
    EXPECT_EQ(sheet.cell(3, 2), ".00");  // formatted zero
    EXPECT_EQ(sheet.cell(55, 1), "TOTALS=");
    EXPECT_EQ(sheet.cell(55, 2), "1.00");
    EXPECT_EQ(sheet.cell(55, 13), "13.00");
    EXPECT_EQ(sheet.cell(55, 14), "12.00");
    EXPECT_EQ(sheet.cell(55, 16), "15.00");
    EXPECT_EQ(sheet.cell(56, 3), "SDI");
    EXPECT_EQ(sheet.cell(56, 6), "Tips");
    EXPECT_EQ(sheet.cell(57, 3), "1.50");
    EXPECT_EQ(sheet.cell(57, 6), "13.00");
    EXPECT_EQ(sheet.cell(58, 1), "");

    // The fonts have to come before autofit, autofit before showing the sheet, and the status bar
    // after that; page setup and the save are the last two calls.
    EXPECT_EQ(sheet.frozenRow(), 2);
    EXPECT_EQ(callsStartingWith("setFont"),
              (std::vector<std::string>{"setFont 1 1-16 bold 255,0,0", "setFont 55 1-16 bold 0,0,255",
                                        "setFont 56 1-7 bold 255,0,0", "setFont 57 1-7 plain 0,0,255"}));
    // Position of the first matching call, or calls.size() when there is none, which makes the
    // ordering checks fail.
    auto at = [&](const std::string& c) { return std::find(calls.begin(), calls.end(), c) - calls.begin(); };
    EXPECT_LT(at("setFont 57 1-7 plain 0,0,255"), at("autoFitColumns"));
    EXPECT_LT(at("autoFitColumns"), at("setVisible true"));
    EXPECT_LT(at("setVisible true"), at("setStatusBar File: Kim   987-65-4321   Year To Date"));
    EXPECT_EQ(calls[calls.size() - 2], "applyPageSetup");
    EXPECT_EQ(calls.back(), "saveWorkbook");
    const platform::PageSetup& p = sheet.pageSetup();
    EXPECT_EQ(p.leftFooter, "Kim    987-65-4321");
    EXPECT_FALSE(p.zoom);
    EXPECT_EQ(p.fitToPagesWide, 1);
    EXPECT_EQ(p.fitToPagesTall, 1);
    EXPECT_EQ(p.topMargin + p.bottomMargin + p.leftMargin + p.rightMargin + p.headerMargin + p.footerMargin, 0);
    EXPECT_TRUE(p.centerHorizontally);
    EXPECT_FALSE(p.centerVertically);
    EXPECT_TRUE(sheet.visible());
}

// A bi-weekly ledger uses rows 2 to 28 and totals in row 29, then leaves row 30 empty before the
// SDI block in rows 31 and 32. The loop checks that no cell is written outside those rows;
// substr(13) skips the "setCellValue " prefix to reach the row number.
TEST_F(LedgerExport, BiWeeklySequenceFillsRows2To28TotalsIn29AndTheBlockIn31And32) {
    setWeekly(false);
    openYearLedger(app);
    exportLedger(app);
    EXPECT_EQ(sheet.cell(28, 2), ".00");
    EXPECT_EQ(sheet.cell(29, 1), "TOTALS=");
    EXPECT_EQ(sheet.cell(30, 3), "");
    EXPECT_EQ(sheet.cell(31, 3), "SDI");
    EXPECT_EQ(sheet.cell(32, 3), ".00");
    for (const auto& c : sheet.calls()) {
        if (c.rfind("setCellValue ", 0) != 0) continue;
        int row = std::stoi(c.substr(13));
        EXPECT_TRUE(row <= 29 || row == 31 || row == 32) << c;
    }
    EXPECT_EQ(callsStartingWith("setFont"),
              (std::vector<std::string>{"setFont 1 1-16 bold 255,0,0", "setFont 29 1-16 bold 0,0,255",
                                        "setFont 31 1-6 bold 255,0,0", "setFont 32 1-6 plain 0,0,255"}));
}

// A second export first hides, quits and releases the earlier application, then creates a new one.
// The failure injected at the first setFont ends the recorded calls there, returns an error naming
// the workbook and shows nothing, and the only save is still the one from the first export.
TEST_F(LedgerExport, ASecondExportQuitsTheFirstApplicationAndAFailureEndsSilently) {
    setWeekly(true);
    openYearLedger(app);
    exportLedger(app);
    std::size_t first = sheet.calls().size();
    sheet.failAt("setFont");
    const std::string error = exportLedger(app);
    EXPECT_NE(error.find("Kim Year To Date.xlsx"), std::string::npos) << error;
    std::vector<std::string> second(sheet.calls().begin() + static_cast<long>(first), sheet.calls().end());
    ASSERT_GE(second.size(), 4u);
    EXPECT_EQ(second[0], "setVisible false");
    EXPECT_EQ(second[1], "quit");
    EXPECT_EQ(second[2], "release");
    EXPECT_EQ(second[3], "createApplication");
    EXPECT_EQ(second.back(), "setFont 1 1-16 bold 255,0,0");
    EXPECT_EQ(sheet.saves(), 1);
    EXPECT_TRUE(ui.messages().empty());
    // Closing the grid releases the application.
    ui.answerNo();
    app.ledgerGridForm().cmdBack_Click();
    EXPECT_FALSE(sheet.hasApplication());
}

// Through the ledger window's menu, both a missing spreadsheet and a failed save become shown
// messages, and the second one names the workbook.
TEST_F(LedgerExport, AFailedExportIsShownByTheWindow) {
    app.spreadsheet = nullptr;
    setWeekly(true);
    openYearLedger(app);
    app.ledgerForm().mnuExcel_Click();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find("not exported"), std::string::npos);

    app.spreadsheet = &sheet;
    sheet.failAt("saveWorkbook");
    app.ledgerForm().mnuExcel_Click();
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_NE(ui.messages()[1].find("Year To Date.xlsx"), std::string::npos) << ui.messages()[1];
}

// Opening balances come first, as "Before" and the first pay date, and move
// every row below them down by one; the totals count them.
TEST_F(LedgerExport, OpeningBalancesStandAboveThePeriodsAndCountInTheTotals) {
    OpeningBalances opening;
    opening.Gross = Currency::fromDouble(1000);
    opening.Fed = Currency::fromDouble(100);
    ASSERT_TRUE(saveOpeningBalances(app, 2018, opening));
    for (bool weekly : {true, false}) {
        SCOPED_TRACE(weekly ? "weekly" : "bi-weekly");
        setWeekly(weekly);
        openYearLedger(app);
        PaySheetSnapshot f;
        f.txtWeek = "3/9/2018";
        f.lbTaxDed = {"1.00", "", "", "", "", "", "", "", "", "", ""};
        f.GrossPay = 15;
        app.ledgerGridForm().PasteMe(0, f);
        exportLedger(app);
        // Every row moves down by one: the last weekly period goes to row 55 with totals in 56,
        // and bi-weekly to row 29 with totals in 30. The totals include the opening amounts: 100 +
        // 1 = 101 and 1000 + 15 = 1015.
        const int shift = 1, last = weekly ? 54 : 28, totals = last + 1 + shift;
        EXPECT_EQ(sheet.cell(2, 1), "Before 3/9/2018");
        EXPECT_EQ(sheet.cell(2, 2), "100.00");
        EXPECT_EQ(sheet.cell(2, 16), "1000.00");
        EXPECT_EQ(sheet.cell(3, 1), "3/9/2018");
        EXPECT_EQ(sheet.cell(last + shift, 2), ".00");
        EXPECT_EQ(sheet.cell(totals, 1), "TOTALS=");
        EXPECT_EQ(sheet.cell(totals, 2), "101.00");
        EXPECT_EQ(sheet.cell(totals, 16), "1015.00");
        // Closed so that the next pass opens the ledger again with the other pay frequency.
        closeLedgerWindows(app);
    }
}

// The command line exports the record read from the file without the
// window: the workbook must be the one the window makes of the same file,
// amounts of more than two decimals and opening balances among it.
TEST_F(LedgerExport, TheRecordGivesTheWorkbookTheWindowGivesOfTheSameFile) {
    OpeningBalances opening;
    opening.Gross = Currency::fromDouble(1000);
    opening.Net = Currency::fromDouble(812.5);
    ASSERT_TRUE(saveOpeningBalances(app, 2018, opening));
    for (bool weekly : {true, false}) {
        SCOPED_TRACE(weekly ? "weekly" : "bi-weekly");
        setWeekly(weekly);
        // The file is written directly, with amounts of three decimals, so that the window and the
        // record both have to round them the same way.
        YearLedger written;
        written.rows[1].YrDate = "1/12/2018";
        written.rows[1].YrFed = 10.006f;  // shown as 10.01, summed as shown
        written.rows[1].YrGross = 100.5f;
        written.rows[1].YrNet = 90.494f;
        written.rows[1].YrSdi = 1.25f;
        written.rows[2].YrDate = "1/19/2018";
        written.rows[2].YrFed = 10.006f;
        written.rows[2].YrTips = 3.333f;
        ASSERT_TRUE(replaceFile(openLedgerPath(dir, "Kim", weekly), yearLedgerFileText(written, weekly)));

        openYearLedger(app);
        exportLedger(app);
        const std::vector<std::string> byWindow = sheet.calls();
        closeLedgerWindows(app);

        // The same file read without the window; the sums are recomputed and the opening balances
        // added before the sheet text is built.
        YearLedger read;
        ASSERT_TRUE(readOpenLedgerFile(dir, "Kim", weekly, read, nullptr));
        ASSERT_TRUE(recomputeYearSums(read, weekly));
        const OpeningBalances o = openingBalancesOf(app, 2018, false);
        RecordingSpreadsheet other;
        ASSERT_EQ(exportLedger(&other, LedgerWorkbook{ledgerWorkbookPath(dir, "Kim", 0), "Kim", app.profile, o,
                                                      ledgerSheetTextOf(read, o, weekly)}),
                  "");
        // The window's export began by dropping the earlier application.
        std::vector<std::string> tail(byWindow.end() - static_cast<long>(other.calls().size()), byWindow.end());
        EXPECT_EQ(other.calls(), tail);
        EXPECT_EQ(other.workbookPath(), dir / "Kim Year To Date.xlsx");
    }
}

// The workbook's footer and status bar show the number as paper of the
// ledger's year does: whole for 2018, the last four digits after it; the
// year given, else the year of the first dated row, else masked.
TEST_F(LedgerExport, TheWorkbookShowsTheNumberAsPaperOfItsYear) {
    struct Case {
        int year;
        const char* firstDate;
        const char* shown;
    };
    // A given year decides, even against a 2018 row date; year 0 falls back to the date in the
    // first row's cell; with neither, the number is masked. Only 2018 shows it whole.
    const Case cases[] = {{2018, "", "987-65-4321"},         {2026, "", "XXX-XX-4321"},
                          {0, "1/12/2018", "987-65-4321"},   {0, "1/9/2026", "XXX-XX-4321"},
                          {2026, "1/12/2018", "XXX-XX-4321"}, {0, "", "XXX-XX-4321"}};
    setWeekly(true);
    for (const Case& c : cases) {
        LedgerWorkbook book;
        book.path = ledgerWorkbookPath(dir, "Kim", 0);
        book.userFile = "Kim";
        book.profile = app.profile;
        book.year = c.year;
        // The only date in the sheet text, read for the year when none is given.
        book.text.rows[3][0] = c.firstDate;
        RecordingSpreadsheet recorded;
        ASSERT_EQ(exportLedger(&recorded, book), "");
        EXPECT_EQ(recorded.pageSetup().leftFooter, std::string("Kim    ") + c.shown) << c.year << " " << c.firstDate;
        const auto& calls = recorded.calls();
        EXPECT_NE(std::find(calls.begin(), calls.end(),
                            std::string("setStatusBar File: Kim   ") + c.shown + "   Year To Date"),
                  calls.end())
            << c.year << " " << c.firstDate;
    }
}

}  // namespace
}  // namespace qv
