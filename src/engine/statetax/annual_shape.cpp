// The annual method most states share: the period's wages made annual, less
// a standard deduction (flat, falling in steps, or phased out by the wages),
// allowances, dependents, a dollar exemption, the federal tax withheld (up to
// a cap) and FICA (up to a cap); the table of the status on what is left,
// plus amounts added in steps of the wages, less a share of it; less the
// credits. Each part is read only when the state's file gives it.
#include <algorithm>

#include "engine/statetax/annual_extras.h"
#include "engine/statetax/shapes.h"

namespace qv::statetax {

namespace {

const Exact& num(const FigureLine& l, std::size_t i) { return *l.values[i].number; }

Exact standardDeduction(const FigureSet& set, const std::string& s, Exact wages) {
    Exact sd;
    if (auto v = set.number("Standard deduction", s)) sd += *v;
    if (auto v = set.number("Personal exemption", s)) sd += *v;
    if (const auto* l = set.lines("Standard deduction steps", s)) {
        // max, less a step for each band (or part) of wages from the threshold on, not below the floor
        const FigureLine& r = l->front();
        const Exact& most = num(r, 0);
        const Exact over = wages - num(r, 1) + Exact::whole(1);
        Exact steps;
        if (over > Exact()) steps = Exact::divide(over, num(r, 2), 0, Rounding::Ceiling);
        sd += max(num(r, 4), most - steps * num(r, 3));
    }
    if (const auto* l = set.lines("Standard deduction phase-out", s)) {
        // the full deduction up to the start, none from the end, in between
        // its share of what is left of the range (the share to four decimals)
        const FigureLine& r = l->front();
        const Exact &most = num(r, 0), &from = num(r, 1), &to = num(r, 2);
        if (wages <= from)
            sd += most;
        else if (wages < to)
            sd += most * Exact::divide(to - wages, to - from, 4);
    }
    return sd;
}

Exact perCount(const std::vector<FigureLine>* tiers, long long count) {
    Exact total;
    if (!tiers) return total;
    long long left = count;
    for (const FigureLine& t : *tiers) {
        const long long here = t.values.size() > 1 ? std::min(left, *num(t, 1).wholeValue()) : left;
        total += num(t, 0) * Exact::whole(here);
        left -= here;
    }
    return total;
}

}  // namespace

Exact bracketTax(const std::vector<FigureLine>& rows, Exact amount, std::size_t first) {
    const FigureLine* row = &rows.front();
    for (const FigureLine& r : rows)
        if (num(r, first) < amount) row = &r;
    return num(*row, first + 1) + num(*row, first + 2) * (amount - num(*row, first));
}

AnnualTax annualTax(const FigureSet& set, const Declared& d, Exact wages, Exact federal) {
    const std::string& s = d.status;
    if (auto v = set.number("Wages free of tax up to", s); v && wages <= *v) return {};
    if (auto v = set.number("Wages free of tax below", s); v && wages < *v) return {};

    long long allowances = d.allowances;
    if (auto v = set.number("Allowances void above", s); v && wages > *v) allowances = 0;

    Exact off = standardDeduction(set, s, wages);
    off += wageScaledDeductions(set, s, wages, allowances);
    off += perCount(set.lines("Allowance", s), allowances);
    if (auto v = set.number("Additional allowance", s)) off += *v * Exact::whole(d.additionalAllowances);
    if (const auto* tiers = set.lines("Dependent deduction", s))
        for (const FigureLine& t : *tiers)
            if (t.values.size() < 2 || wages <= num(t, 1)) {
                off += num(t, 0) * Exact::whole(d.dependents);
                break;
            }
    if (d.exemptionAmount)
        off += *d.exemptionAmount;
    else if (auto v = set.number("Exemption amount default", s))
        off += *v;
    if (set.has("Federal tax subtracted")) {
        Exact f = federal;
        if (const auto* caps = set.lines("Federal tax cap", s)) {
            const FigureLine* cap = nullptr;
            for (const FigureLine& c : *caps)
                if (num(c, 0) < wages) cap = &c;
            if (cap) f = min(f, num(*cap, 1));
        }
        off += max(f, Exact());
    }
    if (set.has("FICA deduction")) off += min(wages * *set.number("FICA deduction"), *set.number("FICA deduction", 1));

    AnnualTax out;
    out.taxable = max(Exact(), wages - off);
    if (set.has("Midpoint")) {
        const Exact band = *set.number("Midpoint"), below = *set.number("Midpoint", 1);
        if (out.taxable < below)
            out.taxable = Exact::divide(out.taxable, band, 0, Rounding::Floor) * band +
                          Exact::divide(band, Exact::whole(2), 4);
    }
    if (out.taxable.isZero()) return out;

    Exact tax;
    const auto* high = set.lines("Brackets when wages over", s);
    if (high && wages > num(high->front(), 0)) {
        tax = bracketTax(*high, out.taxable, 1);
    } else if (const auto* rows = set.lines("Brackets", s)) {
        tax = bracketTax(*rows, out.taxable);
    } else {
        const auto& adjusted = *set.lines("Rate less adjustment", s);
        const FigureLine* row = &adjusted.front();
        for (const FigureLine& r : adjusted)
            if (num(r, 0) < out.taxable) row = &r;
        tax = out.taxable * num(*row, 1) - num(*row, 2);
    }
    if (auto flat = flatTaxAbove(set, s, out.taxable)) tax = *flat;
    if (const auto* added = set.lines("Tax added in steps", s))
        for (const FigureLine& a : *added) {
            // step, over, band, most
            if (wages <= num(a, 1)) continue;
            const Exact bands = Exact::divide(wages - num(a, 1), num(a, 2), 0, Rounding::Ceiling);
            tax += min(num(a, 3), bands * num(a, 0));
        }
    if (const auto* shares = set.lines("Credit share", s)) {
        const FigureLine* share = nullptr;
        for (const FigureLine& r : *shares)
            if (num(r, 0) < wages) share = &r;
        if (share) tax = tax * (Exact::whole(1) - num(*share, 1));
    }
    tax = max(tax, Exact());
    if (set.has("Round annual tax")) tax = tax.rounded(0);

    Exact credits;
    if (auto v = set.number("Credit", s)) credits += *v;
    if (auto v = set.number("Allowance credit", s)) credits += *v * Exact::whole(allowances);
    if (auto v = set.number("Dependent credit", s)) credits += *v * Exact::whole(d.dependents);
    if (auto v = set.number("Additional allowance credit", s)) credits += *v * Exact::whole(d.additionalAllowances);
    credits += wageScaledCredits(set, s, wages);
    out.tax = withFloor(set, d, wages, federal, max(Exact(), tax - credits));
    return out;
}

std::optional<Exact> countyTax(const FigureSet& set, const Declared& d, Exact taxable) {
    if (!d.resident && set.has("Nonresident county rate")) return taxable * *set.number("Nonresident county rate");
    if (!d.county) return std::nullopt;
    if (d.county->rate) return taxable * *d.county->rate;
    if (taxable.isZero()) return Exact();
    std::vector<FigureLine> rows;
    for (const FigureLine& r : *set.lines("County brackets", d.status))
        if (r.values[0].text == d.county->code) rows.push_back(r);
    return bracketTax(rows, taxable, 1);
}

}  // namespace qv::statetax
