/*
 * Checks the North Carolina state method and preset. Each worked example copies the preset into
 * the record, sets the California allowance and resets the period. It then lets pickAllowance
 * choose the allowance for the status and exemption count, and runs GetNCTax on the taxable wage.
 */
#include "state/methods/state_method_fixture.h"

namespace qv {
namespace {

using testing_support::Pay;
using testing_support::RowText;
using testing_support::StateMethodTest;

class NorthCarolina : public StateMethodTest {};

struct NCCase {
    const char* what;
    Pay pay;
    const char* status;
    int exemptions;
    float wages;
    float calAllow;
    double expected;
};

TEST_F(NorthCarolina, WorkedExamples) {
    // Bi-weekly single with one exemption leaves 1000 − 96.15 = 903.85. Weekly takes off half the
    // allowance, 500 − 48.075 = 451.925, exactly half, so the tax halves too. 600 less the full
    // 100 California allowance lands on that same weekly wage.
    const NCCase cases[] = {
        {"bi-weekly, row 3", Pay::BiWeekly, "Single", 1, 1000, 0, 50.2895},
        {"weekly halves only the allowance", Pay::Weekly, "Single", 1, 500, 0, 25.14475},
        {"California allowance comes off in full, also weekly", Pay::Weekly, "Single", 1, 600, 100, 25.14475},
        {"married table", Pay::BiWeekly, "Married", 0, 1000, 0, 57.84},
        {"driven below 0: row 1 has rate 0", Pay::BiWeekly, "Single", 2, 100, 50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        employee(c.pay, c.status, c.exemptions);
        applyPreset(&StateForm::NCSet);
        app.state.CalAllow = c.calAllow;
        resetPeriod();
        pickAllowance();
        app.period.TaxableWages = c.wages;
        run(GetNCTax);
        EXPECT_NEAR(stateTax(), c.expected, 5e-4);
    }
}

TEST_F(NorthCarolina, WorkedExampleShowsAs5029) {
    employee(Pay::BiWeekly, "Single", 1);
    applyPreset(&StateForm::NCSet);
    resetPeriod();
    pickAllowance();
    app.period.TaxableWages = 1000;
    run(GetNCTax);
    // The state wage is the taxable wage less the picked allowance, which is the 903.85 above.
    EXPECT_FLOAT_EQ(app.period.StateWage, 903.85f);
    EXPECT_EQ(stateTaxCents(), "50.29");
}

TEST_F(NorthCarolina, PresetTables) {
    employee(Pay::BiWeekly, "Single", 0);
    dialog().NCSet();
    const StateForm& d = dialog();
    EXPECT_EQ(testing_support::singleRow(d, 1), (RowText{"115.38", "6.92", "0.06"}));
    EXPECT_EQ(testing_support::singleRow(d, 2), (RowText{"605.77", "12.98", "0.07"}));
    EXPECT_EQ(testing_support::marriedRow(d, 2), (RowText{"524.04", "12.16", "0.07"}));
    EXPECT_EQ(testing_support::marriedRow(d, 3), (RowText{"2038.46", "27.45", "0.0775"}));
    for (int r = 4; r < 10; ++r) EXPECT_EQ(testing_support::singleRow(d, r), (RowText{"999999", "0", "0"}));
    for (int r = 0; r < 10; ++r) EXPECT_TRUE(testing_support::rowEnabled(d, r));
    // Each allowance entry is 96.15 times its exemption count, and it is the same for both
    // statuses.
    const char* allowances[] = {"0",      "96.15", "192.3",  "288.45", "384.6",
                                "480.75", "576.9", "673.05", "769.2",  "865.35"};
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(d.txtStateSgExp[n], allowances[n]);
        EXPECT_EQ(d.txtStateMarExp[n], allowances[n]);
    }
}

}  // namespace
}  // namespace qv
