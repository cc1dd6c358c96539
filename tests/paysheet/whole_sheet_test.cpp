// Whole pay sheets worked out by hand: every line, total and net of a weekly
// single employee paid 10 an hour, with a flat 5 % state table and no local
// tax, one deduction rule exercised per sheet.
#include <gtest/gtest.h>

#include <functional>

#include "forms/local/city_form.h"
#include "forms/state/state_form.h"
#include "paysheet_fixture.h"

namespace qv {
namespace {

// One hand-worked sheet: profile and state adjustments applied after the reset, amounts typed into
// the boxes in order (empty strings skip a box), the overtime choice, and the expected text of
// every line and total.
struct Sheet {
    const char* what;
    std::function<void(EmployeeProfile&)> profile;
    std::function<void(StateForm&)> state;  // SDI and SUI boxes
    std::initializer_list<const char*> amounts;
    bool doubleOvertime;
    // Lines 0 to 10, then SDI, SUI, cafeteria.
    std::array<const char*, 14> lines;
    const char* gross;
    const char* taxes;
    const char* deductions;
    const char* net;
};

class WholeSheet : public testing::PaySheetSession {
protected:
    // The state and city settings as the user enters them: a single 5 %
    // row in both state tables, no allowances, and no local tax.
    void settings(const std::function<void(StateForm&)>& insurance) {
        // Opens the state settings through the pay sheet's menu, clears them and types one 5 % row
        // for both filing tables.
        sheet().mnuStateTax_Click();
        StateForm& d = app.stateForm();
        d.cmdClearAll_Click();
        d.txtStateMinBS[0] = d.txtStateMinBM[0] = "0";
        d.txtStatePerBS[0] = d.txtStatePerBM[0] = ".05";
        d.setCheck(d.ckSDI, 0);
        d.setCheck(d.ckSUI, 0);
        // Both insurance boxes start unchecked with no amount. The optional callback then changes
        // them before OK saves.
        d.txtSDIwageBase = d.txtSUIwageBase = "0";
        if (insurance) insurance(d);
        d.OKButton_Click();
        // The city settings are set to no local tax, so the local line stays .00.
        sheet().mnuCityTax_Click();
        CityForm& c = app.cityForm();
        c.setNoLocalTax(1);
        c.OKButton_Click();
    }
};

// SDI checked: 1 % of 400 = 4.00, under its 100,000 base. SUI unchecked: the 3.5 in its box is
// taken as a flat 3.50.
void sdiByRateSuiFlat(StateForm& d) {
    d.setCheck(d.ckSDI, 1);
    d.txtSDIpercent = "1";
    d.txtSDIwageBase = "100000";
    d.setCheck(d.ckSUI, 0);
    d.txtSUIwageBase = "3.5";
}
// SDI unchecked: its box gives a flat 2.25. SUI checked: 0.5 % of 400 = 2.00.
void sdiFlatSuiByRate(StateForm& d) {
    d.setCheck(d.ckSDI, 0);
    d.txtSDIwageBase = "2.25";
    d.setCheck(d.ckSUI, 1);
    d.txtSUIpercent = ".5";
    d.txtSUIwageBase = "50000";
}

// Plain sheet: 40 hours at 10 = 400. Federal is 18.30 + 12 % x (400 - 254) = 18.30 + 17.52 =
// 35.82; Social Security 24.80, Medicare 5.80, state 5 % = 20.00. Taxes total 86.42 and net is
// 313.58.
TEST_F(WholeSheet, EveryLineOfHandWorkedSheets) {
    using P = EmployeeProfile;
    // Federal: weekly single table, 18.30 + 12 % over 254. Social Security
    // 6.2 % and Medicare 1.45 % of gross less health insurance and cafeteria.
    const Sheet sheets[] = {
        {"plain",
         {},
         {},
         {"40"},
         false,
         {"35.82", "24.80", "5.80", "20.00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00"},
         "$400.00",
         "$86.42",
         "$.00",
         "$313.58"},
        {"K plan 5 percent",
         [](P& p) {
             // KpPer 1 makes KPlan a percent: 5 % of 400 = 20. Federal becomes 18.30 + 12 % x 126
             // = 33.42, state 5 % x 380 = 19.00, and Social Security and Medicare are unchanged.
             p.KPlan = 5;
             p.KpPer = 1;
             p.KpFix = 0;
         },
         {},
         {"40"},
         false,
         {"33.42", "24.80", "5.80", "19.00", ".00", ".00", ".00", ".00", ".00", ".00", "20.00", ".00", ".00", ".00"},
         "$400.00",
         "$83.02",
         "$20.00",
         "$296.98"},
        {"K plan fixed 25",
         [](P& p) {
             // KpFix 1 makes KPlan a fixed 25. Federal becomes 18.30 + 12 % x 121 = 32.82 and
             // state 5 % x 375 = 18.75.
             p.KPlan = 25;
             p.KpPer = 0;
             p.KpFix = 1;
         },
         {},
         {"40"},
         false,
         {"32.82", "24.80", "5.80", "18.75", ".00", ".00", ".00", ".00", ".00", ".00", "25.00", ".00", ".00", ".00"},
         "$400.00",
         "$82.17",
         "$25.00",
         "$292.83"},
        {"pension 10 percent, before federal tax only",
         [](P& p) { p.PensionPct = 10; },
         {},
         {"40"},
         false,
         {"31.02", "24.80", "5.80", "20.00", ".00", ".00", ".00", ".00", "40.00", ".00", ".00", ".00", ".00", ".00"},
         "$400.00",
         "$81.62",
         "$40.00",
         "$278.38"},
        {"health insurance 40, before every tax",
         [](P& p) { p.HealthIns = 40; },
         {},
         {"40"},
         false,
         {"31.02", "22.32", "5.22", "18.00", ".00", ".00", ".00", ".00", ".00", "40.00", ".00", ".00", ".00", ".00"},
         "$400.00",
         "$76.56",
         "$40.00",
         "$283.44"},
        {"cafeteria 20 kept in state wages",
         [](P& p) {
             // Cafeteria 20 lowers federal to 33.42 and payroll wages to 380: 23.56 and 5.51. With
             // CafeDeductState 0, state stays 5 % of 400 = 20.00.
             p.Cafe = 20;
             p.CafeDeductState = 0;
         },
         {},
         {"40"},
         false,
         {"33.42", "23.56", "5.51", "20.00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", "20.00"},
         "$400.00",
         "$82.49",
         "$20.00",
         "$297.51"},
        {"cafeteria 20 taken from state wages",
         [](P& p) {
             // With CafeDeductState 1 the cafeteria 20 also leaves the state wages: 5 % x 380 =
             // 19.00.
             p.Cafe = 20;
             p.CafeDeductState = 1;
         },
         {},
         {"40"},
         false,
         {"33.42", "23.56", "5.51", "19.00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", "20.00"},
         "$400.00",
         "$81.49",
         "$20.00",
         "$298.51"},
        {"SDI by rate, SUI flat",
         {},
         sdiByRateSuiFlat,
         {"40"},
         false,
         {"35.82", "24.80", "5.80", "20.00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", "4.00", "3.50", ".00"},
         "$400.00",
         "$93.92",
         "$.00",
         "$306.08"},
        {"SDI flat, SUI by rate",
         {},
         sdiFlatSuiByRate,
         {"40"},
         false,
         {"35.82", "24.80", "5.80", "20.00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", "2.25", "2.00", ".00"},
         "$400.00",
         "$90.67",
         "$.00",
         "$309.33"},
        {"additional federal 10",
         [](P& p) { p.FedAddL = 10; },
         {},
         {"40"},
         false,
         {"45.82", "24.80", "5.80", "20.00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00"},
         "$400.00",
         "$96.42",
         "$.00",
         "$303.58"},
        {"self-employed pays both halves",
         [](P& p) { p.SelfEmp = 1; },
         {},
         {"40"},
         false,
         {"35.82", "49.60", "11.60", "20.00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00"},
         "$400.00",
         "$117.02",
         "$.00",
         "$282.98"},
        {"federal-exempt drops the additional withholding too",
         [](P& p) {
             // With FedExempt set, federal is .00 and the 10 added withholding is not taken
             // either.
             p.FedExempt = 1;
             p.FedAddL = 10;
         },
         {},
         {"40"},
         false,
         {".00", "24.80", "5.80", "20.00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00"},
         "$400.00",
         "$50.60",
         "$.00",
         "$349.40"},
        {"tips are taxed, not paid out",
         [](P& p) { p.TipsRate = 2; },
         {},
         {"40", "", "", "", "", "", "", "10"},
         false,
         {"38.22", "26.04", "6.09", "21.00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00"},
         "$420.00",
         "$91.35",
         "$.00",
         "$308.65"},
        {"2X overtime, 3 hours paid as 6",
         {},
         {},
         {"40", "", "3"},
         true,
         {"43.02", "28.52", "6.67", "23.00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", ".00"},
         "$460.00",
         "$101.21",
         "$.00",
         "$358.79"},
        {"credit union, bond and dues",
         [](P& p) {
             // Credit union, bond and dues are after-tax: every tax matches the plain sheet, the
             // deductions total 44.75, and net is 400 - 86.42 - 44.75 = 268.83.
             p.CrUnion = 12.5f;
             p.Bond = 25;
             p.Dues = 7.25f;
         },
         {},
         {"40"},
         false,
         {"35.82", "24.80", "5.80", "20.00", ".00", "12.50", "25.00", "7.25", ".00", ".00", ".00", ".00", ".00", ".00"},
         "$400.00",
         "$86.42",
         "$44.75",
         "$268.83"},
    };
    // Pension 10 % (40) lowers only federal: 18.30 + 12 % x 106 = 31.02. Health 40 lowers every
    // tax: federal 31.02, Social Security 22.32, Medicare 5.22, state 18.00.
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.what);
        settings(s.state);
        editProfile([&](EmployeeProfile& p) {
            // Everything a previous sheet set goes back to the plain employee.
            p.HourRate = 10;
            // Every field a sheet may set is reset, so no sheet depends on the one before it.
            p.HourRate2 = p.TipsRate = p.PensionPct = p.CrUnion = p.Bond = p.HealthIns = p.Dues = 0;
            p.KPlan = p.Cafe = p.FedAddL = 0;
            p.KpPer = 1;
            p.KpFix = p.CafeDeductState = p.SelfEmp = p.FedExempt = p.SSMediExempt = p.NonCity = 0;
            p.FedStatus = p.StateStatus = "Single";
            p.FedExemptions = "0";
            p.StateExemptions = 0;
            p.Weekly = true;
            p.BiWeekly = false;
            if (s.profile) s.profile(p);
        });
        // Exactly one overtime choice is set. At 2x, 3 hours pay as 6: 400 + 60 = 460, and federal
        // is 18.30 + 12 % x 206 = 43.02.
        sheet().opt1x = !s.doubleOvertime;
        sheet().opt2x = s.doubleOvertime;
        // On the tips sheet, 10 in the eighth box at tips rate 2 adds 20 to the gross (420). It is
        // taxed: federal 38.22, Social Security 26.04, Medicare 6.09. It is then kept out of net
        // pay: 420 - 91.35 - 20 = 308.65.
        calculate(s.amounts);
        for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(sheet().lbTaxDed[i], s.lines[i]) << "line " << i;
        EXPECT_EQ(sheet().lbSDI, s.lines[11]);
        EXPECT_EQ(sheet().lbSUI, s.lines[12]);
        EXPECT_EQ(sheet().lbCafe, s.lines[13]);
        EXPECT_EQ(sheet().lbGross, s.gross);
        EXPECT_EQ(sheet().lbTaxes, s.taxes);
        EXPECT_EQ(sheet().lbDeduct, s.deductions);
        EXPECT_EQ(sheet().lbNet, s.net);
        // A sound sheet shows no message.
        EXPECT_TRUE(ui.messages().empty());
    }
}

}  // namespace
}  // namespace qv
