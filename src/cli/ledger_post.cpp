#include "cli/ledger_post.h"

#include "engine/ledger/year_ledger.h"

namespace qv::cli {

std::string postPeriodProblem(bool weekly, int period) {
    const int n = activeSlots(weekly);
    if (period >= 1 && period <= n) return {};
    return "the period must be from 1 to " + std::to_string(n) + (weekly ? "." : " for a bi-weekly employee.");
}

}  // namespace qv::cli
