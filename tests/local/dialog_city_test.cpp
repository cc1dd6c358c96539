/*
 * Drives the city tax dialog the way a user would: opening it from the menu, typing in boxes,
 * SAVE, cancel, the NoLocalTax check, the New York and clear-all buttons, and OpenCityTables for a
 * change of employee. The fixture helpers show the form, write an employee's .cti file, click the
 * check, and read the boxes back as tables through fillVar without disturbing app.city. The tests
 * show that app.city changes only on opening, loading or SAVE. They also show that the check
 * empties the boxes but reaches the record only when saved, and that bad box text keeps the dialog
 * open with nothing written.
 */
#include <gtest/gtest.h>

#include "engine/local/city_tables.h"
#include "forms/local/city_files.h"
#include "forms/local/city_form.h"
#include "local_fixture.h"

namespace qv {
namespace {

// An employee's own tables, unlike the New York ones in every row used.
CityTaxTables smithTables() {
    // Starting from the cleared tables keeps every row not set here at the cleared values, unlike
    // the New York rows.
    CityTaxTables t = ClearedCityTables();
    t.CityMinBS[0] = 0;
    t.CityAmtBS[0] = 0;
    t.CityPerBS[0] = 0.01f;
    t.CityMinBS[1] = 500;
    t.CityAmtBS[1] = 5;
    t.CityPerBS[1] = 0.02f;
    t.CityMinBM[0] = 0;
    t.CityAmtBM[0] = 0;
    t.CityPerBM[0] = 0.015f;
    // Allowances run 0, 50, ... 450 single and 0, 60, ... 540 married, all different from the New
    // York ones.
    for (int n = 0; n < 10; ++n) {
        t.CitySgExp[n] = static_cast<float>(50 * n);
        t.CityMarExp[n] = static_cast<float>(60 * n);
    }
    return t;
}

class DialogCityTest : public testing::LocalFixture {
protected:
    CityForm& dlg() { return app.cityForm(); }
    // The menu "C&ity Tax".
    CityForm& openFromMenu() {
        // Showing loads the form first when needed, which reads the employee's file; a form
        // already loaded is only shown, as ReopeningWhileLoadedOnlyShows checks.
        dlg().show();
        return dlg();
    }
    // The default argument is Smith's tables; one test passes a copy with the flag set to check
    // loading a flagged file.
    void giveSmithAFile(CityTaxTables t = smithTables()) {
        app.UserFile = "Smith";
        writeFile("Smith.cti", cityTablesText(t));
    }
    void click(int value) {
        // The check value is set first, as a click would set it, and then the handler that reacts
        // to it runs.
        dlg().ckNoLocalTax = value;
        dlg().ckNoLocalTax_Click();
    }
    // The boxes read back as tables.
    CityTaxTables boxes() {
        // fillVar writes the boxes into app.city, so the record is kept and restored around the
        // call.
        CityTaxTables keep = app.city;
        // fillVar returns false when a box is not a number, which fails the test here.
        EXPECT_TRUE(dlg().fillVar());
        CityTaxTables shown = app.city;
        app.city = keep;
        // The flag is zeroed so the result compares equal to tables whose flag is 0, whatever the
        // check shows.
        shown.NoLocalTax = 0;
        return shown;
    }
};

TEST_F(DialogCityTest, OpeningWithoutAFileShowsAndTakesTheDefaults) {
    app.UserFile = "Nobody";
    CityForm& d = openFromMenu();
    EXPECT_TRUE(d.visible);
    // The values are the New York preset in their shortest text; .0205 shows as 0.0205.
    EXPECT_EQ(d.txtCityMinBS[1], "308");
    EXPECT_EQ(d.txtCityAmtBM[1], "6.31");
    EXPECT_EQ(d.txtCityPerBS[0], "0.0205");
    EXPECT_EQ(d.txtCityMinBM[9], "999999");
    EXPECT_EQ(d.txtCitySgExp[0], "192.3");
    EXPECT_EQ(d.txtCityMarExp[9], "558");
    EXPECT_EQ(d.ckNoLocalTax, 0);
    EXPECT_EQ(app.city, NewYorkCityTables());
    // Cancel unloads the form, leaves the record on the defaults and writes no file.
    d.CancelButton_Click();
    EXPECT_FALSE(d.loaded);
    EXPECT_EQ(app.city, NewYorkCityTables());
    EXPECT_FALSE(dir.has("Nobody.cti"));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(DialogCityTest, OpeningReadsTheEmployeesFile) {
    giveSmithAFile();
    // The record starts on New York so the check proves opening replaced it with Smith's file.
    app.city = NewYorkCityTables();
    openFromMenu();
    EXPECT_EQ(app.city, smithTables());
    EXPECT_EQ(boxes(), smithTables());
}

TEST_F(DialogCityTest, SaveWritesTheBoxesAndCloses) {
    giveSmithAFile();
    CityForm& d = openFromMenu();
    // Only row 3's single minimum and rate are edited; everything else comes from Smith's file.
    d.txtCityMinBS[2] = "750";
    d.txtCityPerBS[2] = ".03";
    d.OKButton_Click();
    EXPECT_FALSE(d.loaded);
    CityTaxTables expected = smithTables();
    expected.CityMinBS[2] = 750;
    expected.CityPerBS[2] = 0.03f;
    EXPECT_EQ(app.city, expected);
    // The file must match what cityTablesText writes for the expected record.
    EXPECT_EQ(dir.read("Smith.cti"), cityTablesText(expected));
}

TEST_F(DialogCityTest, ClearedBoxComesBackAsItsDefault) {
    giveSmithAFile();
    CityForm& d = openFromMenu();
    // Emptied boxes take the New York value for that box: 6.31 is the single amount in row 2, and
    // 327 is the married allowance in row 4.
    d.txtCityAmtBS[1] = "";
    d.txtCityMarExp[3] = "";
    d.OKButton_Click();
    EXPECT_EQ(app.city.CityAmtBS[1], 6.31f);
    EXPECT_EQ(app.city.CityMarExp[3], 327.0f);
    EXPECT_EQ(app.city.CityMinBS[1], 500.0f);  // the others keep the employee's values
}

TEST_F(DialogCityTest, BoxThatIsNoNumberIsRefusedAtSave) {
    // The key filter lets these through; a single space is not blank.
    for (const char* text : {" ", "-", ".", "1.2.3", "1-2"}) {
        SCOPED_TRACE(text);
        giveSmithAFile();
        const std::string before = dir.read("Smith.cti");
        CityForm& d = openFromMenu();
        // A valid edit in another box shows that nothing reaches the record when any box fails.
        d.txtCityMinBS[3] = "1000";
        d.txtCityPerBM[4] = text;
        ui.clearShown();
        d.OKButton_Click();
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0], "Check your numbers\r\nNo blanks\r\nOnly numbers");
        EXPECT_TRUE(d.loaded);  // still open so the box can be put right
        EXPECT_EQ(d.txtCityPerBM[4], text);
        EXPECT_EQ(app.city, smithTables());  // nothing half-copied
        EXPECT_EQ(dir.read("Smith.cti"), before);
        // Cancel closes the form, so the next pass opens it afresh from the file.
        d.CancelButton_Click();
    }
}

TEST_F(DialogCityTest, UnwritableFileStillClosesTheDialog) {
    app.UserFile = "Smith";
    CityForm& d = openFromMenu();
    // The folder changes after opening, so the load works but the save cannot write.
    app.setFolder(dir / "gone");
    d.OKButton_Click();
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Check your numbers\r\nNo blanks\r\nOnly numbers"});
    EXPECT_FALSE(d.loaded);
}

TEST_F(DialogCityTest, NoLocalTaxCheckedThenCancelKeepsTheEmployeesTables) {
    giveSmithAFile();
    CityForm& d = openFromMenu();
    // Checking NoLocalTax empties every box to the cleared tables.
    click(1);
    EXPECT_EQ(boxes(), ClearedCityTables());
    EXPECT_EQ(app.city, smithTables());  // the record waits for SAVE
    d.CancelButton_Click();
    EXPECT_EQ(app.city.NoLocalTax, 0);
    EXPECT_EQ(app.city, smithTables());
    // The next save of the employee and the next opening keep the tables.
    ASSERT_TRUE(SaveCityTables(app));
    openFromMenu();
    EXPECT_EQ(app.city, smithTables());
    EXPECT_EQ(dlg().ckNoLocalTax, 0);
}

TEST_F(DialogCityTest, NoLocalTaxSavedClearsTheTables) {
    giveSmithAFile();
    CityForm& d = openFromMenu();
    click(1);
    d.OKButton_Click();
    CityTaxTables expected = ClearedCityTables();
    // SAVE with the check set stores the cleared tables with the flag 1, both in app.city and in
    // Smith.cti.
    expected.NoLocalTax = 1;
    EXPECT_EQ(app.city, expected);
    EXPECT_EQ(dir.read("Smith.cti"), cityTablesText(expected));
    openFromMenu();
    EXPECT_EQ(dlg().ckNoLocalTax, 1);
    EXPECT_EQ(boxes(), ClearedCityTables());
}

TEST_F(DialogCityTest, LoadingAFileFlaggedNoLocalTaxClearsTheBoxes) {
    CityTaxTables flagged = smithTables();
    // Smith's file carries the flag 1 with non-empty tables.
    flagged.NoLocalTax = 1;
    giveSmithAFile(flagged);
    openFromMenu();
    EXPECT_EQ(dlg().ckNoLocalTax, 1);
    EXPECT_EQ(boxes(), ClearedCityTables());
    // Loading a flagged file replaces the record's tables with the cleared ones and keeps the
    // flag.
    CityTaxTables expected = ClearedCityTables();
    expected.NoLocalTax = 1;
    EXPECT_EQ(app.city, expected);
}

TEST_F(DialogCityTest, UncheckingRestoresTheTablesOfTheOpeningNotTheEdits) {
    giveSmithAFile();
    CityForm& d = openFromMenu();
    // The edit to 650 is lost: unchecking refills the boxes from the tables read at opening (500),
    // not from the boxes as they were before the check.
    d.txtCityMinBS[1] = "650";
    click(1);
    click(0);
    EXPECT_EQ(d.txtCityMinBS[1], "500");
    EXPECT_EQ(boxes(), smithTables());
    d.OKButton_Click();
    EXPECT_EQ(app.city.NoLocalTax, 0);
    EXPECT_EQ(app.city, smithTables());
}

TEST_F(DialogCityTest, NewYorkClearsTheCheckAndFillsOnlyTheBoxes) {
    giveSmithAFile();
    CityForm& d = openFromMenu();
    click(1);
    d.txtCitySgExp[0] = "1";
    // New York unchecks the box and fills the boxes with the preset, overwriting the edit to
    // allowance 0; the record keeps Smith's tables until SAVE.
    d.cmdDefault_Click();
    EXPECT_EQ(d.ckNoLocalTax, 0);
    EXPECT_EQ(boxes(), NewYorkCityTables());
    EXPECT_EQ(app.city, smithTables());
    d.OKButton_Click();
    EXPECT_EQ(app.city, NewYorkCityTables());
    EXPECT_EQ(dir.read("Smith.cti"), cityTablesText(NewYorkCityTables()));
}

TEST_F(DialogCityTest, ClearAllLeavesTheCheckAndTheRecord) {
    giveSmithAFile();
    CityForm& d = openFromMenu();
    // Clear all sets minimums to 999999 and rates and allowances to 0, matching ClearedCityTables,
    // without touching the check or the record.
    d.cmdClearMe_Click();
    EXPECT_EQ(d.ckNoLocalTax, 0);
    EXPECT_EQ(d.txtCityMinBM[0], "999999");
    EXPECT_EQ(d.txtCityPerBS[0], "0");
    EXPECT_EQ(d.txtCityMarExp[9], "0");
    EXPECT_EQ(boxes(), ClearedCityTables());
    EXPECT_EQ(app.city, smithTables());
}

TEST_F(DialogCityTest, ReopeningWhileLoadedOnlyShows) {
    giveSmithAFile();
    CityForm& d = openFromMenu();
    d.txtCityMinBS[1] = "650";
    // Hiding keeps the form loaded with its edits.
    d.hide();
    // The file changes while the form is loaded; the reopening does not read it, so the edit and
    // the record stay.
    writeFile("Smith.cti", cityTablesText(NewYorkCityTables()));
    openFromMenu();
    EXPECT_TRUE(d.visible);
    EXPECT_EQ(d.txtCityMinBS[1], "650");
    EXPECT_EQ(app.city, smithTables());
}

TEST_F(DialogCityTest, OpeningAnotherEmployeeWithoutAFileGetsTheDefaults) {
    giveSmithAFile();
    // OpenCityTables loads both the record and the boxes for the current UserFile.
    OpenCityTables(app);
    EXPECT_EQ(app.city, smithTables());
    EXPECT_EQ(boxes(), smithTables());
    app.UserFile = "Brown";
    // Brown has no file, so both fall back to the New York preset rather than keeping Smith's
    // tables.
    OpenCityTables(app);
    EXPECT_EQ(app.city, NewYorkCityTables());
    EXPECT_EQ(boxes(), NewYorkCityTables());
}

TEST_F(DialogCityTest, OpeningAnEmployeeWithACorruptFile) {
    giveSmithAFile();
    OpenCityTables(app);
    app.UserFile = "Brown";
    // A single line of three fields is not a city file.
    writeFile("Brown.cti", "1,2,3\r\n");
    OpenCityTables(app);
    EXPECT_EQ(ui.messages(),
              std::vector<std::string>{"You have corupted a file.\r\nFind file,\r\nBrown.cti\r\nand delete it."});
    // After the message the record holds the New York tables, not Smith's.
    EXPECT_EQ(app.city, NewYorkCityTables());
}

TEST_F(DialogCityTest, KeyFilter) {
    // Digits, space, minus, point and backspace are accepted, and letters, comma, dollar, plus, e
    // and tab are refused. So an exponent such as 6E-2 cannot be typed into a box, though the file
    // reader accepts one.
    for (char k : std::string("0123456789 -.\b")) EXPECT_TRUE(CityForm::txtKeyPress(k)) << int(k);
    for (char k : std::string("aZ,$+e\t")) EXPECT_FALSE(CityForm::txtKeyPress(k)) << k;
}

}  // namespace
}  // namespace qv
