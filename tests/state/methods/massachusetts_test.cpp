/*
 * Checks the Massachusetts state method against worked examples and checks what the Massachusetts
 * preset writes into the state dialog. Each case sets the employee and copies the preset into the
 * record through applyPreset. It then clears the period, fills in the period's pay and FICA and
 * the year's FICA totals in the ledger, runs GetMassTax and compares the state tax.
 */
#include "engine/ledger/year_ledger.h"
#include "state/methods/state_method_fixture.h"

namespace qv {
namespace {

using testing_support::Pay;
using testing_support::RowText;
using testing_support::StateMethodTest;

class Massachusetts : public StateMethodTest {};

struct MassCase {
    const char* what;
    Pay pay;
    int exemptions;
    float gross, socSec, medicare;
    float yearSocSec, yearMedicare;
    double expected;
};

TEST_F(Massachusetts, WorkedExamples) {
    // These cases work from the preset's rate of 0.051 and its allowance of 169 for one exemption.
    // In the first, 2000 less 124 and 29 of FICA less 169 is 1678, taxed 85.578. In the second,
    // the year's FICA of 1700 plus 300.5 passes 2000, so only 169 comes off, leaving 1831, taxed
    // 93.381. The weekly case, with two exemptions, takes half of 207: 1000 − 62 − 14.5 − 103.5 =
    // 820, taxed 41.82.
    const MassCase cases[] = {
        {"year's FICA under 2000: the period's FICA is deducted", Pay::BiWeekly, 1, 2000, 124, 29, 1200, 300, 85.578},
        {"year's FICA over 2000: not deducted", Pay::BiWeekly, 1, 2000, 124, 29, 1700, 300.5f, 93.381},
        {"year's FICA exactly 2000 still deducts", Pay::BiWeekly, 1, 2000, 124, 29, 1700, 300, 85.578},
        {"weekly employee subtracts half the exemption", Pay::Weekly, 2, 1000, 62, 14.5f, 0, 0, 41.82},
        {"no exemptions", Pay::BiWeekly, 0, 1000, 0, 0, 0, 0, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        employee(c.pay, "Married", c.exemptions);
        applyPreset(&StateForm::MassSet);
        resetPeriod();
        app.period.GrossPay = c.gross;
        app.period.SocSec = c.socSec;
        app.period.Medicare = c.medicare;
        app.ledger.TotSS = c.yearSocSec;
        app.ledger.TotMedi = c.yearMedicare;
        run(GetMassTax);
        EXPECT_NEAR(stateTax(), c.expected, 5e-4);
    }
}

// The employee is married and row 1's married rate is set to 0.5, yet the expected tax is 1678 at
// the single rate of 0.06.
TEST_F(Massachusetts, OnlyTheSingleRateOfRowOneCounts) {
    employee(Pay::BiWeekly, "Married", 1);
    dialog().MassSet();
    dialog().txtStatePerBS[0] = "0.06";
    dialog().txtStatePerBM[0] = "0.5";
    ASSERT_TRUE(dialog().fillVari());
    resetPeriod();
    app.period.GrossPay = 2000;
    app.period.SocSec = 124;
    app.period.Medicare = 29;
    run(GetMassTax);
    EXPECT_NEAR(stateTax(), 1678 * 0.06, 5e-4);
}

TEST_F(Massachusetts, PresetLeavesOnlyRowOneEditable) {
    employee(Pay::BiWeekly, "Single", 0);
    dialog().MassSet();
    const StateForm& d = dialog();
    EXPECT_EQ(testing_support::singleRow(d, 0), (RowText{"0", "0", "0.051"}));
    EXPECT_EQ(testing_support::marriedRow(d, 0), (RowText{"0", "0", "0.051"}));
    EXPECT_TRUE(testing_support::rowEnabled(d, 0));
    for (int r = 1; r < 10; ++r) {
        EXPECT_EQ(testing_support::singleRow(d, r), (RowText{"999999", "0", "0"}));
        EXPECT_TRUE(testing_support::rowDisabled(d, r));
    }
    // Entry n is 169 plus 38 for each exemption past the first, and entry 0 allows nothing.
    const char* expected[] = {"0", "169", "207", "245", "283", "321", "359", "397", "435", "473"};
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(d.txtStateSgExp[n], expected[n]);
        EXPECT_EQ(d.txtStateMarExp[n], expected[n]);
        EXPECT_EQ(d.Label27[n], std::to_string(n));
    }
}

}  // namespace
}  // namespace qv
