// An Oregon employer with one employee working in Washington, both states
// with a FUTA credit reduction: the journal's unemployment liabilities, the
// deposit calendar and the returns (each state's unemployment report, the
// 940 with its credit reductions) owe the same to the cent.
#include <gtest/gtest.h>

#include "books/books_fixture.h"
#include "books/books_queries.h"
#include "common/file_io.h"
#include "engine/books/deposit_book.h"
#include "engine/books/journal.h"
#include "engine/filings/employer_states.h"
#include "forms/filings/filings.h"

namespace qv {
namespace {

Currency cents(std::int64_t c) { return Currency::fromUnits(c * 100); }

class TwoStateBooks : public ::testing::Test {
protected:
    void SetUp() override {
        books_test::smallCompany(dir);
        // Ben crosses Washington's base in March; Oregon's is never reached.
        ASSERT_TRUE(replaceFile(dir / "Ben.sw4", "\"WA\",\"\",#TRUE#\r\n"));
        ASSERT_TRUE(saveEmployerStates(dir, {{"WA", "", "WA-77", 1.5, 72800}}, nullptr));
        auto year = readWholeFile(dir / "TaxYear2026.txt");
        ASSERT_TRUE(year);
        ASSERT_TRUE(replaceFile(dir / "TaxYear2026.txt",
                                *year + "\"FUTA credit reduction\",\"OR\",.003,\"WA\",.009\r\n"));
    }
    Filing filing(FilingKind kind, int quarter) { return books_test::filingOf(dir, kind, 2026, quarter); }
    // What the journal owes on `account` over the pay dates of the range.
    Currency owed(Account account, const Date& from, const Date& to) {
        return books_test::journalOwed(dir, account, from, to);
    }
    Currency calendar(DepositKind kind, const std::string& period) {
        return books_test::calendarOwed(dir, 2026, kind, period);
    }
    testing::TempFolder dir{"qv_two_states_"};
};

TEST_F(TwoStateBooks, UnemploymentOwedTheSameInTheJournalTheCalendarAndTheReturns) {
    const Filing sui = filing(FilingKind::Sui, 1);
    ASSERT_EQ(sui.suiStates.size(), 2u);
    EXPECT_EQ(sui.suiStates[0].state, "OR");
    EXPECT_EQ(sui.suiStates[1].state, "WA");
    // Washington: 72,800.00 of Ben's 190,000.00 at 1.5 %.
    EXPECT_EQ(sui.suiStates[1].contributions, cents(109200));
    const Currency suiOwed = sui.suiStates[0].contributions + sui.suiStates[1].contributions;
    EXPECT_EQ(owed(Account::Sui, {2026, 1, 1}, {2026, 3, 31}), suiOwed);
    EXPECT_EQ(calendar(DepositKind::Sui, "2026Q1"), suiOwed);

    const Filing f940 = filing(FilingKind::Form940, 0);
    ASSERT_EQ(f940.f940.scheduleA.size(), 2u);
    // Washington's reduction on Ben's 7,000.00, Oregon's on the others' wages.
    EXPECT_EQ(f940.f940.scheduleA[1].reduction, cents(6300));
    EXPECT_GT(f940.f940.scheduleA[0].reduction, Currency());
    const Currency futaOwed = f940.f940.line8 + f940.f940.line11;
    EXPECT_EQ(owed(Account::Futa, {2026, 1, 1}, {2026, 12, 31}), futaOwed);
    EXPECT_EQ(calendar(DepositKind::Futa940, "2026"), futaOwed);
}

TEST_F(TwoStateBooks, AStateWithoutAnAccountOwesNoUnemploymentAnywhere) {
    ASSERT_TRUE(saveEmployerStates(dir, {}, nullptr));
    const Filing sui = filing(FilingKind::Sui, 1);
    ASSERT_EQ(sui.suiStates.size(), 2u);
    EXPECT_EQ(sui.suiStates[1].contributions, Currency());
    EXPECT_EQ(owed(Account::Sui, {2026, 1, 1}, {2026, 3, 31}), sui.suiStates[0].contributions);
    EXPECT_EQ(calendar(DepositKind::Sui, "2026Q1"), sui.suiStates[0].contributions);
}

}  // namespace
}  // namespace qv
