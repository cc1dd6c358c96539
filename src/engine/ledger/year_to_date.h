// What the pay calculation reads of the employee's year before the period:
// worked out in one place from the open ledger and the year's opening
// balances, for the pay sheet and for any other caller of the calculation.
#pragma once

#include "engine/ledger/opening_balances.h"
#include "engine/ledger/year_ledger.h"
#include "engine/paysheet/wage_rules.h"

namespace qv {

// The year so far of a ledger (its active slots for the pay frequency) and
// the opening balances of its year: the gross pay is the ledger's `TotGross`
// with the opening gross, as the wage-base tests have always read it; the
// Social Security withheld is the sum of the rows' cents and the opening
// amount.
YearSoFar yearSoFarOf(const YearLedger& ledger, PaySchedule schedule, const OpeningBalances& opening);

}  // namespace qv
