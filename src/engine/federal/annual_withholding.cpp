/*
 * Computes one pay period's federal income tax by the annual percentage worksheet, filling each
 * worksheet line for display. The period's wages are made annual and reduced by the Form W-4
 * adjustments, or by allowances for older forms. The result is matched to a table row and taxed,
 * reduced by credits, spread back over the periods, and increased by the extra withholding of each
 * period. Intermediate values are WideInt in units of 1/10000 or of its square. Any value that
 * does not fit a Currency makes the whole result empty.
 */
#include "engine/federal/annual_withholding.h"

#include <algorithm>
#include <cstdint>

namespace qv {

namespace {

// Products of two currency amounts hold eight decimals.
using Wide = WideInt;

// Multiplying two currency amounts gives units of 1/10000 squared; multiplying or dividing by
// kUnit moves between the two scales.
constexpr Wide kUnit = 10000;  // units of currency in a dollar

Wide divideRounded(Wide a, Wide b) { return divideHalfAway(a, b); }

std::optional<Currency> currencyOf(Wide units) {
    // Wide values can exceed the int64 a Currency holds; those give no result instead of being
    // truncated.
    if (units > INT64_MAX || units < INT64_MIN) return std::nullopt;
    return Currency::fromUnits(static_cast<std::int64_t>(units));
}

}  // namespace

std::optional<Worksheet1A> worksheet1A(const TaxYear& year, const Worksheet1AInput& in) {
    // A period count of 0 or less would be a divisor below, so it is refused up front.
    if (year.federalMethod != FederalMethod::AnnualPercentage || in.periods <= 0) return std::nullopt;
    Worksheet1A w;
    const Wide periods = in.periods;
    w.line1a = in.wages;
    const Wide annual = Wide(in.wages.units()) * periods;
    Wide taxable = 0;  // 2a
    W4Status status = in.w4.status;
    bool step2 = false;
    if (in.w4.from2020) {
        step2 = in.w4.step2;
        const Wide e = annual + in.w4.step4a.units();
        // With Step 2 checked, the 1g adjustment is zero; otherwise married filing jointly takes
        // the joint amount and every other status takes the other.
        const Currency g = step2                                ? Currency()
                           : status == W4Status::MarriedJointly ? year.line1gJointly
                                                                : year.line1gOther;
        taxable = std::max<Wide>(0, e - (Wide(in.w4.step4b.units()) + g.units()));
        auto e1 = currencyOf(e);
        if (!e1) return std::nullopt;
        w.line1e = *e1;
        w.line1g = g;
    } else {
        // Older forms choose the table by the legacy single flag alone, and a negative allowance
        // count counts as zero.
        status = in.legacySingle ? W4Status::SingleOrSeparate : W4Status::MarriedJointly;
        const Wide k = Wide(std::max(0, in.allowances)) * year.allowanceValue.units();
        taxable = std::max<Wide>(0, annual - k);
        auto k1 = currencyOf(k);
        if (!k1) return std::nullopt;
        w.line1k = *k1;
    }
    auto c1 = currencyOf(annual);
    auto a2 = currencyOf(taxable);
    if (!c1 || !a2) return std::nullopt;
    w.line1c = *c1;
    if (in.w4.from2020)
        w.line1i = *a2;
    else
        w.line1l = *a2;
    w.line2a = *a2;

    // The last row whose A the wages reach; rows are ascending.
    const AnnualTable& table = year.table(status, step2);
    const AnnualRow* row = nullptr;
    // The last row whose threshold is at or below the taxable amount wins; if none qualifies, the
    // tax before credits stays 0.
    for (const AnnualRow& r : table)
        if (r.over.units() <= taxable) row = &r;
    // 2g in units of 1/10000 squared.
    Wide g2 = 0;
    if (row) {
        w.row = *row;
        // The base is a single-scale amount, so it is multiplied by kUnit; the excess over the
        // threshold times the rate is already in squared units.
        g2 = Wide(row->base.units()) * kUnit + (taxable - row->over.units()) * row->rate.units();
    }
    const Wide credits = Wide(in.w4.from2020 ? in.w4.step3.units() : 0) * kUnit;
    const Wide c3 = std::max<Wide>(0, g2 - credits);                    // 3c times 1b
    const Wide total = c3 + Wide(in.step4c.units()) * kUnit * periods;  // 4b times 1b
    // The tax to whole cents: 4b = total / (1b x 10000 x 10000) dollars.
    const Wide cents = divideRounded(total, periods * kUnit * 100);
    auto shown = [&](Wide squared) { return currencyOf(divideRounded(squared, kUnit)); };
    // 2g stays annual, shown to four decimals; 2h, 3b and 3c are also divided by the periods,
    // giving per-period figures.
    auto g = shown(g2), h = currencyOf(divideRounded(g2, kUnit * periods)),
         b3 = currencyOf(divideRounded(credits, kUnit * periods)), c = currencyOf(divideRounded(c3, kUnit * periods)),
         t = currencyOf(cents * 100);
    if (!g || !h || !b3 || !c || !t) return std::nullopt;
    w.line2g = *g;
    w.line2h = *h;
    w.line3a = in.w4.from2020 ? in.w4.step3 : Currency();
    w.line3b = *b3;
    w.line3c = *c;
    w.line4a = in.step4c;
    w.tax = *t;
    return w;
}

}  // namespace qv
