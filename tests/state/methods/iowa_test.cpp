/*
 * Checks the Iowa method, which taxes taxable wages less federal tax. The Iowa preset fills the
 * single allowance column with standard deductions and the married column with credits, and locks
 * the bracket rows. Each case applies the preset through the dialog before running the method with
 * the allowance count.
 */
#include "state/methods/state_method_fixture.h"

namespace qv {
namespace {

using testing_support::Pay;
using testing_support::RowText;
using testing_support::StateMethodTest;

class Iowa : public StateMethodTest {};

struct IowaCase {
    const char* what;
    Pay pay;
    int allowances;
    float wages;
    float fedTax;
    double expected;
};

// One allowance uses the small standard deduction and two or more use the large one. A wage below
// the deductions gives a negative tax.
TEST_F(Iowa, WorkedExamples) {
    const IowaCase cases[] = {
        {"large standard deduction from 2 allowances", Pay::BiWeekly, 2, 1200, 100, 42.06148},
        {"small standard deduction for 1 allowance", Pay::BiWeekly, 1, 1000, 100, 36.64779},
        {"negative wage, negative result", Pay::BiWeekly, 2, 50, 0, -3.46214},
        {"weekly", Pay::Weekly, 2, 600, 50, 21.03042},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        employee(c.pay, "Single", c.allowances);
        applyPreset(&StateForm::IowaSet);
        resetPeriod();
        app.period.TaxableWages = c.wages;
        app.period.FedTax = c.fedTax;
        run(GetIowaTax, c.allowances);
        EXPECT_NEAR(stateTax(), c.expected, 5e-4);
    }
}

// With the standard and credit columns zeroed, the result is the bracket tax alone. Each listed
// wage sits on a bracket's upper bound and is expected to be taxed in that bracket.
TEST_F(Iowa, BracketsIncludeTheirUpperBound) {
    employee(Pay::BiWeekly, "Single", 0);
    applyPreset(&StateForm::IowaSet);
    app.state.StateSgExp.fill(0);
    app.state.StateMarExp.fill(0);
    const std::pair<float, double> cases[] = {{50, 0.18}, {100, 0.54}, {2250, 142.18}, {3000, 209.53}};
    for (const auto& [wage, expected] : cases) {
        resetPeriod();
        app.period.TaxableWages = wage;
        app.period.FedTax = 0;
        run(GetIowaTax, 0);
        EXPECT_NEAR(stateTax(), expected, 1e-4) << wage;
    }
}

// The weekly values are half the bi-weekly ones: 63.46 / 2 = 31.73 and 156.15 / 2 = 78.075, shown
// as 78.08. The credit grows by one unit per allowance: 9 × 1.54 = 13.86 and 9 × 0.77 = 6.93.
TEST_F(Iowa, PresetFillsStandardAndCreditAndSetsRoundState) {
    struct Case {
        Pay pay;
        const char* small;
        const char* large;
        const char* credit1;
        const char* credit9;
    };
    const Case cases[] = {
        {Pay::BiWeekly, "63.46", "156.15", "1.54", "13.86"},
        {Pay::Weekly, "31.73", "78.08", "0.77", "6.93"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.small);
        employee(c.pay, "Single", 0);
        // Rounding is cleared first, so the final check shows that the preset turns it on.
        dialog().ckRoundOff = 0;
        dialog().IowaSet();
        const StateForm& d = dialog();
        EXPECT_EQ(d.txtStateSgExp[0], c.small);
        EXPECT_EQ(d.txtStateSgExp[1], c.small);
        for (int n = 2; n < 10; ++n) EXPECT_EQ(d.txtStateSgExp[n], c.large) << n;
        EXPECT_EQ(d.txtStateMarExp[0], "0");
        EXPECT_EQ(d.txtStateMarExp[1], c.credit1);
        EXPECT_EQ(d.txtStateMarExp[9], c.credit9);
        for (int r = 0; r < 10; ++r) {
            EXPECT_EQ(testing_support::singleRow(d, r), (RowText{"999999", "0", "0"}));
            EXPECT_TRUE(testing_support::rowDisabled(d, r));
        }
        // The frequency headings are hidden, and labels 14 and 15 are recaptioned for the two
        // columns.
        for (int n : {19, 20, 21}) EXPECT_FALSE(d.LabelVisible[n]) << n;
        EXPECT_EQ(d.Label[14], "Standard");
        EXPECT_EQ(d.Label[15], "Credit");
        EXPECT_EQ(d.ckRoundOff, 1);
    }
}

}  // namespace
}  // namespace qv
