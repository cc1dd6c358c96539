#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/file_io.h"
#include "common/format.h"
#include "engine/federal/annual_withholding.h"
#include "engine/federal/tax_year_file.h"
#include "engine/paysheet/fica.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Lets case tables give amounts as plain long double literals, such as 19230.7692L, converted
// through `Currency::fromDouble`.
Currency dollars(long double v) { return Currency::fromDouble(v); }

// Reads the year from the shipped data folder. A failed read is a non-fatal expectation that
// prints the problem text, and the `TaxYear` comes back as it was default-constructed, so later
// checks fail instead of crashing.
TaxYear shipped(int year) {
    TaxYear y;
    std::string problem;
    EXPECT_TRUE(readTaxYearFile(fs::path(QUORVANE_DATA), year, y, &problem)) << problem;
    return y;
}

// The 2026 tables are built from the year's brackets and standard deductions:
// every row of the shipped file is derived here from those figures alone, so
// a typing slip in any A, C or D fails.
TEST(TaxYear2026, EveryTableRowFollowsFromTheBracketsAndStandardDeductions) {
    // Whole dollars, as the year's figures are published.
    struct Status {
        std::int64_t standardDeduction, line1g;
        // The 10 % bracket starts at zero taxable income and is left out, so index k here is the
        // start of rate k + 1 in `percents`.
        std::array<std::int64_t, 6> bracketStarts;  // where 12 % ... 37 % begin
    };
    // The order must match the `W4Status` values 0, 1 and 2 that the loop casts from `s`: single
    // or separate, jointly, head of household.
    const std::array<Status, 3> statuses = {{
        {16100, 8600, {12400, 50400, 105700, 201775, 256225, 640600}},
        {32200, 12900, {24800, 100800, 211400, 403550, 512450, 768700}},
        {24150, 8600, {17700, 67450, 105700, 201750, 256200, 640600}},
    }};
    const std::array<std::int64_t, 7> percents = {10, 12, 22, 24, 32, 35, 37};
    // Step 2 halves a dollar sum that can be odd, e.g. (16100 + 201775) / 2 = 108937.5. At 10000
    // units per dollar that is exactly 1089375000 units, and every band times a whole percent
    // stays an integer, so no rounding happens before A and C are taken.
    constexpr std::int64_t kUnits = 10000;  // of a dollar; bounds below are in half dollars at worst
    const TaxYear y = shipped(2026);
    ASSERT_EQ(y.federalMethod, FederalMethod::AnnualPercentage);
    for (std::size_t s = 0; s < 3; ++s) {
        for (bool step2 : {false, true}) {
            const Status& st = statuses[s];
            // Where each rate begins in the annual wages of the table, in units.
            std::array<std::int64_t, 7> starts{};
            starts[0] = (step2 ? st.standardDeduction * kUnits / 2 : (st.standardDeduction - st.line1g) * kUnits);
            // The standard table shifts each bracket start by the first row, e.g. 7500 + 12400 =
            // 19900. The Step 2 table halves deduction plus bracket start, e.g. jointly (32200 +
            // 100800) / 2 = 66500.
            for (std::size_t k = 1; k < 7; ++k)
                starts[k] = step2 ? (st.standardDeduction + st.bracketStarts[k - 1]) * kUnits / 2
                                  : starts[0] + st.bracketStarts[k - 1] * kUnits;
            // Tables 0 to 2 of `kAnnualTableNames` are the standard ones and 3 to 5 the Step 2
            // ones, hence the offset of 3.
            const AnnualTable& t = y.table(static_cast<W4Status>(s), step2);
            const std::string name(kAnnualTableNames[s + (step2 ? 3 : 0)]);
            // A zero row leads, followed by one row per rate, seven in all.
            ASSERT_EQ(t.size(), 8u) << name;
            EXPECT_EQ(t[0], (AnnualRow{}));
            std::int64_t tentative = 0;  // units, carried from the unrounded bounds
            for (std::size_t k = 0; k < 7; ++k) {
                // C is the tax on every band below this row, summed from the unrounded starts. For
                // single standard, row 2 gets (19900 - 7500) x 10 % = 1240. Rounding A first would
                // shift each later C.
                if (k > 0) tentative += (starts[k] - starts[k - 1]) * percents[k - 1] / 100;
                // A rounded up to a whole dollar, C to the cent (half up).
                const std::int64_t a = (starts[k] + kUnits - 1) / kUnits * kUnits;
                // A cent is 100 units, so adding 50 before truncating rounds a half cent up, e.g.
                // 3084.375 becomes 3084.38.
                const std::int64_t c = (tentative + 50) / 100 * 100;
                const AnnualRow want{Currency::fromUnits(a), Currency::fromUnits(c),
                                     Currency::fromUnits(percents[k] * kUnits / 100)};
                EXPECT_EQ(t[k + 1], want) << name << " row " << k + 1 << ": A " << t[k + 1].over.toDouble() << " C "
                                          << t[k + 1].base.toDouble() << " D " << t[k + 1].rate.toDouble();
            }
        }
    }
    // These figures feed the worksheet rather than any table row, so they are checked on their
    // own.
    EXPECT_EQ(y.line1gJointly, dollars(12900));
    EXPECT_EQ(y.line1gOther, dollars(8600));
    EXPECT_EQ(y.allowanceValue, dollars(4300));
}

TEST(TaxYear2026, PayrollTaxFigures) {
    const TaxYear y = shipped(2026);
    EXPECT_EQ(y.year, 2026);
    EXPECT_EQ(y.edition, "2026 Pub 15-T Annual Percentage Method");
    // In billionths, 62,000,000 is 6.2 %; below, 14,500,000 is 1.45 % and 9,000,000 is 0.9 %.
    EXPECT_EQ(y.ssRate, Rate::fromBillionths(62'000'000));
    EXPECT_EQ(y.ssWageBase, dollars(184500));
    EXPECT_EQ(y.medicareRate, Rate::fromBillionths(14'500'000));
    EXPECT_EQ(y.addlMedicareRate, Rate::fromBillionths(9'000'000));
    EXPECT_EQ(y.addlMedicareThreshold, dollars(200000));
}

// The shipped 2018 file says what the program always computed; a folder
// without it computes the same.
TEST(TaxYear2018, ShippedFileIsTheBuiltInYear) {
    EXPECT_EQ(shipped(2018), taxYear2018());
    // Unlike 2027 in `AYearWithoutAFileIsNamed`, each of these years without a file reads
    // successfully as the built-in year, even with a null problem pointer.
    testing::TempFolder empty("qv_taxyear_");
    for (int year : {2018, 2017, 2000}) {
        TaxYear y;
        EXPECT_TRUE(readTaxYearFile(empty, year, y, nullptr)) << year;
        EXPECT_EQ(y, taxYear2018());
    }
}

// Hand-worked periods of 2026 (Worksheet 1A).
TEST(TaxYear2026, Worksheet1AHandWorked) {
    const TaxYear y = shipped(2026);
    using S = W4Status;
    // The older-form cases show that `status`, `step2` and `step3` are ignored when `from2020` is
    // false. "2019 form, single, 1" gives head of household, Step 2 and a 900 credit, yet gets the
    // single table with one 4,300 allowance. `legacySingle` false with 3 allowances picks the
    // jointly table.
    struct Case {
        const char* what;
        long double wages;
        int periods;
        bool from2020;
        S status;
        bool step2;
        long double step3, step4a, step4b, step4c;
        bool legacySingle;
        int allowances;
        long double tax;
    };
    // Each expected tax is the annual tax, less any Step 3 credit floored at zero, divided by the
    // periods and rounded to the cent, plus Step 4(c). For "Step 3 below the tax": (990 - 500) /
    // 52 = 9.42.
    const Case cases[] = {
        // 104,000 - 12,900 = 91,100: 2,480 + 47,000 x 12 % = 8,120 / 26
        {"jointly, bi-weekly", 4000, 26, true, S::MarriedJointly, false, 0, 0, 0, 0, true, 0, 312.31},
        // 52,000 - 8,600 = 43,400: 1,240 + 23,500 x 12 % = 4,060 / 52
        {"single, weekly", 1000, 52, true, S::SingleOrSeparate, false, 0, 0, 0, 0, true, 0, 78.08},
        // Step 2: no 1g; 2,900 + 18,750 x 22 % = 7,025 / 52 = 135.096
        {"single, Step 2", 1000, 52, true, S::SingleOrSeparate, true, 0, 0, 0, 0, true, 0, 135.10},
        // 78,000 - 8,600 = 69,400: 1,770 + 36,150 x 12 % = 6,108 / 26
        {"head of household", 3000, 26, true, S::HeadOfHousehold, false, 0, 0, 0, 0, true, 0, 234.92},
        // Step 2 jointly: 104,000: 5,800 + 37,500 x 22 % = 14,050 / 26 = 540.38
        {"jointly, Step 2", 4000, 26, true, S::MarriedJointly, true, 0, 0, 0, 0, true, 0, 540.38},
        // Step 2 head: 52,000: 3,870 + 6,200 x 22 % = 5,234 / 52 = 100.65
        {"head, Step 2", 1000, 52, true, S::HeadOfHousehold, true, 0, 0, 0, 0, true, 0, 100.65},
        // 26,000 - 8,600 = 17,400: 9,900 x 10 % = 990 / 52 = 19.04, less 2,000 / 52
        {"Step 3 above the tax", 500, 52, true, S::SingleOrSeparate, false, 2000, 0, 0, 0, true, 0, 0},
        {"Step 3 below the tax", 500, 52, true, S::SingleOrSeparate, false, 500, 0, 0, 0, true, 0, 9.42},
        // Step 3 above the tax, Step 4(c) still withheld
        {"Step 3 above, 4(c)", 500, 52, true, S::SingleOrSeparate, false, 2000, 0, 0, 10, true, 0, 10.00},
        // 104,000 + 10,000 - (5,000 + 12,900) = 96,100: 2,480 + 52,000 x 12 % = 8,720 / 26
        {"Step 4(a) and 4(b)", 4000, 26, true, S::MarriedJointly, false, 0, 10000, 5000, 0, true, 0, 335.38},
        {"Step 4(a), 4(b), 4(c)", 4000, 26, true, S::MarriedJointly, false, 0, 10000, 5000, 25, true, 0, 360.38},
        // Deductions beyond the wages: nothing to tax
        {"Step 4(b) above the wages", 400, 26, true, S::SingleOrSeparate, false, 0, 0, 20000, 0, true, 0, 0},
        // Older form: 104,000 - 3 x 4,300 = 91,100 on the jointly table
        {"2019 form, married, 3", 4000, 26, false, S::SingleOrSeparate, false, 0, 0, 0, 0, false, 3, 312.31},
        // 52,000 - 4,300 = 47,700: 1,240 + 27,800 x 12 % = 4,576 / 52 = 88
        {"2019 form, single, 1", 1000, 52, false, S::HeadOfHousehold, true, 900, 0, 0, 0, true, 1, 88.00},
        // 15,600 + 1,022.60 - 8,600 = 8,022.60: 52.26 / 52 = 1.005 exactly, half a cent goes up
        {"half a cent away from zero", 300, 52, true, S::SingleOrSeparate, false, 0, 1022.6, 0, 0, true, 0, 1.01},
        {"below the first row", 100, 52, true, S::SingleOrSeparate, false, 0, 0, 0, 0, true, 0, 0},
        // Top row: 19,230.7692 x 52 = 999,999.9984 - 8,600: 192,979.25 + 343,299.9984 x 37 % = 320,000.2494 / 52
        {"top row", 19230.7692L, 52, true, S::SingleOrSeparate, false, 0, 0, 0, 0, true, 0, 6153.85},
    };
    for (const Case& c : cases) {
        Worksheet1AInput in;
        in.wages = dollars(c.wages);
        in.periods = c.periods;
        // The braces fill the W-4 part in the order from2020, status, step2, step3, step4a,
        // step4b. Step 4(c) is set apart because it is a per-period amount added after the
        // division.
        in.w4 = {c.from2020, c.status, c.step2, dollars(c.step3), dollars(c.step4a), dollars(c.step4b)};
        in.legacySingle = c.legacySingle;
        in.allowances = c.allowances;
        in.step4c = dollars(c.step4c);
        const auto w = worksheet1A(y, in);
        ASSERT_TRUE(w) << c.what;
        EXPECT_EQ(w->tax, dollars(c.tax)) << c.what << ": " << w->tax.toDouble();
    }
}

TEST(TaxYear2026, HalfACentIsExact) {
    // 2g = 52.26, 52.26 / 52 = 1.005: computed in binary this would fall
    // either side; the worksheet's exact decimal rounds it up.
    const TaxYear y = shipped(2026);
    Worksheet1AInput in;
    in.wages = dollars(300);
    in.w4.from2020 = true;
    in.w4.step4a = dollars(1022.6);
    const auto w = worksheet1A(y, in);
    ASSERT_TRUE(w);
    // 80226000 units is 8022.60 annual adjusted wages and 522600 is 52.26 of annual tax. The tax
    // of 10100 is 1.01, the half-up result of 1.005.
    EXPECT_EQ(w->line2a, Currency::fromUnits(80226000));
    EXPECT_EQ(w->line2g, Currency::fromUnits(522600));
    EXPECT_EQ(w->tax, Currency::fromUnits(10100));
}

// Social Security with the year's base, Medicare with Additional Medicare.
TEST(TaxYear2026, SocialSecurityAndMedicareAcrossTheirLimits) {
    const TaxYear r = shipped(2026);
    // `GetSocSec` and `GetMedicare` take year-to-date wages from before this pay and write into
    // the pay period's float fields. Those fields are compared after `roundCents`, so the cases
    // hold cent amounts as floats.
    struct Case {
        long double yearSoFar;
        float gross;
        float socSec, medicare;
    };
    // The limits are inclusive. 183,500 + 1,000 lands exactly on the base and is all taxed, and
    // 199,000 + 1,000 lands exactly on 200,000 with no Additional Medicare. At 199,500 the 500
    // beyond adds 4.50 to 14.50.
    const Case cases[] = {
        {100000, 1000, 62.00f, 14.50f}, {183500, 1000, 62.00f, 14.50f},  // reaches 184,500 exactly: all of it
        {184000, 1000, 31.00f, 14.50f},                                  // crosses: 500 x 6.2 %
        {184500, 1000, 0.00f, 14.50f},                                   // above: nothing
        {199000, 1000, 0.00f, 14.50f},  // reaches 200,000 exactly: no Additional Medicare
        {199500, 1000, 0.00f, 19.00f},  // crosses: 14.50 + 500 x 0.9 %
        {250000, 1000, 0.00f, 23.50f},  // above: 14.50 + 9.00
    };
    for (const Case& c : cases) {
        PayPeriod p;
        EmployeeProfile e;
        p.GrossPay = c.gross;
        GetSocSec(dollars(c.yearSoFar), e, p, r);
        GetMedicare(dollars(c.yearSoFar), e, p, r);
        EXPECT_EQ(roundCents(p.SocSec), c.socSec) << static_cast<double>(c.yearSoFar);
        EXPECT_EQ(roundCents(p.Medicare), c.medicare) << static_cast<double>(c.yearSoFar);
    }
}

// A damaged or incomplete file names the file and what is wrong in it.
TEST(TaxYearFile, DamagedFilesAreRefusedNamingTheField) {
    const std::string good = *readWholeFile(fs::path(QUORVANE_DATA) / "TaxYear2026.txt");
    // Replaces only the first match, so "184500" edits the wage base line, the first place that
    // number appears.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    struct Case {
        std::string content;
        std::string mentions;
    };
    // Lines end in CR LF, so dropping the last two characters leaves an unterminated line.
    // Removing or cutting rows breaks the check that each row follows from the one before, e.g.
    // 7000 falls below the 7500 start before it.
    const Case cases[] = {
        {replaced("\"Social Security wage base\",184500\r\n", ""), "\"Social Security wage base\" is missing"},
        {replaced("184500", "18450x"), "\"Social Security wage base\": \"18450x\" is not a number"},
        {replaced("184500", ""), "\"Social Security wage base\": \"\" is not a number"},
        {replaced("\"Year\",2026", "\"Year\",2025"), "\"Year\" is 2025, not 2026"},
        {replaced("\"Medicare rate\",.0145", "\"Medicare rate\",1.45"), "\"Medicare rate\": must be a fraction"},
        {replaced("19900,1240,.12", "19900,1240"), "needs 3 values"},
        {replaced("19900,1240,.12", "7000,1240,.12"), "the rows must rise"},
        {replaced("192979.25", "192979.25001"), "more than four decimals"},
        {replaced("\"Annual percentage\"", "\"Annual percentages\""), "\"Federal method\": \"Annual percentages\""},
        {replaced("\"Edition\"", "\"Editon\""), "\"Edition\" is missing"},
        {good + "\"Allowance value\",4300\r\n", "\"Allowance value\" is given twice"},
        {good + "\"Bonus rate\",.22\r\n", "\"Bonus rate\" is not a figure"},
        {good.substr(0, good.size() - 2), "does not end with a line end"},
        {replaced("\"Federal method\",\"Annual percentage\"", "\"Federal method\",\"Allowance tables\",\"../x\""),
         "is not the name of a file"},
        {"", "does not end with a line end"},
        {replaced("184500", "1e300"), "\"Social Security wage base\": \"1e300\" is not a number"},
        {replaced("184500", "18450000"), "\"18450000\" is beyond 10000000.00"},
        {replaced("\"Married filing jointly, standard\",120100,11600,.22\r\n", ""),
         "the row over 230700 does not follow from the row before"},
        {replaced("44100,2480,.12", "44100,2408,.12"), "the row over 44100 does not follow from the row before"},
        {good.substr(0, good.find("\"Head of household, Step 2\",45800")),
         "\"Head of household, Step 2\" has 3 rows where"},
        {good.substr(0, good.find("\"Single or Married filing separately, standard\",7500")),
         "\"Single or Married filing separately, standard\" has a single row"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh folder holding only the damaged file.
        testing::TempFolder dir("qv_taxyear_");
        ASSERT_TRUE(replaceFile(dir.path() / "TaxYear2026.txt", c.content));
        TaxYear y;
        y.edition = "untouched";
        std::string problem;
        EXPECT_FALSE(readTaxYearFile(dir, 2026, y, &problem)) << c.mentions;
        EXPECT_NE(problem.find("\"TaxYear2026.txt\""), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.mentions), std::string::npos) << problem;
        // A refused file must not half-fill the out-parameter, so the sentinel edition must
        // survive.
        EXPECT_EQ(y.edition, "untouched");
    }
}

TEST(TaxYearFile, AYearWithoutAFileIsNamed) {
    testing::TempFolder dir("qv_taxyear_");
    TaxYear y;
    std::string problem;
    EXPECT_FALSE(readTaxYearFile(dir, 2027, y, &problem));
    EXPECT_EQ(problem, "No tax tables for 2027 in the working folder (\"TaxYear2027.txt\" is missing).");
}

// A year a user adds is read as the shipped ones are: the 2026 file copied,
// its year and figures changed.
TEST(TaxYearFile, AUserAddsTheNextYear) {
    std::string text = *readWholeFile(fs::path(QUORVANE_DATA) / "TaxYear2026.txt");
    // 11 is the length of "\"Year\",2026" and 6 the length of "184500".
    text.replace(text.find("\"Year\",2026"), 11, "\"Year\",2027");
    text.replace(text.find("184500"), 6, "190000");
    testing::TempFolder dir("qv_taxyear_");
    ASSERT_TRUE(replaceFile(dir.path() / "TaxYear2027.txt", text));
    TaxYear y;
    std::string problem;
    ASSERT_TRUE(readTaxYearFile(dir, 2027, y, &problem)) << problem;
    EXPECT_EQ(y.year, 2027);
    EXPECT_EQ(y.ssWageBase, dollars(190000));
    // The year list comes from the files found, so the one added file gives just 2027.
    EXPECT_EQ(taxYearsInFolder(dir), std::vector<int>{2027});
}

}  // namespace
}  // namespace qv
