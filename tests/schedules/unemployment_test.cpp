// The 940 and the state unemployment report of a company paying weekly,
// semi-monthly and monthly: each employee's wages meet the 7,000 FUTA base
// and the state's 9,000 base once in the year, whichever ledger holds them,
// the period that crosses a base counting only its part below it. Every
// figure is worked by hand and checked to the cent, and the reports' gross
// is what the ledger files hold.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "engine/employee/employee_list.h"
#include "engine/filings/filing_figures.h"
#include "engine/filings/filing_year.h"
#include "engine/payroll/pay_dates.h"
#include "schedules/company_fixture.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using testing::addEmployee;
using testing::Paid;

Currency money(double v) { return Currency::fromDouble(v); }

constexpr double kSuiRate = 2.7;
constexpr double kSuiBase = 9000;

// Every Friday of 2026 from `first` to `last`, each paying `gross`.
std::vector<Paid> fridays(Date first, Date last, float gross) {
    std::vector<Paid> rows;
    for (Date d = first; !before(last, d); d = addDays(d, 7)) rows.push_back({shortDate(d), gross, 0, 0, 0});
    return rows;
}

// The calendar schedule's 2026 pay dates (weekend dates on the Friday
// before) from month `from` to month `to`, each paying `gross`.
std::vector<Paid> calendarRows(PayFrequency f, int from, int to, float gross) {
    std::vector<Paid> rows;
    for (const Date& d : calendarPayDates(f, 2026, true))
        if (d.month >= from && d.month <= to) rows.push_back({shortDate(d), gross, 0, 0, 0});
    return rows;
}

std::filesystem::path companyFolder(testing::TempFolder& dir) {
    std::filesystem::copy_file(std::filesystem::path(QUORVANE_DATA) / "TaxYear2026.txt", dir / "TaxYear2026.txt");
    return dir;
}

FilingYear filingYear(const std::filesystem::path& dir) {
    FilingYear y;
    std::string problem;
    EXPECT_TRUE(readFilingYear(dir, 2026, y, &problem)) << problem;
    settleWorkStates(y, "OH");
    return y;
}

// The gross of every ledger row of the folder dated in the quarter (0: the
// year), read from the ledger files themselves.
Currency ledgerGross(const std::filesystem::path& dir, int quarter) {
    Currency sum;
    for (const std::string& base : employeesOfFolder(dir))
        for (const PaySchedule s : kPaySchedules) {
            YearLedger ledger;
            bool closed = false;
            std::string problem;
            EXPECT_TRUE(readLedgerOfYear(dir, base, s, 2026, ledger, &closed, &problem)) << problem;
            for (int slot = 0; slot < activeSlots(s); ++slot) {
                const LedgerRow& row = ledger.rows[static_cast<std::size_t>(slot)];
                const auto date = parseShortDate(row.YrDate);
                if (date && (quarter == 0 || quarterOf(*date) == quarter)) sum += centsShown(row.YrGross);
            }
        }
    return sum;
}

TEST(UnemploymentFilings, MixedSchedulesMeetEachBaseOnceToTheCent) {
    testing::TempFolder dir{"qv_unemployment_"};
    companyFolder(dir);
    // Weekly 400 on the 52 Fridays: FUTA's base is reached in the week of
    // May 1 (6,800 to 7,200), the state's in that of June 5 (8,800 to 9,200).
    addEmployee(dir, "Wes", PayFrequency::Weekly, fridays({2026, 1, 2}, {2026, 12, 25}, 400));
    // Semi-monthly 2,500: FUTA's base in the third period (5,000 to 7,500),
    // the state's in the fourth (7,500 to 10,000), both in the first quarter.
    addEmployee(dir, "Sam", PayFrequency::SemiMonthly, calendarRows(PayFrequency::SemiMonthly, 1, 12, 2500));
    // Monthly 3,000: FUTA's base in March (6,000 to 9,000), which ends the
    // quarter exactly on the state's base.
    addEmployee(dir, "Mo", PayFrequency::Monthly, calendarRows(PayFrequency::Monthly, 1, 12, 3000));
    // Monthly 1,500: FUTA's base in May (6,000 to 7,500); the state's exactly
    // with June.
    addEmployee(dir, "Hal", PayFrequency::Monthly, calendarRows(PayFrequency::Monthly, 1, 12, 1500));
    // Monthly 500: below both bases all year.
    addEmployee(dir, "Lo", PayFrequency::Monthly, calendarRows(PayFrequency::Monthly, 1, 12, 500));

    const FilingYear y = filingYear(dir);
    const Form940Figures f = form940(y);
    EXPECT_EQ(f.periods, 52 + 24 + 3 * 12);
    EXPECT_EQ(f.line3, money(140800));  // 20,800 + 60,000 + 36,000 + 18,000 + 6,000
    EXPECT_EQ(f.line3, ledgerGross(dir, 0));
    EXPECT_EQ(f.line4, money(0));
    EXPECT_EQ(f.line5, money(106800));  // 13,800 + 53,000 + 29,000 + 11,000
    EXPECT_EQ(f.line6, money(106800));
    EXPECT_EQ(f.line7, money(34000));  // four bases and Lo's 6,000
    EXPECT_EQ(f.line8, money(204.00));
    // FUTA wages by quarter: 25,200 (Wes 5,200, Sam and Mo 7,000, Hal 4,500,
    // Lo 1,500), 5,800 (Wes 1,800, Hal 2,500, Lo 1,500), then Lo's 1,500.
    const std::array<double, 4> quarters = {151.20, 34.80, 9.00, 9.00};
    for (std::size_t q = 0; q < 4; ++q) EXPECT_EQ(f.quarters[q], money(quarters[q])) << "quarter " << q + 1;
    EXPECT_EQ(f.line17, f.line8);

    struct Quarter {
        int employees;
        double gross, aboveBase, taxable, contributions;
    };
    const Quarter expected[] = {
        // Sam 6,000 above; Mo ends on the base with nothing above it.
        {5, 35200, 6000, 29200, 788.40},
        // Wes 1,400 above; Sam and Mo wholly above; Hal ends on the base.
        {5, 35200, 25400, 9800, 264.60},
        // Only Lo below the base.
        {5, 35200, 33700, 1500, 40.50},
        {5, 35200, 33700, 1500, 40.50},
    };
    for (int q = 1; q <= 4; ++q) {
        SCOPED_TRACE("quarter " + std::to_string(q));
        const Quarter& want = expected[q - 1];
        const SuiFigures sui = suiReport(y, q, kSuiRate, kSuiBase, "OH");
        EXPECT_EQ(static_cast<int>(sui.employees.size()), want.employees);
        EXPECT_EQ(sui.gross, money(want.gross));
        EXPECT_EQ(sui.gross, ledgerGross(dir, q));
        EXPECT_EQ(sui.aboveBase, money(want.aboveBase));
        EXPECT_EQ(sui.taxable, money(want.taxable));
        EXPECT_EQ(sui.contributions, money(want.contributions));
        Currency lines;
        for (const SuiLine& l : sui.employees) lines += l.taxable;
        EXPECT_EQ(lines, sui.taxable);
    }
}

// An employee moved from weekly to monthly pay in April has two ledgers of
// the year; the bases are met once across both.
TEST(UnemploymentFilings, BasesCarryFromTheWeeklyLedgerIntoTheMonthlyOne) {
    testing::TempFolder dir{"qv_unemployment_switch_"};
    companyFolder(dir);
    // 13 weeks of 500 (6,500), then 1,000 a month from April: April's pay
    // crosses FUTA's base (6,500 to 7,500), June's the state's (8,500 to 9,500).
    addEmployee(dir, "Tim", PayFrequency::Weekly, fridays({2026, 1, 2}, {2026, 3, 27}, 500));
    addEmployee(dir, "Tim", PayFrequency::Monthly, calendarRows(PayFrequency::Monthly, 4, 12, 1000));

    const FilingYear y = filingYear(dir);
    const Form940Figures f = form940(y);
    EXPECT_EQ(f.line3, money(15500));
    EXPECT_EQ(f.line3, ledgerGross(dir, 0));
    EXPECT_EQ(f.line5, money(8500));
    EXPECT_EQ(f.line7, money(7000));
    EXPECT_EQ(f.quarters[0], money(39.00));  // 6,500
    EXPECT_EQ(f.quarters[1], money(3.00));   // April's 500 below the base
    EXPECT_EQ(f.quarters[2], money(0));

    const SuiFigures q2 = suiReport(y, 2, kSuiRate, kSuiBase, "OH");
    ASSERT_EQ(q2.employees.size(), 1u);
    EXPECT_EQ(q2.gross, money(3000));
    EXPECT_EQ(q2.aboveBase, money(500));
    EXPECT_EQ(q2.taxable, money(2500));
    EXPECT_EQ(q2.contributions, money(67.50));
    EXPECT_EQ(suiReport(y, 3, kSuiRate, kSuiBase, "OH").taxable, money(0));
}

// The Social Security base, too, is met once across an employee's ledgers:
// 13 weeks of 5,000 (65,000) then 20,000 a month from April (180,000) are
// Social Security wages up to the year's base only, and the Medicare wages
// are the whole gross.
TEST(UnemploymentFilings, SocialSecurityBaseCarriesAcrossLedgers) {
    testing::TempFolder dir{"qv_ss_switch_"};
    companyFolder(dir);
    addEmployee(dir, "Tim", PayFrequency::Weekly, fridays({2026, 1, 2}, {2026, 3, 27}, 5000));
    addEmployee(dir, "Tim", PayFrequency::Monthly, calendarRows(PayFrequency::Monthly, 4, 12, 20000));

    const FilingYear y = filingYear(dir);
    ASSERT_EQ(y.employees.size(), 1u);
    Currency ss, medicare;
    for (const FiledPeriod& p : y.employees[0].periods) {
        ss += p.wages.socialSecurity;
        medicare += p.wages.medicare;
    }
    EXPECT_EQ(ss, y.payroll.ssWageBase);
    EXPECT_EQ(medicare, money(245000));
}

}  // namespace
}  // namespace qv
