/*
 * These tests drive the year-to-date ledger window headlessly: opening its frame with the grid and
 * totals child windows, posting a pay-sheet snapshot into a row, deleting and clearing rows,
 * recomputing with Add, and closing. Every action goes through the grid, totals or frame form and
 * changes app.ledger in memory. Each test checks both the texts the forms show and the ledger's
 * rows and sums. Jones.yrw in the test folder is written only when closing is answered Yes. The
 * scripted ui supplies those answers and records each question and message shown.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_io.h"
#include "engine/ledger/year_ledger.h"
#include "engine/paysheet/fica.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/year_files.h"
#include "forms/ledger/year_totals_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "platform/headless/scripted_ui.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The deduction list mixes plain, comma-grouped, leading-dot, empty and non-numeric entries, so
// posting meets each kind. Judging by the expectations below, entries 0, 6, 7, 8 and 9 land in
// Fed, Bond, Dues, Pen and Misc.
PaySheetSnapshot period(std::string date, float gross, float net) {
    PaySheetSnapshot f;
    f.txtWeek = std::move(date);
    f.lbTaxDed = {"120.50", "62.00", "14.50", "40.00", "10.00", "5.00", ".00", "", "1,234.56", "abc", "3.25"};
    f.TotalOt = 45;
    f.TotalTips = 0;
    f.GrossPay = gross;
    f.NetPay = net;
    f.lbSDI = "1,234.56";
    f.lbSUI = "2.5";
    f.lbCafe = "1,000.00";
    return f;
}

// The clock is fixed at 3/9/2018. Jones starts weekly, with deduction names 5 and 9 set so they
// can be found among the headings.
class LedgerScreen : public testing::AppTest {
protected:
    LedgerScreen() : AppTest(Date{2018, 3, 9}, "qv_screen_") {}
    void SetUp() override {
        app.UserFile = "Jones";
        app.profile.Weekly = true;
        app.profile.DedName5 = "CrUnion";
        app.profile.DedName9 = "Health Ins";
    }

    LedgerGridForm& grid() { return app.ledgerGridForm(); }
    YearTotalsForm& tot() { return app.yearTotalsForm(); }
};

// In both frequencies the totals window's Top equals the grid's Height, so the totals sit directly
// under the grid. The bi-weekly grid is shorter than the weekly one. Slot 52 exists and shows
// ".00" before anything is posted.
TEST_F(LedgerScreen, OpeningShowsTheFrameGridAndTotalsWithTheEmployeesHeadings) {
    openYearLedger(app);
    EXPECT_TRUE(app.ledgerForm().visible);
    EXPECT_EQ(app.ledgerForm().Caption, "Year To Date");
    EXPECT_TRUE(grid().visible);
    EXPECT_TRUE(tot().visible);
    EXPECT_EQ(grid().Height, 12075);
    EXPECT_EQ(tot().Top, 12075);
    EXPECT_EQ(grid().lbHeading[6], "CrUnion");
    EXPECT_EQ(grid().lbHeading2[10], "Health Ins");
    EXPECT_EQ(tot().lbDedName[0], "CrUnion");
    EXPECT_EQ(grid().txtGross[52], ".00");
    EXPECT_EQ(tot().txtTotGross, ".00");

    // Opening again after the frequency changes lays the windows out anew for bi-weekly.
    app.profile.Weekly = false;
    app.profile.BiWeekly = true;
    openYearLedger(app);
    EXPECT_EQ(grid().Height, 6550);
    EXPECT_EQ(tot().Top, 6550);
    EXPECT_EQ(grid().lbHeading[6], "CrUnion");
    EXPECT_EQ(grid().lbHeading2[6], "MCU");  // the lower heading row is out of sight
}

TEST_F(LedgerScreen, PostingFillsTheRowAndTheSums) {
    openYearLedger(app);
    grid().PasteMe(4, period("2/2/2018", 1000, 812.34f));
    EXPECT_EQ(grid().txtDate[4], "2/2/2018");
    EXPECT_EQ(grid().txtFed[4], "120.50");
    EXPECT_EQ(grid().txtBond[4], ".00");
    EXPECT_EQ(grid().txtDues[4], "");        // an empty line is copied as it is
    EXPECT_EQ(grid().txtPen[4], "1234.56");  // the separator goes away
    EXPECT_EQ(grid().txtMisc[4], "abc");     // no number: copied unchanged
    // OT and tips come from float fields and are shown with two decimals; a zero shows as ".00"
    // with no leading digit.
    EXPECT_EQ(grid().txtOT[4], "45.00");
    EXPECT_EQ(grid().txtTips[4], ".00");
    EXPECT_EQ(grid().txtGross[4], "1000.00");
    EXPECT_EQ(grid().txtNet[4], "812.34");

    const YearLedger& l = app.ledger;
    EXPECT_FLOAT_EQ(l.rows[4].YrPen, 1234.56f);
    EXPECT_FLOAT_EQ(l.rows[4].YrHealthIns, 0);
    EXPECT_EQ(l.TotGross, Currency::fromDouble(1000));
    // The expected Currency here counts ten-thousandths: 812.34 × 10000 = 8123400.
    EXPECT_EQ(l.TotNet, Currency::fromUnits(8123400));
    EXPECT_FLOAT_EQ(l.TotFed, 120.5f);
    EXPECT_EQ(tot().txtTotGross, "1000.00");
    EXPECT_EQ(tot().txtTotNet, "812.34");
    // Amounts of 1,000 and more are posted whole.
    EXPECT_FLOAT_EQ(l.rows[4].YrSdi, 1234.56f);
    EXPECT_FLOAT_EQ(l.rows[4].YrCafe, 1000);
    EXPECT_FLOAT_EQ(l.rows[4].YrSui, 2.5f);
    EXPECT_EQ(tot().txtTotSdi, "1234.56");
    EXPECT_EQ(tot().txtTotCafe, "1000.00");
    // Nothing on disk until the ledger is closed with Yes.
    EXPECT_FALSE(fileExists(dir / "Jones.yrw"));
}

// Posting into row 0 again replaces its first posting. Gross totals 500 + 200 = 700 and net 400 +
// 150 = 550. Fed is 120.5 from each of the two remaining rows, giving 241.
TEST_F(LedgerScreen, PostingIntoAnOccupiedRowReplacesIt) {
    openYearLedger(app);
    grid().PasteMe(0, period("1/5/2018", 1000, 800));
    grid().PasteMe(1, period("1/12/2018", 500, 400));
    grid().PasteMe(0, period("1/19/2018", 200, 150));
    EXPECT_EQ(grid().txtDate[0], "1/19/2018");
    EXPECT_EQ(app.ledger.TotGross, Currency::fromDouble(700));
    EXPECT_EQ(app.ledger.TotNet, Currency::fromDouble(550));
    EXPECT_FLOAT_EQ(app.ledger.TotFed, 241);
}

// On a row label, the left button posts the live pay sheet together with app.period's gross, net
// and tips. The middle button leaves the row alone, and the right button deletes it.
TEST_F(LedgerScreen, MouseButtonsPostThePaySheetAndDelete) {
    openYearLedger(app);
    PaySheetForm& sheet = app.paySheetForm();
    sheet.ensureLoaded();
    sheet.txtWeek = "3/9/2018";
    sheet.lbTaxDed[0] = "1,234.50";
    sheet.lbTaxDed[3] = "12.00";
    sheet.lbSDI = "1,500.00";
    sheet.lbSUI = "3.456";
    app.period.GrossPay = 300;
    app.period.NetPay = 250;
    app.period.TotalTips = 4.5f;
    grid().Label2_MouseDown(2, MouseButton::Left);
    EXPECT_EQ(grid().txtDate[2], "3/9/2018");
    EXPECT_EQ(grid().txtFed[2], "1234.50");
    EXPECT_EQ(grid().txtState[2], "12.00");
    EXPECT_EQ(grid().txtSS[2], "");
    EXPECT_EQ(grid().txtGross[2], "300.00");
    EXPECT_EQ(grid().txtTips[2], "4.50");
    EXPECT_FLOAT_EQ(app.ledger.rows[2].YrSdi, 1500);
    // An SUI of 3.456 is posted rounded to 3.46.
    EXPECT_FLOAT_EQ(app.ledger.rows[2].YrSui, 3.46f);
    EXPECT_EQ(app.ledger.TotTips, Currency::fromDouble(4.5));
    grid().Label2_MouseDown(2, MouseButton::Middle);
    EXPECT_EQ(grid().txtGross[2], "300.00");
    grid().Label2_MouseDown(2, MouseButton::Right);
    // A deleted row shows "0", not ".00", and its date is blank.
    EXPECT_EQ(grid().txtGross[2], "0");
    EXPECT_EQ(grid().txtDate[2], "");
    EXPECT_EQ(app.ledger.TotGross, Currency());
}

TEST_F(LedgerScreen, DeletingARowDropsItFromTheSums) {
    openYearLedger(app);
    grid().PasteMe(0, period("1/5/2018", 1000, 800));
    grid().PasteMe(1, period("1/12/2018", 500, 400));
    grid().DeleteRow(0);
    // After row 0 is deleted, only row 1 remains in the sums: gross 500 and SDI 1234.56.
    EXPECT_EQ(grid().txtFed[0], "0");
    EXPECT_EQ(grid().txtNet[0], "0");
    EXPECT_EQ(app.ledger.rows[0].YrSdi, 0);
    EXPECT_EQ(app.ledger.TotGross, Currency::fromDouble(500));
    EXPECT_FLOAT_EQ(app.ledger.TotSdi, 1234.56f);
    // Deleting an empty row changes no sum.
    grid().DeleteRow(30);
    EXPECT_EQ(app.ledger.TotGross, Currency::fromDouble(500));
    EXPECT_EQ(grid().txtFed[30], "0");
    // Slots outside the ledger are ignored.
    grid().DeleteRow(53);
    grid().PasteMe(-1, period("x", 1, 1));
    EXPECT_EQ(app.ledger.TotGross, Currency::fromDouble(500));
}

// Row 26 is posted, while rows 40 and 52 are set directly although they lie past the bi-weekly
// active slots. The SDI total of 1243.56 is 1234.56 + 9: row 40's SDI is summed even though its
// gross is not.
TEST_F(LedgerScreen, ClearingABiWeeklyLedgerZeroesSdiSuiAndCafeteriaOfAll53Slots) {
    app.profile.Weekly = false;
    app.profile.BiWeekly = true;
    openYearLedger(app);
    grid().PasteMe(26, period("12/28/2018", 1000, 800));
    app.ledger.rows[40].YrSdi = 9;
    app.ledger.rows[52].YrCafe = 4;
    app.ledger.rows[40].YrGross = 77;  // not active: not summed, not cleared
    // Update refreshes the grid and AddAnnual recomputes the sums, so the values set directly on
    // the rows are taken in.
    app.ledgerGridForm().Update();
    AddAnnual(app);
    EXPECT_FLOAT_EQ(app.ledger.TotSdi, 1243.56f);

    // Clear All zeroes SDI, SUI and cafeteria in every slot, including those past the active ones.
    // Gross is cleared only in the active slots, so row 40 keeps its 77.
    app.ledgerForm().mnuClearAll_Click();
    for (const LedgerRow& row : app.ledger.rows) {
        EXPECT_EQ(row.YrSdi, 0);
        EXPECT_EQ(row.YrSui, 0);
        EXPECT_EQ(row.YrCafe, 0);
    }
    EXPECT_EQ(grid().txtGross[26], "0");
    EXPECT_EQ(app.ledger.rows[40].YrGross, 77);
    EXPECT_EQ(app.ledger.TotGross, Currency());
    EXPECT_EQ(tot().txtTotSdi, ".00");
    EXPECT_EQ(tot().txtTotTips, ".00");
}

TEST_F(LedgerScreen, ClosingWithYesSavesAndReopeningShowsTheRow) {
    openYearLedger(app);
    grid().PasteMe(4, period("2/2/2018", 1000, 812.34f));
    ui.answerYes();
    // Back asks once whether to save. With Yes it writes the file, unloads all three forms and
    // leaves LedgerClosing false.
    grid().cmdBack_Click();
    EXPECT_EQ(ui.questions(), std::vector<std::string>{"     Do you want to save YTD"});
    EXPECT_EQ(ui.shown().back().title, "Save?");
    EXPECT_FALSE(grid().loaded);
    EXPECT_FALSE(tot().loaded);
    EXPECT_FALSE(app.ledgerForm().loaded);
    EXPECT_FALSE(app.ledgerForm().LedgerClosing);
    ASSERT_TRUE(fileExists(dir / "Jones.yrw"));
    auto text = readWholeFile(dir / "Jones.yrw");
    // The row is saved as a quoted date followed by amounts with their trailing zeros dropped,
    // split over CRLF lines. "abc" is written as 0.
    EXPECT_NE(text->find("\"2/2/2018\",120.5,62,14.5,40\r\n10,5,0,0,1234.56\r\n0,3.25,45,1000,812.34\r\n"
                         "1234.56,2.5,1000,0\r\n"),
              std::string::npos);

    // Emptying the ledger in memory makes the reopening show only what was read from the file.
    app.ledger = YearLedger{};
    openYearLedger(app);
    EXPECT_EQ(grid().txtGross[4], "1000.00");
    EXPECT_EQ(app.ledger.TotGross, Currency::fromDouble(1000));
}

TEST_F(LedgerScreen, ClosingWithNoKeepsThePostingInMemoryUntilTheFileIsReloaded) {
    // Without a file the unsaved posting survives a reopening.
    openYearLedger(app);
    grid().PasteMe(0, period("1/5/2018", 1000, 800));
    ui.answerNo();
    app.ledgerForm().mnuClose_Click();
    EXPECT_FALSE(fileExists(dir / "Jones.yrw"));
    EXPECT_EQ(app.ledger.TotGross, Currency::fromDouble(1000));  // the next calculation sees it
    openYearLedger(app);
    EXPECT_EQ(grid().txtGross[0], "1000.00");

    // Save it, post another period, close with No: reopening drops it.
    ui.answerYes();
    grid().cmdBack_Click();
    openYearLedger(app);
    grid().PasteMe(1, period("1/12/2018", 500, 400));
    ui.answerNo();
    grid().cmdBack_Click();
    // Closing with No keeps 1000 + 500 in memory. Reopening reloads the saved file, so row 1 is
    // empty again and the gross is back to 1000.
    EXPECT_EQ(app.ledger.TotGross, Currency::fromDouble(1500));
    openYearLedger(app);
    EXPECT_EQ(grid().txtGross[1], ".00");
    EXPECT_EQ(grid().txtDate[1], "");
    EXPECT_EQ(app.ledger.TotGross, Currency::fromDouble(1000));
}

TEST_F(LedgerScreen, AddAfterEditingAGrossBoxChangesTheYearsGross) {
    openYearLedger(app);
    grid().PasteMe(0, period("1/5/2018", 1000, 800));
    // A typed gross changes nothing until Add recomputes the sums from the grid's texts.
    grid().txtGross[0] = "116500";
    EXPECT_EQ(app.ledger.TotGross, Currency::fromDouble(1000));  // not before "&Add"
    app.ledgerForm().mnuAdd_Click();
    EXPECT_EQ(app.ledger.TotGross, Currency::fromDouble(116500));
    EXPECT_EQ(tot().txtTotGross, "116500.00");
    // The next calculation's Social Security sees the new year's gross: only
    // the 500 left under the wage base is taxed.
    EXPECT_FLOAT_EQ(socialSecurity(app.ledger.TotGross, 1000, 0, 0, false).SocSec, 31.0f);
    // A value typed into the totals window never survives a recomputation.
    tot().txtTotNet = "5";
    app.ledgerForm().mnuAdd_Click();
    EXPECT_EQ(tot().txtTotNet, "800.00");
    // A tips text that is no number counts as its leading numeric part.
    grid().txtTips[0] = "12.5x";
    app.ledgerForm().mnuAdd_Click();
    EXPECT_EQ(app.ledger.TotTips, Currency::fromDouble(12.5));
}

TEST_F(LedgerScreen, OutOfRangeEntryIsReported) {
    openYearLedger(app);
    // "1e30" lies outside the range the recomputation accepts, so Add reports it as a non-number
    // entry.
    grid().txtGross[3] = "1e30";
    app.ledgerForm().mnuAdd_Click();
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"CHECK YOUR ENTRY FOR NON NUMBER TYPE"});
}

// Digits, minus, space, period and backspace are kept. Other keys, including comma and dollar, are
// refused by setting the key to 0. The same rule holds for the grid's gross and net boxes and for
// the total gross box.
TEST_F(LedgerScreen, GrossAndNetBoxesTakeOnlyNumericKeys) {
    struct Case {
        char key;
        bool kept;
    };
    for (Case c : {Case{'a', false}, Case{'5', true}, Case{'-', true}, Case{' ', true}, Case{'.', true},
                   Case{'\b', true}, Case{',', false}, Case{'$', false}}) {
        char k = c.key;
        grid().txtGross_KeyPress(0, k);
        EXPECT_EQ(k != 0, c.kept) << c.key;
        k = c.key;
        grid().txtNet_KeyPress(0, k);
        EXPECT_EQ(k != 0, c.kept) << c.key;
        k = c.key;
        tot().txtTotGross_KeyPress(k);
        EXPECT_EQ(k != 0, c.kept) << c.key;
    }
}

// The frame's own close box is refused with a message and the frame stays loaded. Activating the
// frame makes it 430 wider than the grid.
TEST_F(LedgerScreen, TheFrameRefusesItsOwnCloseBox) {
    openYearLedger(app);
    EXPECT_FALSE(app.ledgerForm().MDIForm_QueryUnload());
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"USE CLOSE INSTEAD"});
    EXPECT_TRUE(app.ledgerForm().loaded);
    app.ledgerForm().MDIForm_Activate();
    EXPECT_EQ(app.ledgerForm().Width, grid().Width + 430);
}

// The file is written by the engine and the window is not opened. Loading the totals form also
// fills the grid, and both show the raw "1234.5" until AddAnnual formats the total to two
// decimals.
TEST_F(LedgerScreen, TotalsRightAfterLoadingShowPlainNumbersThenFormatted) {
    YearLedger l;
    l.rows[0].YrGross = 1234.5f;
    ASSERT_TRUE(recomputeYearSums(l, true));
    ASSERT_TRUE(replaceFile(dir / "Jones.yrw", yearLedgerFileText(l, true)));
    tot().ensureLoaded();
    EXPECT_EQ(tot().txtTotGross, "1234.5");
    EXPECT_EQ(grid().txtGross[0], "1234.5");
    AddAnnual(app);
    EXPECT_EQ(tot().txtTotGross, "1234.50");
}

}  // namespace
}  // namespace qv
