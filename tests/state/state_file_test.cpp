// The ".sta" file: its layout, round trips, and the corrupt and missing paths.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "common/record_line.h"
#include "engine/state/state_settings.h"
#include "forms/state/state_files.h"
#include "state/state_fixture.h"

namespace qv::test {
namespace {

// Each call rereads the hand-written fixture, so the byte-for-byte comparisons below always
// compare against the file on disk and not against a copy the test has changed.
std::string fixtureText() {
    return readWholeFile(std::filesystem::path(QUORVANE_FIXTURES) / "state" / "Hand.sta").value();
}

// Drops the last `lines` record lines of a file text.
std::string withoutLastLines(std::string text, int lines) {
    // Expects text that ends in "\r\n" and has more lines than are dropped. Starting the search
    // three bytes before the end skips the final line break, so the match is the break that ends
    // the line before. For example, "A\r\nB\r\n" has size 6; the search from position 3 finds the
    // break at 1, and erasing from 3 leaves "A\r\n".
    for (int i = 0; i < lines; ++i) {
        auto end = text.rfind("\r\n", text.size() - 3);
        text.erase(end + 2);
    }
    return text;
}

using StateFile = StateFixture;

// Load, check, then save under a second name. The save must reproduce the hand-written layout
// exactly, including the number formatting and the quoted status.
TEST_F(StateFile, HandWrittenFileLoadsToTheRecordAndSavesBackByteForByte) {
    app.UserFile = "Hand";
    dir.write("Hand.sta", fixtureText());
    LoadStateFile(app);

    const StateTaxSettings& s = app.state;
    EXPECT_FLOAT_EQ(s.StatePerBS[0], 0.04f);
    EXPECT_FLOAT_EQ(s.StateMinBS[1], 327.0f);
    EXPECT_FLOAT_EQ(s.StateAmtBS[1], 13.08f);
    EXPECT_FLOAT_EQ(s.StateMinBS[8], 6213.0f);
    EXPECT_FLOAT_EQ(s.StateMinBS[9], 999999.0f);
    EXPECT_FLOAT_EQ(s.StateMinBM[9], 8137.0f);
    EXPECT_FLOAT_EQ(s.StatePerBM[9], 0.0707f);
    EXPECT_FLOAT_EQ(s.StateSgExp[0], 284.6f);
    EXPECT_FLOAT_EQ(s.StateMarExp[9], 652.3f);
    EXPECT_FLOAT_EQ(s.SDIPercent, 1.2f);
    EXPECT_FLOAT_EQ(s.SUIPercent, 3.4f);
    EXPECT_FLOAT_EQ(s.SDIWageBase, 50000.0f);
    EXPECT_FLOAT_EQ(s.SUIWageBase, 7000.0f);
    EXPECT_FLOAT_EQ(s.StateAdj, -5.0f);
    EXPECT_EQ(s.SDIUseBase, 1);
    EXPECT_EQ(s.SUIUseBase, 0);
    EXPECT_EQ(s.UseAriz, 1);
    EXPECT_EQ(s.UseAlabama, 0);
    EXPECT_EQ(app.profile.SSMediExempt, 1);
    EXPECT_EQ(app.profile.StateExemptions, 2);
    EXPECT_EQ(app.profile.StateStatus, "Married");  // the quotes stay in the file
    EXPECT_EQ(app.profile.FedExempt, 1);
    EXPECT_FLOAT_EQ(app.profile.FedAddL, 12.5f);

    // The boxes show the values with a leading zero.
    StateForm& d = app.stateForm();
    EXPECT_EQ(d.txtStatePerBS[1], "0.045");
    EXPECT_EQ(d.txtStateAmtBS[1], "13.08");
    EXPECT_EQ(d.txtStateMinBS[9], "999999");
    EXPECT_EQ(d.txtStateAdj, "-5");
    EXPECT_EQ(d.ckSDI, 1);
    EXPECT_EQ(d.ckAriz, 1);
    EXPECT_TRUE(ui.messages().empty());

    // Saving under a new base name leaves Hand.sta unchanged, so the written Copy.sta is compared
    // with the original bytes.
    app.UserFile = "Copy";
    ASSERT_TRUE(SaveStateFile(app));
    EXPECT_EQ(dir.read("Copy.sta"), fixtureText());
}

// The text goes through the in-memory writer and reader only, with no file on disk.
TEST_F(StateFile, RoundTripKeepsSevenDigitValues) {
    StateTaxSettings s;
    EmployeeProfile p;
    // Values as a user types them: at most seven significant digits.
    const std::array<float, 10> typed = {1234.567f, 0.0001234567f, -0.5f,     9999999.0f, 1.5e-7f,
                                         0.065408f, 8137.0f,       580.7301f, 3.4e12f,    -7654321.0f};
    // Each table reads the ten typed values at a different rotation, so each row carries different
    // numbers. For r = 0 these are Min 1234.567, Amt 9999999, SgExp 0.065408 and MarExp 580.7301.
    for (int r = 0; r < 10; ++r) {
        s.StateMinBS[r] = typed[r];
        s.StateAmtBS[r] = typed[(r + 3) % 10];
        s.StatePerBS[r] = -0.5f;
        s.StateMinBM[r] = 9999999.0f;
        s.StateAmtBM[r] = 1.5e-7f;
        s.StatePerBM[r] = 0.065408f;
        s.StateSgExp[r] = typed[(r + 5) % 10];
        s.StateMarExp[r] = typed[(r + 7) % 10];
    }
    s.NoStateTax = 1;
    s.SDIPercent = 1.1f;
    s.SUIPercent = 2.7f;
    s.SDIWageBase = 114967;
    s.SUIWageBase = 7000;
    s.StateAdj = -12.34f;
    s.SDIUseBase = 1;
    s.SUIUseBase = 1;
    s.UseAriz = s.UseLouis = s.UseIowa = s.UseMass = s.UseOregon = s.UseKentucky = s.UseMissouri = 1;
    s.UseAlabama = 1;
    p.SSMediExempt = 1;
    p.StateExemptions = 9;
    p.StateStatus = "Single";
    p.FedExempt = 1;
    p.FedAddL = 25.25f;

    const std::string text = stateFileText(s, p);
    StateTaxSettings back;
    EmployeeProfile pBack;
    readStateFileText(text, "x.sta", back, pBack);
    // Whole-record equality needs every float written by stateFileText to read back to the same
    // value.
    EXPECT_EQ(back, s);
    EXPECT_EQ(pBack.StateExemptions, 9);
    EXPECT_EQ(pBack.StateStatus, "Single");
    EXPECT_EQ(pBack.FedExempt, 1);
    EXPECT_EQ(pBack.SSMediExempt, 1);
    EXPECT_FLOAT_EQ(pBack.FedAddL, 25.25f);
    // The fields the profile files keep are not in this file.
    EXPECT_EQ(back.UseUtah, 0);
    EXPECT_EQ(back.CalAllow, 0);
}

TEST_F(StateFile, UnreadableFilesShowTheCorruptMessageAndKeepLaterFields) {
    struct Case {
        const char* what;
        std::string content;
    };
    const std::string good = fixtureText();
    std::string textInNumber = good;
    // Replaces the first "13.08" in the file with three letters, so a number field holds text.
    textInNumber.replace(textInNumber.find("13.08"), 5, "abc");
    std::string exemptionTen = good;
    // The 15 characters replaced are exactly 0,0,2,"Married", the exemption count followed by the
    // quoted status.
    exemptionTen.replace(exemptionTen.find("0,0,2,\"Married\""), 15, "0,0,10,\"Married\"");
    std::string exemptionNegative = good;
    exemptionNegative.replace(exemptionNegative.find("0,0,2,\"Married\""), 15, "0,0,-1,\"Married\"");
    // The fixture has one more line than the first case, so that case loses only the final record
    // line.
    const Case cases[] = {
        {"22 lines", withoutLastLines(good, 1)},
        {"a text where a number belongs", textInNumber},
        {"exemptions 10", exemptionTen},
        {"exemptions -1", exemptionNegative},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.clearShown();
        app.UserFile = "Bad";
        // These seed values differ from the fixture's last-line values (2, "Married", 12.5). If
        // the loader had applied any part of that line, one of the checks below would fail.
        app.profile.StateExemptions = 4;
        app.profile.StateStatus = "Single";
        app.profile.FedAddL = 3;
        app.state.UseAriz = 0;
        app.state.UseMissouri = 1;
        dir.write("Bad.sta", c.content);
        LoadStateFile(app);
        ASSERT_EQ(ui.messages().size(), 1u);
        // The message names the file with the ".sta" extension added to UserFile.
        EXPECT_EQ(ui.messages()[0], "You have corupted a file.\r\nFind file,\r\nBad.sta\r\nand delete it.");
        // The last line was never read: its fields keep their values.
        EXPECT_EQ(app.profile.StateExemptions, 4);
        EXPECT_EQ(app.profile.StateStatus, "Single");
        EXPECT_FLOAT_EQ(app.profile.FedAddL, 3.0f);
        EXPECT_EQ(app.state.UseMissouri, 1);
        // The dialog was not refreshed, nor touched at all.
        EXPECT_FALSE(app.stateForm().loaded);
    }
}

// The edited count sits just before the empty quoted status. The default profile writes the status
// as "", which makes the searched text unique.
TEST_F(StateFile, ReaderRefusesAnExemptionCountTheTablesCannotHold) {
    StateTaxSettings s;
    EmployeeProfile p;
    p.StateExemptions = 3;
    std::string text = stateFileText(s, p);
    text.replace(text.find(",3,\"\""), 5, ",32767,\"\"");
    EXPECT_THROW(readStateFileText(text, "x.sta", s, p), RecordReadError);
    // The reader throws before it stores the count, so the profile keeps its earlier value.
    EXPECT_EQ(p.StateExemptions, 3);
}

TEST_F(StateFile, MissingFileChangesNoTableButSetsTheMethodBoxes) {
    app.UserFile = "Nobody";
    // The dialog is loaded first so that the method boxes exist to receive values. The loader
    // still fills them from the record when no file is found.
    app.stateForm().ensureLoaded();
    app.state.StateMinBS[3] = 777;
    app.state.UseMass = 1;
    app.state.RoundState = 1;
    LoadStateFile(app);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_FLOAT_EQ(app.state.StateMinBS[3], 777.0f);
    StateForm& d = app.stateForm();
    EXPECT_EQ(d.ckMass, 1);
    EXPECT_EQ(d.ckRoundOff, 1);
}

// With an empty UserFile, the file name becomes the bare extension. Before the save, no file of
// that name exists, so the check reports false.
TEST_F(StateFile, DefaultFileIsTheEmptyBaseName) {
    app.UserFile = "Emp";
    dir.write("Emp.sta", fixtureText());
    EXPECT_TRUE(StateFileExists(app, "Emp.sta"));
    EXPECT_FALSE(StateFileExists(app, ".sta"));
    app.UserFile.clear();
    ASSERT_TRUE(SaveStateFile(app));
    EXPECT_TRUE(dir.has(".sta"));
}

TEST_F(StateFile, FailedWriteShowsTheMessageAndKeepsTheOldFile) {
    app.UserFile = "Emp";
    dir.write("Emp.sta", "old");
    // A folder that does not exist cannot take the temporary file.
    app.UserFile = "missing_folder/Emp";
    EXPECT_FALSE(SaveStateFile(app));
    ASSERT_EQ(ui.messages().size(), 1u);
    // A failed save shows the same message that the number checks use.
    EXPECT_EQ(ui.messages()[0], "Check your numbers\r\nNo blanks\r\nOnly numbers");
    EXPECT_EQ(dir.read("Emp.sta"), "old");
}

}  // namespace
}  // namespace qv::test
