// Due dates of the deposits: the legal holidays by their rules, the monthly,
// semiweekly and next-day rules over a table of pay dates, FUTA carried
// forward, and the deposits made applied to what they pay.
#include "engine/books/deposit_calendar.h"

#include <gtest/gtest.h>

#include "books/books_fixture.h"
#include "engine/books/business_days.h"
#include "engine/books/deposit_book.h"
#include "engine/books/futa_credit.h"

namespace qv {
namespace {

Currency money(double v) { return Currency::fromDouble(v); }

TEST(BusinessDays, HolidaysByTheirRules) {
    const std::pair<Date, const char*> kept[] = {
        {{2026, 1, 1}, "New Year's Day"},
        {{2026, 1, 19}, "Birthday of Martin Luther King, Jr."},
        {{2026, 2, 16}, "Washington's Birthday"},
        {{2026, 5, 25}, "Memorial Day"},  // the last Monday of a month with five
        {{2026, 6, 19}, "Juneteenth National Independence Day"},
        {{2026, 7, 3}, "Independence Day"},  // July 4 is a Saturday
        {{2026, 9, 7}, "Labor Day"},
        {{2026, 10, 12}, "Columbus Day"},
        {{2026, 11, 11}, "Veterans Day"},
        {{2026, 11, 26}, "Thanksgiving Day"},
        {{2026, 12, 25}, "Christmas Day"},
    };
    const auto days = federalHolidays(2026);
    ASSERT_EQ(days.size(), std::size(kept));
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(days[i].day, kept[i].first) << kept[i].second;
        EXPECT_EQ(days[i].name, kept[i].second);
    }
    // Kept on another day: a Sunday's on the Monday, a Saturday New Year's
    // Day on the Friday before, in the year before.
    EXPECT_TRUE(isFederalHoliday({2027, 12, 31}));  // January 1, 2028 is a Saturday
    EXPECT_FALSE(isFederalHoliday({2028, 1, 1}));
    EXPECT_TRUE(isFederalHoliday({2027, 7, 5}));  // July 4, 2027 is a Sunday
    EXPECT_TRUE(isFederalHoliday({2022, 12, 26}));
    EXPECT_FALSE(isFederalHoliday({2020, 6, 19}));  // before Juneteenth was one
    EXPECT_EQ(federalHolidays(2027).front().day, (Date{2027, 1, 1}));
}

TEST(BusinessDays, WeekdaysAndTheNextBusinessDay) {
    EXPECT_EQ(weekday({2026, 1, 2}), 5);  // a Friday
    EXPECT_EQ(weekday({2000, 2, 29}), 2);
    EXPECT_EQ(onOrNextBusinessDay({2026, 2, 14}), (Date{2026, 2, 17}));  // Saturday, Sunday, Presidents' Day
    EXPECT_EQ(onOrNextBusinessDay({2026, 2, 18}), (Date{2026, 2, 18}));
    EXPECT_EQ(nextBusinessDay({2026, 12, 24}), (Date{2026, 12, 28}));
    EXPECT_EQ(dateOfDay(dayNumber({2026, 3, 1})), (Date{2026, 3, 1}));
    EXPECT_EQ(addDays({2024, 2, 28}, 1), (Date{2024, 2, 29}));
}

TEST(DepositDueDates, ATableOfPayDatesUnderEachRule) {
    struct Case {
        Date pay;
        bool semiweekly;
        double amount;
        Date due;
        const char* rule;
    } cases[] = {
        // Monthly: the 15th of the next month, moved past weekends and holidays.
        {{2026, 1, 2}, false, 500, {2026, 2, 17}, "monthly"},   // Feb 15 Sunday, 16 Presidents' Day
        {{2026, 1, 31}, false, 500, {2026, 2, 17}, "monthly"},  // a month's end
        {{2026, 3, 31}, false, 500, {2026, 4, 15}, "monthly"},
        {{2026, 7, 31}, false, 500, {2026, 8, 17}, "monthly"},  // Aug 15 Saturday
        {{2026, 12, 31}, false, 500, {2027, 1, 15}, "monthly"},
        // Semiweekly: Wednesday to Friday pays by the next Wednesday,
        // Saturday to Tuesday by the next Friday.
        {{2026, 3, 6}, true, 500, {2026, 3, 11}, "semiweekly"},   // Friday
        {{2026, 3, 4}, true, 500, {2026, 3, 11}, "semiweekly"},   // Wednesday
        {{2026, 3, 7}, true, 500, {2026, 3, 13}, "semiweekly"},   // Saturday
        {{2026, 3, 10}, true, 500, {2026, 3, 13}, "semiweekly"},  // Tuesday
        {{2026, 1, 16}, true, 500, {2026, 1, 22}, "semiweekly"},  // Monday 19th a holiday: a day more
        {{2026, 12, 31}, true, 500, {2027, 1, 6}, "semiweekly"},  // Thursday; New Year's Day between
        {{2026, 11, 24}, true, 500, {2026, 11, 30}, "semiweekly"}, // Thanksgiving among the three days
        // 100,000 or more: the next business day, whatever the schedule.
        {{2026, 3, 6}, false, 100000, {2026, 3, 9}, "next day"},
        {{2026, 3, 6}, true, 150000, {2026, 3, 9}, "next day"},
        {{2026, 7, 2}, false, 100000, {2026, 7, 6}, "next day"},  // July 3 kept for the 4th
        {{2026, 3, 6}, false, 99999.99, {2026, 4, 15}, "monthly"},
    };
    for (const Case& c : cases) {
        const auto out = federalDeposits({{c.pay, money(c.amount), {}}}, c.semiweekly);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(isoDate(out[0].due), isoDate(c.due)) << isoDate(c.pay) << " " << c.rule;
        EXPECT_EQ(out[0].rule, c.rule) << isoDate(c.pay);
        EXPECT_EQ(out[0].amount, money(c.amount));
    }
}

TEST(DepositDueDates, PeriodsGatherAndTheNextDayRuleMakesAMonthlyDepositorSemiweekly) {
    std::vector<PayDateLiability> dates = {
        {{2026, 3, 4}, money(1000), {}},   // Wednesday: with Friday's
        {{2026, 3, 6}, money(2000), {}},
        {{2026, 3, 13}, money(60000), {}},  // the month builds up 100,000 on the 20th
        {{2026, 3, 20}, money(40000), {}},
        {{2026, 3, 27}, money(700), {}},  // semiweekly from now on
        {{2026, 3, 31}, money(300), {}},  // Tuesday, the quarter's end
        {{2026, 4, 1}, money(400), {}},   // Wednesday, a new quarter
    };
    const auto monthly = federalDeposits(dates, false);
    ASSERT_EQ(monthly.size(), 4u);
    EXPECT_EQ(monthly[0].rule, "next day");
    EXPECT_EQ(monthly[0].amount, money(103000));
    EXPECT_EQ(monthly[0].due, (Date{2026, 3, 23}));
    EXPECT_EQ(monthly[1].rule, "semiweekly");
    EXPECT_EQ(monthly[1].due, (Date{2026, 4, 1}));
    EXPECT_EQ(monthly[2].amount, money(300));
    EXPECT_EQ(monthly[2].due, (Date{2026, 4, 3}));
    EXPECT_EQ(monthly[3].period, "2026Q2");
    const auto semi = federalDeposits(dates, true);
    ASSERT_GE(semi.size(), 2u);
    EXPECT_EQ(semi[0].amount, money(3000));  // Wednesday and Friday of one period
    EXPECT_EQ(semi[0].due, (Date{2026, 3, 11}));
    // A Wednesday-to-Friday period across the quarter's end is two deposits.
    const auto split = federalDeposits({{{2026, 9, 30}, money(100), {}}, {{2026, 10, 2}, money(200), {}}}, true);
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0].period, "2026Q3");
    EXPECT_EQ(split[1].period, "2026Q4");
    EXPECT_EQ(split[0].due, (Date{2026, 10, 7}));
    EXPECT_EQ(split[1].due, (Date{2026, 10, 7}));
}

TEST(DepositDueDates, AQuarterUnder2500IsPaidWithItsReturn) {
    struct Due {
        Date due;
        const char* rule;
        double amount;
    };
    struct Case {
        const char* what;
        std::vector<PayDateLiability> dates;
        bool semiweekly;
        std::vector<Due> deposits;
    } cases[] = {
        {"three months of 800", {{{2026, 1, 9}, money(800), {}}, {{2026, 2, 6}, money(800), {}},
                                 {{2026, 3, 6}, money(800), {}}},
         false, {{{2026, 4, 30}, "with the return", 2400}}},
        {"2,500 exactly is deposited", {{{2026, 1, 9}, money(1000), {}}, {{2026, 2, 6}, money(1000), {}},
                                        {{2026, 3, 6}, money(500), {}}},
         false, {{{2026, 2, 17}, "monthly", 1000}, {{2026, 3, 16}, "monthly", 1000}, {{2026, 4, 15}, "monthly", 500}}},
        {"a semiweekly depositor's quarter", {{{2026, 4, 3}, money(1000), {}}, {{2026, 6, 26}, money(1499.99), {}}},
         true, {{{2026, 7, 31}, "with the return", 2499.99}}},
        {"the last quarter's return, after a Sunday", {{{2026, 12, 31}, money(100), {}}},
         false, {{{2027, 2, 1}, "with the return", 100}}},
        {"each quarter on its own", {{{2026, 3, 6}, money(100), {}}, {{2026, 4, 3}, money(3000), {}}},
         false, {{{2026, 4, 30}, "with the return", 100}, {{2026, 5, 15}, "monthly", 3000}}},
    };
    for (const Case& c : cases) {
        const auto out = withTheReturn(federalDeposits(c.dates, c.semiweekly));
        ASSERT_EQ(out.size(), c.deposits.size()) << c.what;
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(isoDate(out[i].due), isoDate(c.deposits[i].due)) << c.what;
            EXPECT_EQ(out[i].rule, c.deposits[i].rule) << c.what;
            EXPECT_EQ(out[i].amount, money(c.deposits[i].amount)) << c.what;
        }
    }
    // The whole quarter's pay dates are the liability's.
    const auto merged = withTheReturn(federalDeposits(cases[0].dates, false));
    EXPECT_EQ(merged[0].from, (Date{2026, 1, 9}));
    EXPECT_EQ(merged[0].to, (Date{2026, 3, 6}));
    EXPECT_EQ(merged[0].period, "2026Q1");
}

TEST(DepositDueDates, TheCalendarTakesASmallQuartersTaxesWithItsReturn) {
    FiledPeriod period;
    period.payDate = {2026, 5, 1};
    period.paid.fedTax = money(300);
    EmployeePeriodTaxes employee;
    employee.period = &period;
    employee.ssMatch = money(10);
    PayDateTaxes date;
    date.payDate = period.payDate;
    date.employees.push_back(employee);
    CalendarInput in;
    in.taxes = {date};
    const auto all = depositLiabilities(in);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].kind, DepositKind::Federal941);
    EXPECT_EQ(all[0].amount, money(310));
    EXPECT_EQ(all[0].due, (Date{2026, 7, 31}));
    EXPECT_EQ(all[0].rule, "with the return");
}

class DepositFolder : public ::testing::Test {
protected:
    void SetUp() override { books_test::smallCompany(dir); }
    DepositBook book() {
        DepositBook b;
        std::string problem;
        EXPECT_TRUE(readDepositBook(dir, 2026, b, &problem)) << problem;
        return b;
    }
    std::vector<Liability> of(const DepositBook& b, DepositKind kind) {
        std::vector<Liability> out;
        for (const Liability& l : b.liabilities)
            if (l.kind == kind) out.push_back(l);
        return out;
    }
    testing::TempFolder dir{"qv_deposits_"};
};

TEST_F(DepositFolder, FutaIsDepositedOnceOver500AndStateByItsSchedule) {
    const DepositBook b = book();
    const auto futa = of(b, DepositKind::Futa940);
    // Ben's 7,000 alone owes 42: the quarter's FUTA is carried to the year's end.
    ASSERT_EQ(futa.size(), 1u);
    EXPECT_EQ(futa[0].due, (Date{2027, 2, 1}));  // January 31, 2027 is a Sunday
    EXPECT_EQ(futa[0].rule, "with the return");
    const auto state = of(b, DepositKind::State);
    ASSERT_EQ(state.size(), 3u);
    EXPECT_EQ(state[0].due, (Date{2026, 2, 17}));
    EXPECT_EQ(state[0].amount, money(30.12 * 2 + 4100 + 41.2 * 2));
    const auto sui = of(b, DepositKind::Sui);
    ASSERT_EQ(sui.size(), 1u);
    EXPECT_EQ(sui[0].due, (Date{2026, 4, 30}));

    ASSERT_TRUE(saveStateSchedule(dir, StateSchedule{StateFrequency::Quarterly, 30}, nullptr));
    const auto quarterly = of(book(), DepositKind::State);
    ASSERT_EQ(quarterly.size(), 1u);
    EXPECT_EQ(quarterly[0].due, (Date{2026, 4, 30}));
}

TEST_F(DepositFolder, FutaQuarterOver500IsDueAfterItsQuarter) {
    std::vector<PayDateTaxes> taxes(3);
    taxes[0].payDate = {2026, 2, 6};
    taxes[0].futa = money(300);
    taxes[1].payDate = {2026, 5, 1};
    taxes[1].futa = money(250);  // with the first quarter's 300: over 500
    taxes[2].payDate = {2026, 8, 7};
    taxes[2].futa = money(100);
    taxes[2].futaCreditReduction = money(60);
    CalendarInput in;
    in.taxes = taxes;
    std::vector<Liability> futa;
    for (const Liability& l : depositLiabilities(in))
        if (l.kind == DepositKind::Futa940) futa.push_back(l);
    ASSERT_EQ(futa.size(), 2u);
    EXPECT_EQ(futa[0].amount, money(550));
    EXPECT_EQ(futa[0].due, (Date{2026, 7, 31}));
    EXPECT_EQ(futa[0].from, (Date{2026, 2, 6}));
    // The third quarter's 100 is carried; the credit reduction is the last quarter's.
    EXPECT_EQ(futa[1].amount, money(160));
    EXPECT_EQ(futa[1].due, (Date{2027, 2, 1}));
}

TEST_F(DepositFolder, DepositsPayTheirPeriodEarliestFirst) {
    ASSERT_TRUE(saveDeposits(dir,
                             {{{2026, 2, 10}, DepositKind::Federal941, money(1000), "2026Q1"},
                              {{2026, 2, 20}, DepositKind::Federal941, money(100000), "2026Q1"},
                              {{2026, 2, 11}, DepositKind::State, money(10), "2026Q1"}},
                             nullptr));
    const DepositBook b = book();
    const auto f = of(b, DepositKind::Federal941);
    ASSERT_EQ(f.size(), 3u);  // January, February, March
    EXPECT_EQ(f[0].paid, f[0].amount);
    EXPECT_TRUE(f[0].late);  // the second deposit came after February 17
    EXPECT_EQ(liabilityStatus(f[0], {2026, 3, 1}), "paid late");
    EXPECT_EQ(f[1].paid, f[1].amount);
    EXPECT_FALSE(f[1].late);
    // What is left over stays on the quarter's last liability.
    const Currency total = f[0].amount + f[1].amount + f[2].amount;
    EXPECT_EQ(f[2].paid, money(101000) - f[0].amount - f[1].amount);
    EXPECT_GT(f[2].paid, f[2].amount);
    EXPECT_EQ(f[0].paid + f[1].paid + f[2].paid, money(101000));
    EXPECT_LT(total, money(101000));
    const auto s = of(b, DepositKind::State);
    EXPECT_EQ(s[0].paid, money(10));
    EXPECT_EQ(liabilityStatus(s[0], {2026, 2, 1}), "part paid");
    EXPECT_EQ(liabilityStatus(s[0], {2026, 3, 1}), "part paid, overdue");
    EXPECT_EQ(liabilityStatus(s[1], {2026, 1, 1}), "due");
}

TEST_F(DepositFolder, ARecordedDepositPaysTheEarliestUnpaidPeriod) {
    DepositMade made;
    std::string problem;
    // In April the first quarter's March taxes are still owed.
    ASSERT_TRUE(recordDeposit(dir, {{2026, 4, 14}, DepositKind::Federal941, money(10), ""}, made, &problem))
        << problem;
    EXPECT_EQ(made.period, "2026Q1");
    ASSERT_TRUE(recordDeposit(dir, {{2026, 5, 1}, DepositKind::Futa940, money(5), ""}, made, &problem));
    EXPECT_EQ(made.period, "2026");
    ASSERT_TRUE(recordDeposit(dir, {{2026, 8, 1}, DepositKind::State, money(5), "2026Q3"}, made, &problem));
    EXPECT_EQ(made.period, "2026Q3");
    EXPECT_FALSE(recordDeposit(dir, {{2026, 8, 1}, DepositKind::State, money(0), ""}, made, &problem));
    std::vector<DepositMade> all;
    ASSERT_TRUE(loadDeposits(dir, all, &problem));
    EXPECT_EQ(all.size(), 3u);
}

TEST(FutaCreditReduction, ReadFromTheTaxYearLine) {
    const std::string file = "\"Year\",2025\r\n\"FUTA credit reduction\",\"CA\",.012,\"VI\",.045\r\n";
    Rate r;
    std::string problem;
    ASSERT_TRUE(futaCreditReductionOf(file, "TaxYear2025.txt", "CA", r, &problem)) << problem;
    EXPECT_EQ(r, Rate::fromBillionths(12'000'000));
    ASSERT_TRUE(futaCreditReductionOf(file, "TaxYear2025.txt", "OR", r, &problem));
    EXPECT_TRUE(r.isZero());
    const char* damaged[] = {
        "\"FUTA credit reduction\",\"CA\"\r\n",
        "\"FUTA credit reduction\",\"ca\",.012\r\n",
        "\"FUTA credit reduction\",\"CA\",.06\r\n",
        "\"FUTA credit reduction\",\"CA\",x\r\n",
    };
    for (const char* text : damaged)
        EXPECT_FALSE(futaCreditReductionOf(text, "TaxYear2025.txt", "CA", r, &problem)) << text;
}

}  // namespace
}  // namespace qv
