#include "engine/statetax/state_figures.h"

#include <algorithm>
#include <array>

#include "engine/statetax/annual_extras.h"
#include "engine/statetax/surcharge_shape.h"

namespace qv::statetax {

namespace {

// header, keyed, repeatable, kinds, minimum values
constexpr std::array kFigureKinds = {
    FigureKind{"Jurisdiction", true, false, false, "TT", 2},
    FigureKind{"Year", true, false, false, "N", 1},
    FigureKind{"Form", true, false, false, "T", 1},
    FigureKind{"Verdict", true, false, false, "T", 1},
    FigureKind{"Missing", true, false, false, "T", 1},
    FigureKind{"Shape", true, false, false, "T", 1},
    FigureKind{"Field", true, false, true, "TT", 1},
    FigureKind{"Status", true, false, true, "TT", 2},
    // A status that claims at least so many allowances is worked out as another.
    FigureKind{"Status with allowances", true, false, true, "TNT", 3},
    FigureKind{"County", true, false, true, "TTX", 3},
    FigureKind{"Default status", true, false, false, "T", 1},
    FigureKind{"Extra may be negative", true, false, false, "T", 1},
    FigureKind{"From", false, false, false, "D", 1},
    // Figures a later set may replace.
    FigureKind{"Rounding", false, false, false, "T", 1},
    FigureKind{"Rate", false, true, false, "TR", 2},
    FigureKind{"Without certificate rate", false, false, false, "R", 1},
    FigureKind{"Wage tax", false, false, true, "TR", 2},
    FigureKind{"Wages free of tax up to", false, true, false, "TA", 2},
    FigureKind{"Wages free of tax below", false, true, false, "TA", 2},
    FigureKind{"Standard deduction", false, true, false, "TA", 2},
    FigureKind{"Personal exemption", false, true, false, "TA", 2},
    // max, wages from which it falls, band, fall per band, floor
    FigureKind{"Standard deduction steps", false, true, false, "TAAAAA", 6},
    // max, wages from which it falls, wages at which it is gone
    FigureKind{"Standard deduction phase-out", false, true, false, "TAAA", 4},
    // amount per allowance, for so many allowances (the last tier: the rest)
    FigureKind{"Allowance", false, true, true, "TAN", 2},
    FigureKind{"Allowances void above", false, true, false, "TA", 2},
    FigureKind{"Additional allowance", false, true, false, "TA", 2},
    // amount per dependent while the wages are at most the second value
    FigureKind{"Dependent deduction", false, true, true, "TAA", 2},
    FigureKind{"Exemption amount default", false, true, false, "TA", 2},
    FigureKind{"Federal tax subtracted", false, false, false, "T", 1},
    // the cap on the federal tax subtracted when the wages are over the first value
    FigureKind{"Federal tax cap", false, true, true, "TAA", 3},
    FigureKind{"FICA deduction", false, false, false, "RA", 2},
    // band, below: taxable wages below it are taken at the middle of their band
    FigureKind{"Midpoint", false, false, false, "AA", 2},
    FigureKind{"Brackets", false, true, true, "TAAR", 4},
    FigureKind{"Brackets when wages over", false, true, true, "TAAAR", 5},
    // over, rate, adjustment: tax = taxable x rate - adjustment
    FigureKind{"Rate less adjustment", false, true, true, "TARA", 4},
    FigureKind{"Round annual tax", false, false, false, "T", 1},
    // added to the tax: step for each band (or part) of wages over the second value, up to max
    FigureKind{"Tax added in steps", false, true, true, "TAAAA", 5},
    // the share of the tax taken off when the wages are over the first value
    FigureKind{"Credit share", false, true, true, "TAS", 3},
    FigureKind{"Credit", false, true, false, "TA", 2},
    FigureKind{"Allowance credit", false, true, false, "TA", 2},
    FigureKind{"Dependent credit", false, true, false, "TA", 2},
    FigureKind{"Additional allowance credit", false, true, false, "TA", 2},
    // county code, then over, base, rate
    FigureKind{"County brackets", false, true, true, "TTAAR", 5},
    FigureKind{"Nonresident county rate", false, false, false, "R", 1},
    // share of the wages, cap, allowances the employee must claim for it
    FigureKind{"Standard deduction share", false, true, false, "TSAN", 4},
    // most, wages over which it falls, rate it falls by (so for the credit)
    FigureKind{"Standard deduction falling", false, true, false, "TAAR", 4},
    FigureKind{"Credit falling", false, true, false, "TAAR", 4},
    // over, rate of the whole taxable amount
    FigureKind{"Flat tax above", false, true, true, "TAR", 3},
    // share of the tax of the status with so many allowances
    FigureKind{"Withholding at least", false, true, false, "TSN", 3},
    // the surcharge shape (a locality's share of its state's tax)
    FigureKind{"Resident share", false, false, false, "S", 1},
    FigureKind{"Nonresident rate", false, false, false, "R", 1},
    FigureKind{"Nonresident wages free below", false, false, false, "A", 1},
    // wages up to, exclusion
    FigureKind{"Nonresident exclusion", false, false, true, "AA", 2},
};

constexpr std::array<std::string_view, 4> kShapes = {"annual", "flat", "none", "surcharge"};
constexpr std::array<std::string_view, 9> kFieldNames = {"status",     "allowances",       "additional_allowances",
                                                         "dependents", "exemption_amount", "extra",
                                                         "exempt",     "county",           "resident"};

[[noreturn]] void fail(const FigureLine& l, std::string_view name, const std::string& what) {
    throw FigureProblem{"line " + std::to_string(l.line) + ", \"" + std::string(name) + "\": " + what};
}

const Exact& num(const FigureLine& l, std::size_t i) { return *l.values[i].number; }

// Rows of a table rise by their first number (from 0 when `fromZero`).
void checkRising(const std::vector<FigureLine>& rows, std::string_view name, std::size_t column, bool fromZero) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Exact& over = num(rows[i], column);
        if (i == 0 && fromZero && !over.isZero()) fail(rows[i], name, "the first row must start at 0");
        if (i > 0 && over <= num(rows[i - 1], column))
            fail(rows[i], name, "the rows must rise: " + over.text() + " is not above the row before");
    }
}

}  // namespace

const FigureKind* figureKind(std::string_view name) {
    for (const FigureKind& s : kFigureKinds)
        if (s.name == name) return &s;
    return nullptr;
}

bool isShape(std::string_view shape) { return std::find(kShapes.begin(), kShapes.end(), shape) != kShapes.end(); }

bool isFieldName(std::string_view name) {
    return std::find(kFieldNames.begin(), kFieldNames.end(), name) != kFieldNames.end();
}

void checkFigureSet(const StateRules& rules, const FigureSet& set, const std::set<std::string>& statuses) {
    auto need = [&](std::string_view name) {
        if (!set.has(name)) throw FigureProblem{"\"" + std::string(name) + "\" is missing"};
    };
    // A figure given for some statuses must be given for all.
    for (const auto& [name, byStatus] : set.keyed) {
        if (name == "County brackets") continue;
        for (const std::string& s : statuses)
            if (!byStatus.count(s))
                throw FigureProblem{"\"" + name + "\" is not given for status \"" + s + "\" (line " +
                                    std::to_string(byStatus.begin()->second.front().line) + ")"};
    }
    // A PARTIAL file's calculation is refused: it may lack what its shape reads.
    if (rules.shape == "none" || rules.isPartial()) return;
    need("Rounding");
    const std::string rounding = set.text("Rounding");
    if (rounding != "cents" && rounding != "dollars")
        fail(set.plain.at("Rounding").front(), "Rounding", "must be cents or dollars");
    if (rules.shape == "flat") {
        need("Rate");
        return;
    }
    if (rules.shape == "surcharge") checkSurchargeFigures(set);
    checkWageScaledFigures(set);
    if (!set.has("Brackets") && !set.has("Rate less adjustment"))
        throw FigureProblem{"\"Brackets\" (or \"Rate less adjustment\") is missing"};
    for (std::string_view table : {"Brackets", "Rate less adjustment", "Federal tax cap"}) {
        auto it = set.keyed.find(table);
        if (it == set.keyed.end()) continue;
        for (const auto& [status, rows] : it->second) checkRising(rows, table, 0, true);
    }
    if (auto it = set.keyed.find("Brackets when wages over"); it != set.keyed.end())
        for (const auto& [status, rows] : it->second) {
            for (const FigureLine& r : rows)
                if (!(num(r, 0) == num(rows.front(), 0)))
                    fail(r, "Brackets when wages over", "the rows of one status must name the same wages");
            checkRising(rows, "Brackets when wages over", 1, false);
        }
    if (auto it = set.keyed.find("Credit share"); it != set.keyed.end())
        for (const auto& [status, rows] : it->second) checkRising(rows, "Credit share", 0, false);
    for (const auto& [name, band] :
         {std::pair<std::string_view, std::size_t>{"Standard deduction steps", 2}, {"Tax added in steps", 2}})
        if (auto it = set.keyed.find(name); it != set.keyed.end())
            for (const auto& [status, rows] : it->second)
                for (const FigureLine& r : rows)
                    if (num(r, band).isZero()) fail(r, name, "the band must not be 0");
    for (std::string_view tiers : {"Allowance", "Dependent deduction"}) {
        auto it = set.keyed.find(tiers);
        if (it == set.keyed.end()) continue;
        for (const auto& [status, rows] : it->second)
            for (std::size_t i = 0; i + 1 < rows.size(); ++i)
                if (rows[i].values.size() < 2) fail(rows[i], tiers, "only the last tier may leave out its limit");
    }
    for (const Choice& c : rules.counties) {
        if (c.rate) continue;
        for (const std::string& s : statuses) {
            const auto* rows = set.lines("County brackets", s);
            if (!rows || std::none_of(rows->begin(), rows->end(),
                                      [&](const FigureLine& r) { return r.values[0].text == c.code; }))
                throw FigureProblem{"\"County brackets\" of \"" + c.code + "\" are not given for status \"" + s + "\""};
        }
    }
    if (auto it = set.keyed.find("County brackets"); it != set.keyed.end()) {
        for (const auto& [status, rows] : it->second) {
            std::map<std::string, std::vector<FigureLine>> byCounty;
            for (const FigureLine& r : rows) {
                if (std::none_of(rules.counties.begin(), rules.counties.end(),
                                 [&](const Choice& c) { return c.code == r.values[0].text; }))
                    fail(r, "County brackets", "\"" + r.values[0].text + "\" is no county of this file");
                byCounty[r.values[0].text].push_back(r);
            }
            for (auto& [county, list] : byCounty) checkRising(list, "County brackets", 1, true);
        }
    }
    if (set.has("Federal tax subtracted") && set.text("Federal tax subtracted") != "yes")
        fail(set.plain.at("Federal tax subtracted").front(), "Federal tax subtracted", "must be yes");
    if (set.has("Round annual tax") && set.text("Round annual tax") != "dollars")
        fail(set.plain.at("Round annual tax").front(), "Round annual tax", "must be dollars");
}

// ---- FigureSet and StateRules lookups -------------------------------------------

const std::vector<FigureLine>* FigureSet::lines(std::string_view name) const {
    auto it = plain.find(name);
    return it == plain.end() ? nullptr : &it->second;
}

const std::vector<FigureLine>* FigureSet::lines(std::string_view name, const std::string& status) const {
    auto it = keyed.find(name);
    if (it == keyed.end()) return nullptr;
    auto s = it->second.find(status);
    return s == it->second.end() ? nullptr : &s->second;
}

std::optional<Exact> FigureSet::number(std::string_view name, std::size_t index) const {
    const auto* l = lines(name);
    if (!l || l->empty() || l->front().values.size() <= index) return std::nullopt;
    return l->front().values[index].number;
}

std::optional<Exact> FigureSet::number(std::string_view name, const std::string& status, std::size_t index) const {
    const auto* l = lines(name, status);
    if (!l || l->empty() || l->front().values.size() <= index) return std::nullopt;
    return l->front().values[index].number;
}

std::string FigureSet::text(std::string_view name, std::size_t index) const {
    const auto* l = lines(name);
    if (!l || l->empty() || l->front().values.size() <= index) return {};
    return l->front().values[index].text;
}

const FigureSet& StateRules::setOn(const Date& date) const {
    const FigureSet* found = &sets.front();
    for (const FigureSet& s : sets)
        if (std::tie(s.from.year, s.from.month, s.from.day) <= std::tie(date.year, date.month, date.day)) found = &s;
    return *found;
}

const CertificateField* StateRules::field(std::string_view fieldName) const {
    for (const CertificateField& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

}  // namespace qv::statetax
