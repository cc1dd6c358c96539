// Semi-monthly and monthly pay in every calculation that annualizes: the
// federal worksheet, the state files of each shape, the bracket and city
// tables entered for bi-weekly pay; the schedule's ledger rows and pay dates;
// the salary; the pay file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/record_line.h"
#include "engine/employee/pay_plan_file.h"
#include "engine/federal/annual_withholding.h"
#include "engine/federal/tax_year_file.h"
#include "engine/paysheet/pay_calculation.h"
#include "engine/paysheet/pay_schedule.h"
#include "engine/state/bracket_table.h"
#include "engine/statetax/state_withholding.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

Currency dollars(long double v) { return Currency::fromDouble(v); }

TaxYear shipped(int year) {
    TaxYear y;
    std::string problem;
    EXPECT_TRUE(readTaxYearFile(fs::path(QUORVANE_DATA), year, y, &problem)) << problem;
    return y;
}

EmployeeProfile paidOn(PayFrequency f) {
    EmployeeProfile e;
    e.Weekly = true;  // the profile's flag says weekly; the pay file decides
    PayPlan plan;
    plan.frequency = f;
    e.Pay = plan;
    return e;
}

// The employee's schedule reaches the worksheet as its line 1b: the same
// table of 2026 figures, each case worked by hand.
TEST(PaySchedules, Worksheet1AWithTwentyFourAndTwelvePeriods) {
    const TaxYear y = shipped(2026);
    using S = W4Status;
    struct Case {
        const char* what;
        PayFrequency frequency;
        long double wages;
        bool from2020;
        S status;
        bool step2;
        long double step3, step4a, step4b, step4c;
        bool legacySingle;
        int allowances;
        long double tax;
    } cases[] = {
        // 5,000 x 24 = 120,000 - 12,900 = 107,100: 2,480 + 63,000 x 12 % = 10,040 / 24 = 418.333
        {"jointly, semi-monthly", PayFrequency::SemiMonthly, 5000, true, S::MarriedJointly, false, 0, 0, 0, 0, true, 0,
         418.33},
        // 6,000 x 12 = 72,000 - 8,600 = 63,400: 5,800 + 5,500 x 22 % = 7,010 / 12 = 584.167
        {"single, monthly", PayFrequency::Monthly, 6000, true, S::SingleOrSeparate, false, 0, 0, 0, 0, true, 0, 584.17},
        // 2,000 x 24 = 48,000 - 8,600 = 39,400: 1,770 + 6,150 x 12 % = 2,508, less 2,000 of credits: 508 / 24
        {"head, Step 3, semi-monthly", PayFrequency::SemiMonthly, 2000, true, S::HeadOfHousehold, false, 2000, 0, 0, 0,
         true, 0, 21.17},
        // Step 2: 3,000 x 24 = 72,000: 8,983 + 11,100 x 24 % = 11,647 / 24 = 485.29, plus 25
        {"single, Step 2 and 4(c), semi-monthly", PayFrequency::SemiMonthly, 3000, true, S::SingleOrSeparate, true, 0,
         0, 0, 25, true, 0, 510.29},
        // 120,000 + 1,200 - (6,000 + 12,900) = 102,300: 2,480 + 58,200 x 12 % = 9,464 / 12 = 788.667
        {"jointly, 4(a) and 4(b), monthly", PayFrequency::Monthly, 10000, true, S::MarriedJointly, false, 0, 1200, 6000,
         0, true, 0, 788.67},
        // Older form: 48,000 - 2 x 4,300 = 39,400 on the jointly table: 20,100 x 10 % = 2,010 / 12
        {"2019 form, married, 2, monthly", PayFrequency::Monthly, 4000, false, S::SingleOrSeparate, false, 0, 0, 0, 0,
         false, 2, 167.50},
        // The same wages weekly and bi-weekly stay as they were: 52,000 - 8,600 = 43,400: 4,060 / 52
        {"single, weekly", PayFrequency::Weekly, 1000, true, S::SingleOrSeparate, false, 0, 0, 0, 0, true, 0, 78.08},
        {"head, bi-weekly", PayFrequency::BiWeekly, 3000, true, S::HeadOfHousehold, false, 0, 0, 0, 0, true, 0, 234.92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmployeeProfile e = paidOn(c.frequency);
        e.Weekly = c.frequency != PayFrequency::BiWeekly;
        e.BiWeekly = c.frequency == PayFrequency::BiWeekly;
        e.FedStatus = c.legacySingle ? "Single" : "Married";
        e.FedExemptions = std::to_string(c.allowances);
        e.FedAddL = static_cast<float>(c.step4c);
        FederalTables federal{};
        StateTaxSettings state{};
        CityTaxTables city{};
        NonCityTable nonCity{};
        PayRecords r{e, federal, state, city, nonCity, Currency(), 0, y};
        r.w4 = {c.from2020, c.status, c.step2, dollars(c.step3), dollars(c.step4a), dollars(c.step4b)};
        const auto w = annualWorksheet(r, dollars(c.wages));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->line1c, dollars(c.wages * PaySchedule(c.frequency).periods()));
        EXPECT_EQ(w->tax, dollars(c.tax)) << w->tax.toDouble();
    }
}

// Each shape of a state file takes the year's wages as the period's times
// the schedule's periods and gives back that share of the year's tax.
TEST(PaySchedules, EveryStateShapeWithTwentyFourAndTwelvePeriods) {
    using namespace statetax;
    const std::string header =
        "\"Jurisdiction\",\"ZZ\",\"Zedland\"\n\"Year\",2026\n\"Form\",\"Z-4\"\n\"Verdict\",\"VERIFIED\"\n";
    const std::string fields =
        "\"Field\",\"status\"\n\"Field\",\"allowances\",\"count\"\n\"Status\",\"S\",\"Single\"\n";
    const std::string annual = "\"Shape\",\"annual\"\n\"Rounding\",\"cents\"\n" + fields +
                               "\"Allowance\",\"*\",2000\n\"Brackets\",\"*\",0,0,.02\n"
                               "\"Brackets\",\"*\",30000,600,.05\n";
    const std::string flat = "\"Shape\",\"flat\"\n\"Rounding\",\"cents\"\n\"Rate\",\"*\",.0307\n";
    const std::string surcharge = "\"Shape\",\"surcharge\"\n\"Rounding\",\"cents\"\n" + fields +
                                  "\"Field\",\"resident\",\"flag\"\n\"Resident share\",.25\n"
                                  "\"Nonresident rate\",.005\n\"Nonresident wages free below\",4000\n"
                                  "\"Nonresident exclusion\",10000,3000\n\"Nonresident exclusion\",20000,2000\n"
                                  "\"Allowance\",\"*\",10000\n\"Brackets\",\"*\",0,0,.04\n";
    struct Case {
        const char* what;
        const std::string& body;
        int periods;
        const char* wages;
        std::map<std::string, std::string> fields;
        const char* state;
    } cases[] = {
        // 60,000 a year, one allowance: 58,000: 600 + 28,000 x 5 % = 2,000 a year
        {"annual, semi-monthly", annual, 24, "2500", {{"allowances", "1"}}, "83.33"},
        {"annual, monthly", annual, 12, "5000", {{"allowances", "1"}}, "166.67"},
        // A rate of the period's wages: the schedule changes nothing
        {"flat, semi-monthly", flat, 24, "2500", {}, "76.75"},
        {"flat, monthly", flat, 12, "5000", {}, "153.50"},
        // A resident: (60,000 - 10,000) x 4 % x 25 % = 500 a year
        {"surcharge resident, semi-monthly", surcharge, 24, "2500", {{"allowances", "1"}}, "20.83"},
        {"surcharge resident, monthly", surcharge, 12, "5000", {{"allowances", "1"}}, "41.67"},
        // A nonresident earning 12,000 a year: (12,000 - 2,000) x .5 % = 50 a year
        {"surcharge nonresident, semi-monthly", surcharge, 24, "500", {{"resident", "0"}}, "2.08"},
        {"surcharge nonresident, monthly", surcharge, 12, "1000", {{"resident", "0"}}, "4.17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string problem;
        const auto rules = parseStateRules(header + c.body, "state/2026/ZZ.txt", &problem);
        ASSERT_TRUE(rules) << problem;
        StateCertificate cert;
        cert.fields = c.fields;
        const StateOutcome out = stateWithholding(*rules, Date{2026, 6, 15}, c.periods,
                                                  Exact::parse(c.wages)->toCurrency(), Currency(), cert);
        ASSERT_TRUE(out.result) << out.refusal;
        EXPECT_EQ(Exact::of(out.result->state).text(), Exact::parse(c.state)->text());
    }
}

// Bracket and city tables are entered for bi-weekly pay: weekly halves the
// minimums and amounts, semi-monthly takes 13/12 of them, monthly 13/6.
TEST(PaySchedules, BiWeeklyBracketTablesScaleToEverySchedule) {
    const std::array<float, 10> mins{0, 1200}, amts{0, 24}, rates{.02f, .04f};
    const BracketColumns table{mins, amts, rates};
    struct Case {
        PayFrequency f;
        float wage;
        float min, amount, tax;
    } cases[] = {
        {PayFrequency::Weekly, 700, 600, 12, 16},         // 100 x 4 % + 12
        {PayFrequency::BiWeekly, 1400, 1200, 24, 32},     // 200 x 4 % + 24
        {PayFrequency::SemiMonthly, 1400, 1300, 26, 30},  // 100 x 4 % + 26
        {PayFrequency::Monthly, 3000, 2600, 52, 68},      // 400 x 4 % + 52
        {PayFrequency::SemiMonthly, 1250, 0, 0, 25},      // below 1,300: the first row, 2 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(frequencyWord(c.f)));
        float tax = -1;
        BracketRow seen{};
        walkBrackets(table, 2, c.wage, PaySchedule(c.f), [&](const BracketRow& row) {
            seen = row;
            tax = sgl(excessTax(row, c.wage));
        });
        EXPECT_FLOAT_EQ(seen.min, c.min);
        EXPECT_FLOAT_EQ(seen.amount, c.amount);
        EXPECT_NEAR(tax, c.tax, 0.001);
    }
}

TEST(PaySchedules, PeriodsRowsFilesAndTheFirstTaxYear) {
    struct Case {
        PayFrequency f;
        int periods, rows;
        const char* ext;
        bool refusedIn2018;
    } cases[] = {
        {PayFrequency::Weekly, 52, 53, ".yrw", false},
        {PayFrequency::BiWeekly, 26, 27, ".yrb", false},
        {PayFrequency::SemiMonthly, 24, 24, ".yrs", true},
        {PayFrequency::Monthly, 12, 12, ".yrm", true},
    };
    for (const Case& c : cases) {
        const PaySchedule s(c.f);
        SCOPED_TRACE(std::string(frequencyWord(c.f)));
        EXPECT_EQ(s.periods(), c.periods);
        EXPECT_EQ(s.ledgerRows(), c.rows);
        EXPECT_EQ(ledgerExtension(s), c.ext);
        EXPECT_EQ(frequencyOfWord(frequencyWord(c.f)), c.f);
        EXPECT_EQ(scheduleYearProblem(s, 2018).empty(), !c.refusedIn2018);
        EXPECT_TRUE(scheduleYearProblem(s, 2019).empty());
    }
    EXPECT_EQ(scheduleYearProblem(PayFrequency::SemiMonthly, 2018),
              "Semi-Monthly pay starts with 2019: the 2018 tax tables have only weekly and bi-weekly columns. Pay "
              "this date weekly or bi-weekly.");
    // The old flag still names its two schedules.
    EXPECT_EQ(PaySchedule(true), PaySchedule(PayFrequency::Weekly));
    EXPECT_EQ(PaySchedule(false), PaySchedule(PayFrequency::BiWeekly));
}

TEST(PaySchedules, CalendarPayDatesAndTheirRows) {
    // 2026: February 28 is a Saturday, May 15 a Friday, May 31 a Sunday,
    // August 15 a Saturday, October 31 a Saturday.
    const auto semi = calendarPayDates(PayFrequency::SemiMonthly, 2026, false);
    ASSERT_EQ(semi.size(), 24u);
    EXPECT_EQ(semi[0], (Date{2026, 1, 15}));
    EXPECT_EQ(semi[3], (Date{2026, 2, 28}));
    EXPECT_EQ(semi[23], (Date{2026, 12, 31}));
    const auto moved = calendarPayDates(PayFrequency::SemiMonthly, 2026, true);
    EXPECT_EQ(moved[3], (Date{2026, 2, 27}));
    EXPECT_EQ(moved[8], (Date{2026, 5, 15}));
    EXPECT_EQ(moved[9], (Date{2026, 5, 29}));
    EXPECT_EQ(moved[14], (Date{2026, 8, 14}));
    const auto monthly = calendarPayDates(PayFrequency::Monthly, 2024, true);
    ASSERT_EQ(monthly.size(), 12u);
    EXPECT_EQ(monthly[1], (Date{2024, 2, 29}));  // a leap year's last day, a Thursday
    EXPECT_EQ(monthly[7], (Date{2024, 8, 30}));  // August 31 2024 is a Saturday
    // Every pay date, moved or not, keeps the row of its half month or month.
    for (bool weekend : {false, true}) {
        const auto dates = calendarPayDates(PayFrequency::SemiMonthly, 2026, weekend);
        for (std::size_t i = 0; i < dates.size(); ++i)
            EXPECT_EQ(calendarRowOfDate(PayFrequency::SemiMonthly, dates[i]), static_cast<int>(i));
        const auto months = calendarPayDates(PayFrequency::Monthly, 2026, weekend);
        for (std::size_t i = 0; i < months.size(); ++i)
            EXPECT_EQ(calendarRowOfDate(PayFrequency::Monthly, months[i]), static_cast<int>(i));
    }
    EXPECT_EQ(calendarRowOfDate(PayFrequency::SemiMonthly, Date{2026, 3, 16}), 5);
    EXPECT_FALSE(calendarRowOfDate(PayFrequency::Weekly, Date{2026, 3, 16}));
}

TEST(PaySchedules, TheSalaryOfAPeriodAndItsHourlyRate) {
    PayPlan plan;
    plan.annualSalary = dollars(60000);
    EXPECT_EQ(periodSalaryOf(plan, PayFrequency::SemiMonthly), dollars(2500));
    EXPECT_EQ(periodSalaryOf(plan, PayFrequency::Monthly), dollars(5000));
    EXPECT_EQ(periodSalaryOf(plan, PayFrequency::BiWeekly), dollars(2307.69));  // 2,307.6923
    EXPECT_EQ(periodSalaryOf(plan, PayFrequency::Weekly), dollars(1153.85));    // 1,153.846
    // 60,000 / (52 x 40) = 28.8461538...
    EXPECT_EQ(salaryHourRate(plan, PayFrequency::SemiMonthly), Currency::fromUnits(288462));
    plan.hoursPerWeek = dollars(37.5);  // 60,000 / 1,950 = 30.769230...
    EXPECT_EQ(salaryHourRate(plan, PayFrequency::Monthly), Currency::fromUnits(307692));
    // A rate per period instead: the year is that times the periods.
    PayPlan perPeriod;
    perPeriod.periodSalary = dollars(2000);
    EXPECT_EQ(periodSalaryOf(perPeriod, PayFrequency::SemiMonthly), dollars(2000));
    EXPECT_EQ(salaryHourRate(perPeriod, PayFrequency::SemiMonthly), Currency::fromUnits(230769));  // 48,000 / 2,080
    EXPECT_EQ(salaryHourRate(PayPlan{}, PayFrequency::SemiMonthly), Currency());
}

// Overtime hours of a salaried employee are paid at the salary's rate.
TEST(PaySchedules, ASalariedEmployeesOvertimeRate) {
    EmployeeProfile e = paidOn(PayFrequency::SemiMonthly);
    e.Pay->annualSalary = dollars(52000);  // 25.00 an hour over 40 hours
    e.HourRate = 9;
    const TaxYear y = shipped(2026);
    FederalTables federal{};
    StateTaxSettings state{};
    CityTaxTables city{};
    NonCityTable nonCity{};
    PayRecords r{e, federal, state, city, nonCity, Currency(), 7.5f, y};
    PayPeriod p;
    p.Addit = dollars(2166.67);
    p.OtHrs = 2;
    ASSERT_TRUE(grossPay(r, false, p));
    EXPECT_FLOAT_EQ(p.PayRate, 25.0f);
    EXPECT_FLOAT_EQ(p.TotalOt, 75.0f);
    EXPECT_FLOAT_EQ(p.GrossPay, 2241.67f);
}

TEST(PaySchedules, ThePayFileRoundTripsAndRefusesWhatItCannotHold) {
    PayPlan plan;
    plan.frequency = PayFrequency::SemiMonthly;
    plan.annualSalary = dollars(60000);
    plan.hoursPerWeek = dollars(37.5);
    const std::string text = payPlanFileText(plan);
    EXPECT_EQ(text, "\"semimonthly\",\"60000.00\",\"0.00\",\"37.50\"\r\n");
    EXPECT_EQ(readPayPlanFileText(text, "A.pay"), plan);
    const char* bad[] = {
        "\"fortnightly\",\"0\",\"0\",\"40\"\r\n",       // no such schedule
        "\"monthly\",\"-5\",\"0\",\"40\"\r\n",          // a sign
        "\"monthly\",\"5.123\",\"0\",\"40\"\r\n",       // three places
        "\"monthly\",\"20000000\",\"0\",\"40\"\r\n",    // beyond ten million
        "\"monthly\",\"1e5\",\"0\",\"40\"\r\n",         // exponent form
        "\"monthly\",\"0\",\"0\",\"169\"\r\n",          // more hours than a week has
        "\"monthly\",\"0\",\"0\"\r\n",                  // cut short
        "\"monthly\",\"0\",\"0\",\"40\"\r\n\"x\"\r\n",  // goes on
    };
    for (const char* t : bad) EXPECT_THROW(readPayPlanFileText(t, "A.pay"), RecordReadError) << t;
}

}  // namespace
}  // namespace qv
