// The generic bracket-table method, the shared walker and the driver's choice
// of state methods.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/state/bracket_table.h"
#include "engine/state/generic_state_tax.h"
#include "forms/state/state_method_table.h"
#include "state/state_fixture.h"

namespace qv::test {
namespace {

// Fixture that opens the dialog without a state file, so app.state holds the default tables, and
// sets the employee to Single and bi-weekly.
class GenericStateTax : public StateFixture {
protected:
    GenericStateTax() {
        // Opening the dialog without a state file gives the default table.
        app.stateForm().ensureLoaded();
        app.profile.StateStatus = "Single";
        app.profile.BiWeekly = true;
    }
    // Runs GetStateTax alone, bypassing RunStateMethods' choice of method, starting from a zero
    // StateTax. It returns the tax as a float.
    float taxFor(float wages, float exemption) {
        app.period.StateTax = 0.0f;
        app.period.TaxableWages = wages;
        app.period.StateExemption = exemption;
        GetStateTax(stateMethodInput(app), app.period);
        return static_cast<float>(app.period.StateTax.number());
    }
};

TEST_F(GenericStateTax, WorkedExamples) {
    struct Case {
        const char* what;
        bool weekly;
        const char* status;
        float wages, exemption, cafe, calAllow;
        float wage, tax;
    };
    // StateWage is wages minus the cafeteria amount minus the exemption, and the exemption is
    // halved when weekly. Example: 400 − 284.6 = 115.4, which lies below row 1's 327, so row 0
    // applies: 115.4 × 0.04 = 4.616. Weekly gives 200 − 142.3 = 57.7. Row 1's minimum halves to
    // 163.5 and its amount to 6.54. The allowance is subtracted from the tax: 4.616 − 1.5 = 3.116.
    // The married row above 3723 gives 225.15 + 10 × 0.0783.
    const Case cases[] = {
        {"single bi-weekly, row 2", false, "Single", 400, 284.6f, 0, 0, 115.4f, 4.616f},
        {"single weekly halves the allowance", true, "Single", 200, 284.6f, 0, 0, 57.7f, 2.308f},
        {"cafeteria amount is not halved", true, "Single", 210, 284.6f, 10, 0, 57.7f, 2.308f},
        {"weekly row minimum is halved", true, "Single", 163.5f, 0, 0, 0, 163.5f, 6.54f},
        {"below row 1 gives no tax", false, "Single", 100, 284.6f, 0, 0, -184.6f, 0},
        {"California allowance comes off the tax", false, "Single", 400, 284.6f, 0, 1.5f, 115.4f, 3.116f},
        {"allowance larger than the tax", false, "Single", 400, 284.6f, 0, 10, 115.4f, -5.384f},
        {"empty status takes the married table", false, "", 3723 + 10, 0, 0, 0, 3733, 225.15f + 0.783f},
        {"misspelled status takes the married table", false, "single", 3723 + 10, 0, 0, 0, 3733, 225.933f},
        {"top row has no upper bound", false, "Single", 10285, 0, 0, 0, 10285, 569.19f + 2000 * 0.0856f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.profile.Weekly = c.weekly;
        app.profile.BiWeekly = !c.weekly;
        app.profile.StateStatus = c.status;
        app.period.CafeState = c.cafe;
        app.state.CalAllow = c.calAllow;
        const float tax = taxFor(c.wages, c.exemption);
        EXPECT_NEAR(app.period.StateWage, c.wage, 1e-3);
        EXPECT_NEAR(tax, c.tax, 1e-4);
        // The generic method keeps its result as a single-precision value.
        EXPECT_TRUE(app.period.StateTax.isSingle());
    }
}

// With rows 6 to 9 at 999999, a wage of 2000000 lands in the top row, whose amount and rate are 0.
// A wage of 5000 stays in row 5, whose upper bound is row 6's 999999.
TEST_F(GenericStateTax, UnusedRowsAndHugeWages) {
    // Rows 7 to 10 unused: a wage of 999999 or more falls into row 10 and gets 0.
    for (int r = 6; r < 10; ++r) {
        app.state.StateMinBS[r] = 999999;
        app.state.StateAmtBS[r] = 0;
        app.state.StatePerBS[r] = 0;
    }
    EXPECT_EQ(taxFor(2000000, 0), 0.0f);
    // Row 6 runs up to 999999.
    EXPECT_NEAR(taxFor(5000, 0), 184.35f + (5000 - 3102) * 0.0657f, 1e-3);
}

// Each row's minimum is inclusive. 100 gives row 1's amount 7 and 99.5 gives 99.5 × 0.5 = 49.75.
// Weekly halves the minimum to 50 and the amount to 3.5, but leaves the rate at 0.5, so 49.5 gives
// 24.75.
TEST_F(GenericStateTax, WageAtARowsMinimumFallsIntoThatRow) {
    app.state.StateMinBS = {0, 100, 999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999};
    app.state.StateAmtBS = {0, 7, 0, 0, 0, 0, 0, 0, 0, 0};
    app.state.StatePerBS = {0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(taxFor(100, 0), 7.0f);
    EXPECT_EQ(taxFor(99.5f, 0), 49.75f);
    app.profile.BiWeekly = false;
    app.profile.Weekly = true;
    EXPECT_EQ(taxFor(50, 0), 3.5f);
    EXPECT_EQ(taxFor(49.5f, 0), 24.75f);
}

// Row 0 would give 200 × 0.01 = 2 and row 2 gives 50. Each applying row overwrites the tax, so the
// later row's 50 is kept.
TEST_F(GenericStateTax, OutOfOrderMinimumsLetTheLastMatchingRowWin) {
    app.state.StateMinBS = {0, 500, 100, 999999, 999999, 999999, 999999, 999999, 999999, 999999};
    app.state.StateAmtBS = {0, 0, 50, 0, 0, 0, 0, 0, 0, 0};
    app.state.StatePerBS = {0.01f, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // 200: row 1 (0 <= 200 < 500) and row 3 (100 <= 200 < 999999) both apply.
    EXPECT_NEAR(taxFor(200, 0), 50.0f, 1e-6);
}

// With neither Weekly nor BiWeekly set, no row is evaluated and StateWage is left at 123. Only the
// allowance is taken off: 0 − 7 = -7.
TEST_F(GenericStateTax, NoFrequencyEvaluatesNoRow) {
    app.profile.BiWeekly = false;
    app.profile.Weekly = false;
    app.state.CalAllow = 7;
    app.period.StateWage = 123;
    EXPECT_EQ(taxFor(400, 284.6f), -7.0f);
    EXPECT_EQ(app.period.StateWage, 123.0f);
}

// Extreme values, including a float near its maximum, are fed to every column for both
// frequencies. The test only needs the runs to finish.
TEST_F(GenericStateTax, OddTypedValuesDoNotCrash) {
    const float odd[] = {-1e30f, 1e30f, 3.4e38f, -0.0f, 1e-30f};
    for (float v : odd) {
        app.state.StateMinBS.fill(v);
        app.state.StatePerBS.fill(v);
        app.state.StateAmtBS.fill(v);
        app.state.CalAllow = v;
        taxFor(v, v);
        app.profile.Weekly = !app.profile.Weekly;
        app.profile.BiWeekly = !app.profile.BiWeekly;
        taxFor(-v, v);
    }
    SUCCEED();
}

// Row i's upper bound is row i+1's minimum, and the last walked row has none. The walker reports
// every row that applies, in index order. Weekly halves minimums and amounts, but not rates.
TEST(BracketWalker, ReportsEveryApplyingRowWithWeeklyHalves) {
    const std::array<float, 10> mins = {0, 100, 50, 999999, 999999, 999999, 999999, 999999, 999999, 200};
    const std::array<float, 10> amts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::array<float, 10> rates = {.1f, .2f, .3f, .4f, .5f, .6f, .7f, .8f, .9f, .95f};
    const BracketColumns t{mins, amts, rates};
    auto rowsFor = [&](float wage, bool weekly, int rows) {
        std::vector<BracketRow> out;
        walkBrackets(t, rows, wage, weekly, [&](const BracketRow& r) { out.push_back(r); });
        return out;
    };
    // 60: row 0 (0 <= 60 < 100) and row 2 (50 <= 60 < 999999).
    auto hit = rowsFor(60, false, 10);
    ASSERT_EQ(hit.size(), 2u);
    EXPECT_EQ(hit[0].index, 0);
    EXPECT_EQ(hit[1].index, 2);
    EXPECT_FALSE(hit[1].top);
    // Weekly: 30 against halved minimums 0, 50, 25: rows 0 and 2, amounts halved.
    hit = rowsFor(30, true, 10);
    ASSERT_EQ(hit.size(), 2u);
    EXPECT_EQ(hit[1].min, 25.0f);
    EXPECT_EQ(hit[1].amount, 1.5f);
    EXPECT_EQ(hit[1].rate, .3f);
    // The last row walked has no upper bound; rows past it take no part.
    // 250: row 2 (50 <= 250 < 999999) and row 9 (250 >= 200), in that order.
    hit = rowsFor(250, false, 10);
    ASSERT_EQ(hit.size(), 2u);
    EXPECT_EQ(hit[1].index, 9);
    EXPECT_TRUE(hit[1].top);
    // Only rows 0 to 2 are walked, so row 2 becomes the top. For 5000, row 0 fails (bound 100) and
    // row 1 fails (bound 50 is below its minimum 100).
    hit = rowsFor(5000, false, 3);
    ASSERT_EQ(hit.size(), 1u);
    EXPECT_EQ(hit[0].index, 2);
    EXPECT_TRUE(hit[0].top);
    EXPECT_TRUE(rowsFor(-1, false, 10).empty());
    EXPECT_TRUE(rowsFor(5, false, 0).empty());
}

// The Arizona flag still runs the generic table and gives the same 4.616. Setting Missouri makes
// RunStateMethods skip the generic table, so StateWage is not set to 115.4.
TEST_F(GenericStateTax, NoMethodFlagOrArizonaRunsTheGenericTable) {
    app.period.TaxableWages = 400;
    app.period.StateExemption = 284.6f;
    for (int ariz : {0, 1}) {
        app.state.UseAriz = static_cast<std::int16_t>(ariz);
        app.period.StateTax = 0.0f;
        RunStateMethods(app);
        EXPECT_NEAR(app.period.StateTax.number(), 4.616, 1e-4);
    }
    // A state method chosen: the generic table does not run.
    app.state.UseMissouri = 1;
    app.period.StateTax = 0.0f;
    app.period.StateWage = 0;
    RunStateMethods(app);
    EXPECT_NE(app.period.StateWage, 115.4f);
}

}  // namespace
}  // namespace qv::test
