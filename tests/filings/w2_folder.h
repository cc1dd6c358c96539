// A working folder of five employees paid through 2026, written as the
// program writes its files: profiles, ledgers (one of them a closed year),
// opening balances. Every W-2 box of it is worked out by hand in w2_test.cpp.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/date.h"
#include "common/file_io.h"
#include "engine/employee/profile_files.h"
#include "engine/filings/w2_figures.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/opening_balances.h"
#include "engine/ledger/year_ledger.h"

namespace qv::testing {

struct Period {
    float gross = 0, fed = 0, ss = 0, medi = 0, state = 0, city = 0, pen = 0, health = 0, kplan = 0, cafe = 0, tips = 0;
};

inline EmployeeProfile w2Profile(const std::string& name, const std::string& ssn, bool weekly) {
    EmployeeProfile p;
    p.EmpName = name;
    p.EmpAddress = "12 Elm Street";
    p.EmpCityStateZip = "Springfield, IL 62701";
    p.EmpSsn = ssn;
    p.Weekly = weekly;
    p.BiWeekly = !weekly;
    p.FedStatus = "Single";
    p.StateStatus = "Single";
    p.FedExemptions = "0";
    p.KpPer = 1;
    return p;
}

inline void writeProfile(const std::filesystem::path& folder, const std::string& base, const EmployeeProfile& p) {
    ProfileFileSet set;
    set.profile = p;
    replaceFile(folder / (base + ".use"), useFileText(set));
    replaceFile(folder / (base + ".and"), andFileText(set));
    replaceFile(folder / (base + ".cfe"), cfeFileText(set));
}

// `count` equal periods, a week (or two) apart from `first`.
inline YearLedger ledgerOf(const Period& p, int count, bool weekly, Date first) {
    YearLedger l;
    for (int i = 0; i < count; ++i) {
        using namespace std::chrono;
        const year_month_day ymd{sys_days{std::chrono::year{first.year} / first.month / first.day} +
                                 days{i * (weekly ? 7 : 14)}};
        const Date d{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                     static_cast<int>(static_cast<unsigned>(ymd.day()))};
        LedgerRow& r = l.rows[static_cast<std::size_t>(i)];
        r.YrDate = shortDate(d);
        r.YrGross = p.gross;
        r.YrFed = p.fed;
        r.YrSS = p.ss;
        r.YrMedi = p.medi;
        r.YrState = p.state;
        r.YrCity = p.city;
        r.YrPen = p.pen;
        r.YrHealthIns = p.health;
        r.YrKplan = p.kplan;
        r.YrCafe = p.cafe;
        r.YrTips = p.tips;
        r.YrNet = p.gross - p.fed - p.ss - p.medi - p.state - p.city - p.pen - p.health - p.kplan - p.cafe - p.tips;
    }
    recomputeYearSums(l, weekly);
    return l;
}

inline void writeLedger(const std::filesystem::path& file, const YearLedger& l, bool weekly) {
    replaceFile(file, yearLedgerFileText(l, weekly));
}

// The five employees:
//   Adams  weekly, 52 weeks of 1,000.00 with a 5 % K plan and health insurance;
//   Baker  bi-weekly, 26 periods of 8,000.00 with a pension, a cafeteria plan
//          the state also takes off, and city tax: past the wage base;
//   Chen   weekly, 52 weeks of 600.00 of which 100.00 are tips;
//   Diaz   weekly, opening balances from another payroll and 10 weeks here;
//   Evans  weekly, 2026 in a closed-year file, the open ledger already 2027,
//          and one row of 2025 left in the closed file by mistake.
// Frank has a profile and no pay: no W-2.
inline void writeFiveEmployees(const std::filesystem::path& folder) {
    // The tax-year files a first start leaves: the year's wage base.
    for (const char* name : {"TaxYear2018.txt", "TaxYear2026.txt"})
        std::filesystem::copy_file(std::filesystem::path(QUORVANE_DATA) / name, folder / name,
                                   std::filesystem::copy_options::overwrite_existing);
    {
        auto p = w2Profile("Ann B Adams", "123-45-6789", true);
        writeProfile(folder, "Adams", p);
        writeLedger(folder / "Adams.yrw",
                    ledgerOf({1000, 80, 60.76f, 14.21f, 30, 0, 0, 20, 50, 0, 0}, 52, true, {2026, 1, 2}), true);
    }
    {
        auto p = w2Profile("Bob Baker Jr", "234-56-7890", false);
        p.CafeDeductState = 1;
        writeProfile(folder, "Baker", p);
        YearLedger l = ledgerOf({8000, 1200, 489.80f, 114.55f, 350, 40, 400, 0, 0, 100, 0}, 26, false, {2026, 1, 9});
        // The wage base (184,500) is reached in the 24th period. The
        // calculation tests it with the year's gross so far (184,000, the
        // cafeteria plan included), so 500.00 of it is left then, and nothing
        // after.
        l.rows[23].YrSS = 31.00f;
        l.rows[24].YrSS = 0;
        l.rows[25].YrSS = 0;
        recomputeYearSums(l, false);
        writeLedger(folder / "Baker.yrb", l, false);
    }
    {
        auto p = w2Profile("Chen, Li", "345-67-8901", true);
        writeProfile(folder, "Chen", p);
        writeLedger(folder / "Chen.yrw",
                    ledgerOf({600, 40, 37.20f, 8.70f, 0, 0, 0, 0, 0, 0, 100}, 52, true, {2026, 1, 2}), true);
    }
    {
        auto p = w2Profile("Dana Diaz", "456-78-9012", true);
        writeProfile(folder, "Diaz", p);
        writeLedger(folder / "Diaz.yrw", ledgerOf({1000, 90, 62, 14.50f, 0, 0, 0, 0, 0, 0, 0}, 10, true, {2026, 10, 2}),
                    true);
        OpeningBalances o;
        o.Gross = Currency::fromDouble(10000);
        o.Fed = Currency::fromDouble(900);
        o.SS = Currency::fromDouble(589);
        o.Medi = Currency::fromDouble(137.75);
        o.Kplan = Currency::fromDouble(500);
        o.HealthIns = Currency::fromDouble(500);
        replaceFile(openingBalancesPath(folder, "Diaz", 2026), openingBalancesText(o));
    }
    {
        auto p = w2Profile("Eve Evans", "567-89-0123", true);
        writeProfile(folder, "Evans", p);
        YearLedger closed = ledgerOf({2000, 300, 124, 29, 0, 0, 0, 0, 0, 0, 0}, 5, true, {2026, 11, 6});
        closed.rows[5] = closed.rows[0];
        closed.rows[5].YrDate = "12/30/2025";
        recomputeYearSums(closed, true);
        writeLedger(closedYearPath(folder, "Evans", true, 2026), closed, true);
        writeLedger(folder / "Evans.yrw", ledgerOf({2000, 300, 124, 29, 0, 0, 0, 0, 0, 0, 0}, 2, true, {2027, 1, 1}),
                    true);
    }
    writeProfile(folder, "Frank", w2Profile("Frank Fox", "678-90-1234", true));
}

}  // namespace qv::testing
