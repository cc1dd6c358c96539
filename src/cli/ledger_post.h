// The ledger rows the command line may name (`calc ... --post N`,
// `ledger --delete N`).
#pragma once

#include <string>

#include "engine/paysheet/pay_schedule.h"

namespace qv::cli {

// The reason a period number cannot be posted into for this schedule (1 to
// 53 weekly, 27 bi-weekly, 24 semi-monthly, 12 monthly), or empty when it can.
std::string postPeriodProblem(PaySchedule schedule, int period);

}  // namespace qv::cli
