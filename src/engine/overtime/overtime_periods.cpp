/*
 * Sizes the overtime tracker's rows by pay schedule and works out one calendar period's share of
 * the year's allowance.
 */
#include "engine/overtime/overtime_periods.h"

namespace qv {

std::size_t otRowsOfSchedule(PaySchedule s) {
    return s.byCalendar() ? static_cast<std::size_t>(s.periods()) : otRowsInUse(s.weekly());
}

std::size_t otRowsShown(PaySchedule s) {
    return s.frequency() == PayFrequency::BiWeekly ? kOtRowsBiWeekly - 1 : otRowsOfSchedule(s);
}

Currency overtimePeriodAllowance(float otMax, PaySchedule s) {
    // A cent is 100 units here, so dividing by periods × 100 gives whole cents: 1200.00 over 12
    // periods is 10000 cents.
    const WideInt cents = divideHalfAway(WideInt(centsShown(otMax).units()), WideInt(s.periods()) * 100);
    return Currency::fromUnits(static_cast<std::int64_t>(cents) * 100);
}

}  // namespace qv
