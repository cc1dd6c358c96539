// The overtime tracker's rows and allowance by the employee's pay schedule.
#pragma once

#include <cstddef>

#include "common/numbers.h"
#include "engine/overtime/overtime_tracker.h"
#include "engine/paysheet/pay_schedule.h"

namespace qv {

// The rows the tracker counts for the employee's schedule: weekly and
// bi-weekly use their file's rows (53, 27); a semi-monthly employee a year of
// 24 periods, a monthly one 12. Those rows fit the file the profile's weekly
// flag names, whose rows beyond them stay as they are.
std::size_t otRowsOfSchedule(PaySchedule s);
// The rows shown: a bi-weekly tracker keeps its 27th out of sight.
std::size_t otRowsShown(PaySchedule s);

// A pay period's share of the year's allowance `otMax`, for a schedule paid
// by the calendar: the year's allowance over the periods of a year (a
// twelfth for monthly pay, a 24th for semi-monthly), in cents, a half cent
// away from zero. A month is its own length, never counted as four weeks.
Currency overtimePeriodAllowance(float otMax, PaySchedule s);

}  // namespace qv
