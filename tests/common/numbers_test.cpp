/*
 * Checks the numeric helpers against fixed results: picture formatting of singles, doubles and
 * Currency, cent and half-to-even rounding, the lenient valueOf and strict convertNumber readers,
 * the text numbers take in files, and exact Rate and taxOn arithmetic. Each test builds its values
 * from literals and compares single calls, so the cases do not depend on one another.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/format.h"
#include "common/numbers.h"

namespace qv {
namespace {

struct FormatCase {
    double value;
    bool single;
    const char* fmt;
    const char* expected;
};

// The cases show the picture rules. A '#' shows nothing for a leading zero, even the units digit,
// so 0 gives ".00", while a '0' always shows. Digits beyond the picture are kept, so 1234.5 under
// "###.00" gives "1234.50". The sign goes before a '$', '%' scales by 100, and a decimal '#' drops
// trailing zeros but keeps the point, so 7 under "##.##" gives "7.".
TEST(Format, Table) {
    const FormatCase cases[] = {
        {0, true, "#,###.00", ".00"},
        {0, true, "$#,###.00", "$.00"},
        {1234.5, true, "#,###.00", "1,234.50"},
        {1234.5, true, "$#,###.00", "$1,234.50"},
        {0.999, true, "000000.00", "000001.00"},
        {-5, true, "$#,###.00", "-$5.00"},
        {0.007, true, "##.##%", ".7%"},
        {0.5, true, "#,###.00", ".50"},
        {4.615, true, "#,###.00", "4.62"},
        {-4.615, true, "#,###.00", "-4.62"},
        {1234567.25, false, "#,###.00", "1,234,567.25"},
        {12.5, true, "#####.00", "12.50"},
        {7.5, true, "###.00", "7.50"},
        {350, true, "$#,###.#0", "$350.00"},
        {0.07, true, "##.##", ".07"},
        {0.0049, true, "#,###.00", ".00"},
        {999.995, false, "#,###.00", "1,000.00"},
        // every format, its point, its padding and its sign
        {999.995, true, "#,###.00", "1,000.00"},
        {1234567, true, "#,###.00", "1,234,567.00"},
        {-1234.5, true, "#,###.00", "-1,234.50"},
        {-0.001, true, "#,###.00", ".00"},  // a negative that rounds to zero shows no sign
        {-0.5, true, "$#,###.00", "-$.50"},
        {123456.5, true, "#####.00", "123456.50"},
        {0, true, "#####.00", ".00"},
        {0.005, true, "###.00", ".01"},
        {1234.5, true, "###.00", "1234.50"},
        {0, true, "000000.00", "000000.00"},
        {-5, true, "000000.00", "-000005.00"},
        {1234567.875, false, "000000.00", "1234567.88"},
        {0, true, "##.##%", ".%"},
        {0.0725, true, "##.##%", "7.25%"},
        {1, true, "##.##%", "100.%"},
        {0.123456, true, "##.##%", "12.35%"},
        {0, true, "$#,###.#0", "$.00"},
        {350.5, true, "$#,###.#0", "$350.50"},
        {1234567, true, "$#,###.#0", "$1,234,567.00"},
        {-0.5, true, "$#,###.#0", "-$.50"},
        {0, true, "##.##", "."},
        {7, true, "##.##", "7."},
        {7.5, true, "##.##", "7.5"},
        {0.125, true, "##.##", ".13"},
        // the decimal rounded is the single's 7-digit text, not its binary neighbour
        {2.675, true, "#,###.00", "2.68"},
        {1.005, true, "#,###.00", "1.01"},
        {0.015, true, "#,###.00", ".02"},
        {2.675, false, "#,###.00", "2.68"},
        {0.1 + 0.2, false, "#,###.00", ".30"},
    };
    for (const auto& c : cases) {
        // A half is rounded away from zero on the decimal text: 0.125 under "##.##" gives ".13",
        // where half-to-even would give ".12".
        std::string got = c.single ? formatNumber(static_cast<float>(c.value), c.fmt) : formatNumber(c.value, c.fmt);
        EXPECT_EQ(got, c.expected) << c.value << " as " << c.fmt;
    }
}

// Currency rounds its four decimals to the picture's two, with a half going away from zero, so
// -0.005 shows as "-.01". An infinite or NaN value formats like zero.
TEST(Format, CurrencyAndNonFiniteValues) {
    EXPECT_EQ(formatNumber(Currency::fromDouble(1234.5678L), "$#,###.00"), "$1,234.57");
    EXPECT_EQ(formatNumber(Currency::fromDouble(-0.005L), "#,###.00"), "-.01");
    EXPECT_EQ(formatNumber(Currency::fromDouble(0.125L), "##.##%"), "12.5%");
    EXPECT_EQ(formatNumber(Currency{}, "$#,###.00"), "$.00");
    // Never a crash or a garbled text on a value no amount can hold.
    EXPECT_EQ(formatNumber(std::numeric_limits<float>::infinity(), "#,###.00"), ".00");
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN(), "$#,###.00"), "$.00");
}

// roundCents sends halves away from zero, while roundWholeEven sends an exact half to the even
// whole. So 12.5 and 0.5 go down to 12 and 0, 13.5 goes up to 14, and 12.51 is past the half and
// gives 13.
TEST(Rounding, CentsAndWholeDollars) {
    EXPECT_FLOAT_EQ(roundCents(4.615f), 4.62f);
    EXPECT_FLOAT_EQ(roundCents(-4.615f), -4.62f);
    EXPECT_EQ(roundWholeEven(12.5L), 12.0L);
    EXPECT_EQ(roundWholeEven(13.5L), 14.0L);
    EXPECT_EQ(roundWholeEven(13.49L), 13.0L);
    EXPECT_EQ(roundWholeEven(-12.5L), -12.0L);
    EXPECT_EQ(roundWholeEven(0.5L), 0.0L);
    EXPECT_EQ(roundWholeEven(2.5L), 2.0L);
    EXPECT_EQ(roundWholeEven(12.51L), 13.0L);
    const struct {
        float value;
        float cents;
    } cents[] = {
        {2.675f, 2.68f}, {-2.675f, -2.68f},     {1.005f, 1.01f},   {0.015f, 0.02f},
        {0.0049f, 0.0f}, {1234.565f, 1234.57f}, {64.668f, 64.67f}, {0.0f, 0.0f},
    };
    for (const auto& c : cents) EXPECT_EQ(roundCents(c.value), c.cents) << c.value;
    EXPECT_DOUBLE_EQ(roundCents(2.675), 2.68);
    EXPECT_DOUBLE_EQ(roundCents(-0.005), -0.01);
}

// valueOf skips blanks anywhere and stops at the first character that cannot continue a number, so
// "12abc" gives 12 and "1.2.3" gives 1.2; a lone sign or empty text gives 0. convertNumber must
// use the whole text, allowing a '$', thousands commas, outer blanks and a leading minus;
// otherwise it returns an empty optional.
TEST(Readers, ValueOfAndConversion) {
    EXPECT_EQ(valueOf("12abc"), 12);
    EXPECT_EQ(valueOf("-"), 0);
    EXPECT_EQ(valueOf(" 1 2 "), 12);
    EXPECT_DOUBLE_EQ(valueOf("1.2.3"), 1.2);
    EXPECT_EQ(valueOf(""), 0);
    EXPECT_DOUBLE_EQ(*convertNumber("$1,234.56"), 1234.56);
    EXPECT_DOUBLE_EQ(*convertNumber(" .5 "), 0.5);
    EXPECT_DOUBLE_EQ(*convertNumber("-$5.00"), -5.0);
    EXPECT_FALSE(convertNumber("1.2.3"));
    EXPECT_FALSE(convertNumber("1-2"));
    EXPECT_FALSE(convertNumber(""));
    EXPECT_FALSE(convertNumber("abc"));
}

// fromDouble keeps four decimals and sends an exact half of the last one to the even unit. So
// 1.00005 gives 10000 units and 1.00015 gives 10002, and 0.1 plus 0.2 is exactly 3000.
TEST(Currency, HalfToEvenAtFourthDecimal) {
    EXPECT_EQ(Currency::fromDouble(1.00005L).units(), 10000);
    EXPECT_EQ(Currency::fromDouble(1.00015L).units(), 10002);
    EXPECT_EQ((Currency::fromDouble(0.1L) + Currency::fromDouble(0.2L)).units(), 3000);
}

// Floats get at most seven significant digits, doubles fifteen and Currency its four decimals,
// dropping the zero before the point and any trailing zeros.
TEST(FileNumbers, SevenDigitsNoLeadingZero) {
    EXPECT_EQ(fileNumber(0.0205f), ".0205");
    EXPECT_EQ(fileNumber(-0.5f), "-.5");
    EXPECT_EQ(fileNumber(999999.0f), "999999");
    EXPECT_EQ(fileNumber(0.0f), "0");
    EXPECT_EQ(fileNumber(79.8f), "79.8");
    EXPECT_EQ(fileNumber(1.0f / 3.0f), ".3333333");
    EXPECT_EQ(fileNumber(1234567.0f), "1234567");
    EXPECT_EQ(fileNumber(-1234.5f), "-1234.5");
    EXPECT_EQ(fileNumber(0.1f), ".1");
    EXPECT_EQ(fileNumber(1.0 / 3.0), ".333333333333333");
    EXPECT_EQ(fileNumber(Currency::fromDouble(-1234.5678L)), "-1234.5678");
    EXPECT_EQ(fileNumber(Currency::fromDouble(0.5L)), ".5");
    // Too large for seven plain digits: the exponent form, which readers take.
    EXPECT_EQ(fileNumber(123456789.0f), "1.234568E+08");
    // 1e20f is not exactly 1e20, but its seven-digit exponent text is, so it reads back as the
    // double 1e20.
    EXPECT_EQ(convertNumber(fileNumber(1e20f)), 1e20);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Exact decimal: a rate is the decimal written, an amount the cents shown,
// and every half cent goes away from zero.
TEST(ExactDecimal, RatesAmountsAndTheirRounding) {
    // A Rate holds billionths: .062 is 62,000,000 of them, and a percent is first divided by 100,
    // so 2.7 percent is .027.
    EXPECT_EQ(Rate::ofDecimal(.062), Rate::fromBillionths(62'000'000));
    EXPECT_EQ(Rate::ofDecimal(.0145), Rate::fromBillionths(14'500'000));
    EXPECT_EQ(Rate::ofPercent(2.7), Rate::fromBillionths(27'000'000));
    EXPECT_EQ(Rate::ofPercent(3.125), Rate::fromBillionths(31'250'000));
    EXPECT_FALSE(Rate::ofDecimal(1e-10));                          // finer than the rate holds: refused, never rounded
    EXPECT_EQ(Rate::fromBillionths(62'000'000).toDouble(), .062);  // 2018 multiplies by the literal

    // centsShown takes the cents a float displays, not its binary value, so 4.615f gives 462
    // cents. Cents are compared as Currency units, a hundred to the cent.
    struct Shown {
        float value;
        std::int64_t cents;
    };
    for (const Shown& c :
         {Shown{1234.57f, 123457}, Shown{4807.69f, 480769}, Shown{38472.84f, 3847284}, Shown{4.615f, 462},
          Shown{-4.615f, -462}, Shown{0.005f, 1}, Shown{0, 0}, Shown{-307.5f, -30750}})
        EXPECT_EQ(centsShown(c.value), Currency::fromUnits(c.cents * 100)) << c.value;

    // taxOn multiplies exactly and rounds the cents half away from zero. 109000 cents at .0145 is
    // 1580.5 cents, giving 1581; one cent at .5 gives one cent, while at .499999999 it gives none.
    struct Tax {
        std::int64_t amountCents;
        std::int64_t rateBillionths;
        std::int64_t cents;
    };
    for (const Tax& c : {Tax{109000, 14'500'000, 1581},    // 15.805: up
                         Tax{-109000, 14'500'000, -1581},  // -15.805: away from zero
                         Tax{123457, 62'000'000, 7654},    // 76.54334
                         Tax{250, 62'000'000, 16},         // 15.5 cents: a binary .062 is below it
                         Tax{500, 9'000'000, 5},           // 4.5 cents, as .009
                         Tax{18450000, 62'000'000, 1143900}, Tax{1, 500'000'000, 1}, Tax{1, 499'999'999, 0}})
        EXPECT_EQ(taxOn(Currency::fromUnits(c.amountCents * 100), Rate::fromBillionths(c.rateBillionths)),
                  Currency::fromUnits(c.cents * 100))
            << c.amountCents << " at " << c.rateBillionths;
    // Several rates are summed exactly and rounded once: 0.005 + 0.005.
    EXPECT_EQ(taxOn({{Currency::fromUnits(100), Rate::fromBillionths(500'000'000)},
                     {Currency::fromUnits(100), Rate::fromBillionths(500'000'000)}}),
              Currency::fromUnits(100));
}

}  // namespace
}  // namespace qv
