/*
 * Works out the optional wage-dependent parts of the annual state method, each looked up by name
 * and status in a FigureSet and skipped when absent. The deductions and credits are taken off by
 * annualTax, flatTaxAbove can replace the table's tax, and withFloor reruns annualTax with fewer
 * allowances to set a minimum. checkWageScaledFigures enforces the rising row order that
 * flatTaxAbove's scan relies on.
 */
#include "engine/statetax/annual_extras.h"

#include "engine/statetax/state_figures.h"

namespace qv::statetax {

namespace {

// Dereferences the value unchecked: value `i` must be present and numeric.
const Exact& num(const FigureLine& l, std::size_t i) { return *l.values[i].number; }

// `most` less `rate` of the wages over `from`, not below zero.
Exact falling(const FigureLine& l, Exact wages) {
    const Exact over = max(Exact(), wages - num(l, 1));
    // Example: most 1000, from 20000, rate 0.05. Wages of 24000 give an excess of 4000 and a
    // result of 1000 - 200 = 800; wages of 50000 give 1000 - 1500, held at 0.
    return max(Exact(), num(l, 0) - num(l, 2) * over);
}

[[noreturn]] void fail(const FigureLine& l, const std::string& name, const std::string& what) {
    throw FigureProblem{"line " + std::to_string(l.line) + ", \"" + name + "\": " + what};
}

}  // namespace

Exact wageScaledDeductions(const FigureSet& set, const std::string& status, Exact wages, long long allowances) {
    Exact off;
    if (const auto* l = set.lines("Standard deduction share", status)) {
        // share, cap, allowances the employee must claim for it
        const FigureLine& r = l->front();
        // Only the first line of the figure counts; an employee with fewer allowances than the
        // third value gets none of the share.
        if (allowances >= *num(r, 2).wholeValue()) off += min(wages * num(r, 0), num(r, 1));
    }
    if (const auto* l = set.lines("Standard deduction falling", status)) off += falling(l->front(), wages);
    return off;
}

Exact wageScaledCredits(const FigureSet& set, const std::string& status, Exact wages) {
    if (const auto* l = set.lines("Credit falling", status)) return falling(l->front(), wages);
    return {};
}

std::optional<Exact> flatTaxAbove(const FigureSet& set, const std::string& status, Exact taxable) {
    const auto* rows = set.lines("Flat tax above", status);
    if (!rows) return std::nullopt;
    const FigureLine* row = nullptr;
    // Keeps the last row whose bound is strictly below the taxable amount, which is the highest
    // since the rows rise. Bounds 10000 and 50000 with taxable 60000 pick 50000; taxable exactly
    // 10000 picks none.
    for (const FigureLine& r : *rows)
        if (num(r, 0) < taxable) row = &r;
    if (!row) return std::nullopt;
    return taxable * num(*row, 1);
}

Exact withFloor(const FigureSet& set, const Declared& d, Exact wages, Exact federal, Exact tax) {
    const auto* l = set.lines("Withholding at least", d.status);
    if (!l) return tax;
    // share, allowances: fewer allowances than these already withhold more
    const FigureLine& r = l->front();
    const long long allowances = *num(r, 1).wholeValue();
    // A claim at or below the threshold already withholds at least the floor, so the tax stands.
    if (d.allowances <= allowances) return tax;
    // The rerun keeps the status but drops every other reduction; inside it withFloor meets
    // allowances equal to the threshold and returns at once, so there is no further recursion.
    Declared fewer = d;
    fewer.allowances = allowances;
    fewer.additionalAllowances = 0;
    fewer.dependents = 0;
    fewer.exemptionAmount.reset();
    // Example: tax 300, rerun tax 800, share 0.5: the result is max(300, 400) = 400.
    return max(tax, annualTax(set, fewer, wages, federal).tax * num(r, 0));
}

void checkWageScaledFigures(const FigureSet& set) {
    auto it = set.keyed.find("Flat tax above");
    if (it == set.keyed.end()) return;
    for (const auto& [status, rows] : it->second)
        for (std::size_t i = 1; i < rows.size(); ++i)
            if (num(rows[i], 0) <= num(rows[i - 1], 0))
                fail(rows[i], "Flat tax above",
                     "the rows must rise: " + num(rows[i], 0).text() + " is not above the row before");
}

}  // namespace qv::statetax
