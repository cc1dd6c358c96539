/*
 * Works out a locality's surcharge. Residents pay the state's annual tax, computed from the same
 * file's figures, times "Resident share". Nonresidents pay "Nonresident rate" on wages less a
 * tiered exclusion. The check function makes sure the two figures read without a test are present
 * and that the tiers rise.
 */
#include "engine/statetax/surcharge_shape.h"

#include "engine/statetax/state_figures.h"

namespace qv::statetax {

namespace {

const Exact& num(const FigureLine& l, std::size_t i) { return *l.values[i].number; }

}  // namespace

AnnualTax surchargeTax(const FigureSet& set, const Declared& d, Exact wages, Exact federal) {
    if (d.resident) {
        AnnualTax t = annualTax(set, d, wages, federal);
        t.tax = t.tax * *set.number("Resident share");
        return t;
    }
    // Wages strictly below the threshold owe nothing and get an empty result; wages equal to it
    // are taxed.
    if (auto v = set.number("Nonresident wages free below"); v && wages < *v) return {};
    Exact exclusion;
    if (const auto* tiers = set.lines("Nonresident exclusion"))
        for (const FigureLine& t : *tiers)
            if (wages <= num(t, 0)) {
                exclusion = num(t, 1);
                break;
            }
    AnnualTax t;
    // An exclusion larger than the wages leaves zero taxable, never a negative amount.
    t.taxable = max(Exact(), wages - exclusion);
    t.tax = t.taxable * *set.number("Nonresident rate");
    return t;
}

void checkSurchargeFigures(const FigureSet& set) {
    for (const char* name : {"Resident share", "Nonresident rate"})
        if (!set.has(name)) throw FigureProblem{"\"" + std::string(name) + "\" is missing"};
    if (const auto* tiers = set.lines("Nonresident exclusion"))
        for (std::size_t i = 1; i < tiers->size(); ++i)
            if (num((*tiers)[i], 0) <= num((*tiers)[i - 1], 0))
                throw FigureProblem{"line " + std::to_string((*tiers)[i].line) +
                                    ", \"Nonresident exclusion\": the tiers' wages must rise"};
}

}  // namespace qv::statetax
