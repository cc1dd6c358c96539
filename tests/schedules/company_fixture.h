// A company folder of employees on any schedule, each with one year's ledger
// written as posting would leave it: a weekly or bi-weekly row per slot in
// order, a semi-monthly or monthly row in the slot of its half month or month.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/date.h"
#include "common/file_io.h"
#include "engine/employee/pay_plan_file.h"
#include "engine/employee/profile_files.h"
#include "engine/ledger/ledger_years.h"

namespace qv::testing {

struct Paid {
    std::string date;
    float gross, fed, ss, medi;
};

// The employee's profile (and pay file for a calendar schedule) and the ledger
// of `f` holding `rows`, whose dates all fall in one year.
inline void addEmployee(const std::filesystem::path& dir, const std::string& base, PayFrequency f,
                        const std::vector<Paid>& rows) {
    const PaySchedule s(f);
    ProfileFileSet set;
    set.profile.EmpName = base;
    set.profile.Weekly = f != PayFrequency::BiWeekly;
    set.profile.BiWeekly = f == PayFrequency::BiWeekly;
    set.profile.FedStatus = "Single";
    set.profile.FedExemptions = "0";
    ASSERT_TRUE(replaceFile(dir / (base + ".use"), useFileText(set)));
    ASSERT_TRUE(replaceFile(dir / (base + ".and"), andFileText(set)));
    if (s.byCalendar()) {
        PayPlan plan;
        plan.frequency = f;
        ASSERT_TRUE(replaceFile(dir / (base + ".pay"), payPlanFileText(plan)));
    }
    YearLedger ledger;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Date d = *parseShortDate(rows[i].date);
        // Calendar schedules in the row of their half month or month.
        const std::size_t slot = s.byCalendar() ? static_cast<std::size_t>(*calendarRowOfDate(s, d)) : i;
        LedgerRow& r = ledger.rows[slot];
        r.YrDate = rows[i].date;
        r.YrGross = rows[i].gross;
        r.YrFed = rows[i].fed;
        r.YrSS = rows[i].ss;
        r.YrMedi = rows[i].medi;
        r.YrNet = rows[i].gross - rows[i].fed - rows[i].ss - rows[i].medi;
    }
    ASSERT_TRUE(recomputeYearSums(ledger, s));
    ASSERT_TRUE(replaceFile(openLedgerPath(dir, base, s), yearLedgerFileText(ledger, s)));
}

}  // namespace qv::testing
