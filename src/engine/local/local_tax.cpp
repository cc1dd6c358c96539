#include "engine/local/local_tax.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"
#include "engine/state/bracket_table.h"

namespace qv {

namespace {

// Rows 1 to 8 take part in both the city and the non-resident computation;
// the city tables' rows 9 and 10 never do.
constexpr int kTaxedRows = 8;

// No withholding is ever negative: what the table would make negative is
// withheld as 0.
NumOrText withheld(long double tax) { return NumOrText(sgl(tax < 0 ? 0.0L : tax)); }

}  // namespace

void GetLocalTax(const EmployeeProfile& e, const CityTaxTables& t, const NonCityTable& nonCity, PayPeriod& p) {
    p.LocalTax = NumOrText(0.0f);
    const PaySchedule schedule = scheduleOf(e);
    if (!e.BiWeekly && !e.Weekly && !schedule.byCalendar()) return;
    if (e.NonCity == 1) {
        GetNonCityTax(e, nonCity, p);
        return;
    }

    const bool single = e.StateStatus == "Single";
    const BracketColumns table = single ? BracketColumns{t.CityMinBS, t.CityAmtBS, t.CityPerBS}
                                        : BracketColumns{t.CityMinBM, t.CityAmtBM, t.CityPerBM};
    // Tables and allowances are entered for bi-weekly pay; weekly pay halves
    // every minimum (row 1's too), amount and the allowance, semi-monthly and
    // monthly pay take them times 26 over their periods.
    const bool weekly = !schedule.byCalendar() && !e.BiWeekly;
    const long double allowance = weekly                  ? ext(p.LocalExemption) / 2
                                  : schedule.byCalendar() ? scaledFromBiWeekly(ext(p.LocalExemption), schedule)
                                                          : ext(p.LocalExemption);
    p.CityWage = sgl(ext(p.TaxableWages) - allowance);
    walkBrackets(table, kTaxedRows, p.CityWage, schedule.byCalendar() ? schedule : PaySchedule(weekly),
                 [&](const BracketRow& row) { p.LocalTax = withheld(excessTax(row, p.CityWage)); });
}

void GetNonCityTax(const EmployeeProfile& e, const NonCityTable& t, PayPeriod& p) {
    const PaySchedule schedule = scheduleOf(e);
    if (!e.BiWeekly && !e.Weekly && !schedule.byCalendar()) return;
    const bool biWeekly = schedule.byCalendar() || e.BiWeekly;
    const auto& mins = biWeekly ? t.NonMinBi : t.NonMinWk;
    const auto& exps = biWeekly ? t.NonExpBi : t.NonExpWk;

    // The same bracket rule as the city tables; a row carries an exemption
    // instead of an amount and a rate. Weekly and bi-weekly pay have tables
    // of their own; semi-monthly and monthly pay scale the bi-weekly one.
    std::array<float, 10> minimums{};
    std::copy(mins.begin(), mins.end(), minimums.begin());
    if (schedule.byCalendar())
        for (float& m : minimums) m = sgl(scaledFromBiWeekly(ext(m), schedule));
    const std::array<float, 10> unused{};
    const float w = p.TaxableWages;
    walkBrackets(BracketColumns{minimums, unused, unused}, NonCityTable::kRows, w, false, [&](const BracketRow& row) {
        p.LocalExemption =
            schedule.byCalendar() ? sgl(scaledFromBiWeekly(ext(exps[row.index]), schedule)) : exps[row.index];
    });
    p.LocalTax = withheld((ext(w) - ext(p.LocalExemption)) * ext(t.NonPer));
}

}  // namespace qv
