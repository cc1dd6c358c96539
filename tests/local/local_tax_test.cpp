/*
 * Checks GetLocalTax against the city tables for residents and the non-city table for
 * non-residents. Each case sets the profile's frequency and state status and the period's taxable
 * wages and allowance, then runs GetLocalTax. It compares LocalTax both as a number within 5e-5
 * and as formatted amount text. The expected city values work out as the row amount plus the rate
 * times the wage above the row minimum, after the allowance is taken off, with weekly minimums,
 * amounts and allowances halved. The non-resident values work out as the wage less the row's
 * exemption, taxed at the single rate.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/format.h"
#include "engine/local/city_tables.h"
#include "engine/local/local_tax.h"
#include "engine/local/non_city_table.h"
#include "local_fixture.h"

namespace qv {
namespace {

// Neither stands for a profile with both BiWeekly and Weekly false.
enum class Freq { BiWeekly, Weekly, Neither };

struct TaxCase {
    const char* what;
    Freq freq;
    const char* status;
    float taxableWages;
    float localExemption;  // as the driver picks it
    double expectTax;      // before rounding
    const char* expectShown;
    // An optional change to the New York tables made before the case runs; nullptr keeps the
    // preset.
    std::function<void(CityTaxTables&)> editTables = nullptr;
};

class LocalTax : public testing::LocalFixture {
protected:
    void setUpPeriod(Freq f, const char* status, float wages, float exemption) {
        app.profile.BiWeekly = f == Freq::BiWeekly;
        app.profile.Weekly = f == Freq::Weekly;
        app.profile.StateStatus = status;
        app.period.TaxableWages = wages;
        app.period.LocalExemption = exemption;
        // LocalTax is reset before each run; StaleResultNeverSurvives puts a text value there
        // afterwards to check that it is replaced.
        app.period.LocalTax = NumOrText(0.0f);
    }
    void expectTax(double tax, const char* shown) {
        const NumOrText& t = app.period.LocalTax;
        EXPECT_TRUE(t.isSingle());
        // Two checks: the raw value within 5e-5, and the text shown after rounding.
        EXPECT_NEAR(t.number(), tax, 5e-5);
        EXPECT_EQ(formatNumber(static_cast<float>(t.number()), kFmtAmount), shown);
    }
};

TEST_F(LocalTax, CityTablesForResidents) {
    // A table with row 1 from 100 shows the weekly halving of row 1's minimum.
    auto rowOneFrom100 = [](CityTaxTables& t) {
        // Only rows 1 and 2 are set here; the rest keep their cleared values.
        t = ClearedCityTables();
        // Weekly, 60 is above half of 100, so 10 / 2 + (60 - 50) * 0.1 = 6; bi-weekly, 60 is below
        // 100 and no row matches.
        t.CityMinBS[0] = 100;
        t.CityAmtBS[0] = 10;
        t.CityPerBS[0] = 0.1f;
        t.CityMinBS[1] = 400;
        t.CityAmtBS[1] = 40;
        t.CityPerBS[1] = 0.1f;
    };
    // Worked example: 1000 less the 192.3 allowance is 807.7, in the row from 577, so 14.92 +
    // 230.7 * 0.0395 = 24.0327. Weekly: 500 less 96.15 is 403.85, in the halved row from 288.5
    // with amount 7.46, so 7.46 + 115.35 * 0.0395 = 12.0163. The top used row gives 86 + (3000 -
    // 2308) * 0.0425.
    const TaxCase cases[] = {
        {"bi-weekly worked example, row 4", Freq::BiWeekly, "Single", 1000, 192.3f, 24.0327, "24.03"},
        {"weekly worked example, halved row 4", Freq::Weekly, "Single", 500, 192.3f, 12.0163, "12.02"},
        {"a wage equal to a minimum belongs to that row", Freq::BiWeekly, "Single", 308, 0, 6.31, "6.31"},
        {"just below it stays in row 1", Freq::BiWeekly, "Single", 307.99f, 0, 6.313795, "6.31"},
        {"top used row", Freq::BiWeekly, "Single", 3000, 0, 86 + 692 * 0.0425, "115.41"},
        {"999999 falls in the unused rows", Freq::BiWeekly, "Single", 999999, 0, 0, ".00"},
        {"beyond 999999 too", Freq::BiWeekly, "Single", 2000000, 0, 0, ".00"},
        {"allowance above the wage: no row", Freq::BiWeekly, "Single", 100, 192.3f, 0, ".00"},
        {"weekly allowance is halved", Freq::Weekly, "Married", 211.5f / 2, 211.5f, 0, ".00"},
        {"neither frequency: nothing computed", Freq::Neither, "Single", 1000, 0, 0, ".00"},
        {"married table for Married", Freq::BiWeekly, "Married", 100, 0, 5, "5.00",
         [](CityTaxTables& t) { t.CityPerBM[0] = 0.05f; }},
        {"married table for any other status", Freq::BiWeekly, "single", 100, 0, 5, "5.00",
         [](CityTaxTables& t) { t.CityPerBM[0] = 0.05f; }},
        {"single table for Single", Freq::BiWeekly, "Single", 100, 0, 2.05, "2.05",
         [](CityTaxTables& t) { t.CityPerBM[0] = 0.05f; }},
        {"cleared tables tax nothing", Freq::BiWeekly, "Single", 5000, 0, 0, ".00",
         [](CityTaxTables& t) { t = ClearedCityTables(); }},
        {"rows 9 and 10 take no part", Freq::BiWeekly, "Single", 1000, 192.3f, 24.0327, "24.03",
         [](CityTaxTables& t) {
             // Rows 9 and 10 would give a huge tax if they were read, yet the result stays the
             // worked example.
             t.CityMinBS[8] = 5;
             t.CityAmtBS[8] = 1000;
             t.CityPerBS[8] = 1;
             t.CityMinBS[9] = 0;
             t.CityAmtBS[9] = 2000;
             t.CityPerBS[9] = 1;
         }},
        {"row 1 alone covers everything below 999999", Freq::BiWeekly, "Single", 500000, 0, 10250, "10,250.00",
         [](CityTaxTables& t) {
             // 500000 stays in row 1: 500000 * 0.0205 = 10250.
             for (int r = 1; r < 10; ++r) t.CityMinBS[r] = 999999;
         }},
        {"rows out of order: the last matching row wins", Freq::BiWeekly, "Single", 150, 0, 3, "3.00",
         [](CityTaxTables& t) {
             // A wage of 150 matches the rows from 0 and 100 but not 200 or 300; the later of the
             // two matches, amount 3, gives the tax.
             t = ClearedCityTables();
             t.CityMinBS[0] = 0;
             t.CityAmtBS[0] = 1;
             t.CityMinBS[1] = 200;
             t.CityAmtBS[1] = 2;
             t.CityMinBS[2] = 100;
             t.CityAmtBS[2] = 3;
             t.CityMinBS[3] = 300;
             t.CityAmtBS[3] = 4;
         }},
        {"weekly row 1 starts at half its minimum", Freq::Weekly, "Single", 60, 0, 6, "6.00", rowOneFrom100},
        {"weekly below half of row 1's minimum", Freq::Weekly, "Single", 49.99f, 0, 0, ".00", rowOneFrom100},
        {"bi-weekly row 1 keeps its minimum", Freq::BiWeekly, "Single", 60, 0, 0, ".00", rowOneFrom100},
        {"a negative tax is withheld as 0", Freq::BiWeekly, "Single", 100, 0, 0, ".00",
         [](CityTaxTables& t) {
             // -5 + 100 * 0.01 = -4, which is withheld as 0.
             t.CityAmtBS[0] = -5;
             t.CityPerBS[0] = 0.01f;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the exact status Single picks the single table; Married and lowercase single both
        // take the married one, so 100 gives 100 * 0.05 = 5 for those and 100 * 0.0205 = 2.05 for
        // Single.
        app.city = NewYorkCityTables();
        if (c.editTables) c.editTables(app.city);
        setUpPeriod(c.freq, c.status, c.taxableWages, c.localExemption);
        GetLocalTax(app.profile, app.city, app.nonCity, app.period);
        expectTax(c.expectTax, c.expectShown);
    }
}

TEST_F(LocalTax, CityWageIsTheWageAfterTheAllowance) {
    app.city = NewYorkCityTables();
    setUpPeriod(Freq::BiWeekly, "Single", 1000, 192.3f);
    GetLocalTax(app.profile, app.city, app.nonCity, app.period);
    // CityWage is wages less the allowance: 1000 - 192.3 = 807.7. Weekly it is 500 - 192.3 / 2 =
    // 403.85, while LocalExemption itself keeps 192.3.
    EXPECT_FLOAT_EQ(app.period.CityWage, 807.7f);
    setUpPeriod(Freq::Weekly, "Single", 500, 192.3f);
    GetLocalTax(app.profile, app.city, app.nonCity, app.period);
    EXPECT_FLOAT_EQ(app.period.CityWage, 403.85f);
    EXPECT_FLOAT_EQ(app.period.LocalExemption, 192.3f);
}

TEST_F(LocalTax, StaleResultNeverSurvives) {
    // With no matching row the tax is 0 even when the caller left an old one.
    app.city = NewYorkCityTables();
    setUpPeriod(Freq::BiWeekly, "Single", 50, 192.3f);
    // A text value left from an earlier run. The wage of 50 less the allowance matches no row, and
    // the result must still become the number 0.
    app.period.LocalTax = NumOrText(std::string("24.03"));
    GetLocalTax(app.profile, app.city, app.nonCity, app.period);
    expectTax(0, ".00");
}

struct NonCityCase {
    const char* what;
    Freq freq;
    float taxableWages;
    float cityAllowance;  // what the driver put in LocalExemption
    // The exemption GetLocalTax leaves in LocalExemption.
    float expectExemption;
    double expectTax;
    const char* expectShown;
};

TEST_F(LocalTax, NonResidentTable) {
    // Bi-weekly 500 falls in the row from 385, exemption 77: (500 - 77) * 0.0045 = 1.9035. Weekly
    // 250 uses the weekly minimums, landing in the row from 192 with exemption 38: 212 * 0.0045 =
    // 0.954. A wage of -50 is below row 1's minimum 0, so the exemption stays the city allowance
    // and the tax is 0 rather than negative.
    const NonCityCase cases[] = {
        {"bi-weekly worked example, row 3", Freq::BiWeekly, 500, 192.3f, 77, 1.9035, "1.90"},
        {"weekly worked example, row 3", Freq::Weekly, 250, 192.3f, 38, 0.954, ".95"},
        {"a wage equal to a minimum takes that row", Freq::BiWeekly, 145, 192.3f, 115, 0.135, ".14"},
        {"weekly table has its own minimums", Freq::Weekly, 145, 192.3f, 58, 0.3915, ".39"},
        {"no exemption from 1154 up", Freq::BiWeekly, 2000, 192.3f, 0, 9, "9.00"},
        {"row 1 taxes from the first dollar", Freq::BiWeekly, 100, 192.3f, 0, 0.45, ".45"},
        {"below row 1 keeps the city allowance, never negative", Freq::BiWeekly, -50, 192.3f, 192.3f, 0, ".00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        app.nonCity = DefaultNonCityTable();
        // NonCity = 1 selects the non-resident table.
        app.profile.NonCity = 1;
        setUpPeriod(c.freq, "Single", c.taxableWages, c.cityAllowance);
        GetLocalTax(app.profile, app.city, app.nonCity, app.period);
        EXPECT_FLOAT_EQ(app.period.LocalExemption, c.expectExemption);
        expectTax(c.expectTax, c.expectShown);
    }
}

TEST_F(LocalTax, NonResidentIgnoresTheCityTables) {
    app.nonCity = DefaultNonCityTable();
    app.profile.NonCity = 1;
    app.period.CityWage = 123;
    // Full and cleared city tables, both flagged NoLocalTax, give the same non-resident tax, and
    // CityWage is left at 123.
    for (const CityTaxTables& city : {NewYorkCityTables(), ClearedCityTables()}) {
        app.city = city;
        app.city.NoLocalTax = 1;
        // Married status and the 211.5 allowance make no difference: the exemption comes from the
        // non-city row, 77.
        setUpPeriod(Freq::BiWeekly, "Married", 500, 211.5f);
        GetLocalTax(app.profile, app.city, app.nonCity, app.period);
        expectTax(1.9035, "1.90");
        EXPECT_FLOAT_EQ(app.period.CityWage, 123);
    }
}

}  // namespace
}  // namespace qv
