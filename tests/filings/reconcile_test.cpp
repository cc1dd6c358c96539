// A 2026 year paid through the calculation and posted as the ledger posts,
// then every total that reports it: the ledger's sums, the W-2 and W-3, the
// EFW2 file, the four 941s and the 940 agree to the cent, and Social
// Security stops at the year's maximum.
#include <gtest/gtest.h>

#include "common/format.h"
#include "engine/federal/tax_year_file.h"
#include "engine/filings/efw2.h"
#include "engine/filings/filing_figures.h"
#include "engine/filings/w2.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/year_to_date.h"
#include "engine/paysheet/pay_calculation.h"
#include "filings/w2_folder.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

Currency usd(double v) { return Currency::fromDouble(v); }
std::int64_t cents(Currency c) { return c.units() / 100; }

TaxYear shipped2026() {
    TaxYear y;
    std::string problem;
    EXPECT_TRUE(readTaxYearFile(QUORVANE_DATA, 2026, y, &problem)) << problem;
    return y;
}

// One employee paid through the calculation, each period posted into its
// row as the ledger posts it (the sheet's figures to cents) and the year's
// sums recomputed, the next period reading the year so far from the ledger.
struct PaidYear {
    EmployeeProfile profile = testing::w2Profile("Ann B Adams", "123-45-6789", true);
    FederalTables federal;
    StateTaxSettings state;
    CityTaxTables city;
    NonCityTable nonCity;
    TaxYear year = shipped2026();
    FormW4 w4;
    YearLedger ledger;

    PayPeriod calculate(Currency pay) {
        const YearSoFar before = yearSoFarOf(ledger, profile.Weekly, {});
        const PayRecords r{profile, federal, state, city, nonCity, before.gross, 0, year, w4, before.socialSecurityTax};
        PayPeriod p;
        p.Addit = pay;
        p.CafeAmt = profile.Cafe;
        EXPECT_TRUE(calculatePay(
            r, false, [](PayPeriod&) { return StateStepResult{}; }, p));
        return p;
    }

    void post(int slot, const std::string& date, const PayPeriod& p) {
        LedgerRow& row = ledger.rows[static_cast<std::size_t>(slot)];
        auto shown = [](float v) { return static_cast<float>(valueOf(formatNumber(v, kFmtLedger))); };
        row.YrDate = date;
        row.YrFed = shown(p.FedTax);
        row.YrSS = shown(p.SocSec);
        row.YrMedi = shown(p.Medicare);
        row.YrGross = shown(p.GrossPay);
        row.YrNet = shown(p.NetPay);
        row.YrKplan = shown(p.KPlanAmt);
        row.YrHealthIns = shown(profile.HealthIns);
        ASSERT_TRUE(recomputeYearSums(ledger, profile.Weekly));
    }

    // `weeks` weekly pays of `pay` from Friday 2 January 2026.
    void payWeekly(Currency pay, int weeks) {
        const YearLedger dates = testing::ledgerOf({}, weeks, true, {2026, 1, 2});
        for (int i = 0; i < weeks; ++i) post(i, dates.rows[static_cast<std::size_t>(i)].YrDate, calculate(pay));
    }

    void writeTo(const std::filesystem::path& dir) const {
        std::filesystem::copy_file(std::filesystem::path(QUORVANE_DATA) / "TaxYear2026.txt", dir / "TaxYear2026.txt");
        testing::writeProfile(dir, "Adams", profile);
        testing::writeLedger(dir / "Adams.yrw", ledger, true);
        EmployerRecord er;
        er.name = "Acme Tools Inc";
        er.ein = "361234567";
        er.address = "500 Main Street";
        er.cityStateZip = "Springfield, IL 62701";
        er.state = "IL";
        er.contact = "Pat Payroll";
        er.phone = "(217) 555-0100";
        er.email = "payroll@acme.example";
        er.bsoUserId = "ab12cd34";
        er.schedule = "Monthly";
        std::string problem;
        ASSERT_TRUE(saveEmployer(dir, er, &problem)) << problem;
    }
};

// Every report of the year, read back from the folder.
struct Reports {
    YearLedger ledger;
    W2Year w2;
    Efw2Contents efw2;
    std::array<Form941Figures, 4> quarters;
    Form940Figures form940;

    explicit Reports(const std::filesystem::path& dir) {
        std::string problem;
        EXPECT_TRUE(readLedgerOfYear(dir, "Adams", true, 2026, ledger, nullptr, &problem)) << problem;
        EXPECT_TRUE(w2Year(dir, 2026, std::nullopt, w2, &problem)) << problem;
        EmployerRecord er;
        EXPECT_TRUE(loadEmployer(dir, er, &problem)) << problem;
        const auto text = efw2Text(er, 2026, w2.employees, &problem);
        EXPECT_TRUE(text) << problem;
        if (text) {
            EXPECT_TRUE(readEfw2(*text, efw2).empty());
        }
        FilingYear y;
        EXPECT_TRUE(readFilingYear(dir, 2026, y, &problem)) << problem;
        for (int q = 1; q <= 4; ++q) quarters[static_cast<std::size_t>(q - 1)] = form941(y, q, false);
        form940 = form940Of(y);
    }
    static Form940Figures form940Of(const FilingYear& y) { return qv::form940(y); }
};

TEST(Reconcile, FiftyTwoWeeksOf1234_57AgreeToTheCentEverywhere) {
    PaidYear paid;
    paid.payWeekly(usd(1234.57), 52);
    testing::TempFolder dir("qv_reconcile_");
    paid.writeTo(dir);
    const Reports r(dir);

    constexpr std::int64_t kYear = 52 * 123457;  // 64,197.64
    EXPECT_EQ(cents(r.ledger.TotGross), kYear);
    ASSERT_EQ(r.w2.employees.size(), 1u);
    const W2Figures& w2 = r.w2.employees[0];
    EXPECT_EQ(w2[W2Box::Wages], kYear);
    EXPECT_EQ(w2[W2Box::SsWages], kYear);
    EXPECT_EQ(w2[W2Box::MedicareWages], kYear);
    EXPECT_EQ(w3Totals(r.w2.employees)[static_cast<std::size_t>(W2Box::Wages)], kYear);
    EXPECT_EQ(r.efw2.totals[static_cast<std::size_t>(W2Box::Wages)], kYear);
    EXPECT_EQ(r.efw2.employees.at(0).amounts[static_cast<std::size_t>(W2Box::MedicareWages)], kYear);
    // Each quarter holds 13 weeks; the quarters add up to the year.
    std::int64_t wages = 0, ssWages = 0, withheld = 0;
    for (const Form941Figures& q : r.quarters) {
        EXPECT_EQ(cents(q.line2), 13 * 123457);
        EXPECT_EQ(cents(q.line5aWages), 13 * 123457);
        wages += cents(q.line2);
        ssWages += cents(q.line5aWages);
        withheld += cents(q.line3);
    }
    EXPECT_EQ(wages, kYear);
    EXPECT_EQ(ssWages, w2[W2Box::SsWages]);
    EXPECT_EQ(withheld, w2[W2Box::FederalTax]);
    EXPECT_EQ(cents(r.form940.line3), kYear);
    // The withholdings the W-2 reports are the ledger's, exactly.
    EXPECT_EQ(w2[W2Box::SsTax], 52 * 7654);  // 76.54334 a week
    EXPECT_EQ(w2[W2Box::SsTax], cents(centsShown(r.ledger.TotSS)));
    EXPECT_EQ(w2[W2Box::MedicareTax], cents(centsShown(r.ledger.TotMedi)));
    EXPECT_EQ(w2[W2Box::FederalTax], cents(centsShown(r.ledger.TotFed)));
    EXPECT_EQ(cents(r.ledger.TotNet),
              cents(r.ledger.TotGross) - w2[W2Box::FederalTax] - w2[W2Box::SsTax] - w2[W2Box::MedicareTax]);
}

TEST(Reconcile, SocialSecurityStopsAtTheYearsMaximum) {
    PaidYear paid;
    paid.payWeekly(usd(4807.69), 52);
    std::int64_t ss = 0;
    for (int i = 0; i < 52; ++i) ss += cents(centsShown(paid.ledger.rows[static_cast<std::size_t>(i)].YrSS));
    EXPECT_EQ(ss, 1143900);  // 6.2 % of 184,500
    // The week that reaches the base withholds what was still due.
    EXPECT_EQ(paid.ledger.rows[38].YrSS, 111.96f);
    EXPECT_EQ(paid.ledger.rows[39].YrSS, 0.0f);

    testing::TempFolder dir("qv_reconcile_");
    paid.writeTo(dir);
    const Reports r(dir);
    EXPECT_EQ(cents(r.ledger.TotGross), 52 * 480769);  // 249,999.88, not 249,999.8748
    EXPECT_EQ(r.w2.employees.at(0)[W2Box::SsTax], 1143900);
    EXPECT_EQ(r.w2.employees.at(0)[W2Box::SsWages], 18450000);
    EXPECT_EQ(r.efw2.employees.at(0).amounts[static_cast<std::size_t>(W2Box::SsTax)], 1143900);
    EXPECT_EQ(r.efw2.totals[static_cast<std::size_t>(W2Box::SsTax)], 1143900);
}

// Medicare on 1,090.00 is 15.805 and Social Security on 1,002.50 is 62.155:
// the employee's withholding and the employer's match are the same cent.
TEST(Reconcile, TheEmployersShareRoundsAsTheEmployeesWithholding) {
    PaidYear paid;
    paid.post(0, "1/2/2026", paid.calculate(usd(1090)));
    paid.post(1, "1/9/2026", paid.calculate(usd(1002.50)));
    EXPECT_EQ(paid.ledger.rows[0].YrSS, 67.58f);
    EXPECT_EQ(paid.ledger.rows[0].YrMedi, 15.81f);
    EXPECT_EQ(paid.ledger.rows[1].YrSS, 62.16f);
    EXPECT_EQ(paid.ledger.rows[1].YrMedi, 14.54f);
    testing::TempFolder dir("qv_reconcile_");
    paid.writeTo(dir);
    const Reports r(dir);
    const Form941Figures& q = r.quarters[0];
    const std::int64_t fed =
        cents(centsShown(paid.ledger.rows[0].YrFed)) + cents(centsShown(paid.ledger.rows[1].YrFed));
    const std::int64_t owed = fed + 2 * (6758 + 1581 + 6216 + 1454);
    EXPECT_EQ(cents(q.line12), owed);
    EXPECT_EQ(cents(q.months[0]), owed);
    EXPECT_EQ(cents(q.line5a), 25947);  // 12.4 % of 2,092.50
    EXPECT_EQ(cents(q.line5c), 6068);   // 2.9 % of 2,092.50 is 60.6825
    EXPECT_EQ(cents(q.line7), 3);       // the fractions of cents the periods rounded up
    EXPECT_EQ(q.line10, q.line12);
}

// The annual method takes the wages the sheet shows, 38,472.84, not the
// single's binary neighbour 38,472.8398...
TEST(Reconcile, TheAnnualMethodTakesTheCentsShown) {
    PaidYear paid;
    paid.profile.FedStatus = "Married";
    paid.profile.FedExemptions = "2";
    paid.w4.from2020 = false;
    const PayPeriod p = paid.calculate(usd(38472.84));
    EXPECT_EQ(formatNumber(p.FedTax, kFmtAmount), "12,539.60");
}

// A correction (negative hours) lowers every wage box as it lowers box 1.
TEST(Reconcile, ANegativePeriodLowersEveryWageBox) {
    W2Sources s;
    s.base = "Adams";
    s.profile = testing::w2Profile("Ann B Adams", "123-45-6789", true);
    s.ledgers.push_back({true, testing::ledgerOf({900, 50, 55.80f, 13.05f}, 1, true, {2026, 1, 2})});
    LedgerRow& correction = s.ledgers[0].ledger.rows[1];
    correction.YrDate = "1/9/2026";
    correction.YrGross = -307.5f;  // -41 hours at 7.50
    const W2Figures f = w2FiguresOf(s, shipped2026(), nullptr);
    EXPECT_EQ(f[W2Box::Wages], 59250);
    EXPECT_EQ(f[W2Box::SsWages], 59250);
    EXPECT_EQ(f[W2Box::MedicareWages], 59250);

    YearSoFar soFar;
    EmployeeProfile e;
    const PeriodWages w = periodWages(correction, e, shipped2026(), soFar);
    EXPECT_EQ(w.socialSecurity, usd(-307.5));
    EXPECT_EQ(w.medicare, usd(-307.5));
    EXPECT_EQ(w.futa, usd(-307.5));
}

}  // namespace
}  // namespace qv
