/*
 * Exercises the pay sheet's calculate step through the PaySheetSession fixture. Each test edits
 * the employee profile, fills the amount boxes through calculate, and then checks both the period
 * figures in app.period and the texts the sheet shows. The StateAndLocal fixture adds two helpers:
 * one sets up a single, zero-exemption employee paid weekly or bi-weekly, and one presses SAVE on
 * the state settings dialog. A profile or settings change only reaches a calculation made after
 * it. Later calculations in one test keep every earlier edit that was not overwritten.
 */
#include <gtest/gtest.h>

#include "common/format.h"
#include "engine/federal/federal_tables.h"
#include "forms/paysheet/calculate.h"
#include "forms/state/state_form.h"
#include "paysheet_fixture.h"

namespace qv {
namespace {

using Calculation = testing::PaySheetSession;

TEST_F(Calculation, StraightTimeAndOvertime) {
    // Forty straight hours at 10 give 400, and the 2 in the fourth box must add 30 of overtime, so
    // gross is expected to be 430.
    editProfile([](EmployeeProfile& p) { p.HourRate = 10; });
    // The list fills the amount boxes from index 0 onward, and boxes with no entry are left empty.
    calculate({"40", "", "", "2"});
    EXPECT_EQ(app.period.TotalOt, 30.0f);
    EXPECT_EQ(app.period.GrossPay, 430.0f);
    EXPECT_EQ(sheet().lbGross, "$430.00");
    EXPECT_EQ(sheet().lbOverT, "$30.00");
    // The boxes that held 0 are empty again, the others keep their text.
    EXPECT_EQ(sheet().txtAmount[0], "40");
    EXPECT_EQ(sheet().txtAmount[1], "");
    EXPECT_EQ(sheet().txtAmount[3], "2");
}

// With no profile edit the fixture's employee gets a pay rate of 7.5, so 10 hours give 75.
TEST_F(Calculation, RateZeroPaysTheDefaultRate) {
    calculate({"10"});
    EXPECT_EQ(app.period.PayRate, 7.5f);
    EXPECT_EQ(app.period.GrossPay, 75.0f);
}

TEST_F(Calculation, EmptyDashAndPointCountAsZeroAndAreEmptiedAfterwards) {
    // Four spellings of nothing: a lone dash, a lone point, an empty box and a blank. None of them
    // may raise a message.
    calculate({"-", ".", "", " "});
    EXPECT_EQ(app.period.GrossPay, 0.0f);
    EXPECT_EQ(app.period.NetPay, 0.0f);
    EXPECT_EQ(sheet().lbGross, "");  // taxable wages of exactly 0 show no gross
    for (const auto& box : sheet().txtAmount) EXPECT_EQ(box, "");
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(Calculation, PlainOrDoubleOvertime) {
    editProfile([](EmployeeProfile& p) { p.HourRate = 10; });
    // The third box holds overtime hours. At rate 10 its 3 give 30 while the plain option is
    // chosen.
    calculate({"", "", "3"});
    EXPECT_EQ(app.period.TotalOt, 30.0f);  // 3 hours at the rate
    // Both options are set on the sheet before the next calculation, which reads them as they
    // stand. Doubling turns the same 3 hours into 60.
    sheet().opt1x = false;
    sheet().opt2x = true;
    calculate({"", "", "3"});
    EXPECT_EQ(app.period.TotalOt, 60.0f);  // 6 hours at the rate
    EXPECT_EQ(app.period.GrossPay, 60.0f);
}

TEST_F(Calculation, TipsAreTaxedButNotPaidOut) {
    editProfile([](EmployeeProfile& p) {
        p.HourRate = 10;
        p.TipsRate = 2;
    });
    // This first run without tips is the baseline for the net pay and taxes compared below.
    calculate({"40"});
    const float netWithout = app.period.NetPay;
    const float taxesWithout = static_cast<float>(app.period.TaxDeduct.number());
    // The eighth box gets 10, and at a tips rate of 2 that shows $20 of tips. Gross rises from 400
    // to 420.
    calculate({"40", "", "", "", "", "", "", "10"});
    EXPECT_EQ(app.period.GrossPay, 420.0f);
    EXPECT_EQ(sheet().lbTips, "$20.00");
    EXPECT_GT(app.period.TaxDeduct.number(), taxesWithout);
    // Net pay loses the extra taxes on the tips and gains nothing.
    EXPECT_NEAR(app.period.NetPay, netWithout - (app.period.TaxDeduct.number() - taxesWithout), 0.001);
}

TEST_F(Calculation, DollarAmountIsAddedInCurrency) {
    // The seventh box takes a dollar amount. Its four decimals survive as 1234567 currency units,
    // so one unit is a ten-thousandth of a dollar.
    calculate({"", "", "", "", "", "", "123.4567"});
    EXPECT_EQ(app.period.Addit, Currency::fromUnits(1234567));
    EXPECT_EQ(app.period.GrossPay, 123.4567f);  // gross pay is not rounded to cents
}

// The first calculation leaves good figures and files behind. Each bad entry in the second box
// must then clear the figures but touch no file.
TEST_F(Calculation, NotANumberChangesNothing) {
    editProfile([](EmployeeProfile& p) { p.HourRate = 10; });
    calculate({"40"});
    const auto filesBefore = filesIn(dir);
    for (const char* bad : {"1.2.3", "1-2", "4 0"}) {
        // The shown messages are cleared first, so each malformed entry must add exactly one
        // message of its own.
        ui.clearShown();
        calculate({"40", bad});
        ASSERT_EQ(ui.messages().size(), 1u) << bad;
        EXPECT_EQ(ui.messages()[0], "You have entered a NON numerial.");
        EXPECT_EQ(sheet().txtAmount[0], "40");
        EXPECT_EQ(sheet().txtAmount[1], bad);
        // The last good period's figures are gone from the sheet, never shown
        // beside input they do not belong to; its files stay.
        EXPECT_EQ(app.period.GrossPay, 0);
        EXPECT_EQ(sheet().lbNet, "");
        EXPECT_EQ(filesIn(dir), filesBefore);
    }
}

// With 5 of additional withholding the federal tax exceeds 5. Once the employee is exempt, even
// that additional amount goes, and the federal line shows ".00".
TEST_F(Calculation, FederalExemptWithholdsNothingEvenTheAdditional) {
    editProfile([](EmployeeProfile& p) {
        p.HourRate = 20;
        p.FedAddL = 5;
        p.Weekly = true;
    });
    calculate({"40"});
    const float withAdditional = app.period.FedTax;
    EXPECT_GT(withAdditional, 5.0f);
    editProfile([](EmployeeProfile& p) { p.FedExempt = 1; });
    calculate({"40"});
    EXPECT_EQ(app.period.FedTax, 0.0f);
    EXPECT_EQ(sheet().lbTaxDed[0], ".00");
}

// Eighty hours at 10 make 800 bi-weekly. The allowance must be the single table's entry at index 2
// from Federal18.dtt, doubled, and the federal wages what is left of 800.
TEST_F(Calculation, BiWeeklyFederalAllowanceIsTwiceTheTable) {
    editProfile([](EmployeeProfile& p) {
        p.HourRate = 10;
        p.FedStatus = "Single";
        p.FedExemptions = "2";
        p.Weekly = false;
        p.BiWeekly = true;
    });
    calculate({"80"});
    const FederalTables tables = parseFederalTables(dir.read("Federal18.dtt"));
    // This guards against the equality below passing only because the table entry is zero.
    EXPECT_GT(tables.FedAllowSingle[2], 0.0f);
    EXPECT_EQ(app.period.FedAllow, tables.FedAllowSingle[2] * 2);
    EXPECT_EQ(app.period.FedWages, 800.0f - app.period.FedAllow);
}

// A lowercase "married" is not "Single", so it must get the same allowance as "Married". A
// positive allowance shows the table was really used.
TEST_F(Calculation, AnyStatusOtherThanSingleTakesTheMarriedAllowance) {
    editProfile([](EmployeeProfile& p) {
        p.HourRate = 10;
        p.FedStatus = "married";  // misspelt: the married table and allowance
        p.FedExemptions = "1";
        p.Weekly = true;
    });
    calculate({"40"});
    const float married = app.period.FedAllow;
    editProfile([](EmployeeProfile& p) { p.FedStatus = "Married"; });
    calculate({"40"});
    EXPECT_EQ(married, app.period.FedAllow);
    EXPECT_GT(married, 0.0f);
}

// Health insurance of 500 is more than the 100 earned. Social security and Medicare must come out
// as 0, and the state and local tax must not drop below 0.
TEST_F(Calculation, HealthInsuranceAbovePayWithholdsNoNegativeTax) {
    editProfile([](EmployeeProfile& p) {
        p.HourRate = 10;
        p.HealthIns = 500;
    });
    calculate({"10"});
    EXPECT_EQ(app.period.SocSec, 0.0f);
    EXPECT_EQ(app.period.Medicare, 0.0f);
    EXPECT_GE(app.period.LocalTax.number(), 0.0);
    EXPECT_GE(app.period.StateTax.number(), 0.0);
}

// Repeating the same inputs must reproduce every tax line and the net text, so one calculation
// leaves nothing behind that changes the next.
TEST_F(Calculation, SameInputsGiveTheSameResultTwice) {
    editProfile([](EmployeeProfile& p) { p.HourRate = 12.34f; });
    calculate({"37.5", "", "", "3"});
    const std::array<std::string, 11> first = sheet().lbTaxDed;
    const std::string net = sheet().lbNet;
    calculate({"37.5", "", "", "3"});
    EXPECT_EQ(sheet().lbTaxDed, first);
    EXPECT_EQ(sheet().lbNet, net);
}

// Clear must empty the boxes, the tax lines and the totals. It must also replace the typed week
// with the fixture's today, shown as 6/1/2018.
TEST_F(Calculation, ClearEmptiesTheSheetAndSetsToday) {
    editProfile([](EmployeeProfile& p) { p.HourRate = 10; });
    calculate({"40"});
    sheet().txtWeek = "12/8/2017";
    sheet().cmdClear_Click();
    for (const auto& box : sheet().txtAmount) EXPECT_EQ(box, "");
    for (const auto& line : sheet().lbTaxDed) EXPECT_EQ(line, "");
    EXPECT_EQ(sheet().lbNet, "");
    EXPECT_EQ(sheet().lbGross, "");
    EXPECT_EQ(app.period.GrossPay, 0.0f);
    EXPECT_EQ(sheet().txtWeek, "6/1/2018");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Adds helpers for a plain state and local setup on top of the pay sheet session.
class StateAndLocal : public testing::PaySheetSession {
protected:
    // Sets single status with zero state and federal exemptions at rate 10. Exactly one of Weekly
    // and BiWeekly is set, from the argument.
    void employee(bool biWeekly) {
        editProfile([&](EmployeeProfile& p) {
            p.HourRate = 10;
            p.StateStatus = "Single";
            p.StateExemptions = 0;
            p.FedStatus = "Single";
            p.FedExemptions = "0";
            p.Weekly = !biWeekly;
            p.BiWeekly = biWeekly;
        });
    }
    // Types into the state settings and presses SAVE.
    void stateSettings(const char* adjustment, int roundState) {
        // The dialog is shown before its boxes are typed into. OKButton_Click then saves them as
        // the SAVE button would.
        StateForm& d = app.stateForm();
        d.show();
        d.txtStateAdj = adjustment;
        d.ckRoundOff = roundState;
        d.OKButton_Click();
    }
};

// The expected wage is 400 − 284.6 bi-weekly and 200 − 142.3 weekly. It is worked in ext and then
// narrowed with sgl, so it must match the calculation exactly rather than nearly.
TEST_F(StateAndLocal, GenericTableBiWeeklyAndWeekly) {
    employee(true);
    calculate({"40"});  // 400 bi-weekly, allowance 284.6
    EXPECT_EQ(app.period.StateWage, sgl(ext(400.0f) - ext(284.6f)));
    EXPECT_EQ(sheet().lbTaxDed[3], "4.62");
    employee(false);
    calculate({"20"});  // 200 weekly, allowance halved
    EXPECT_EQ(app.period.StateWage, sgl(ext(200.0f) - ext(284.6f) / 2));
    EXPECT_EQ(sheet().lbTaxDed[3], "2.31");
}

// Each case saves a state adjustment and a rounding choice and then recalculates 40 hours. The
// comments give the tax behind each shown line.
TEST_F(StateAndLocal, AdjustmentFloorAndRoundState) {
    employee(true);
    struct Case {
        const char* adjustment;
        int round;
        const char* shown;
    };
    const Case cases[] = {
        {"-50", 0, ".00"},     // a negative state tax is withheld as 0
        {"7.88", 0, "12.50"},  // 4.616 + 7.88
        {"7.88", 1, "12.00"},  // half a dollar to the even dollar
        {"8.88", 1, "14.00"}, {"0", 1, "5.00"},
    };
    for (const auto& c : cases) {
        stateSettings(c.adjustment, c.round);
        calculate({"40"});
        EXPECT_EQ(sheet().lbTaxDed[3], c.shown) << c.adjustment << " round " << c.round;
        // Whatever the adjustment, the state tax held in the period is never negative.
        EXPECT_GE(app.period.StateTax.number(), 0.0);
    }
}

// The bi-weekly city tax on 1000 is 24.03. The weekly tax on 500 is half of that, 12.015, shown as
// 12.02.
TEST_F(StateAndLocal, CityTaxWorkedExamples) {
    employee(true);
    calculate({"100"});  // 1000 bi-weekly: 807.7 in row 4
    EXPECT_EQ(sheet().lbTaxDed[4], "24.03");
    employee(false);
    calculate({"50"});  // 500 weekly: 403.85 in row 4 of the halved table
    EXPECT_EQ(sheet().lbTaxDed[4], "12.02");
}

// A cafeteria amount of 50, marked as deducted for the state, must lower the state wage on the
// very first calculation: 400 − 284.6 − 50.
TEST_F(StateAndLocal, CafeteriaPlanLowersStateWagesFromTheFirstCalculation) {
    editProfile([](EmployeeProfile& p) {
        p.HourRate = 10;
        p.BiWeekly = true;
        p.StateStatus = "Single";
        p.Cafe = 50;
        p.CafeDeductState = 1;
    });
    calculate({"40"});
    EXPECT_EQ(app.period.CafeState, 50.0f);
    EXPECT_EQ(app.period.StateWage, sgl(ext(400.0f) - ext(284.6f) - 50));
    EXPECT_EQ(sheet().lbCafe, "50.00");
}

}  // namespace
}  // namespace qv
