/*
 * Tests the print heading: the company, address, zip and ID number lines, which Header.sav stores
 * as one line of quoted, comma-separated fields. The HeadingForm dialog loads the file into its
 * boxes. On OK it writes the boxes back and closes; on Cancel it writes nothing. LoadHeading reads
 * the file into App::heading. When no heading of the user's own was saved, the employer's record
 * saved with saveEmployer takes its place. Every App here works on the fixture's folder, so what
 * one App writes, another App built on the same folder reads.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_io.h"
#include "engine/filings/employer.h"
#include "forms/printing/employer_heading.h"
#include "forms/printing/print_heading.h"
#include "platform/headless/scripted_ui.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

class HeadingTest : public testing::AppTest {
protected:
    HeadingTest() : AppTest(Date{2018, 12, 7}, "qv_heading_") {}
    void SetUp() override {}
    std::string fileText() { return readWholeFile(dir / "Header.sav").value_or("<none>"); }
};

TEST_F(HeadingTest, NoFileShowsPlaceholdersAndOkSavesThem) {
    HeadingForm& d = app.headingForm();
    d.show();
    // With no Header.sav, each box holds its placeholder.
    EXPECT_EQ(d.txtHeader, (std::array<std::string, 4>{"Company", "Address", "Zip Code", "ID Number"}));
    d.cmdOK_Click();
    EXPECT_EQ(fileText(), "\"Company\",\"Address\",\"Zip Code\",\"ID Number\"\r\n");
    // OK saves the placeholders as they stand and closes the dialog.
    EXPECT_FALSE(d.loaded);
}

TEST_F(HeadingTest, CommaSurvivesAndQuoteBecomesApostrophe) {
    HeadingForm& d = app.headingForm();
    d.show();
    d.txtHeader = {"Acme, Inc.", "1 Main St, Suite 2", "Salem, OR 97301", "ID \"93-1234567\""};
    d.cmdOK_Click();

    // A second App on the same folder has nothing in memory, so it sees only what the file kept.
    App other(ui, clock, dir);
    LoadHeading(other);
    EXPECT_EQ(other.heading.HeadCompany, "Acme, Inc.");
    EXPECT_EQ(other.heading.HeadAddress, "1 Main St, Suite 2");
    EXPECT_EQ(other.heading.HeadZip, "Salem, OR 97301");
    EXPECT_EQ(other.heading.HeadIdNumber, "ID '93-1234567'");
}

TEST_F(HeadingTest, CancelKeepsPlaceholdersInMemoryButSavesNothing) {
    HeadingForm& d = app.headingForm();
    d.show();
    d.txtHeader[0] = "Typed but cancelled";
    d.cmdCancel_Click();
    EXPECT_EQ(app.heading.HeadCompany, "Company");
    EXPECT_EQ(app.heading.HeadIdNumber, "ID Number");
    EXPECT_FALSE(std::filesystem::exists(dir / "Header.sav"));
}

TEST_F(HeadingTest, ExistingFileLoadsIntoTheBoxes) {
    // An empty field in the file shows the placeholder in its box.
    ASSERT_TRUE(replaceFile(dir / "Header.sav", "\"Acme\",\"\",\"Salem\",\"77\"\r\n"));
    HeadingForm& d = app.headingForm();
    d.show();
    EXPECT_EQ(d.txtHeader, (std::array<std::string, 4>{"Acme", "Address", "Salem", "77"}));
}

// A file cut short is not half-applied: the heading keeps what it held.
TEST_F(HeadingTest, DamagedFileLeavesHeadingUnchanged) {
    app.heading = {"Old Co", "Old St", "Old Zip", "Old ID"};
    ASSERT_TRUE(replaceFile(dir / "Header.sav", "\"New Co\",\"New St\"\r\n"));
    LoadHeading(app);
    EXPECT_EQ(app.heading, (PrintHeading{"Old Co", "Old St", "Old Zip", "Old ID"}));
}

// A heading that cannot be written is reported by file name and the dialog
// stays open with what the user typed.
TEST_F(HeadingTest, UnwritableFileReportsAndKeepsDialogOpen) {
    std::filesystem::create_directory(dir / "Header.sav");  // in the way of the file
    HeadingForm& d = app.headingForm();
    d.show();
    d.txtHeader[0] = "Changed";
    d.cmdOK_Click();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find("Header.sav"), std::string::npos);
    EXPECT_TRUE(d.loaded);
    EXPECT_EQ(d.txtHeader[0], "Changed");
}

// The heading is the employer's record unless the user typed their own:
// none, or the dialog's placeholders, is not a heading of their own.
TEST_F(HeadingTest, TheEmployersRecordIsTheHeadingUnlessOneWasTyped) {
    EmployerRecord employer;
    employer.name = "Harbor Lane Bakery LLC";
    employer.ein = "123456789";
    employer.address = "12 Harbor Lane";
    employer.cityStateZip = "Salem, OR 97301";
    employer.schedule = "Monthly";
    ASSERT_TRUE(saveEmployer(dir, employer, nullptr));
    // The nine-digit EIN prints with a hyphen after its first two digits.
    const PrintHeading ofEmployer{"Harbor Lane Bakery LLC", "12 Harbor Lane", "Salem, OR 97301", "12-3456789"};
    struct Case {
        const char* what;
        const char* file;  // nullptr: no Header.sav
        PrintHeading expected;
    } cases[] = {
        {"no heading file", nullptr, ofEmployer},
        {"the placeholders saved", "\"Company\",\"Address\",\"Zip Code\",\"ID Number\"\r\n", ofEmployer},
        {"an empty heading saved", "\"\",\"\",\"\",\"\"\r\n", ofEmployer},
        {"the user's own", "\"Acme\",\"\",\"Salem\",\"77\"\r\n", {"Acme", "", "Salem", "77"}},
    };
    for (const Case& c : cases) {
        // Each case starts with no file, so the nullptr case really has none.
        std::filesystem::remove(dir / "Header.sav");
        if (c.file) ASSERT_TRUE(replaceFile(dir / "Header.sav", c.file));
        // A fresh App for each case, so no heading from the case before is left in memory.
        App fresh(ui, clock, dir);
        LoadHeading(fresh);
        EXPECT_EQ(fresh.heading, c.expected) << c.what;
    }

    // The dialog shows what prints; Cancel after it leaves the employer's.
    std::filesystem::remove(dir / "Header.sav");
    HeadingForm& d = app.headingForm();
    d.show();
    // With no file, the dialog opens on the employer's record rather than on the placeholders.
    EXPECT_EQ(d.txtHeader, (std::array<std::string, 4>{"Harbor Lane Bakery LLC", "12 Harbor Lane", "Salem, OR 97301",
                                                       "12-3456789"}));
    d.cmdCancel_Click();
    // Cancel keeps the employer's record in memory, just as it kept the placeholders when there
    // was no record.
    EXPECT_EQ(app.heading, ofEmployer);
}

}  // namespace
}  // namespace qv
