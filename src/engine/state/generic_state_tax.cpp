/*
 * Computes the generic state withholding: the taxable wage less the allowance and the cafeteria
 * amount is walked through the ten rows of the single or married table, the applying row's excess
 * formula gives the tax, and "California Exempt Allowance" comes off it last.
 */
#include "engine/state/generic_state_tax.h"

#include "engine/state/bracket_table.h"

namespace qv {

void GetStateTax(const StateMethodInput& in, PayPeriod& pp) {
    const StateTaxSettings& s = in.state;
    const EmployeeProfile& p = in.profile;
    const BracketColumns table = stateTableFor(s, p.StateStatus);

    // The existing StateTax, or 0 when it is empty, is the starting figure, so a profile with no
    // pay option keeps it, less the allowance.
    float tax = pp.StateTax.isEmpty() ? 0.0f : static_cast<float>(pp.StateTax.number());
    const PaySchedule schedule = scheduleOf(p);
    // With none of the three options on, StateWage is left as it was.
    const bool walk = p.BiWeekly || p.Weekly || schedule.byCalendar();
    if (walk) {
        // The table and the allowance are entered for bi-weekly pay; weekly
        // pay halves the allowance but not the cafeteria amount.
        const bool weekly = !schedule.byCalendar() && !p.BiWeekly;
        const long double allowance = weekly                  ? ext(pp.StateExemption) / 2
                                      : schedule.byCalendar() ? scaledFromBiWeekly(ext(pp.StateExemption), schedule)
                                                              : ext(pp.StateExemption);
        pp.StateWage = sgl(ext(pp.TaxableWages) - allowance - ext(pp.CafeState));
        // A calendar schedule is passed on as it is; otherwise only weekly or bi-weekly is told to
        // the walk.
        walkBrackets(table, 10, pp.StateWage, schedule.byCalendar() ? schedule : PaySchedule(weekly),
                     [&](const BracketRow& row) { tax = sgl(excessTax(row, pp.StateWage)); });
    }
    pp.StateTax = sgl(ext(tax) - ext(s.CalAllow));
}

}  // namespace qv
