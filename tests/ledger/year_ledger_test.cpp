/*
 * Checks the year ledger's text file against the in-memory YearLedger. The file is written by
 * yearLedgerFileText and read back by readYearLedgerText, and recomputeYearSums rebuilds the
 * totals. SaveAnnual and LoadAnnual are then exercised for a weekly user named Smith, including
 * missing, damaged and unwritable files. The last test compares readLedgerFile, which reads over
 * the record it is given, with readOpenLedgerFile, which starts from an empty year.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_io.h"
#include "common/format.h"
#include "common/record_line.h"
#include "engine/ledger/year_ledger.h"
#include "forms/ledger/year_files.h"
#include "forms/ledger/year_totals_form.h"
#include "platform/headless/scripted_ui.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class YearLedgerFile : public testing::AppTest {
protected:
    YearLedgerFile() : AppTest(Date{2018, 3, 9}, "qv_ledger_") {}
    // Weekly with user Smith makes the open ledger Smith.yrw, the file the save, damage and
    // failed-write tests look for.
    void SetUp() override {
        app.UserFile = "Smith";
        app.profile.Weekly = true;
    }

    // Gives every one of the 18 amount fields a distinct value, so a swapped column fails the
    // comparison; for i = 0, YrFed is 1.25, YrSS 1.26 and YrCafe (k = 17) is 1.42. Dates cycle
    // through 1/1 to 1/28/2018.
    static LedgerRow sampleRow(int i) {
        LedgerRow r;
        r.YrDate = "1/" + std::to_string(i % 28 + 1) + "/2018";
        float base = static_cast<float>(i + 1);
        int k = 0;
        for (float LedgerRow::*f :
             {&LedgerRow::YrFed, &LedgerRow::YrSS, &LedgerRow::YrMedi, &LedgerRow::YrState, &LedgerRow::YrCity,
              &LedgerRow::YrMuni, &LedgerRow::YrBond, &LedgerRow::YrDues, &LedgerRow::YrPen, &LedgerRow::YrHealthIns,
              &LedgerRow::YrKplan, &LedgerRow::YrOT, &LedgerRow::YrTips, &LedgerRow::YrGross, &LedgerRow::YrNet,
              &LedgerRow::YrSdi, &LedgerRow::YrSui, &LedgerRow::YrCafe})
            r.*f = base * 1.25f + static_cast<float>(k++) * 0.01f;
        return r;
    }
};

TEST_F(YearLedgerFile, WeeklyRoundTripKeepsEveryRowAndTheTrailer) {
    YearLedger written;
    for (int i = 0; i < kLedgerSlots; ++i) written.rows[static_cast<std::size_t>(i)] = sampleRow(i);
    // The sums go into the file's trailer, so they must match the rows before the text is made.
    ASSERT_TRUE(recomputeYearSums(written, true));
    std::string text = yearLedgerFileText(written, true);
    // Four lines per row and a three-line trailer: 53 × 4 + 3 = 215.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 215);

    YearLedger read;
    readYearLedgerText(text, "Smith.yrw", true, read);
    // The SDI/SUI/cafeteria sums are not in the file.
    read.TotSdi = written.TotSdi;
    read.TotSui = written.TotSui;
    read.TotCafe = written.TotCafe;
    EXPECT_EQ(read, written);
}

TEST_F(YearLedgerFile, BiWeeklyFileHas111LinesAndLeavesTheUpperSlotsAlone) {
    YearLedger written;
    for (int i = 0; i < kLedgerSlots; ++i) written.rows[static_cast<std::size_t>(i)] = sampleRow(i);
    std::string text = yearLedgerFileText(written, false);
    // Only the first 27 slots are written: 27 × 4 + 3 = 111.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 111);
    // Equal counts of '\r' and '\n' mean every line ends in CRLF.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 111);

    YearLedger read;
    // Slot 40 is past the bi-weekly range, so the reader must leave these values in place.
    read.rows[40].YrSdi = 7;
    read.rows[40].YrDate = "kept";
    readYearLedgerText(text, "Smith.yrb", false, read);
    EXPECT_EQ(read.rows[26], written.rows[26]);
    EXPECT_EQ(read.rows[40].YrDate, "kept");
    EXPECT_EQ(read.rows[40].YrSdi, 7);
    // The SDI sum still counts every slot.
    ASSERT_TRUE(recomputeYearSums(read, false));
    // Builds the expected total the way the test expects it summed: each step adds in extended
    // precision and rounds back to float. The 27 written slots come first, then slot 40's 7.
    float expected = 0;
    for (int i = 0; i < 27; ++i) expected = sgl(ext(expected) + ext(written.rows[static_cast<std::size_t>(i)].YrSdi));
    expected = sgl(ext(expected) + 7.0L);
    EXPECT_FLOAT_EQ(read.TotSdi, expected);
}

TEST_F(YearLedgerFile, HandWrittenFileInTheDocumentedLayoutLoads) {
    // Row 1 posted, the rest empty; values below one without a leading zero.
    std::string text = "\"1/5/2018\",100.5,62,14.5,20.25\r\n3,0,0,0,0\r\n.5,0,45,1000,812.34\r\n1.5,2,10,4.75\r\n";
    // Rows 2 to 27 are empty, which fills the 27 bi-weekly slots.
    for (int i = 1; i < 27; ++i) text += "\"\",0,0,0,0\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n0,0,0,0\r\n";
    // The trailer's 15 totals leave out SDI, SUI and cafeteria.
    text += "100.5,62,14.5,20.25,3\r\n0,0,0,0,.5\r\n0,45,1000,812.34,4.75\r\n";
    YearLedger read;
    readYearLedgerText(text, "Smith.yrb", false, read);
    const LedgerRow& r = read.rows[0];
    EXPECT_EQ(r.YrDate, "1/5/2018");
    EXPECT_FLOAT_EQ(r.YrFed, 100.5f);
    EXPECT_FLOAT_EQ(r.YrCity, 3);
    EXPECT_FLOAT_EQ(r.YrHealthIns, 0.5f);
    EXPECT_FLOAT_EQ(r.YrOT, 45);
    EXPECT_FLOAT_EQ(r.YrGross, 1000);
    EXPECT_FLOAT_EQ(r.YrNet, 812.34f);
    EXPECT_FLOAT_EQ(r.YrSdi, 1.5f);
    EXPECT_FLOAT_EQ(r.YrCafe, 10);
    EXPECT_FLOAT_EQ(r.YrTips, 4.75f);
    // Currency counts ten-thousandths, so a gross of 1000 is 10,000,000 units and a net of 812.34
    // is 8,123,400.
    EXPECT_EQ(read.TotGross, Currency::fromUnits(10000000));
    EXPECT_EQ(read.TotNet, Currency::fromUnits(8123400));
    EXPECT_EQ(read.TotTips, Currency::fromUnits(47500));
    // Written back byte for byte.
    EXPECT_EQ(yearLedgerFileText(read, false), text);
}

TEST_F(YearLedgerFile, TenCentsFiftyThreeTimesIsTheSingleNearestToFivePointThree) {
    YearLedger l;
    for (auto& row : l.rows) row.YrFed = 0.10f;
    ASSERT_TRUE(recomputeYearSums(l, true));
    // 53 slots of 0.10 give exactly the float nearest 5.3.
    EXPECT_EQ(l.TotFed, 5.3f);
    float plain = 0;
    for (int i = 0; i < 53; ++i) plain += 0.10f;
    EXPECT_NE(plain, 5.3f);  // what the rounding through text protects against
}

TEST_F(YearLedgerFile, GrossWithMoreThanTwoDecimalsEntersTheSumWithFour) {
    YearLedger l;
    l.rows[0].YrGross = 100.12345f;
    ASSERT_TRUE(recomputeYearSums(l, true));
    // 100.12345 enters the sum as 100.1235, which is 1,001,235 units.
    EXPECT_EQ(l.TotGross, Currency::fromUnits(1001235));
}

TEST_F(YearLedgerFile, AmountBeyondTheCurrencyRangeFailsTheRecomputation) {
    YearLedger l;
    l.rows[3].YrFed = 2;
    l.rows[3].YrGross = 3e18f;
    EXPECT_FALSE(recomputeYearSums(l, true));
    EXPECT_EQ(l.TotFed, 2);  // reached before the failure
}

TEST_F(YearLedgerFile, SaveThenLoadThroughTheProgram) {
    app.ledger.rows[4].YrDate = "2/2/2018";
    app.ledger.rows[4].YrGross = 1000;
    app.ledger.rows[4].YrNet = 812.34f;
    ASSERT_TRUE(SaveAnnual(app));
    EXPECT_EQ(app.ledger.TotGross, Currency::fromDouble(1000));
    ASSERT_TRUE(fileExists(dir / "Smith.yrw"));
    EXPECT_FALSE(AnnualExists(app, false));

    // A second App over the same folder proves the values come from the file and not from memory.
    App other(ui, clock, dir);
    other.UserFile = "Smith";
    other.profile.Weekly = true;
    LoadAnnual(other);
    EXPECT_EQ(other.ledger.rows[4].YrDate, "2/2/2018");
    EXPECT_EQ(other.ledger.TotNet, Currency::fromDouble(812.34));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(YearLedgerFile, DamagedFileIsReportedAndTheRecordKept) {
    // The first file ends after one line and the second holds a non-number; both must be reported
    // once and leave the record in memory untouched.
    for (const char* content : {"\"1/5/2018\",1,2,3\r\n", "\"x\",abc,0,0,0\r\n"}) {
        { dir.write("Smith.yrw", content); }
        app.ledger = YearLedger{};
        app.ledger.rows[0].YrDate = "mine";
        app.ledger.rows[0].YrGross = 5;
        ui.clearShown();
        LoadAnnual(app);
        ASSERT_EQ(ui.messages().size(), 1u) << content;
        EXPECT_EQ(ui.messages()[0], "You have corupted a file.\r\nFind file,\r\nSmith.yrw\r\nand delete it.");
        EXPECT_EQ(app.ledger.rows[0].YrDate, "mine");
        EXPECT_EQ(app.ledger.rows[0].YrGross, 5);
    }
}

TEST_F(YearLedgerFile, MissingFileLeavesTheRecord) {
    app.ledger.rows[2].YrGross = 250;
    LoadAnnual(app);
    EXPECT_EQ(app.ledger.rows[2].YrGross, 250);
    // With no file, the totals are still recomputed from the rows already held.
    EXPECT_EQ(app.ledger.TotGross, Currency::fromDouble(250));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(YearLedgerFile, FailedWriteIsReportedAndLeavesNoTemporaryFile) {
    // A folder in the file's place cannot be replaced.
    fs::create_directories(dir / "Smith.yrw" / "inside");
    app.ledger.rows[0].YrGross = 99;
    EXPECT_FALSE(SaveAnnual(app));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find("Smith.yrw"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(dir / "Smith.yrw" / "inside"));
    // No regular file may be left behind, temporary or otherwise.
    int files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 0);
}

// The reader the window's load and the commands share: a file read over the
// record keeps the slots past its frequency (the window's load, which counts
// their SDI), the open ledger's reader starts from an empty year; a damaged
// file changes nothing and is named.
TEST_F(YearLedgerFile, OneReaderForTheWindowAndTheCommands) {
    YearLedger written;
    written.rows[4] = sampleRow(4);
    dir.write("Smith.yrb", yearLedgerFileText(written, false));
    dir.write("Bad.yrb", "\"x\",abc,0,0,0\r\n");
    YearLedger held;
    held.rows[40].YrSdi = 7;
    held.rows[0].YrDate = "mine";

    YearLedger over = held;
    std::string damaged;
    // Reading over the record: slot 0 takes the file's empty date, slot 40 keeps its 7, and TotSdi
    // adds both slots' SDI.
    ASSERT_TRUE(readLedgerFile(dir / "Smith.yrb", false, over, &damaged));
    EXPECT_EQ(over.rows[4].YrDate, written.rows[4].YrDate);
    EXPECT_EQ(over.rows[0].YrDate, "");
    EXPECT_EQ(over.rows[40].YrSdi, 7);
    EXPECT_EQ(over.TotSdi, sgl(ext(written.rows[4].YrSdi) + ext(7.0f)));

    YearLedger fresh = held;
    // The open-ledger reader empties the year first, so slot 40's SDI is gone and the total is the
    // file's alone.
    ASSERT_TRUE(readOpenLedgerFile(dir, "Smith", false, fresh, &damaged));
    EXPECT_EQ(fresh.rows[40].YrSdi, 0);
    EXPECT_EQ(fresh.TotSdi, written.rows[4].YrSdi);

    YearLedger kept = held;
    // A missing file counts as success and changes nothing.
    EXPECT_TRUE(readLedgerFile(dir / "None.yrb", false, kept, &damaged));
    // A damaged file returns false, leaves the record as it was and puts its file name in the
    // out-parameter.
    EXPECT_FALSE(readLedgerFile(dir / "Bad.yrb", false, kept, &damaged));
    EXPECT_EQ(damaged, "Bad.yrb");
    EXPECT_EQ(kept.rows[0].YrDate, "mine");
    EXPECT_EQ(kept.rows[40].YrSdi, 7);
}

}  // namespace
}  // namespace qv
