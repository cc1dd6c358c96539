// A company paying on all four schedules in one quarter: the 941's line 1
// counts whoever was paid for a period holding June 12 (a weekly or
// bi-weekly period ends on its pay date; a semi-monthly period is its half
// month, a monthly one its month), and the monthly liabilities and the
// Schedule B days follow the pay dates, whichever ledger holds them.
#include <gtest/gtest.h>

#include "engine/filings/filing_figures.h"
#include "engine/filings/filing_year.h"
#include "schedules/company_fixture.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using testing::addEmployee;

Currency money(double v) { return Currency::fromDouble(v); }

TEST(MixedCompany, Form941LineOneAndTheMonthlyLiabilitiesByHand) {
    testing::TempFolder dir{"qv_mixed_"};
    std::filesystem::copy_file(std::filesystem::path(QUORVANE_DATA) / "TaxYear2026.txt", dir / "TaxYear2026.txt");
    // Friday June 12: the week to June 12 holds it.
    addEmployee(dir, "Wes", PayFrequency::Weekly, {{"6/12/2026", 1000, 80, 62, 14.5f}});
    // Two weeks to May 29 and to June 26: neither holds June 12.
    addEmployee(dir, "Bea", PayFrequency::BiWeekly,
                {{"5/29/2026", 2000, 200, 124, 29}, {"6/26/2026", 2000, 200, 124, 29}});
    // May 31 is a Sunday: paid on Friday May 29, still May's second half.
    // June 15 pays June 1 to 15, which holds the 12th.
    addEmployee(dir, "Sam", PayFrequency::SemiMonthly,
                {{"4/15/2026", 2500, 250, 155, 36.25f},
                 {"4/30/2026", 2500, 250, 155, 36.25f},
                 {"5/15/2026", 2500, 250, 155, 36.25f},
                 {"5/29/2026", 2500, 250, 155, 36.25f},
                 {"6/15/2026", 2500, 250, 155, 36.25f},
                 {"6/30/2026", 2500, 250, 155, 36.25f}});
    // Paid only for June's second half: not for the 12th.
    addEmployee(dir, "Sue", PayFrequency::SemiMonthly, {{"6/30/2026", 2500, 250, 155, 36.25f}});
    // June 30 pays the month of June.
    addEmployee(dir, "Mo", PayFrequency::Monthly,
                {{"4/30/2026", 5000, 500, 310, 72.5f},
                 {"5/29/2026", 5000, 500, 310, 72.5f},
                 {"6/30/2026", 5000, 500, 310, 72.5f}});

    FilingYear y;
    std::string problem;
    ASSERT_TRUE(readFilingYear(dir, 2026, y, &problem)) << problem;
    const Form941Figures f = form941(y, 2, false);
    EXPECT_EQ(f.periods, 13);
    EXPECT_EQ(f.line1, 3);             // Wes, Sam, Mo
    EXPECT_EQ(f.line2, money(37500));  // 1,000 + 4,000 + 15,000 + 2,500 + 15,000
    EXPECT_EQ(f.line3, money(3730));
    // Each period owes what was withheld and the employer's 6.2 % and 1.45 %:
    // Wes 233.00; Bea 506.00; Sam and Sue 632.50; Mo 1,265.00.
    EXPECT_EQ(f.months[0], money(2530.00));  // Sam twice, Mo
    EXPECT_EQ(f.months[1], money(3036.00));  // Bea, Sam twice, Mo
    EXPECT_EQ(f.months[2], money(3901.50));  // Wes, Bea, Sam twice, Sue, Mo
    EXPECT_EQ(f.line12, money(9467.50));
    // Schedule B by pay date: May 29 holds Bea, Sam and Mo; June 30 Sam, Sue and Mo.
    auto day = [&](Date d) {
        for (const DayLiability& l : f.days)
            if (l.day == d) return l.amount;
        return Currency();
    };
    EXPECT_EQ(day({2026, 5, 29}), money(2403.50));
    EXPECT_EQ(day({2026, 6, 30}), money(2530.00));
    EXPECT_EQ(day({2026, 6, 15}), money(632.50));
    EXPECT_EQ(f.days.size(), 8u);  // 4/15, 4/30, 5/15, 5/29, 6/12, 6/15, 6/26 and 6/30
}

}  // namespace
}  // namespace qv
