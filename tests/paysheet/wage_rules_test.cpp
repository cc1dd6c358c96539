// The wages each tax sees, one table of cases against the one function that
// states the rules; then the filings' period wages and the W-2 shown to give
// the same wages for the same rows.
#include "engine/paysheet/wage_rules.h"

#include <gtest/gtest.h>

#include "engine/filings/period_wages.h"
#include "engine/paysheet/deduction_kinds.h"
#include "engine/filings/w2.h"
#include "engine/paysheet/fica.h"
#include "filings/w2_folder.h"

namespace qv {
namespace {

// Whole dollars and cents as a double, turned into the engine's Currency so comparisons are exact.
Currency usd(double v) { return Currency::fromDouble(v); }

// Only the figures the payroll wage rules read. Rates are in billionths: 62,000,000 is 6.2 %,
// 14,500,000 is 1.45 % and 9,000,000 is 0.9 %.
PayrollFigures figures2026() {
    PayrollFigures f;
    f.year = 2026;
    f.ssRate = Rate::fromBillionths(62'000'000);
    f.ssWageBase = usd(184500);
    f.medicareRate = Rate::fromBillionths(14'500'000);
    f.addlMedicareRate = Rate::fromBillionths(9'000'000);
    f.addlMedicareThreshold = usd(200000);
    return f;
}

// One period's pay and deductions, the gross earned earlier in the year (yearGross), and then the
// wages each tax should see. yearGross alone decides crossings of the Social Security base and the
// Additional Medicare threshold.
struct Case {
    const char* what;
    double gross, health, kPlan, pension, cafe, tips;
    bool cafeForState;
    double yearGross;
    // expected
    double federal, state, local, ss, ssTips, medicare, addl, futa;
};

// Crossings are worked against 184,500 and 200,000. With 184,000 earlier, 500 is left under the
// base, so Social Security sees 500 of the 980. With 182,000 earlier, 2,500 is left and all 1,000
// of tips fit in it. With 199,500 earlier, 500 of this period passes the threshold. With 100 gross
// less 300 health, income wages go to -200, but payroll wages stop at 0.
const Case kCases[] = {
    {"plain pay", 1000, 0, 0, 0, 0, 0, false, 0, 1000, 1000, 1000, 1000, 0, 1000, 0, 1000},
    {"K plan: off income taxes only", 1000, 0, 50, 0, 0, 0, false, 0, 950, 950, 950, 1000, 0, 1000, 0, 1000},
    {"pension: off the federal wages only", 1000, 0, 0, 40, 0, 0, false, 0, 960, 1000, 1000, 1000, 0, 1000, 0, 1000},
    {"health insurance: off every tax", 1000, 20, 0, 0, 0, 0, false, 0, 980, 980, 980, 980, 0, 980, 0, 980},
    {"cafeteria plan, state not", 1000, 0, 0, 0, 30, 0, false, 0, 970, 1000, 1000, 970, 0, 970, 0, 970},
    {"cafeteria plan, state too", 1000, 0, 0, 0, 30, 0, true, 0, 970, 970, 1000, 970, 0, 970, 0, 970},
    {"tips within the wages", 600, 0, 0, 0, 0, 100, false, 0, 600, 600, 600, 600, 100, 600, 0, 600},
    {"reaches the base exactly: all of it", 1000, 0, 0, 0, 0, 0, false, 183500, 1000, 1000, 1000, 1000, 0, 1000, 0,
     1000},
    {"crosses the base: what it had left", 1000, 20, 0, 0, 0, 0, false, 184000, 980, 980, 980, 500, 0, 980, 0, 980},
    {"crossing with tips: tips up to the wages", 7000, 0, 0, 0, 0, 1000, false, 182000, 7000, 7000, 7000, 2500, 1000,
     7000, 0, 7000},
    {"above the base: none", 1000, 0, 0, 0, 0, 0, false, 184500, 1000, 1000, 1000, 0, 0, 1000, 0, 1000},
    {"crosses the Additional Medicare threshold", 1000, 0, 0, 0, 0, 0, false, 199500, 1000, 1000, 1000, 0, 0, 1000, 500,
     1000},
    {"above the threshold: all of it", 1000, 0, 0, 0, 0, 0, false, 250000, 1000, 1000, 1000, 0, 0, 1000, 1000, 1000},
    {"deductions above the pay: no payroll wages", 100, 300, 0, 0, 0, 0, false, 0, -200, -200, -200, 0, 0, 0, 0, 0},
    {"a correction: every wage follows the gross", -307.5, 0, 0, 0, 0, 0, false, 900, -307.5, -307.5, -307.5, -307.5, 0,
     -307.5, 0, -307.5},
};

PeriodAmounts amountsOf(const Case& c) {
    PeriodAmounts a;
    a.gross = usd(c.gross);
    a.healthIns = usd(c.health);
    a.kPlan = usd(c.kPlan);
    a.pension = usd(c.pension);
    a.cafe = usd(c.cafe);
    a.tips = usd(c.tips);
    a.cafeForState = c.cafeForState;
    return a;
}

// ssTips is only compared when the case has tips, so cases without tips need no value in that
// column.
void expectWages(const TaxedWages& w, const Case& c) {
    EXPECT_EQ(w.federal, usd(c.federal)) << c.what;
    EXPECT_EQ(w.state, usd(c.state)) << c.what;
    EXPECT_EQ(w.local, usd(c.local)) << c.what;
    EXPECT_EQ(w.socialSecurity, usd(c.ss)) << c.what;
    EXPECT_EQ(w.ssTips, usd(c.tips == 0 ? 0 : c.ssTips)) << c.what;
    EXPECT_EQ(w.medicare, usd(c.medicare)) << c.what;
    EXPECT_EQ(w.addlMedicare, usd(c.addl)) << c.what;
    EXPECT_EQ(w.futa, usd(c.futa)) << c.what;
    // The state unemployment wage is always the gross, whatever the deductions.
    EXPECT_EQ(w.sui, usd(c.gross)) << c.what << ": no deduction lowers the state unemployment wages";
}

TEST(WageRules, WhatEachTaxSees) {
    // The year so far carries only the earlier gross; its second part stays empty, so no Social
    // Security tax has been taken yet.
    for (const Case& c : kCases) expectWages(taxedWages(amountsOf(c), {usd(c.yearGross), {}}, figures2026()), c);
}

TEST(WageRules, SelfEmployedAndExempt) {
    PeriodAmounts a;
    a.gross = usd(1000);
    a.healthIns = usd(100);
    a.selfEmployed = true;
    // Health insurance does not lower a self-employed person's Social Security wages.
    EXPECT_EQ(taxedWages(a, {}, figures2026()).socialSecurity, usd(1000));
    // With the second argument true, 1,000 is taxed at both halves, 2 x 6.2 % = 12.4 %, giving
    // 124.
    EXPECT_EQ(ficaTaxes(taxedWages(a, {}, figures2026()), true, {}, figures2026()).socialSecurity, usd(124));
    a.selfEmployed = false;
    // Exempt means no Social Security or Medicare wages at all, while health insurance still
    // lowers the federal wages: 1,000 - 100 = 900.
    a.ssMediExempt = true;
    const TaxedWages w = taxedWages(a, {}, figures2026());
    EXPECT_EQ(w.socialSecurity, Currency());
    EXPECT_EQ(w.medicare, Currency());
    EXPECT_EQ(w.federal, usd(900));
}

// Social Security stops at the year's maximum, whatever rounding came before.
TEST(WageRules, SocialSecurityNeverPassesTheYearsMaximum) {
    // The year's maximum is 184,500 x 6.2 % = 11,439. At the rate, 1,807.78 gives 112.08, but with
    // 11,327.04 already taken only 111.96 fits. With 11,439 taken nothing is left, and taking more
    // than that still gives 0, not a refund.
    const PayrollFigures y = figures2026();
    TaxedWages w;
    w.socialSecurity = usd(1807.78);  // the crossing week of 52 x 4,807.69
    EXPECT_EQ(ficaTaxes(w, false, {usd(182692.22), usd(11327.04)}, y).socialSecurity, usd(111.96));
    EXPECT_EQ(ficaTaxes(w, false, {usd(182692.22), usd(11439)}, y).socialSecurity, Currency());
    EXPECT_EQ(ficaTaxes(w, false, {usd(182692.22), usd(11500)}, y).socialSecurity, Currency());
    // Within the base: the period's wages at the rate.
    EXPECT_EQ(ficaTaxes(w, false, {usd(1000), usd(62)}, y).socialSecurity, usd(112.08));
}

// The filings work out a posted row's wages with the same rules.
TEST(WageRules, TheFilingsPeriodWagesAreTheRules) {
    // Posted rows keep amounts as floats. The same cases run through the filings' path and must
    // give the same wages.
    for (const Case& c : kCases) {
        LedgerRow row;
        row.YrGross = static_cast<float>(c.gross);
        row.YrHealthIns = static_cast<float>(c.health);
        row.YrKplan = static_cast<float>(c.kPlan);
        row.YrPen = static_cast<float>(c.pension);
        row.YrCafe = static_cast<float>(c.cafe);
        row.YrTips = static_cast<float>(c.tips);
        EmployeeProfile e;
        e.CafeDeductState = c.cafeForState ? 1 : 0;
        YearSoFar soFar{usd(c.yearGross), {}};
        const PeriodWages w = periodWages(row, e, figures2026(), soFar);
        expectWages(w, c);
        // periodWages moves the year so far on by the row's gross, so the next row posted sees the
        // running total.
        EXPECT_EQ(soFar.gross, usd(c.yearGross + c.gross)) << c.what;
    }
}

// The W-2 adds up the rules' wages, opening balances taken as a period at
// the start of the year.
TEST(WageRules, TheW2AddsUpTheRules) {
    for (const Case& c : kCases) {
        // Opening balances stand for a period at the start of the year, so only cases with nothing
        // earned earlier fit.
        if (c.yearGross != 0) continue;
        W2Sources s;
        s.profile = testing::w2Profile("Ann Adams", "123-45-6789", true);
        s.profile.CafeDeductState = c.cafeForState ? 1 : 0;
        s.opening.Gross = usd(c.gross);
        s.opening.HealthIns = usd(c.health);
        s.opening.Kplan = usd(c.kPlan);
        s.opening.Pen = usd(c.pension);
        s.opening.Cafe = usd(c.cafe);
        s.opening.Tips = usd(c.tips);
        s.opening.State = usd(1);
        s.opening.City = usd(1);
        const W2Figures f = w2FiguresOf(s, figures2026(), nullptr);
        // Rounds to whole cents, half away from zero: -307.5 becomes -30750.
        auto cents = [](double v) { return static_cast<std::int64_t>(v * 100 + (v < 0 ? -0.5 : 0.5)); };
        EXPECT_EQ(f[W2Box::Wages], cents(c.federal)) << c.what;
        EXPECT_EQ(f[W2Box::StateWages], cents(c.state)) << c.what;
        EXPECT_EQ(f[W2Box::LocalWages], cents(c.local)) << c.what;
        // The W-2 splits Social Security pay between a wages box and a tips box, so their sum is
        // checked against the rules' single figure.
        EXPECT_EQ(f[W2Box::SsWages] + f[W2Box::SsTips], cents(c.ss)) << c.what;
        EXPECT_EQ(f[W2Box::MedicareWages], cents(c.medicare)) << c.what;
    }
}

// The kind told beside each deduction's caption is what the rules do with
// an amount on that line: 50 on it, and which wages fell.
TEST(WageRules, EachDeductionLineIsToldAsTheRulesTaxIt) {
    struct Lowered {
        bool federal, state, local, payroll;  // payroll: Social Security and Medicare
    };
    // Which wages each kind lowers, matching the case table: health lowers every tax, the K plan
    // the income taxes only, the pension federal only, and after-tax nothing.
    const auto lowered = [](DeductionKind kind) -> Lowered {
        switch (kind) {
            case DeductionKind::PreTaxHealth: return {true, true, true, true};
            case DeductionKind::PreTaxKPlan: return {true, true, true, false};
            case DeductionKind::Pension: return {true, false, false, false};
            case DeductionKind::AfterTax: return {false, false, false, false};
        }
        return {};
    };
    // A pay sheet line number, the amount that line feeds, and the caption text expected for its
    // kind.
    struct Line {
        int line;
        Currency PeriodAmounts::*amount;  // null: the line never reaches the wages
        std::string_view text;
    } lines[] = {
        {5, nullptr, "after-tax"},
        {6, nullptr, "after-tax"},
        {7, nullptr, "after-tax"},
        {8, &PeriodAmounts::pension, "pension: before federal tax"},
        {9, &PeriodAmounts::healthIns, "pre-tax health insurance"},
        {10, &PeriodAmounts::kPlan, "pre-tax K plan"},
    };
    // Each line puts 50 on its amount, if it has one. A wage below 1,000 then means that kind
    // lowered it.
    for (const Line& l : lines) {
        PeriodAmounts a;
        a.gross = usd(1000);
        if (l.amount) a.*l.amount = usd(50);
        const TaxedWages w = taxedWages(a, YearSoFar{}, figures2026());
        const DeductionKind kind = deductionKindOfLine(l.line);
        const Lowered expect = lowered(kind);
        EXPECT_EQ(w.federal < usd(1000), expect.federal) << l.line;
        EXPECT_EQ(w.state < usd(1000), expect.state) << l.line;
        EXPECT_EQ(w.local < usd(1000), expect.local) << l.line;
        EXPECT_EQ(w.socialSecurity < usd(1000), expect.payroll) << l.line;
        EXPECT_EQ(w.medicare < usd(1000), expect.payroll) << l.line;
        EXPECT_EQ(deductionKindText(kind), l.text) << l.line;
    }
}

}  // namespace
}  // namespace qv
