/*
 * Turns a period number into a usage message when it falls outside the schedule's active rows, and
 * names the pay frequency for any schedule that is not weekly.
 */
#include "cli/ledger_post.h"

#include "engine/ledger/year_ledger.h"

namespace qv::cli {

std::string postPeriodProblem(PaySchedule schedule, int period) {
    const int n = activeSlots(schedule);
    if (period >= 1 && period <= n) return {};
    std::string whose;
    if (!schedule.weekly()) {
        whose = " for a ";
        // Any frequency that is not weekly, bi-weekly or semi-monthly is named monthly.
        whose += schedule.frequency() == PayFrequency::BiWeekly      ? "bi-weekly"
                 : schedule.frequency() == PayFrequency::SemiMonthly ? "semi-monthly"
                                                                     : "monthly";
        whose += " employee";
    }
    return "the period must be from 1 to " + std::to_string(n) + whose + ".";
}

}  // namespace qv::cli
