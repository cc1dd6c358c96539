// The edges of a ledger's year: which pay dates an open ledger takes, the
// row a run proposes, one row per pay date, and reopening a closed year.
#include <gtest/gtest.h>

#include <initializer_list>

#include "common/file_io.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/year_closing.h"
#include "engine/ledger/year_edges.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

YearLedger ledgerWith(std::initializer_list<std::pair<int, const char*>> dated) {
    YearLedger l;
    for (const auto& [slot, date] : dated) l.rows[static_cast<std::size_t>(slot)].YrDate = date;
    return l;
}

TEST(YearEdges, PayDatesTheOpenLedgerTakes) {
    testing::TempFolder dir;
    ASSERT_TRUE(replaceFile(dir / "Smith.2026.yrw", "kept", nullptr));
    const YearLedger of2027 = ledgerWith({{0, "1/8/2027"}});
    const YearLedger of2026 = ledgerWith({{0, "1/2/2026"}});
    const YearLedger empty;
    struct Case {
        const YearLedger* ledger;
        const char* payDate;
        const char* refusalHas;  // empty: taken
    } cases[] = {
        {&of2027, "1/15/2027", ""},
        {&of2027, "12/18/2026", "Smith.2026.yrw"},  // the closed year
        {&of2027, "12/26/2025", "before the ledger's year 2027"},
        {&of2027, "1/1/1900", "before the ledger's year 2027"},
        {&empty, "12/18/2026", "Smith.2026.yrw"},
        {&empty, "6/1/2025", "before the ledger's year 2027"},  // after the close, before anything posted
        {&empty, "1/8/2027", ""},
        {&of2026, "1/9/2026", "Smith.2026.yrw"},  // the year's closed file stands, whatever the ledger holds
        {&of2027, "not a date", ""},              // refused elsewhere, as no date
    };
    // The same answers when a run lists the folder once for everybody.
    const ClosedYearFiles listing(dir);
    for (const Case& c : cases) {
        const std::string why = payDateYearProblem(dir, "Smith", true, *c.ledger, c.payDate);
        if (*c.refusalHas == '\0')
            EXPECT_EQ(why, "") << c.payDate;
        else
            EXPECT_NE(why.find(c.refusalHas), std::string::npos) << c.payDate << ": " << why;
        EXPECT_EQ(payDateYearProblem(dir, "Smith", true, *c.ledger, c.payDate, &listing), why) << c.payDate;
    }
    // Another employee, or the other frequency, has no closed year.
    EXPECT_EQ(payDateYearProblem(dir, "Jones", true, empty, "12/18/2026"), "");
    EXPECT_EQ(payDateYearProblem(dir, "Smith", false, empty, "12/18/2026"), "");
    EXPECT_EQ(payDateYearProblem(dir, "Jones", true, of2026, "1/9/2026"), "");
    EXPECT_NE(payDateYearProblem(dir, "Jones", true, of2026, "12/26/2025"), "");
    // A 2018 ledger keeps its ways: a December 2017 week goes into it.
    EXPECT_EQ(payDateYearProblem(dir, "Jones", true, ledgerWith({{0, "1/5/2018"}}), "12/29/2017"), "");
}

// One listing of the folder gives each employee the closed years a listing
// of its own gives: names with dots, other employees' names that begin alike
// and files that only look like a closed year.
TEST(YearEdges, OneListingGivesEveryEmployeeItsOwnClosedYears) {
    testing::TempFolder dir;
    for (const char* name : {"Smith.2026.yrw", "Smith.2024.yrw", "Smith.2025.yrb", "Smithe.2023.yrw", "A.B.2022.yrw",
                             "A.2021.yrw", "Smith.26.yrw", "Smith.2026.yrwx", "Smith.20x6.yrw", "Smith.yrw", "Jones.2026",
                             ".2020.yrw", "Smith.2026.yrw.2019.yrw"})
        ASSERT_TRUE(replaceFile(dir / name, "kept", nullptr));
    const ClosedYearFiles listing(dir);
    for (const char* base : {"Smith", "Smithe", "A", "A.B", "Jones", "", "Smith.2026.yrw", "Nobody"})
        for (const PaySchedule schedule : kPaySchedules)
            EXPECT_EQ(listing.of(base, schedule), closedYears(dir, base, schedule))
                << base << " " << schedule.ledgerRows();
    EXPECT_EQ(listing.of("Smith", true), (std::vector<int>{2024, 2026}));
}

TEST(YearEdges, TheRunProposesTheRowAfterTheLastPostedAndEachDateOnce) {
    EXPECT_EQ(nextLedgerRow(YearLedger{}, true), 0);
    EXPECT_EQ(nextLedgerRow(ledgerWith({{0, "12/4/2026"}}), true), 1);
    // A row left empty before the last posted one is not proposed again.
    EXPECT_EQ(nextLedgerRow(ledgerWith({{0, "12/4/2026"}, {2, "12/18/2026"}}), true), 3);
    EXPECT_EQ(nextLedgerRow(ledgerWith({{52, "12/31/2026"}}), true), std::nullopt);
    EXPECT_EQ(nextLedgerRow(ledgerWith({{26, "12/31/2026"}}), false), std::nullopt);
    EXPECT_EQ(nextLedgerRow(ledgerWith({{26, "12/31/2026"}}), true), 27);

    const YearLedger l = ledgerWith({{0, "12/4/2026"}, {1, " 12/11/2026 "}});
    EXPECT_EQ(rowHoldingPayDate(l, true, "12/11/2026"), 1);
    EXPECT_EQ(rowHoldingPayDate(l, true, "12/11/2026", 1), std::nullopt);  // replacing that row itself
    EXPECT_EQ(rowHoldingPayDate(l, true, "12/18/2026"), std::nullopt);
    EXPECT_EQ(rowHoldingPayDate(l, true, ""), std::nullopt);
    EXPECT_EQ(rowHoldingPayDate(ledgerWith({{0, "6/15/2018"}}), true, "6/15/2018"), std::nullopt);  // 2018's ways
}

TEST(YearEdges, OnlyTheLastClosedYearReopensAndOnlyOverAnEmptyLedger) {
    testing::TempFolder dir;
    ASSERT_TRUE(replaceFile(dir / "Smith.2025.yrw", "year 2025", nullptr));
    ASSERT_TRUE(replaceFile(dir / "Smith.2026.yrw", "year 2026\r\n", nullptr));
    std::string why;
    EXPECT_FALSE(planYearReopen(dir, "Smith", true, YearLedger{}, 2024, &why));
    EXPECT_NE(why.find("no closed year 2024"), std::string::npos) << why;
    EXPECT_FALSE(planYearReopen(dir, "Smith", true, YearLedger{}, 2025, &why));
    EXPECT_NE(why.find("2026, not 2025"), std::string::npos) << why;
    EXPECT_FALSE(planYearReopen(dir, "Smith", true, ledgerWith({{0, "1/8/2027"}}), 2026, &why));
    EXPECT_NE(why.find("1/8/2027"), std::string::npos) << why;

    const auto plan = planYearReopen(dir, "Smith", true, YearLedger{}, 2026, &why);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->text, "year 2026\r\n");
    EXPECT_EQ(plan->openPath, dir / "Smith.yrw");
    EXPECT_EQ(plan->closedPath, dir / "Smith.2026.yrw");
}

TEST(YearEdges, AYearsCloseIsEarlyWhileItsPayDatesOrItsDaysAreStillToCome) {
    const YearLedger dec11 = ledgerWith({{0, "12/4/2026"}, {1, "12/11/2026"}});
    const YearLedger dec25 = ledgerWith({{0, "12/11/2026"}, {2, "12/25/2026"}});
    const YearLedger jan2 = ledgerWith({{0, "1/2/2026"}});
    struct Case {
        const char* what;
        YearLedger ledger;
        bool weekly;
        Date today;
        const char* date;  // empty: not early
        bool payDate;
    } cases[] = {
        {"weekly, two Fridays to come", dec11, true, {2026, 12, 13}, "12/25/2026", true},
        {"bi-weekly, one to come", dec11, false, {2026, 12, 13}, "12/25/2026", true},
        {"missed pay dates count after the year", dec11, true, {2027, 1, 5}, "12/25/2026", true},
        {"last pay date posted, days to come", dec25, true, {2026, 12, 28}, "12/31/2026", false},
        {"the last day itself is the year's end", dec25, true, {2026, 12, 31}, "", false},
        {"after the year, all posted", dec25, true, {2027, 1, 4}, "", false},
        {"a posted row earlier than the last does not count", ledgerWith({{0, "12/25/2026"}, {1, "12/4/2026"}}),
         true, {2027, 1, 4}, "", false},
        {"January's ledger has all its Fridays to come", jan2, true, {2027, 2, 1}, "12/25/2026", true},
        {"a pay date on December 31 is the last", ledgerWith({{0, "12/17/2027"}}), false, {2028, 1, 3},
         "12/31/2027", true},
        {"a leap day on the way", ledgerWith({{0, "2/22/2028"}}), true, {2029, 1, 1}, "12/26/2028", true},
    };
    for (const Case& c : cases) {
        const std::optional<EarlyClose> soon = earlyClose(c.ledger, c.weekly, c.today);
        if (*c.date == '\0') {
            EXPECT_FALSE(soon) << c.what;
            continue;
        }
        ASSERT_TRUE(soon) << c.what;
        EXPECT_EQ(shortDate(soon->date), c.date) << c.what;
        EXPECT_EQ(soon->payDate, c.payDate) << c.what;
        EXPECT_EQ(soon->year, parseShortDate(c.date)->year) << c.what;
    }
    EXPECT_FALSE(earlyClose(YearLedger{}, true, {2026, 1, 1}));
}

}  // namespace
}  // namespace qv
