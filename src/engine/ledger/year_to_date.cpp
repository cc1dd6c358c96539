#include "engine/ledger/year_to_date.h"

namespace qv {

YearSoFar yearSoFarOf(const YearLedger& ledger, PaySchedule schedule, const OpeningBalances& opening) {
    YearSoFar y;
    // A sum beyond the range of currency is held at its nearest end.
    y.gross = Currency::checkedAdd(ledger.TotGross, opening.Gross)
                  .value_or(Currency::fromDouble(ledger.TotGross.toLongDouble() + opening.Gross.toLongDouble()));
    y.socialSecurityTax = opening.SS;
    for (int i = 0; i < activeSlots(schedule); ++i)
        y.socialSecurityTax += centsShown(ledger.rows[static_cast<std::size_t>(i)].YrSS);
    return y;
}

}  // namespace qv
