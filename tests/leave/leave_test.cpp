/*
 * Tests the leave form's vacation, holiday and sick columns by calling its event handlers directly
 * and reading its boxes, labels and the session's shown messages. Each balance label is recomputed
 * from the start box and the days boxes on every key press, and only SaveVac copies the window
 * into app.leave and the .hol file. GetVac and open fill the boxes from app.leave, after loading
 * the file if one exists. Date boxes share the app's date picker, which writes to the box only
 * when a day is clicked.
 */
#include <gtest/gtest.h>

#include "employee/employee_session.h"
#include "engine/leave/leave_balances.h"
#include "forms/leave/leave_files.h"
#include "forms/leave/leave_form.h"
#include "forms/overtime/overtime_form.h"
#include "forms/shell/date_picker_form.h"
#include "platform/headless/recording_help_viewer.h"

namespace qv {
namespace {

using Leave = testing::EmployeeSession;
using Kind = LeaveForm::Kind;

// Sends each character as its own key press to one days box, so a leading "\b" removes the box's
// "0" before the digits go in.
void type(LeaveForm& d, Kind k, std::size_t row, const std::string& keys) {
    for (char c : keys) d.daysBox_KeyPress(k, row, c);
}

// The label is start minus every days box of that kind: 10 - 1.5 = 8.5, then 8.5 - 2 = 6.5.
TEST_F(Leave, TheBalanceFollowsEveryKeystroke) {
    LeaveForm& d = app.leaveForm();
    d.open();
    EXPECT_EQ(d.txtVacBal, "0");
    // Emptied first so the keys "1" and "0" make "10" rather than being added to "0".
    d.txtVacBal.clear();
    for (char c : std::string("10")) d.startBox_KeyPress(Kind::Vacation, c);
    EXPECT_EQ(d.lbVacBal, "10");
    type(d, Kind::Vacation, 0, "\b1.5");
    EXPECT_EQ(d.lbVacBal, "8.5");
    type(d, Kind::Vacation, 1, "\b2");
    EXPECT_EQ(d.lbVacBal, "6.5");
    // Other kinds are untouched.
    EXPECT_EQ(d.lbHolBal, "0");
    // Saving copies the label into VacBal and each days box into VacTaken.
    ASSERT_TRUE(d.SaveVac());
    EXPECT_EQ(app.leave.VacBal, 6.5f);
    EXPECT_EQ(app.leave.VacStart, 10.0f);
    EXPECT_EQ(app.leave.VacTaken[0], 1.5f);
    EXPECT_EQ(app.leave.VacTaken[1], 2.0f);
}

// A negative day adds to the balance: start 5 with -1 in row 3 gives 5 - (-1) = 6.
TEST_F(Leave, DaysBoxesRefuseLettersAndTakeNegatives) {
    LeaveForm& d = app.leaveForm();
    d.open();
    d.txtSickBal = "5";
    // Setting the start box directly needs box_Change to recompute the label, since no key press
    // did it.
    d.box_Change(Kind::Sick);
    EXPECT_FALSE(d.daysBox_KeyPress(Kind::Sick, 3, 'a'));
    EXPECT_EQ(d.txtScnt[3], "0");
    d.txtScnt[3].clear();
    type(d, Kind::Sick, 3, "-1");
    EXPECT_EQ(d.txtScnt[3], "-1");
    EXPECT_EQ(d.lbSickBal, "6");
    EXPECT_FALSE(d.startBox_KeyPress(Kind::Sick, 'x'));
    // Row 20 is refused, as a letter in the start box is.
    EXPECT_FALSE(d.daysBox_KeyPress(Kind::Sick, 20, '1'));
}

// The fixture's vacation balance of 6.5 shows that clearing really changes something; afterwards
// app.leave must equal a default LeaveBalances, so the clear reaches the stored balances, not only
// the boxes.
TEST_F(Leave, ClearAllEmptiesTheLog) {
    copyFixture("profile", "Smith");
    app.UserFile = "Smith";
    LeaveForm& d = app.leaveForm();
    d.open();
    EXPECT_EQ(d.lbVacBal, "6.5");
    d.cmdClear_Click();
    for (Kind k : {Kind::Vacation, Kind::Holiday, Kind::Sick}) {
        EXPECT_EQ(d.balanceLabel(k), "0");
        EXPECT_EQ(d.startBox(k), "0");
        for (std::size_t i = 0; i < kLeaveRows; ++i) {
            EXPECT_EQ(d.daysBoxes(k)[i], "0");
            EXPECT_EQ(d.dateBoxes(k)[i], "");
        }
    }
    EXPECT_EQ(app.leave, LeaveBalances{});
}

TEST_F(Leave, TheHandWrittenFileLoadsAndSavesBackByteForByte) {
    copyFixture("profile", "Smith");
    app.UserFile = "Smith";
    LeaveForm& d = app.leaveForm();
    // GetVac loads the file into app.leave and the boxes without showing the window; the holiday
    // label reads 1, its start of 3 less the 2 in row 2.
    ASSERT_TRUE(d.GetVac());
    EXPECT_FALSE(d.visible);
    const LeaveBalances& lv = app.leave;
    EXPECT_EQ(lv.VacBal, 6.5f);
    EXPECT_EQ(lv.VacStart, 10.0f);
    EXPECT_EQ(lv.HolBal, 1.0f);
    EXPECT_EQ(lv.HolStart, 3.0f);
    EXPECT_EQ(lv.SickStart, 5.0f);
    EXPECT_EQ(lv.VacTaken[0], 1.5f);
    EXPECT_EQ(lv.VacTaken[1], 2.0f);
    EXPECT_EQ(lv.HolTaken[2], 2.0f);
    EXPECT_EQ(lv.VacDate[0], "1/2/2018");
    EXPECT_EQ(lv.VacDate[1], "2/5/2018");
    EXPECT_EQ(lv.HolDate[2], "3/1/2018");
    EXPECT_EQ(d.txtVdate[1], "2/5/2018");
    EXPECT_EQ(d.txtHcnt[2], "2");
    EXPECT_EQ(d.lbHolBal, "1");

    // Removed so the comparison below proves SaveVac wrote every byte itself.
    std::filesystem::remove(dir / "Smith.hol");
    ASSERT_TRUE(d.SaveVac());
    EXPECT_EQ(dir.read("Smith.hol"), fixtureText("profile", "Smith.hol"));
}

// A round trip through saveLeaveFile and loadLeaveFile with commas in dates, negative days and a
// negative balance; the saved file has 41 lines.
TEST_F(Leave, EveryFieldSurvivesSaveAndLoad) {
    app.UserFile = "R";
    LeaveBalances& lv = app.leave;
    lv.VacStart = 12.5f;
    lv.HolStart = 4;
    lv.SickStart = 0.5f;
    for (std::size_t i = 0; i < kLeaveRows; ++i) {
        lv.VacTaken[i] = 0.25f * static_cast<float>(i);
        lv.SickTaken[i] = i % 3 == 0 ? -1.0f : 0.0f;
        lv.VacDate[i] = "day " + std::to_string(i) + ", noon";
        lv.SickDate[i] = i == 7 ? "say \"hi\"" : "";
    }
    lv.VacBal = -35;
    lv.HolBal = 4;
    lv.SickBal = 7.5f;
    LeaveBalances expected = lv;
    // A double quote in a date comes back as a single quote, so the expected record is changed to
    // match before the comparison.
    expected.SickDate[7] = "say 'hi'";
    ASSERT_TRUE(saveLeaveFile(app));
    EXPECT_EQ(lineCount(dir.read("R.hol")), 41);
    app.leave = LeaveBalances{};
    ASSERT_TRUE(loadLeaveFile(app));
    EXPECT_EQ(app.leave, expected);
}

// For a file with too few lines and for one with text where a number goes, GetVac must fail with
// one corrupt-file message, leave app.leave as it was and still show the kept date.
TEST_F(Leave, AnUnreadableFileIsReportedAndTheBalancesStay) {
    const char* contents[] = {
        "6.5,10,1,3,5,5\r\n1.5,0,0\r\n",  // too few lines
        "6.5,ten,1,3,5,5\r\n",            // text for a number
    };
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        app.UserFile = "Bad";
        dir.write("Bad.hol", content);
        app.leave = LeaveBalances{};
        app.leave.VacStart = 3;
        app.leave.VacDate[4] = "kept";
        const LeaveBalances before = app.leave;
        ui.clearShown();
        LeaveForm& d = app.leaveForm();
        EXPECT_FALSE(d.GetVac());
        EXPECT_EQ(ui.messages(), std::vector<std::string>{corrupt("Bad.hol")});
        EXPECT_EQ(app.leave, before);
        EXPECT_EQ(d.txtVdate[4], "kept");
        // Unloaded so that the next case starts with the form loaded again.
        d.unload();
    }
}

// With no .hol file, opening shows the balances already in memory (8 - 1 = 7) without any message,
// and saving creates the file.
TEST_F(Leave, WithoutAFileTheBalancesInMemoryStay) {
    app.leave.VacStart = 8;
    app.leave.VacTaken[0] = 1;
    app.UserFile = "Fresh";
    LeaveForm& d = app.leaveForm();
    d.open();
    EXPECT_EQ(d.lbVacBal, "7");
    EXPECT_EQ(app.leave.VacStart, 8.0f);
    EXPECT_TRUE(ui.messages().empty());
    ASSERT_TRUE(d.SaveVac());
    EXPECT_TRUE(dir.has("Fresh.hol"));
}

// Closing leaves the typed text in the box, but opening again refills it from app.leave, so the
// unsaved 9 turns back into 0.
TEST_F(Leave, ClosingWithoutSaveLosesTheEditsAtTheNextOpening) {
    LeaveForm& d = app.leaveForm();
    d.open();
    d.txtVacBal = "9";
    d.close();
    EXPECT_EQ(d.txtVacBal, "9");
    d.open();
    EXPECT_EQ(d.txtVacBal, "0");
}

TEST_F(Leave, AFailedSaveIsReportedAndKeepsTheWindowOpen) {
    app.UserFile = "W";
    // A folder at the file's path, with a child so it is not empty, makes the write fail.
    std::filesystem::create_directories(dir / "W.hol" / "x");
    LeaveForm& d = app.leaveForm();
    d.open();
    d.OKButton_Click();
    EXPECT_TRUE(d.visible);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find("W.hol"), std::string::npos);
}

// The picker starts on the box's date. Moving it writes nothing, closing it by the frame writes
// nothing, and a click writes that day into the one row and kind that opened it.
TEST_F(Leave, ADateBoxTakesOnlyThePickedDate) {
    LeaveForm& d = app.leaveForm();
    d.open();
    d.txtHdate[5] = "7/1/2018";
    d.dateBox_Click(Kind::Holiday, 5);
    DatePickerForm& picker = app.datePickerForm();
    ASSERT_TRUE(picker.visible);
    EXPECT_EQ(picker.DTPicker1, (Date{2018, 7, 1}));
    // Moving through the calendar writes nothing; closing by the frame
    // leaves the box as it was.
    picker.DTPicker1_Change(Date{2018, 7, 4});
    EXPECT_EQ(d.txtHdate[5], "7/1/2018");
    picker.Form_QueryUnload();
    EXPECT_FALSE(picker.visible);
    EXPECT_EQ(d.txtHdate[5], "7/1/2018");
    // A click on a day picks it, for that row and kind only.
    d.dateBox_Click(Kind::Holiday, 5);
    picker.DTPicker1_Change(Date{2018, 7, 4});
    picker.DTPicker1_Click();
    EXPECT_EQ(d.txtHdate[5], "7/4/2018");
    EXPECT_EQ(d.txtHdate[4], "");
    EXPECT_EQ(d.txtVdate[5], "");
    EXPECT_EQ(d.txtSdate[5], "");
    picker.cmdOK_Click();
    EXPECT_FALSE(picker.visible);
}

// Whatever the box holds stays until a date is picked; the picker starts on
// the box's date when it is one (leave days are not held to the pay dates),
// else on today.
TEST_F(Leave, ATypedDateStaysAndThePickerStartsOnIt) {
    struct Case {
        const char* box;
        Date start;
    };
    // The empty, unreadable and impossible (2/30) boxes all start the picker on the session's
    // today, 6/15/2018, while real dates in any year are taken as they are.
    const Case cases[] = {
        {"3/15/2026", {2026, 3, 15}}, {"11/30/2017", {2017, 11, 30}},
        {"2/1/2027", {2027, 2, 1}},   {"7/4/1999", {1999, 7, 4}},
        {"", {2018, 6, 15}},          {"next week", {2018, 6, 15}},
        {"2/30/2018", {2018, 6, 15}},
    };
    LeaveForm& d = app.leaveForm();
    d.open();
    DatePickerForm& picker = app.datePickerForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        d.txtSdate[6] = c.box;
        d.dateBox_Click(Kind::Sick, 6);
        ASSERT_TRUE(picker.visible);
        EXPECT_EQ(picker.DTPicker1, c.start);
        EXPECT_EQ(d.txtSdate[6], c.box);
        picker.Form_QueryUnload();
        EXPECT_EQ(d.txtSdate[6], c.box);
    }
    // The same picker on the tracker's week-ending box keeps the pay dates'
    // rule: a date outside them becomes today's, and every change is written.
    openOvertimeTracker(app);
    // Unlike a leave box, the tracker's box is overwritten with today on opening, because 2/1/2027
    // is outside the pay dates; each change inside them is written at once, and a change outside
    // them is dropped.
    OvertimeForm& tracker = app.overtimeForm();
    tracker.Text1[0] = "2/1/2027";
    tracker.Text1_Click(0);
    ASSERT_TRUE(picker.visible);
    EXPECT_EQ(tracker.Text1[0], "6/15/2018");
    picker.DTPicker1_Change(Date{2018, 6, 22});
    EXPECT_EQ(tracker.Text1[0], "6/22/2018");
    picker.DTPicker1_Change(Date{2027, 2, 1});
    EXPECT_EQ(tracker.Text1[0], "6/22/2018");
    picker.Form_QueryUnload();
}

// The Help menu asks the viewer once for the Contents topic of the help file in the working
// folder.
TEST_F(Leave, HelpOpensTheContents) {
    platform::RecordingHelpViewer viewer;
    app.helpViewer = &viewer;
    dir.write("Qvhelp.html", "<html></html>");
    app.leaveForm().mnuHelp_Click();
    ASSERT_EQ(viewer.requests().size(), 1u);
    EXPECT_EQ(viewer.requests()[0].file, dir / "Qvhelp.html");
    EXPECT_EQ(viewer.requests()[0].topic, platform::HelpTopic::Contents);
}

}  // namespace
}  // namespace qv
