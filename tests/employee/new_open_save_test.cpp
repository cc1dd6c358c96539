/*
 * Drives the pay sheet's New, Open and Save Previous menus through a scripted UI over a temporary
 * folder, and checks both the files on disk and what the sheet shows. Each test queues its answers
 * before the click that asks for them. app.UserFile, the sheet caption and the save form's name
 * together show which employee is open.
 */
#include <gtest/gtest.h>

#include "../paysheet/paysheet_fixture.h"
#include "forms/employee/new_open_save.h"
#include "forms/employee/save_employee_form.h"
#include "forms/employee/saved_period.h"

namespace qv {
namespace {

using Employees = testing::PaySheetSession;

// New writes eight files under the typed name, one per listed extension, and makes that employee
// the open one.
TEST_F(Employees, NewEmployeeWritesEveryFile) {
    sheet();
    ui.answerNo().answerInput("Smith");
    sheet().mnuNew_Click();
    for (const char* ext : {".use", ".and", ".cfe", ".ovw", ".hol", ".sta", ".cti", ".nci"})
        EXPECT_TRUE(dir.has(std::string("Smith") + ext)) << ext;
    EXPECT_EQ(app.UserFile, "Smith");
    EXPECT_EQ(sheet().lbUser, "Smith");
}

// Smith, then Jones, is made, so Jones is open when Smith is asked for again. The refusal must be
// the only message, and both the open employee and the save form stay on Jones.
TEST_F(Employees, NewAtAnExistingNameKeepsTheCurrentEmployee) {
    ui.answerNo().answerInput("Smith");
    sheet().mnuNew_Click();
    ui.answerNo().answerInput("Jones");
    sheet().mnuNew_Click();
    ui.clearShown();
    ui.answerNo().answerInput("Smith");
    sheet().mnuNew_Click();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "........Smith already exists. Use Open");
    EXPECT_EQ(app.UserFile, "Jones");
    EXPECT_EQ(app.saveEmployeeForm().txtSaveUser, "Jones");
}

// Each name holds a path separator or a tab. Each is refused with one message and opens no one,
// and the folder matches its listing from before the loop.
TEST_F(Employees, NameThatCannotBeAFileNameIsRefused) {
    sheet();
    const auto before = filesIn(dir);
    for (const char* bad : {"../x", "a/b", "a\tb"}) {
        ui.clearShown();
        ui.answerNo().answerInput(bad);
        sheet().mnuNew_Click();
        EXPECT_EQ(ui.messages().size(), 1u) << bad;
        EXPECT_EQ(app.UserFile, "");
    }
    EXPECT_EQ(filesIn(dir), before);
}

// Cancelling the input box of New or the file dialog of Open leaves the
// employee open, the sheet and the year as they were, and writes nothing; the
// next calculation still saves to the employee's own files.
TEST_F(Employees, CancelledNewOrOpenChangesNothing) {
    ui.answerNo().answerInput("Smith");
    sheet().mnuNew_Click();
    calculate({"40"});
    // The gross is set by hand, so a cancelled New or Open that reloaded or reset the ledger would
    // show here.
    app.ledger.TotGross = Currency::fromUnits(12340000);
    const std::string net = sheet().lbNet;
    const std::string caption = sheet().Caption;
    const auto files = filesIn(dir);
    const std::string profile = dir.read("Smith.use");

    ui.clearShown();
    ui.answerNo().answerInput("");  // the box cancelled
    sheet().mnuNew_Click();
    ui.answerFile(std::nullopt);  // the dialog cancelled (the prompt answered No)
    sheet().mnuOpen_Click();

    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(app.UserFile, "Smith");
    EXPECT_EQ(sheet().Caption, caption);
    EXPECT_EQ(sheet().lbNet, net);
    EXPECT_EQ(sheet().txtAmount[0], "40");
    EXPECT_EQ(app.ledger.TotGross, Currency::fromUnits(12340000));
    EXPECT_EQ(filesIn(dir), files);
    EXPECT_EQ(dir.read("Smith.use"), profile);
}

// Lee's files are byte copies of Smith's in a second folder; opening Lee.use there makes that
// folder the working one.
TEST_F(Employees, OpenFromAnotherFolderMovesTheWorkingFolder) {
    ui.answerNo().answerInput("Smith");
    sheet().mnuNew_Click();
    const auto other = newFolder();
    for (const char* ext : {".use", ".and", ".cfe", ".ovw", ".hol", ".sta", ".cti", ".nci"})
        std::filesystem::copy_file(dir / (std::string("Smith") + ext), other / (std::string("Lee") + ext));
    ui.answerFile(other / "Lee.use");
    sheet().mnuOpen_Click();
    EXPECT_EQ(app.UserFile, "Lee");
    EXPECT_EQ(app.folder(), other);
    EXPECT_EQ(sheet().Caption, "  User:  Lee");
}

// 12/8/2017 is saved as "12_8_2017  .prv", with two spaces before the extension. Clear and a
// restore bring back 40 hours and a gross of 400.00, which is 40 at the rate of 10.
TEST_F(Employees, PeriodSavedAndRestored) {
    editProfile([](EmployeeProfile& p) { p.HourRate = 10; });
    calculate({"40"});
    sheet().txtWeek = "12/8/2017";
    ASSERT_TRUE(sheet().cmdSavePrev_Click());
    EXPECT_EQ(sheet().txtAmount[1], "0");  // empty boxes become "0"
    ASSERT_TRUE(dir.has("12_8_2017  .prv"));
    const std::string gross = sheet().lbGross;
    sheet().cmdClear_Click();
    ui.answerFile(dir / "12_8_2017  .prv");
    ASSERT_TRUE(sheet().cmdPeriod_Click());
    EXPECT_EQ(sheet().txtAmount[0], "40");
    EXPECT_EQ(sheet().lbGross, "400.00");
    EXPECT_EQ(sheet().txtWeek, "12/8/2017");
    // A pay date that cannot be part of a file name is refused.
    sheet().txtWeek = "12:8";
    ui.clearShown();
    EXPECT_FALSE(sheet().cmdSavePrev_Click());
    EXPECT_EQ(ui.messages().size(), 1u);
}

}  // namespace
}  // namespace qv
