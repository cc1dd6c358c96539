// The pay sheet's calculation: the amount boxes in, gross pay, every tax and
// deduction and net pay out, shown on the sheet, and the employee saved.
#pragma once

#include <string_view>

namespace qv {

class App;
struct PayYear;
struct PayResult;

// How a calculation ended.
enum class CalcOutcome {
    // Nothing was computed or saved: an amount that is not a number or is
    // beyond what a pay period can hold, a pay date that is no date, a year
    // without usable tax tables, or a built-in state method (2018 law) for a
    // later year. Its message was shown.
    Refused,
    // Computed and shown, but a failure was shown on the way (federal tables
    // missing or damaged, an exemption count out of range, a file that could
    // not be saved): the period must not be posted or kept as it is.
    Incomplete,
    Done,
};

// The add button: the pay sheet's controller over the pay service. Checks
// every amount box first: a text that is not a number shows kNonNumeric and
// changes nothing. Then works the period out on the open employee's records
// (the settings as saved, or as an open settings window holds them), asks to
// close the ledger's year when the pay date is in a later one, shows the
// messages and the results, and saves the employee's files as the save
// prompt's Save does. A computation refused on the way (a gross pay beyond
// the currency range) shows kNonNumeric and saves nothing.
CalcOutcome Calcu_late(App& app);

// A result the pay service worked out for the open employee (a new
// employee's first calculation) shown and saved as ADD shows and saves it.
CalcOutcome showCalculation(App& app, const PayYear& year, const PayResult& r);

// True when every amount box holds a number within what a pay period can
// hold (a box whose value is 0, such as "", "-" or ".", counts as 0), and
// the state settings' adjustment and allowance boxes hold singles.
bool amountBoxesAreNumbers(App& app);
// Why the pay sheet's boxes cannot be worked out: the message to show, or
// empty when they can.
std::string_view amountBoxesRefusal(App& app);

// The pay sheet's `lbTaxVer` for the year of the pay date: the edition of a
// year with annual tables. A year of the allowance tables keeps the table
// file's edition the sheet shows; a year without a usable file changes
// nothing and says nothing (the calculation will).
void showPayDateEdition(App& app);

void Clear_All(App& app);
// A salaried employee's period pay in the additional pay box, when it is
// empty: the salary's share of the schedule, to be changed for the period.
void proposeSalary(App& app);

}  // namespace qv
