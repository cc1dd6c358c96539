/*
 * Drives the pay sheet's dialogs on the headless program through the EmployeeSession fixture,
 * whose clock, working folder and scripted ui the tests set. The pay date picker opens from the
 * week box, writes each change straight into it, and offers only its date range. The About form
 * shows the version and the tax years found in the working folder. Help opens the working folder's
 * page before the shipped one, and a recording viewer captures each request.
 */
#include <gtest/gtest.h>

#include "employee/employee_session.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/shell/about_form.h"
#include "forms/shell/help.h"
#include "forms/shell/pay_date_picker_form.h"
#include "platform/headless/recording_help_viewer.h"

namespace qv {
namespace {

using Shell = testing::EmployeeSession;
using platform::HelpTopic;

TEST_F(Shell, PayDatePickerWritesEveryChangeAtOnce) {
    PaySheetForm& sheet = app.paySheetForm();
    // The picker starts on the date the box holds when it is opened.
    sheet.txtWeek = "12/8/2017";
    sheet.txtWeek_Click();
    PayDatePickerForm& picker = app.payDatePickerForm();
    ASSERT_TRUE(picker.visible);
    EXPECT_EQ(picker.cmdOKCaption(), "Ok");
    EXPECT_EQ(picker.DTPicker1, (Date{2017, 12, 8}));
    // A change is written into the box at once, without waiting for Ok.
    picker.DTPicker1_Change(Date{2017, 12, 15});
    EXPECT_EQ(sheet.txtWeek, "12/15/2017");
    // Closing by the frame keeps what the change wrote.
    picker.Form_QueryUnload();
    EXPECT_FALSE(picker.visible);
    EXPECT_EQ(sheet.txtWeek, "12/15/2017");
    // "Ok" writes the date once more and closes.
    sheet.txtWeek_Click();
    // Text typed after opening is overwritten by Ok with the picker's date.
    sheet.txtWeek = "typed meanwhile";
    picker.cmdOK_Click();
    EXPECT_EQ(sheet.txtWeek, "12/15/2017");
    // Ok unloads the form, whereas closing by the frame is only checked to hide it.
    EXPECT_FALSE(picker.loaded);
}

TEST_F(Shell, PickerOffersOnlyItsRange) {
    PaySheetForm& sheet = app.paySheetForm();
    PayDatePickerForm& picker = app.payDatePickerForm();
    struct Case {
        const char* what;
        Date today;
        const char* box;
        const char* boxAfter;
        Date start;
    };
    // The cases show a range of December 1, 2017 through January 31, 2027. A box date inside it is
    // kept and becomes the start. An empty, unreadable (such as 2/30/2018) or outside date is
    // replaced in the box by today. The picker then starts at today when today is in range, and on
    // January 1, 2018 when it is not.
    const Case cases[] = {
        {"empty box, today in range", {2018, 6, 15}, "", "6/15/2018", {2018, 6, 15}},
        {"no date, today in range", {2018, 6, 15}, "next week", "6/15/2018", {2018, 6, 15}},
        {"first day of the range", {2018, 6, 15}, "12/1/2017", "12/1/2017", {2017, 12, 1}},
        {"last day of the range", {2018, 6, 15}, "1/31/2027", "1/31/2027", {2027, 1, 31}},
        {"a day of a year between", {2018, 6, 15}, "12/11/2026", "12/11/2026", {2026, 12, 11}},
        {"a day before the range", {2018, 6, 15}, "11/30/2017", "6/15/2018", {2018, 6, 15}},
        {"a day after the range", {2018, 6, 15}, "2/1/2027", "6/15/2018", {2018, 6, 15}},
        {"today in the range, a later year", {2026, 12, 12}, "", "12/12/2026", {2026, 12, 12}},
        {"today after the range", {2027, 3, 4}, "", "3/4/2027", {2018, 1, 1}},
        {"today before the range", {2017, 11, 2}, "2/30/2018", "11/2/2017", {2018, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clock.set(c.today);
        sheet.txtWeek = c.box;
        sheet.txtWeek_Click();
        EXPECT_EQ(sheet.txtWeek, c.boxAfter);
        EXPECT_EQ(picker.DTPicker1, c.start);
        // Closing between cases makes each click open the picker afresh.
        picker.Form_QueryUnload();
    }
    // A date outside the range is not taken.
    clock.set(Date{2018, 6, 15});
    sheet.txtWeek = "3/2/2018";
    sheet.txtWeek_Click();
    // The change to a date past the range, and the click after it, leave both the picker and the
    // box on March 2, 2018.
    picker.DTPicker1_Change(Date{2027, 2, 1});
    picker.DTPicker1_Click();
    EXPECT_EQ(picker.DTPicker1, (Date{2018, 3, 2}));
    EXPECT_EQ(sheet.txtWeek, "3/2/2018");
}

// A year the user added to the folder is offered whole, with the January
// after it; nothing beyond.
TEST_F(Shell, PickerOffersEveryYearTheFolderHasFiguresFor) {
    // Adds the 2028 tax year file to the working folder, which stretches the range to January 31,
    // 2029.
    copyShippedTaxYears({2028});
    PaySheetForm& sheet = app.paySheetForm();
    PayDatePickerForm& picker = app.payDatePickerForm();
    // Today falls in 2027, inside the range that now reaches 2029, so the picker starts there.
    clock.set(Date{2027, 3, 4});
    sheet.txtWeek = "";
    sheet.txtWeek_Click();
    EXPECT_EQ(picker.DTPicker1, (Date{2027, 3, 4}));
    EXPECT_EQ(picker.lastDate(), (Date{2029, 1, 31}));
    for (const Date d : {Date{2027, 2, 1}, Date{2028, 12, 29}, Date{2029, 1, 31}}) {
        picker.DTPicker1_Change(d);
        EXPECT_EQ(sheet.txtWeek, shortDate(d));
    }
    // A change past the last date puts the last date, January 31, 2029, in the box.
    picker.DTPicker1_Change(Date{2029, 2, 1});
    EXPECT_EQ(sheet.txtWeek, "1/31/2029");
    picker.Form_QueryUnload();
}

TEST_F(Shell, AboutShowsTheVersion) {
    app.paySheetForm().mnuAbout_Click();
    AboutForm& about = app.aboutForm();
    EXPECT_TRUE(about.visible);
    // The label carries the program's version number.
    EXPECT_EQ(about.lblVersion, "Version 18.0.0");
    EXPECT_EQ(AboutForm::kBrand, "VORNAXEL");
    about.cmdOK_Click();
    EXPECT_FALSE(about.visible);
}

// The title is the product's, not one year's: the years are told from the
// tax year files the working folder holds.
TEST_F(Shell, AboutNamesTheProductAndTheTaxYearsAtHand) {
    EXPECT_EQ(AboutForm::kProductTitle, "Quorvane");
    copyShippedTaxYears({2027});
    app.paySheetForm().mnuAbout_Click();
    // 2027 joins the 2018 and 2026 the folder already holds, and the years are listed in ascending
    // order.
    EXPECT_EQ(app.aboutForm().lblTaxYears, "Tax years 2018, 2026, 2027");
    app.aboutForm().cmdOK_Click();
    std::filesystem::remove(dir / "TaxYear2027.txt");
    // The folder is read again each time About opens, so the removed year no longer shows.
    app.paySheetForm().mnuAbout_Click();
    EXPECT_EQ(app.aboutForm().lblTaxYears, "Tax years 2018, 2026");
}

class Help : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        // Help requests go to a viewer that records them instead of showing anything.
        app.helpViewer = &viewer;
        // A shipped folder with its own help page, placed inside the working folder; it is not the
        // data folder until a test makes it so.
        shipped = dir / "shipped";
        std::filesystem::create_directories(shipped / "help");
        dir.write("shipped/help/Qvhelp.html", "<html>shipped</html>");
    }
    platform::RecordingHelpViewer viewer;
    std::filesystem::path shipped;
};

TEST_F(Help, TheWorkingFolderCopyComesFirstThenTheShippedOne) {
    // With the data folder pointing at it and no page in the working folder, the shipped page is
    // the one opened first.
    app.dataFolder = shipped;
    app.paySheetForm().mnuHelp_Click();
    dir.write("Qvhelp.html", "<html>local</html>");
    app.paySheetForm().mnuHelp_Click();
    // Open has moved the working folder to one without a copy.
    const auto other = dir / "other";
    std::filesystem::create_directories(other);
    // After the move to a folder without its own page, help falls back to the shipped page again.
    app.setFolder(other);
    app.paySheetForm().mnuHelp_Click();
    ASSERT_EQ(viewer.requests().size(), 3u);
    EXPECT_EQ(viewer.requests()[0].file, shipped / "help" / "Qvhelp.html");
    EXPECT_EQ(viewer.requests()[1].file, dir / "Qvhelp.html");
    EXPECT_EQ(viewer.requests()[2].file, shipped / "help" / "Qvhelp.html");
    // Every request asks for the default topic, and none of the three shows a message.
    for (const auto& r : viewer.requests()) EXPECT_EQ(r.topic, HelpTopic::Default);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(Help, NoDocumentOrNoViewerIsSaid) {
    // No copy in the folder and no known shipped files.
    EXPECT_FALSE(showHelp(app, HelpTopic::Default));
    ASSERT_EQ(ui.messages().size(), 1u);
    // The message names the page that was looked for.
    EXPECT_NE(ui.messages()[0].find("Qvhelp.html"), std::string::npos);
    app.dataFolder = shipped;
    // A page can be found now, but with no viewer set the call fails with its own message and
    // records nothing.
    app.helpViewer = nullptr;
    EXPECT_FALSE(showHelp(app, HelpTopic::Default));
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_NE(ui.messages()[1].find("no help viewer"), std::string::npos);
    EXPECT_TRUE(viewer.requests().empty());
}

}  // namespace
}  // namespace qv
