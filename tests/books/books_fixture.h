// A small company's first quarter of 2026 posted in its ledgers, every column
// of each row filled and the net pay what the pay sheet leaves: Ada weekly
// with a credit union line, a pension, tips and local tax; Ben bi-weekly,
// paid enough to cross the FUTA base and the state unemployment base in his
// first period and the Social Security base in March; Cleo weekly with
// health insurance, a K plan, a cafeteria plan, SDI and SUI withheld, and
// amounts whose taxes leave fractions of cents.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "engine/employee/profile_files.h"
#include "engine/filings/employer.h"
#include "engine/ledger/ledger_years.h"
#include "support/temp_folder.h"

namespace qv::books_test {

struct Row {
    const char* date;
    float gross, fed, ss, medi, state = 0, city = 0;
    float credit = 0, pension = 0, health = 0, kplan = 0, cafe = 0, sdi = 0, sui = 0, tips = 0;
};

inline float netOf(const Row& r) {
    const double cents = 100.0 * (r.gross - r.tips) -
                         100.0 * (r.fed + r.ss + r.medi + r.state + r.city + r.credit + r.pension + r.health +
                                  r.kplan + r.cafe + r.sdi + r.sui);
    return static_cast<float>(std::llround(cents) / 100.0);
}

inline void addEmployee(const std::filesystem::path& dir, const std::string& base, bool weekly,
                        const std::vector<Row>& rows) {
    ProfileFileSet set;
    set.profile.EmpName = base + " Example";
    set.profile.EmpSsn = "123-45-6789";
    set.profile.Weekly = weekly;
    set.profile.BiWeekly = !weekly;
    set.profile.FedStatus = "Single";
    set.profile.FedExemptions = "0";
    set.profile.StateStatus = "Single";
    for (const char* name : {"TaxYear2018.txt", "TaxYear2026.txt"})
        if (!fileExists(dir / name))
            std::filesystem::copy_file(std::filesystem::path(QUORVANE_DATA) / name, dir / name);
    ASSERT_TRUE(replaceFile(dir / (base + ".use"), useFileText(set)));
    ASSERT_TRUE(replaceFile(dir / (base + ".and"), andFileText(set)));
    YearLedger ledger;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LedgerRow& r = ledger.rows[i];
        const Row& x = rows[i];
        r.YrDate = x.date;
        r.YrGross = x.gross;
        r.YrFed = x.fed;
        r.YrSS = x.ss;
        r.YrMedi = x.medi;
        r.YrState = x.state;
        r.YrCity = x.city;
        r.YrMuni = x.credit;
        r.YrPen = x.pension;
        r.YrHealthIns = x.health;
        r.YrKplan = x.kplan;
        r.YrCafe = x.cafe;
        r.YrSdi = x.sdi;
        r.YrSui = x.sui;
        r.YrTips = x.tips;
        r.YrNet = netOf(x);
    }
    ASSERT_TRUE(recomputeYearSums(ledger, weekly));
    ASSERT_TRUE(replaceFile(dir / (base + (weekly ? ".yrw" : ".yrb")), yearLedgerFileText(ledger, weekly)));
}

inline void smallCompany(const std::filesystem::path& dir, const char* schedule = "Monthly") {
    addEmployee(dir, "Ada", true,
                {{"1/2/2026", 900, 61, 55.8f, 13.05f, 30.12f, 9, 25, 40},
                 {"1/9/2026", 900, 61, 55.8f, 13.05f, 30.12f, 9, 25, 40},
                 {"2/6/2026", 950, 66, 61.07f, 14.28f, 31.5f, 9.5f, 25, 40, 0, 0, 0, 0, 0, 35},
                 {"3/27/2026", 900, 61, 55.8f, 13.05f, 30.12f, 9, 25, 40}});
    addEmployee(dir, "Ben", false,
                {{"1/9/2026", 60000, 15000, 3720, 870, 4100},
                 {"2/6/2026", 60000, 15000, 3720, 870, 4100},
                 {"3/6/2026", 70000, 17000, 3999, 1015, 4800}});
    addEmployee(dir, "Cleo", true,
                {{"1/2/2026", 1234.57f, 98.13f, 71.68f, 16.76f, 41.2f, 0, 0, 0, 60, 50, 18.45f, 12.35f, 0.56f},
                 {"1/16/2026", 1234.57f, 98.13f, 71.68f, 16.76f, 41.2f, 0, 0, 0, 60, 50, 18.45f, 12.35f, 0.56f},
                 {"3/27/2026", 1234.57f, 98.13f, 71.68f, 16.76f, 41.2f, 0, 0, 0, 60, 50, 18.45f, 12.35f, 0.56f}});
    EmployerRecord e;
    e.name = "Juniper Street Press";
    e.ein = "123456789";
    e.state = "OR";
    e.schedule = schedule;
    e.suiRate = 2.4;
    e.suiBase = 52800;
    ASSERT_TRUE(saveEmployer(dir, e, nullptr));
}

}  // namespace qv::books_test
