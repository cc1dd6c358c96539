// The ledger rows the command line may name (`calc ... --post N`,
// `ledger --delete N`).
#pragma once

#include <string>

namespace qv::cli {

// The reason a period number cannot be posted into for this frequency (1 to
// 53 weekly, 1 to 27 bi-weekly), or empty when it can.
std::string postPeriodProblem(bool weekly, int period);

}  // namespace qv::cli
