/*
 * Drives the overtime tracker window through a scripted UI with no real screen. Each test opens
 * the tracker over a pay sheet set up for the employee Ann, types into its boxes and presses its
 * buttons. It then checks the tracker's values, the labels and the profile files written to the
 * test folder. TOTAL (cmdADD_Click) works out earned, maximum and available overtime and saves;
 * Advance shifts the rows, Undo restores the last total and Back saves and closes. Weekly
 * employees use rows 0 to 52 and a visible second column, while bi-weekly ones count rows 0 to 26
 * with that column hidden.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_io.h"
#include "engine/employee/profile_files.h"
#include "forms/employee/profile_files.h"
#include "forms/overtime/overtime_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/shell/date_picker_form.h"
#include "platform/headless/scripted_ui.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class OvertimeTrackerWindow : public testing::AppTest {
protected:
    OvertimeTrackerWindow() : AppTest(Date{2018, 3, 9}, "qv_ot_") {}
    void SetUp() override {
        // The pay sheet starts first (its start-up writes the default
        // profile files), then Ann is the employee.
        app.paySheetForm();
        // The file stem for every profile file, so the tests below look for Ann.use, Ann.ovw and
        // Ann.ovb in the folder.
        app.UserFile = "Ann";
        // Weekly is the default layout here; setBiWeekly flips both flags so that only one of them
        // is set.
        app.profile.Weekly = true;
    }

    // Called before opening the tracker, as the bi-weekly test does, so the window opens in the
    // bi-weekly layout.
    void setBiWeekly() {
        app.profile.Weekly = false;
        app.profile.BiWeekly = true;
    }
    OvertimeForm& f() { return app.overtimeForm(); }
};

TEST_F(OvertimeTrackerWindow, TotalOfTheWorkedExample) {
    openOvertimeTracker(app);
    ui.clearShown();  // the pay sheet's own start-up messages
    f().txtAnnual = "50000";
    f().txtApPercent = "10";
    // Rows 0 and 1 give 100 + 250 = 350 earned; the empty row 2 counts as 0 and is written back
    // into its box as "0".
    f().txtOT[0] = "100";
    f().txtOT[1] = "250";
    f().txtOT[2] = "";
    f().cmdADD_Click();
    const OvertimeTracker& ot = app.overtime;
    EXPECT_FLOAT_EQ(ot.OtEarned, 350);
    // The maximum is salary times percent, 50000 × 10 / 100 = 5000, which leaves 5000 - 350 = 4650
    // available.
    EXPECT_FLOAT_EQ(ot.OtMax, 5000);
    EXPECT_FLOAT_EQ(ot.OtAvail, 4650);
    // 350 / 50000 = 0.007 is compared exactly rather than within float tolerance, and the label
    // shows it as ".7%" with no leading zero.
    EXPECT_EQ(ot.OtPercent, 0.007f);
    EXPECT_FLOAT_EQ(ot.AnnualSalary, 50000);
    EXPECT_FLOAT_EQ(ot.ApPercent, 10);
    EXPECT_EQ(f().lbEarned, "$350.00");
    // Money labels carry a dollar sign, thousands commas and two decimals.
    EXPECT_EQ(f().lbMax, "$5,000.00");
    EXPECT_EQ(f().lbAvail, "$4,650.00");
    EXPECT_EQ(f().txtPercent, ".7%");
    EXPECT_EQ(f().txtOT[2], "0");
    EXPECT_EQ(ot.OtAmount[1], "250");
    // TOTAL saves both the profile file and, for a weekly employee, the .ovw rows file.
    EXPECT_TRUE(fileExists(dir / "Ann.use"));
    EXPECT_TRUE(fileExists(dir / "Ann.ovw"));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(OvertimeTrackerWindow, ReminderOnTotalButNeverOnRepaint) {
    openOvertimeTracker(app);
    struct Case {
        const char* annual;
        const char* percent;
        bool remind;
    };
    // The reminder comes when the salary is zero or blank, or when the percent box is blank; a
    // salary with a percent of 0 is accepted.
    for (Case c : {Case{"0", "0", true}, Case{"", "10", true}, Case{"50000", "", true}, Case{"50000", "0", false}}) {
        ui.clearShown();
        f().txtAnnual = c.annual;
        f().txtApPercent = c.percent;
        // A repaint with the same boxes must stay silent, because only TOTAL reminds.
        f().Form_Paint();
        EXPECT_TRUE(ui.messages().empty()) << c.annual << "/" << c.percent;
        f().cmdADD_Click();
        if (c.remind) {
            ASSERT_EQ(ui.messages().size(), 1u);
            // The reminder text is exact, with CRLF line breaks, and it appears under the title
            // Attention.
            EXPECT_EQ(ui.messages()[0], "Please enter amounts in\r\nAnnual Salary and\r\nApproved Percent Boxes.");
            EXPECT_EQ(ui.shown()[0].title, "Attention");
        } else {
            EXPECT_TRUE(ui.messages().empty());
        }
    }
}

TEST_F(OvertimeTrackerWindow, ZeroSalaryWithAPercentageDoesNotDivideByZero) {
    openOvertimeTracker(app);
    ui.clearShown();  // the pay sheet's own start-up messages
    f().txtAnnual = "0";
    f().txtApPercent = "5";
    f().txtOT[0] = "100";
    f().cmdADD_Click();
    EXPECT_TRUE(ui.messages().empty());
    // With a salary of 0, both the percentage and the maximum come out as 0 instead of dividing by
    // zero, so available is 0 - 100 = -100.
    EXPECT_EQ(app.overtime.OtPercent, 0);
    EXPECT_EQ(app.overtime.OtMax, 0);
    EXPECT_FLOAT_EQ(app.overtime.OtAvail, -100);
    auto use = readWholeFile(dir / "Ann.use");
    ASSERT_TRUE(use);
    // The saved profile must hold no infinity or not-a-number text in either letter case.
    for (const char* bad : {"inf", "nan", "INF", "NAN"}) EXPECT_EQ(use->find(bad), std::string::npos) << *use;
}

TEST_F(OvertimeTrackerWindow, BiWeeklyTotalCountsTheRowOutOfSight) {
    setBiWeekly();
    openOvertimeTracker(app);
    // Bi-weekly hides the second column and narrows the window to 5055, against 7725 for weekly.
    EXPECT_FALSE(f().secondColumnVisible);
    EXPECT_EQ(f().Width, 5055);
    f().txtAnnual = "30000";
    f().txtApPercent = "10";
    // Rows 25 and 26 both count, 10 + 20 = 30, although the keyboard never reaches row 26. Row 27
    // lies beyond the bi-weekly rows and is ignored.
    f().txtOT[25] = "10";
    f().txtOT[26] = "20";
    f().txtOT[27] = "999";  // not in use
    f().cmdADD_Click();
    EXPECT_FLOAT_EQ(app.overtime.OtEarned, 30);
    // A bi-weekly total saves to .ovb and leaves no .ovw behind.
    EXPECT_TRUE(fileExists(dir / "Ann.ovb"));
    EXPECT_FALSE(fileExists(dir / "Ann.ovw"));
}

TEST_F(OvertimeTrackerWindow, OpeningShowsThePaySheetAndSuggestsASalary) {
    PaySheetForm& sheet = app.paySheetForm();
    sheet.ensureLoaded();
    // When the tracker opens, the pay sheet's week and overtime labels are copied into lbWk and
    // lb_OT.
    sheet.txtWeek = "3/9/2018";
    sheet.lbOverT = "45.00";
    // Saved tracker rows fill Text1 and txtOT by index, and rows with no saved amount show "0".
    app.overtime.OtWeekEnd[3] = "1/26/2018";
    app.overtime.OtAmount[3] = "12.5";
    openOvertimeTracker(app);
    EXPECT_TRUE(f().visible);
    EXPECT_EQ(f().Caption, "OverTime Percentage");
    EXPECT_EQ(f().lbWk, "3/9/2018");
    EXPECT_EQ(f().lb_OT, "45.00");
    EXPECT_EQ(f().txtAnnual, "25600");
    EXPECT_EQ(f().txtApPercent, "0");
    EXPECT_EQ(f().Text1[3], "1/26/2018");
    EXPECT_EQ(f().txtOT[3], "12.5");
    EXPECT_EQ(f().txtOT[52], "0");
    EXPECT_TRUE(f().secondColumnVisible);
    EXPECT_EQ(f().Width, 7725);
    // Open again: the boxes as the user left them.
    f().txtOT[3] = "13";
    openOvertimeTracker(app);
    EXPECT_EQ(f().txtOT[3], "13");
}

TEST_F(OvertimeTrackerWindow, NewWeekShiftsTheRowsUp) {
    openOvertimeTracker(app);
    for (int i = 0; i < 53; ++i) {
        f().Text1[static_cast<std::size_t>(i)] = "d" + std::to_string(i);
        f().txtOT[static_cast<std::size_t>(i)] = std::to_string(i);
    }
    // Each row takes the values of the row below it and row 0 is dropped. The last row is left
    // with an empty date and an amount of 0.
    f().cmdAdvance_Click();
    EXPECT_EQ(f().Text1[0], "d1");
    EXPECT_EQ(f().txtOT[51], "52");
    EXPECT_EQ(f().Text1[52], "");
    EXPECT_EQ(f().txtOT[52], "0");
    EXPECT_FALSE(fileExists(dir / "Ann.ovw"));  // saved only by TOTAL or Back
}

TEST_F(OvertimeTrackerWindow, UndoReturnsToTheLastTotalAndBackSavesAndCloses) {
    openOvertimeTracker(app);
    f().txtAnnual = "40000";
    f().txtApPercent = "5";
    f().txtOT[0] = "100";
    // This TOTAL is the point Undo returns to.
    f().cmdADD_Click();
    f().txtOT[0] = "900";
    f().txtAnnual = "1";
    // Undo discards the edits made after TOTAL and the Advance, the salary box included.
    f().cmdAdvance_Click();
    f().cmdUndo_Click();
    EXPECT_EQ(f().txtOT[0], "100");
    EXPECT_EQ(f().txtAnnual, "40000");
    EXPECT_EQ(f().txtApPercent, "5");

    f().txtOT[1] = "75";
    f().Text1[1] = "2/2/2018";
    // Back copies the boxes into app.overtime, writes the files and unloads the form.
    f().cmdClose_Click();
    EXPECT_FALSE(f().loaded);
    EXPECT_EQ(app.overtime.OtAmount[1], "75");
    // A second App on the same folder and clock reads the saved files, which shows that closing
    // wrote row 1 to disk.
    App other(ui, clock, dir);
    other.UserFile = "Ann";
    other.profile.Weekly = true;
    ASSERT_TRUE(LoadProfile(other));
    EXPECT_EQ(other.overtime.OtWeekEnd[1], "2/2/2018");
    EXPECT_EQ(other.overtime.OtAmount[1], "75");
}

TEST_F(OvertimeTrackerWindow, ClearAllForANewEmployee) {
    openOvertimeTracker(app);
    f().txtAnnual = "0";
    f().txtOT[4] = "30";
    f().Text1[4] = "x";
    // ClearAll resets the boxes and the tracker for a new employee: the salary box gets a preset
    // figure, percent and amounts become 0, and dates are emptied.
    f().ClearAll();
    EXPECT_EQ(f().txtAnnual, "11440");
    EXPECT_EQ(f().txtApPercent, "0");
    EXPECT_EQ(f().txtOT[4], "0");
    EXPECT_EQ(f().Text1[4], "");
    EXPECT_EQ(app.overtime.AnnualSalary, 11440);
    EXPECT_EQ(app.overtime.OtMax, 0);
    EXPECT_EQ(app.overtime.OtAvail, 0);
    // With a maximum of 0 the label shows "$.00", with no zero before the point.
    EXPECT_EQ(f().lbMax, "$.00");
}

TEST_F(OvertimeTrackerWindow, KeyboardMovesAndInputRules) {
    struct Move {
        bool weekly;
        OvertimeForm::Box from;
        int row;
        int key;
        OvertimeForm::Box to;
        int toRow;
    };
    using B = OvertimeForm::Box;
    // Enter wraps from the last row to row 0 (row 52 weekly, row 25 bi-weekly), while Down past
    // the last row and Up from row 0 move nothing. Left goes from an amount to the date of the
    // same row, except on weekly row 52.
    const Move moves[] = {
        {true, B::Amount, 5, OvertimeForm::kKeyEnter, B::Amount, 6},
        {true, B::Amount, 52, OvertimeForm::kKeyEnter, B::Amount, 0},
        {false, B::Amount, 25, OvertimeForm::kKeyEnter, B::Amount, 0},
        {true, B::WeekEnd, 52, OvertimeForm::kKeyEnter, B::WeekEnd, 0},
        {true, B::Amount, 51, OvertimeForm::kKeyDown, B::Amount, 52},
        {true, B::Amount, 52, OvertimeForm::kKeyDown, B::None, 0},
        {false, B::Amount, 25, OvertimeForm::kKeyDown, B::None, 0},
        {true, B::Amount, 0, OvertimeForm::kKeyUp, B::None, 0},
        {true, B::WeekEnd, 1, OvertimeForm::kKeyUp, B::WeekEnd, 0},
        {true, B::Amount, 51, OvertimeForm::kKeyLeft, B::WeekEnd, 51},
        {true, B::Amount, 52, OvertimeForm::kKeyLeft, B::None, 0},
        {false, B::Amount, 26, OvertimeForm::kKeyLeft, B::WeekEnd, 26},
        {true, B::WeekEnd, 7, OvertimeForm::kKeyRight, B::Amount, 7},
        {true, B::WeekEnd, 7, OvertimeForm::kKeyLeft, B::None, 0},
    };
    for (const Move& m : moves) {
        app.profile.Weekly = m.weekly;
        app.profile.BiWeekly = !m.weekly;
        // Focus is reset before each move, so a key that moves nothing leaves it at None.
        f().gotFocus(B::None);
        if (m.key == OvertimeForm::kKeyEnter) {
            char k = '\r';
            if (m.from == B::Amount)
                f().txtOT_KeyPress(m.row, k);
            else
                f().Text1_KeyPress(m.row, k);
            // After moving focus, Enter is swallowed by setting the key to 0.
            EXPECT_EQ(k, 0);
        } else if (m.from == B::Amount) {
            f().txtOT_KeyDown(m.row, m.key);
        } else {
            f().Text1_KeyDown(m.row, m.key);
        }
        EXPECT_EQ(f().focusBox, m.to) << m.weekly << " row " << m.row << " key " << m.key;
        if (m.to != B::None) {
            EXPECT_EQ(f().focusRow, m.toRow) << m.weekly << " row " << m.row << " key " << m.key;
            // Each move also selects the text of the box it lands on.
            EXPECT_TRUE(f().focusTextSelected);
        }
    }
    // Letters, commas and dollar signs are swallowed in the amount, salary and percent boxes,
    // while digits pass through.
    for (char key : {'a', ',', '$'}) {
        char k = key;
        f().txtOT_KeyPress(0, k);
        EXPECT_EQ(k, 0);
        k = key;
        f().txtAnnual_KeyPress(k);
        EXPECT_EQ(k, 0);
        k = key;
        f().txtApPercent_KeyPress(k);
        EXPECT_EQ(k, 0);
    }
    char k = '7';
    f().txtOT_KeyPress(0, k);
    EXPECT_EQ(k, '7');
    k = 'x';
    f().Text1_KeyPress(0, k);  // dates take any key
    EXPECT_EQ(k, 'x');
}

TEST_F(OvertimeTrackerWindow, WeekEndingPickerWritesOnlyItsRow) {
    openOvertimeTracker(app);
    f().Text1[12] = "1/5/2018";
    // Clicking a date box opens the picker on that row's date.
    f().Text1_Click(12);
    DatePickerForm& picker = app.datePickerForm();
    ASSERT_TRUE(picker.visible);
    EXPECT_EQ(picker.DTPicker1, (Date{2018, 1, 5}));
    EXPECT_EQ(picker.cmdOKCaption(), "&OK");
    picker.DTPicker1_Change(Date{2018, 2, 9});
    picker.cmdOK_Click();
    EXPECT_FALSE(picker.visible);
    // OK writes the picked date back as M/D/YYYY into the clicked row only.
    EXPECT_EQ(f().Text1[12], "2/9/2018");
    EXPECT_EQ(f().Text1[11], "");
    EXPECT_EQ(f().Text1[13], "");
}

}  // namespace
}  // namespace qv
