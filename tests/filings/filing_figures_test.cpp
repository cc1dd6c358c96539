// The filings added up over a folder of five employees and a quarter of
// posted weekly and bi-weekly periods, every figure worked out by hand.
#include "engine/filings/filing_figures.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/file_io.h"
#include "engine/employee/profile_files.h"
#include "engine/ledger/ledger_years.h"
#include "forms/filings/filings.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

struct Row {
    const char* date;
    float gross, fed, ss, medi;
    float tips = 0, health = 0, kplan = 0, cafe = 0;
};

void writeFile(const std::filesystem::path& path, const std::string& text) { ASSERT_TRUE(replaceFile(path, text)); }

void addEmployee(const std::filesystem::path& dir, const std::string& base, const std::string& name,
                 const std::string& ssn, bool weekly, const std::vector<Row>& rows, int ssMediExempt = 0) {
    ProfileFileSet set;
    set.profile.EmpName = name;
    set.profile.EmpSsn = ssn;
    set.profile.Weekly = weekly;
    set.profile.BiWeekly = !weekly;
    set.profile.FedStatus = "Single";
    set.profile.FedExemptions = "0";
    set.profile.StateStatus = "Single";
    set.profile.SSMediExempt = static_cast<std::int16_t>(ssMediExempt);
    // The year's Social Security base and Additional Medicare threshold.
    for (const char* name : {"TaxYear2018.txt", "TaxYear2026.txt"})
        if (!fileExists(dir / name))
            std::filesystem::copy_file(std::filesystem::path(QUORVANE_DATA) / name, dir / name);
    writeFile(dir / (base + ".use"), useFileText(set));
    writeFile(dir / (base + ".and"), andFileText(set));
    YearLedger ledger;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LedgerRow& r = ledger.rows[i];
        const Row& x = rows[i];
        r.YrDate = x.date;
        r.YrGross = x.gross;
        r.YrFed = x.fed;
        r.YrSS = x.ss;
        r.YrMedi = x.medi;
        r.YrTips = x.tips;
        r.YrHealthIns = x.health;
        r.YrKplan = x.kplan;
        r.YrCafe = x.cafe;
    }
    ASSERT_TRUE(recomputeYearSums(ledger, weekly));
    writeFile(dir / (base + (weekly ? ".yrw" : ".yrb")), yearLedgerFileText(ledger, weekly));
}

Currency money(double v) { return Currency::fromDouble(v); }

// Avery: weekly, tips in the March pay, a row in April. Blake: bi-weekly,
// crosses the Social Security base in February and is above the Additional
// Medicare threshold in March. Casey: one large weekly pay crossing both.
// Drew: weekly with a K plan, health insurance and a cafeteria plan. Emery:
// bi-weekly, amounts whose Medicare leaves a fraction of a cent.
class QuarterFolder : public ::testing::Test {
protected:
    void SetUp() override {
        addEmployee(dir, "Avery", "Avery Stone", "111-22-3333", true,
                    {{"1/9/2026", 1000, 80, 62, 14.5},
                     {"2/13/2026", 1000, 80, 62, 14.5},
                     {"3/13/2026", 1000, 80, 62, 14.5, 100},
                     {"4/3/2026", 1000, 80, 62, 14.5}});
        addEmployee(dir, "Blake", "Blake Moor", "222-33-4444", false,
                    {{"1/16/2026", 100000, 25000, 6200, 1450},
                     {"2/27/2026", 100000, 25000, 5239, 1450},
                     {"3/13/2026", 10000, 2000, 0, 235}});
        addEmployee(dir, "Casey", "Casey Lund", "333-44-5555", true, {{"1/30/2026", 250000, 60000, 11439, 4075}});
        addEmployee(dir, "Drew", "Drew Park", "444-55-6666", true,
                    {{"3/6/2026", 2000, 150, 119.04f, 27.84f, 0, 50, 100, 30},
                     {"3/13/2026", 2000, 150, 119.04f, 27.84f, 0, 50, 100, 30}});
        addEmployee(dir, "Emery", "Emery Vale", "555-66-7777", false,
                    {{"2/20/2026", 1500.5f, 100, 93.03f, 21.76f}, {"3/27/2026", 1500.5f, 100, 93.03f, 21.76f}});
        EmployerRecord e;
        e.name = "Harbor Lane Bakery LLC";
        e.ein = "123456789";
        e.state = "OR";
        e.stateId = "0012345-6";
        e.schedule = "Monthly";
        e.suiRate = 2.4;
        e.suiBase = 52800;
        ASSERT_TRUE(saveEmployer(dir, e, nullptr));
    }

    FilingYear year2026() {
        FilingYear y;
        std::string problem;
        EXPECT_TRUE(readFilingYear(dir, 2026, y, &problem)) << problem;
        return y;
    }

    testing::TempFolder dir{"qv_filings_"};
};

TEST_F(QuarterFolder, Form941LinesAsWorkedByHand) {
    const Form941Figures f = form941(year2026(), 1, false);
    EXPECT_EQ(f.periods, 11);
    // Paid for a period holding March 12: Avery (week to 3/13), Blake (two
    // weeks to 3/13), Drew (week to 3/13); Casey and Emery were not.
    EXPECT_EQ(f.line1, 3);
    // 3,000 + 210,000 + 250,000 + (4,000 - 2 x 180 of plans) + 3,001
    EXPECT_EQ(f.line2, money(469641.00));
    EXPECT_EQ(f.line3, money(112740.00));
    // Social Security wages without tips: 2,900 + 184,500 + 184,500 + 3,840 + 3,001.
    EXPECT_EQ(f.line5aWages, money(378741.00));
    EXPECT_EQ(f.line5a, money(46963.88));  // x 0.124 = 46,963.884
    EXPECT_EQ(f.line5bWages, money(100.00));
    EXPECT_EQ(f.line5b, money(12.40));
    // Medicare wages: 3,000 + 210,000 + 250,000 + 3,840 + 3,001.
    EXPECT_EQ(f.line5cWages, money(469841.00));
    EXPECT_EQ(f.line5c, money(13625.39));  // x 0.029 = 13,625.389
    // Above 200,000 of the year: Blake's last 10,000 and Casey's 50,000.
    EXPECT_EQ(f.line5dWages, money(60000.00));
    EXPECT_EQ(f.line5d, money(540.00));
    EXPECT_EQ(f.line5e, money(61141.67));
    EXPECT_EQ(f.line6, money(173881.67));
    // Emery's Medicare 21.75725 was withheld and matched as 21.76 twice.
    EXPECT_EQ(f.line7, money(0.01));
    EXPECT_EQ(f.line10, money(173881.68));
    EXPECT_EQ(f.line12, money(173881.68));
    // Withheld: federal 112,740.00, Social Security 23,488.14, Medicare
    // 7,352.70; the employer's share 30,300.84.
    EXPECT_EQ(f.line6 + f.line7, money(112740.00 + 23488.14 + 7352.70 + 30300.84));
    // Month by month the liability adds to line 12.
    EXPECT_EQ(f.months[0], money(131111.00));
    EXPECT_EQ(f.months[1], money(38940.58));
    EXPECT_EQ(f.months[2], money(3830.10));
    EXPECT_EQ(f.months[0] + f.months[1] + f.months[2], f.line12);
}

TEST_F(QuarterFolder, ScheduleBDaysAddToEachMonth) {
    const Form941Figures f = form941(year2026(), 1, true);
    struct Day {
        int month, day;
        double amount;
    } expected[] = {
        {1, 9, 233.00},    {1, 16, 40300.00}, {1, 30, 90578.00}, {2, 13, 233.00}, {2, 20, 329.58},
        {2, 27, 38378.00}, {3, 6, 443.76},    {3, 13, 3056.76},  {3, 27, 329.58},
    };
    ASSERT_EQ(f.days.size(), std::size(expected));
    std::array<Currency, 3> byMonth{};
    for (std::size_t i = 0; i < f.days.size(); ++i) {
        EXPECT_EQ(f.days[i].day, (Date{2026, expected[i].month, expected[i].day}));
        EXPECT_EQ(f.days[i].amount, money(expected[i].amount)) << expected[i].month << "/" << expected[i].day;
        byMonth[static_cast<std::size_t>(f.days[i].day.month - 1)] += f.days[i].amount;
    }
    EXPECT_EQ(byMonth, f.months);
    EXPECT_EQ(f.line12, money(173881.68));
}

TEST_F(QuarterFolder, RowsOfAnotherQuarterOrYearAreNotCounted) {
    // Avery's April pay is the second quarter's only period.
    const Form941Figures q2 = form941(year2026(), 2, false);
    EXPECT_EQ(q2.periods, 1);
    EXPECT_EQ(q2.line2, money(1000));
    EXPECT_EQ(q2.line12, money(233.00));
    EXPECT_EQ(q2.line1, 0);
    const Form941Figures q3 = form941(year2026(), 3, false);
    EXPECT_EQ(q3.periods, 0);
    EXPECT_EQ(q3.line12, Currency());
}

TEST_F(QuarterFolder, AClosedYearsRowsCountForThatYear) {
    // Avery's 2018, closed: its file beside the open 2026 ledger.
    YearLedger closed;
    closed.rows[0].YrDate = "12/28/2018";
    closed.rows[0].YrGross = 500;
    closed.rows[0].YrFed = 40;
    closed.rows[0].YrSS = 31;
    closed.rows[0].YrMedi = 7.25f;
    ASSERT_TRUE(recomputeYearSums(closed, true));
    writeFile(closedYearPath(dir, "Avery", true, 2018), yearLedgerFileText(closed, true));
    FilingYear y2018;
    std::string problem;
    ASSERT_TRUE(readFilingYear(dir, 2018, y2018, &problem)) << problem;
    const Form941Figures q4 = form941(y2018, 4, false);
    EXPECT_EQ(q4.periods, 1);
    EXPECT_EQ(q4.line2, money(500));
    EXPECT_EQ(q4.line12, money(40 + 31 + 7.25 + 31 + 7.25));
    EXPECT_EQ(q4.line1, 0);  // the week to December 28 does not hold December 12
    // The open ledger's 2026 rows are not 2018's, nor the closed rows 2026's.
    EXPECT_EQ(form941(year2026(), 1, false).periods, 11);
}

TEST_F(QuarterFolder, Form940CountsTheFirst7000OfEachEmployee) {
    const Form940Figures f = form940(year2026());
    EXPECT_EQ(f.line3, money(471001.00));
    EXPECT_EQ(f.line4, money(160.00));  // Drew's health insurance and cafeteria plan
    EXPECT_EQ(f.line5, money(203000.00 + 243000.00));
    EXPECT_EQ(f.line7, money(24841.00));
    EXPECT_EQ(f.line8, money(149.05));
    // Q1: 3,000 + 7,000 + 7,000 + 3,840 + 3,001 FUTA wages; Q2 Avery's 1,000.
    EXPECT_EQ(f.quarters[0], money(143.05));
    EXPECT_EQ(f.quarters[1], money(6.00));
    EXPECT_EQ(f.line17, f.line8);
}

TEST(Form940, EmployeePaid9000CountsOnly7000) {
    testing::TempFolder dir("qv_futa_");
    addEmployee(dir, "Finley", "Finley Ross", "666-77-8888", true,
                {{"3/6/2026", 4000, 0, 248, 58}, {"6/5/2026", 5000, 0, 310, 72.5}});
    FilingYear y;
    ASSERT_TRUE(readFilingYear(dir, 2026, y, nullptr));
    const Form940Figures f = form940(y);
    EXPECT_EQ(f.line3, money(9000));
    EXPECT_EQ(f.line5, money(2000));
    EXPECT_EQ(f.line7, money(7000));
    EXPECT_EQ(f.line8, money(42.00));
    EXPECT_EQ(f.quarters[0], money(24.00));
    EXPECT_EQ(f.quarters[1], money(18.00));
}

TEST_F(QuarterFolder, StateWagesAboveTheEmployersBase) {
    const SuiFigures f = suiReport(year2026(), 1, 2.4, 52800);
    ASSERT_EQ(f.employees.size(), 5u);
    struct Expect {
        const char* ssn;
        double gross, above;
    } expected[] = {
        {"111-22-3333", 3000, 0}, {"222-33-4444", 210000, 157200}, {"333-44-5555", 250000, 197200},
        {"444-55-6666", 4000, 0}, {"555-66-7777", 3001, 0},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(f.employees[i].ssn, expected[i].ssn);
        EXPECT_EQ(f.employees[i].gross, money(expected[i].gross));
        EXPECT_EQ(f.employees[i].aboveBase, money(expected[i].above));
        EXPECT_EQ(f.employees[i].taxable, money(expected[i].gross - expected[i].above));
    }
    EXPECT_EQ(f.taxable, money(3000 + 52800 + 52800 + 4000 + 3001));
    EXPECT_EQ(f.contributions, money(2774.42));  // 115,601 x 2.4 % = 2,774.424
}

TEST_F(QuarterFolder, MissingEmployerRecordNamesTheWindow) {
    std::filesystem::remove(dir / kEmployerFileName);
    Filing f;
    std::string message;
    EXPECT_FALSE(makeFiling(dir, {FilingKind::Form941, 2026, 1}, f, &message));
    EXPECT_NE(message.find("\"Employer\" window"), std::string::npos) << message;
}

TEST_F(QuarterFolder, QuarterWithoutPeriodsSaysSo) {
    Filing f;
    std::string message;
    ASSERT_TRUE(makeFiling(dir, {FilingKind::Form941, 2026, 4}, f, &message)) << message;
    EXPECT_EQ(f.periods, 0);
    EXPECT_NE(filingReportText(f.report).find("No pay periods were paid in this quarter."), std::string::npos);
}

TEST(Filings, QuarterText) {
    struct Case {
        const char* text;
        bool ok;
        int year, quarter;
    } cases[] = {
        {"2026Q3", true, 2026, 3}, {"2026q1", true, 2026, 1}, {"Q4 2026", true, 2026, 4}, {"2026-Q2", true, 2026, 2},
        {"2026Q5", false, 0, 0},   {"2026Q0", false, 0, 0},   {"26Q1", false, 0, 0},      {"2026", false, 0, 0},
        {"", false, 0, 0},         {"2026Q-1", false, 0, 0},  {"-2026Q1", false, 0, 0},   {"2026Q1-", false, 0, 0},
    };
    for (const auto& c : cases) {
        int y = 0, q = 0;
        EXPECT_EQ(parseQuarter(c.text, y, q), c.ok) << c.text;
        // A code on the command line is exactly YYYYQn.
        const bool code = c.ok && std::string_view(c.text).size() == 6 && std::string_view(c.text)[4] != ' ';
        EXPECT_EQ(parseQuarterCode(c.text, y, q), code) << c.text;
        if (c.ok) {
            EXPECT_EQ(std::make_pair(y, q), std::make_pair(c.year, c.quarter)) << c.text;
        }
    }
}

}  // namespace
}  // namespace qv
