// Employees brought in mid-year with opening balances below, at and above the
// FUTA base (7,000) and the state's base (8,000 here): what they were paid
// before the first period kept here uses each base up, and is reported in no
// quarter. The 940, each quarter's state unemployment report, the journal,
// the deposit calendar and the run's register owe the same to the cent.
//
// An Ohio employer (SUI 2.7 %, base 8,000). Every employee is paid 1,000.00
// a week on 3/20, 3/27 (first quarter) and 4/3 (second), nothing deducted.
// Opening FUTA wages are the gross less health insurance and the cafeteria
// plan; opening SUI wages are the whole gross, as every period's are.
//
//          opening gross  health  cafe   FUTA open  FUTA taxed     SUI open  SUI taxed
//                                                   3/20 3/27 4/3            3/20 3/27 4/3
//   Abel       5,750.00    300    200    5,250     1000  750   0    5,750    1000 1000 250
//   Beth       7,000.00      0      0    7,000        0    0   0    7,000    1000    0   0
//   Cruz       8,000.00  1,500      0    6,500      500    0   0    8,000       0    0   0
//   Dale      20,000.00      0      0   20,000        0    0   0   20,000       0    0   0
//   Evan           none                      0     1000 1000 1000        0    1000 1000 1000
//
// FUTA wages 5,250.00: 4,250.00 in the first quarter (tax 25.50), 1,000.00
// in the second (31.50 - 25.50 = 6.00); line 8 31.50.
// Line 3: 40,750.00 of opening balances + 15 x 1,000.00 = 55,750.00.
// Line 4: the opening health insurance and cafeteria plan, 2,000.00.
// Line 5: the opening FUTA wages 38,750.00 + the periods above the base
//   (Abel 1,250, Beth 3,000, Cruz 2,500, Dale 3,000) 9,750.00 = 48,500.00.
// Line 7: 55,750.00 - 50,500.00 = 5,250.00.
// SUI, first quarter: gross 10,000.00, taxable 5,000.00, 135.00;
//      second quarter: gross 5,000.00, taxable 1,250.00, 33.75.
#include <gtest/gtest.h>

#include <algorithm>

#include "books/books_fixture.h"
#include "books/books_queries.h"
#include "common/file_io.h"
#include "engine/books/deposit_book.h"
#include "engine/books/journal.h"
#include "engine/books/run_employer_taxes.h"
#include "engine/filings/employer_states.h"
#include "engine/ledger/opening_balances.h"
#include "engine/ledger/period_states.h"
#include "forms/filings/filings.h"

namespace qv {
namespace {

Currency usd(double v) { return Currency::fromDouble(v); }

struct Case {
    const char* name;
    double gross, health, cafe;  // the opening balances; gross 0: none
    double futa[3], sui[3];      // the taxable wages of each period
};

constexpr Case kCases[] = {
    {"Abel", 5750, 300, 200, {1000, 750, 0}, {1000, 1000, 250}},  // below both bases, crossing each in a period
    {"Beth", 7000, 0, 0, {0, 0, 0}, {1000, 0, 0}},                // at the FUTA base, reaching the state's exactly
    {"Cruz", 8000, 1500, 0, {500, 0, 0}, {0, 0, 0}},  // at the state's base, below FUTA's for health insurance
    {"Dale", 20000, 0, 0, {0, 0, 0}, {0, 0, 0}},      // above both
    {"Evan", 0, 0, 0, {1000, 1000, 1000}, {1000, 1000, 1000}},  // none
};
constexpr const char* kDates[] = {"3/20/2026", "3/27/2026", "4/3/2026"};

class OpeningWages : public ::testing::Test {
protected:
    void SetUp() override {
        for (const Case& c : kCases) {
            std::vector<books_test::Row> rows;
            for (const char* date : kDates) rows.push_back({date, 1000, 0, 62, 14.5f});
            books_test::addEmployee(dir, c.name, true, rows);
            if (c.gross == 0) continue;
            OpeningBalances b;
            b.Gross = usd(c.gross);
            b.HealthIns = usd(c.health);
            b.Cafe = usd(c.cafe);
            b.SS = usd(c.gross * 0.062);
            b.Net = b.Gross - b.HealthIns - b.Cafe - b.SS;
            ASSERT_TRUE(replaceFile(openingBalancesPath(dir, c.name, 2026), openingBalancesText(b)));
        }
        EmployerRecord e;
        e.name = "Canal Street Mill";
        e.ein = "123456789";
        e.state = "OH";
        e.schedule = "Monthly";
        e.suiRate = 2.7;
        e.suiBase = 8000;
        ASSERT_TRUE(saveEmployer(dir, e, nullptr));
    }
    Filing filing(FilingKind kind, int quarter) { return books_test::filingOf(dir, kind, 2026, quarter); }
    // What the journal owes on `account` over the pay dates of the range.
    Currency owed(Account account, const Date& from, const Date& to) {
        return books_test::journalOwed(dir, account, from, to);
    }
    Currency calendar(DepositKind kind, const std::string& period) {
        return books_test::calendarOwed(dir, 2026, kind, period);
    }
    testing::TempFolder dir{"qv_opening_wages_"};
};

TEST_F(OpeningWages, UseUpEachBaseAndTheReturnsTheBooksAndTheRegisterAgree) {
    const Filing f940 = filing(FilingKind::Form940, 0);
    const Form940Figures& f = f940.f940;
    EXPECT_EQ(f.line3, usd(55750));
    EXPECT_EQ(f.openingPayments, usd(40750));
    EXPECT_EQ(f.line4, usd(2000));
    EXPECT_EQ(f.line5, usd(48500));
    EXPECT_EQ(f.line7, usd(5250));
    EXPECT_EQ(f.line8, usd(31.50));
    EXPECT_EQ(f.quarters[0], usd(25.50));
    EXPECT_EQ(f.quarters[1], usd(6));
    EXPECT_EQ(owed(Account::Futa, {2026, 1, 1}, {2026, 12, 31}), f.line8);
    EXPECT_EQ(calendar(DepositKind::Futa940, "2026"), f.line8);

    // Both returns say where the opening balances went.
    EXPECT_NE(f940.report.notes.back().find("40,750.00 of opening balances"), std::string::npos)
        << f940.report.notes.back();
    const Filing sui1 = filing(FilingKind::Sui, 1);
    EXPECT_NE(sui1.report.notes.back().find("Opening balances of 40,750.00"), std::string::npos)
        << sui1.report.notes.back();
    const SuiFigures& q1 = sui1.sui;
    const SuiFigures q2 = filing(FilingKind::Sui, 2).sui;
    EXPECT_EQ(q1.gross, usd(10000));
    EXPECT_EQ(q1.taxable, usd(5000));
    EXPECT_EQ(q1.contributions, usd(135));
    EXPECT_EQ(q2.gross, usd(5000));
    EXPECT_EQ(q2.taxable, usd(1250));
    EXPECT_EQ(q2.contributions, usd(33.75));
    EXPECT_EQ(owed(Account::Sui, {2026, 1, 1}, {2026, 3, 31}), q1.contributions);
    EXPECT_EQ(owed(Account::Sui, {2026, 4, 1}, {2026, 6, 30}), q2.contributions);
    EXPECT_EQ(calendar(DepositKind::Sui, "2026Q1"), q1.contributions);
    EXPECT_EQ(calendar(DepositKind::Sui, "2026Q2"), q2.contributions);

    // Each employee's wages in the books, period by period, and in each
    // quarter's report.
    BooksYear books;
    std::string problem;
    ASSERT_TRUE(readBooksYear(dir, 2026, books, &problem)) << problem;
    ASSERT_EQ(books.taxes.size(), 3u);
    for (const Case& c : kCases) {
        for (std::size_t d = 0; d < 3; ++d) {
            const auto& staff = books.taxes[d].employees;
            const auto t = std::find_if(staff.begin(), staff.end(),
                                        [&](const EmployeePeriodTaxes& e) { return e.employee == c.name; });
            ASSERT_NE(t, staff.end()) << c.name;
            EXPECT_EQ(t->futaWages, usd(c.futa[d])) << c.name << " " << kDates[d];
            EXPECT_EQ(t->suiWages, usd(c.sui[d])) << c.name << " " << kDates[d];
        }
        for (const auto& [report, taxable] : {std::pair{&q1, c.sui[0] + c.sui[1]}, std::pair{&q2, c.sui[2]}}) {
            const auto line = std::find_if(report->employees.begin(), report->employees.end(), [&](const SuiLine& l) {
                return l.name == std::string(c.name) + " Example";
            });
            ASSERT_NE(line, report->employees.end()) << c.name;
            EXPECT_EQ(line->taxable, usd(taxable)) << c.name << " quarter " << report->quarter;
        }
    }

    // The register of the 4/3 run, figured from the ledgers as the run
    // would post them: the books' shares of that pay date.
    std::vector<RunLedger> ledgers;
    for (const Case& c : kCases) {
        const auto text = readWholeFile(dir / (std::string(c.name) + ".yrw"));
        ASSERT_TRUE(text);
        ledgers.push_back({c.name, PayFrequency::Weekly, *text});
    }
    std::vector<EmployeePeriodTaxes> reg;
    ASSERT_TRUE(runEmployerTaxes(dir, {2026, 4, 3}, ledgers, reg, &problem)) << problem;
    ASSERT_EQ(reg.size(), std::size(kCases));
    Currency futa, sui;
    for (std::size_t i = 0; i < reg.size(); ++i) {
        const EmployeePeriodTaxes& booked = books.taxes[2].employees[i];
        ASSERT_EQ(booked.employee, kCases[i].name);
        EXPECT_EQ(reg[i].futa, booked.futa) << kCases[i].name;
        EXPECT_EQ(reg[i].sui, booked.sui) << kCases[i].name;
        futa += reg[i].futa;
        sui += reg[i].sui;
    }
    EXPECT_EQ(futa, f.quarters[1]);  // the second quarter's only pay date
    EXPECT_EQ(sui, q2.contributions);
    // Abel's 250.00 at 2.7 %; Evan's 1,000.00 takes the quarter to 33.75.
    EXPECT_EQ(reg[0].sui, usd(6.75));
    EXPECT_EQ(reg[4].sui, usd(27));
    EXPECT_EQ(reg[4].futa, usd(6));
}

// Fay, with 7,500.00 of opening wages, is paid 3/20 in Ohio (base 8,000,
// 2.7 %) and moves to Indiana (base 9,500, 2.5 %) for 3/27 and 4/3. Her
// wages of the year wherever paid count towards each state's base:
//   3/20 OH  7,500 -> 8,500   taxable   500.00
//   3/27 IN  8,500 -> 9,500   taxable 1,000.00
//   4/3  IN  9,500 -> 10,500  taxable     0
// Ohio's first quarter: the others' 5,000.00 + 500.00 at 2.7 % = 148.50;
// Indiana's 1,000.00 at 2.5 % = 25.00; the second quarter Ohio's 33.75 alone.
TEST_F(OpeningWages, AMoversWagesCountTowardsEachStatesBaseInTheBooksAsInTheReports) {
    std::vector<books_test::Row> rows;
    for (const char* date : kDates) rows.push_back({date, 1000, 0, 62, 14.5f});
    books_test::addEmployee(dir, "Fay", true, rows);
    OpeningBalances b;
    b.Gross = usd(7500);
    b.Net = b.Gross;
    ASSERT_TRUE(replaceFile(openingBalancesPath(dir, "Fay", 2026), openingBalancesText(b)));
    ASSERT_TRUE(replaceFile(
        periodStatesPath(dir, "Fay"),
        periodStatesFileText({{{2026, 3, 20}, "OH", ""}, {{2026, 3, 27}, "IN", ""}, {{2026, 4, 3}, "IN", ""}})));
    ASSERT_TRUE(saveEmployerStates(dir, {{"OH", "", "OH-1", 2.7, 8000}, {"IN", "", "IN-1", 2.5, 9500}}, nullptr));

    const Filing q1 = filing(FilingKind::Sui, 1);
    ASSERT_EQ(q1.suiStates.size(), 2u);
    EXPECT_EQ(q1.suiStates[0].contributions, usd(148.50));
    EXPECT_EQ(q1.suiStates[1].state, "IN");
    EXPECT_EQ(q1.suiStates[1].taxable, usd(1000));
    EXPECT_EQ(q1.suiStates[1].contributions, usd(25));
    const Filing q2 = filing(FilingKind::Sui, 2);
    ASSERT_EQ(q2.suiStates.size(), 2u);
    EXPECT_EQ(q2.suiStates[1].taxable, Currency());
    const Currency q2Owed = q2.suiStates[0].contributions + q2.suiStates[1].contributions;
    EXPECT_EQ(q2Owed, usd(33.75));

    EXPECT_EQ(owed(Account::Sui, {2026, 1, 1}, {2026, 3, 31}), usd(173.50));
    EXPECT_EQ(calendar(DepositKind::Sui, "2026Q1"), usd(173.50));
    EXPECT_EQ(owed(Account::Sui, {2026, 4, 1}, {2026, 6, 30}), q2Owed);
    EXPECT_EQ(calendar(DepositKind::Sui, "2026Q2"), q2Owed);
}

}  // namespace
}  // namespace qv
