/*
 * Turns a TaxYear of the annual percentage method into an editable draft of named text figures,
 * and builds a TaxYear back from it. draftOf derives the figures from the year's tables: the
 * standard deductions, one rate per bracket, and bracket starts measured from bracket 1. setFigure
 * checks a value alone (valueProblem) and against neighbouring bracket starts (neighbourProblem)
 * before storing it. buildTaxYear recomputes all six annual tables from the figures.
 * saveTaxYearDraft writes the file text, parses it back, and replaces the file only when the
 * result is identical. Brackets are counted by looking up "Bracket N rate" from N = 1 up to the
 * first gap.
 */
#include "engine/federal/tax_year_draft.h"

#include <algorithm>
#include <array>

#include "common/file_io.h"
#include "common/figure_lines.h"
#include "engine/federal/tax_year_file.h"
#include "engine/federal/tax_year_names.h"

namespace qv {

namespace {

// These are in W4Status order, matching the index of the tables in TaxYear, so index 1 is married
// filing jointly. That is why `s == 1` picks line1gJointly below.
constexpr std::array<std::string_view, 3> kStatuses = {"Single or Married filing separately",
                                                       "Married filing jointly", "Head of household"};
// One cent is 100 units, hence the `* 100` conversions from cents.
constexpr std::int64_t kUnits = 10000;  // of a dollar, as Currency holds it

using namespace tax_year_names;

std::string standardDeductionName(std::size_t status) {
    return "Standard deduction, " + std::string(kStatuses[status]);
}
std::string bracketRateName(std::size_t k) { return "Bracket " + std::to_string(k) + " rate"; }
std::string bracketStartName(std::size_t k, std::size_t status) {
    return "Bracket " + std::to_string(k) + " start, " + std::string(kStatuses[status]);
}

// The decimal text as a whole count of 10^-decimals; nothing when it is not
// a plain decimal number or has more decimals. Thousands commas are allowed.
std::optional<std::int64_t> scaled(std::string_view text, int decimals, bool* tooPrecise = nullptr) {
    std::string t;
    // Commas and spaces are removed wherever they appear, so "1 2,3" reads as 123.
    for (char c : text)
        if (c != ',' && c != ' ') t += c;
    // Text that is empty, or a point alone, is not a number.
    if (t.empty() || t == ".") return std::nullopt;
    std::int64_t whole = 0, frac = 0;
    int fracDigits = 0;
    bool point = false;
    for (char c : t) {
        // Only the first point is taken as the decimal point. A second point fails the digit test
        // below.
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // No sign is accepted here, so a leading '-' or '+' gives nothing.
        if (c < '0' || c > '9') return std::nullopt;
        if (!point) {
            // Growth of the whole part is stopped before it can grow much past twelve digits.
            if (whole > 100'000'000'000LL) return std::nullopt;
            whole = whole * 10 + (c - '0');
        } else if (++fracDigits <= decimals) {
            frac = frac * 10 + (c - '0');
        } else if (c != '0') {
            if (tooPrecise) *tooPrecise = true;
            return std::nullopt;
        }
    }
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // Pads the fraction out to `decimals` digits. For example, "1.5" with 2 decimals gives whole 1
    // and frac 5, padded to 50, for a result of 150.
    for (int i = std::min(fracDigits, decimals); i < decimals; ++i) frac *= 10;
    return whole * scale + frac;
}

// A whole count of 10^-decimals as the shipped files write it: no trailing
// zeros, no leading zero before the point, at least `minDecimals` decimals
// when there is a fraction.
std::string decimalText(std::int64_t n, int decimals, int minDecimals) {
    if (n == 0) return "0";
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const std::int64_t whole = n / scale;
    std::string frac = std::to_string(n % scale);
    // Left-pads the remainder with zeros to `decimals` digits before trailing zeros are trimmed.
    // For example, 12345000 units at 4 decimals gives 1234 and "5000", trimmed to "50", for
    // "1234.50".
    frac = std::string(static_cast<std::size_t>(decimals) - frac.size(), '0') + frac;
    while (static_cast<int>(frac.size()) > minDecimals && frac.back() == '0') frac.pop_back();
    if (n % scale == 0 && (whole != 0 || minDecimals == 0)) return std::to_string(whole);
    // For example, a rate of 62000000 billionths at 9 decimals has whole 0 and frac "062000000",
    // trimmed to "062", giving ".062".
    return (whole == 0 ? std::string() : std::to_string(whole)) + "." + frac;
}
// Amounts are written as Currency units with at least two decimals, whenever they have a fraction.
std::string amountText(Currency c) { return decimalText(c.units(), 4, 2); }
std::string rateText(Rate r) { return decimalText(r.billionths(), 9, 0); }
// Row rates are held as Currency, so they print from units like amounts do.
std::string rowRateText(Currency c) { return decimalText(c.units(), 4, 2); }

std::string inQuotes(std::string_view name) { return "\"" + std::string(name) + "\""; }

// The number of brackets a draft has: its "Bracket N rate" figures.
std::size_t bracketCount(const TaxYearDraft& d) {
    std::size_t n = 0;
    while (d.find(bracketRateName(n + 1))) ++n;
    return n;
}

// A bracket rate fills both fields: `rate` in billionths, and `amount` as the same fraction in
// Currency units.
struct Parsed {
    Currency amount;
    Rate rate;
};

// The figure alone: its kind's rule.
std::string valueProblem(const DraftFigure& f, std::string_view value, Parsed* out) {
    const std::string name = inQuotes(f.name);
    if (f.kind == DraftValueKind::Text) {
        // A text figure needs at least one character that is not a space.
        if (value.find_first_not_of(' ') == std::string_view::npos) return name + " must not be empty.";
        for (char c : value)
            if (c == '"' || static_cast<unsigned char>(c) < 32)
                return name + " cannot hold a double quote or a control character.";
        return {};
    }
    // A leading minus is caught here, before scaled, which would only call the text not a number.
    if (!value.empty() && value.front() == '-') return name + ": " + std::string(value) + " must not be negative.";
    bool tooPrecise = false;
    if (f.kind == DraftValueKind::Rate) {
        // Bracket rates become the tables' D, held to four decimals.
        const bool row = f.name.rfind("Bracket ", 0) == 0;
        const auto n = scaled(value, row ? 4 : 9, &tooPrecise);
        if (!n)
            return name + ": \"" + std::string(value) + "\" " +
                   (tooPrecise ? "has more than " + std::string(row ? "four" : "nine") + " decimals."
                               : "is not a number (type .062 for 6.2 %).");
        const std::int64_t one = row ? kUnits : Rate::kScale;
        // A rate must be below one. For example, "1" scaled to four decimals is 10000, equal to
        // kUnits, and is refused.
        if (*n >= one)
            return name + ": " + std::string(value) + " is 100 % or more; a rate is a fraction (.062 for 6.2 %).";
        if (out) {
            // A four-decimal bracket rate is widened to billionths by the factor Rate::kScale /
            // kUnits.
            out->rate = Rate::fromBillionths(row ? *n * (Rate::kScale / kUnits) : *n);
            out->amount = Currency::fromUnits(row ? *n : 0);
        }
        return {};
    }
    const auto n = scaled(value, 2, &tooPrecise);
    if (!n)
        return name + ": \"" + std::string(value) + "\" " +
               (tooPrecise ? "has more than two decimals." : "is not an amount.");
    if (f.kind == DraftValueKind::PositiveAmount && *n == 0) return name + " must be above 0.";
    // Cents become units. For example, "1,234.50" gives 123450 cents, which is 12345000 units.
    if (out) out->amount = Currency::fromUnits(*n * 100);
    return {};
}

// The amount of a figure already in the draft (checked when it was set).
Currency amountOf(const TaxYearDraft& d, const std::string& name) {
    Parsed p;
    const DraftFigure* f = d.find(name);
    // A figure that is missing, or whose stored value fails its rule, counts as an amount of 0.
    if (!f || !valueProblem(*f, f->value, &p).empty()) return Currency();
    return p.amount;
}

// The figure beside the others: bracket starts rise, a standard deduction
// covers line 1g.
std::string neighbourProblem(const TaxYearDraft& d, const DraftFigure& f, Currency v) {
    // Only the figures "Bracket k start" for k = 2 to n have a neighbour rule. Every other figure
    // passes.
    const std::size_t n = bracketCount(d);
    for (std::size_t s = 0; s < kStatuses.size(); ++s)
        for (std::size_t k = 2; k <= n; ++k) {
            if (f.name != bracketStartName(k, s)) continue;
            // Bracket 2 has no lower neighbour to compare, because bracket 1 always starts at 0.
            if (k > 2) {
                const Currency below = amountOf(d, bracketStartName(k - 1, s));
                if (v <= below)
                    return inQuotes(f.name) + ": " + amountText(v) + " does not rise above bracket " +
                           std::to_string(k - 1) + "'s start, " + amountText(below) + ".";
            }
            // The last bracket has no upper neighbour.
            if (k < n) {
                const Currency above = amountOf(d, bracketStartName(k + 1, s));
                if (v >= above)
                    return inQuotes(f.name) + ": " + amountText(v) + " is not below bracket " + std::to_string(k + 1) +
                           "'s start, " + amountText(above) + ".";
            }
        }
    return {};
}

std::vector<std::string> headerLines() {
    // sourcesOf strips these lines from a file only where they match line by line. A file's
    // leading notes that differ from them stay as notes.
    return {"Quorvane tax year file: the payroll tax figures of one calendar year.",
            "The pay date's year picks the file \"TaxYear\" + year + \".txt\" in the working folder.",
            "Each line: a quoted name, then its value(s); lines starting with # are notes.",
            "The help manual (\"Tax years\") describes every line and how to add a year.", ""};
}

// The notes at the head of a file, without the lines every file starts with.
std::vector<std::string> sourcesOf(std::string_view text) {
    std::vector<std::string> notes;
    std::size_t at = 0;
    // Only the leading run of '#' lines is read as notes. The first line without '#' ends the
    // notes.
    while (at < text.size() && text[at] == '#') {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(at + 1, end - at - 1));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // One space after '#' is dropped, the inverse of the "# " prefix taxYearFileText writes.
        if (!line.empty() && line.front() == ' ') line.erase(0, 1);
        notes.push_back(line);
        at = end + 1;
    }
    const std::vector<std::string> header = headerLines();
    std::size_t skip = 0;
    while (skip < header.size() && skip < notes.size() && notes[skip] == header[skip]) ++skip;
    notes.erase(notes.begin(), notes.begin() + static_cast<std::ptrdiff_t>(skip));
    while (!notes.empty() && notes.back().empty()) notes.pop_back();
    return notes;
}

}  // namespace

const DraftFigure* TaxYearDraft::find(std::string_view name) const {
    for (const DraftFigure& f : figures)
        if (f.name == name) return &f;
    return nullptr;
}

std::optional<TaxYearDraft> draftOf(const TaxYear& y, std::vector<std::string> sources, std::string* problem) {
    // Only an annual percentage year has figures to draft.
    if (y.federalMethod != FederalMethod::AnnualPercentage) {
        if (problem)
            *problem = std::to_string(y.year) +
                       " is worked out with allowance tables: only a year of the annual percentage method "
                       "can be edited or carried forward.";
        return std::nullopt;
    }
    TaxYearDraft d;
    d.year = y.year;
    d.sources = std::move(sources);
    // Figures are kept in the order they are added here, which is also the order buildTaxYear
    // revalidates them.
    auto add = [&](std::string name, std::string value, DraftValueKind kind, std::string about) {
        d.figures.push_back({std::move(name), std::move(value), kind, std::move(about)});
    };
    using K = DraftValueKind;
    add(std::string(kEdition), y.edition, K::Text, "The edition the pay sheet shows.");
    add(std::string(kSsRate), rateText(y.ssRate), K::Rate, "SSA: the employee's Social Security rate.");
    add(std::string(kSsBase), amountText(y.ssWageBase), K::PositiveAmount,
        "SSA fact sheet: the year's Social Security wage base.");
    add(std::string(kMediRate), rateText(y.medicareRate), K::Rate, "The employee's Medicare rate.");
    add(std::string(kAddlRate), rateText(y.addlMedicareRate), K::Rate,
        "Additional Medicare Tax withheld above the threshold (0 when none).");
    add(std::string(kAddlThreshold), amountText(y.addlMedicareThreshold), K::Amount,
        "Medicare wages of the calendar year above which the additional rate is withheld.");
    add(std::string(kLine1gJointly), amountText(y.line1gJointly), K::Amount,
        "IRS Pub. 15-T Worksheet 1A line 1g, married filing jointly, Step 2 box not checked.");
    add(std::string(kLine1gOther), amountText(y.line1gOther), K::Amount,
        "IRS Pub. 15-T Worksheet 1A line 1g, every other status.");
    add(std::string(kAllowanceValue), amountText(y.allowanceValue), K::Amount,
        "IRS Pub. 15-T: what one allowance of a Form W-4 from 2019 or earlier takes off the annual wages.");
    const AnnualTable& first = y.standardTables[0];
    for (std::size_t s = 0; s < 3; ++s) {
        const AnnualTable& t = y.standardTables[s];
        // Each standard table needs at least two rows and as many rows as status 0's table, since
        // bracket figures are shared by index.
        if (t.size() < 2 || t.size() != first.size()) {
            if (problem) *problem = "The tables of " + std::to_string(y.year) + " do not have the same brackets.";
            return std::nullopt;
        }
        const Currency line1g = s == 1 ? y.line1gJointly : y.line1gOther;
        add(standardDeductionName(s), amountText(t[1].over + line1g), K::PositiveAmount,
            "Rev. Proc. inflation adjustments: the standard deduction.");
    }
    // Rates come from status 0's table only, from row 1 on. Row 0, the zero row at A = 0, is
    // skipped.
    for (std::size_t k = 1; k < first.size(); ++k)
        add(bracketRateName(k), rowRateText(first[k].rate), K::Rate, "The rate of the tax bracket.");
    for (std::size_t s = 0; s < 3; ++s)
        for (std::size_t k = 2; k < first.size(); ++k)
            add(bracketStartName(k, s), amountText(y.standardTables[s][k].over - y.standardTables[s][1].over),
                K::PositiveAmount, "Rev. Proc. inflation adjustments: the taxable income where the bracket begins.");
    return d;
}

std::optional<TaxYearDraft> readTaxYearDraft(const std::filesystem::path& folder, int year, std::string* problem) {
    TaxYear y;
    // The year itself comes from readTaxYearFile. The text is read a second time only for its
    // notes, and an unreadable text just gives no notes.
    if (!readTaxYearFile(folder, year, y, problem)) return std::nullopt;
    const std::optional<std::string> text = readWholeFile(folder / taxYearFileName(year));
    return draftOf(y, text ? sourcesOf(*text) : std::vector<std::string>{}, problem);
}

TaxYearDraft nextYearDraft(const TaxYearDraft& from, int year) {
    TaxYearDraft d = from;
    d.year = year;
    const std::string was = std::to_string(from.year), now = std::to_string(year);
    for (DraftFigure& f : d.figures)
        if (f.name == kEdition) {
            const std::size_t at = f.value.find(was);
            f.value = at == std::string::npos ? now + " " + f.value : f.value.replace(at, was.size(), now);
        }
    // The new notes name both years, and the old notes follow, indented by two spaces.
    d.sources = {now + ". Made from the figures of " + was + "; each figure not typed anew is " + was + "'s.",
                 "Sources of the figures of " + was + ":"};
    for (const std::string& line : from.sources) d.sources.push_back("  " + line);
    return d;
}

std::string figureProblem(const TaxYearDraft& draft, std::string_view name, std::string_view value) {
    const DraftFigure* f = draft.find(name);
    if (!f) return inQuotes(name) + " is not a figure of a tax year.";
    Parsed p;
    if (std::string why = valueProblem(*f, value, &p); !why.empty()) return why;
    // Text figures have no neighbour rule.
    if (f->kind == DraftValueKind::Text) return {};
    return neighbourProblem(draft, *f, p.amount);
}

bool setFigure(TaxYearDraft& draft, std::string_view name, std::string_view value, std::string* problem) {
    std::string why = figureProblem(draft, name, value);
    if (!why.empty()) {
        if (problem) *problem = why;
        return false;
    }
    for (DraftFigure& f : draft.figures)
        if (f.name == name) f.value = std::string(value);
    return true;
}

std::optional<TaxYear> buildTaxYear(const TaxYearDraft& d, std::string* problem) {
    auto refuse = [&](const std::string& why) -> std::optional<TaxYear> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    // The year must be after kFirstTaxYear and at most 9999.
    if (d.year <= kFirstTaxYear || d.year > 9999)
        return refuse("The year must be after " + std::to_string(kFirstTaxYear) + " and have four digits.");
    // Every figure is checked again in the context of the whole draft, so bracket starts that have
    // fallen out of order stop the build.
    for (const DraftFigure& f : d.figures)
        if (std::string why = figureProblem(d, f.name, f.value); !why.empty()) return refuse(why);
    for (const std::string& line : d.sources)
        if (line.find_first_of("\r\n") != std::string::npos) return refuse("A note holds a line end.");
    auto figure = [&](std::string_view name) {
        Parsed p;
        valueProblem(*d.find(name), d.find(name)->value, &p);
        return p;
    };
    TaxYear y;
    y.year = d.year;
    y.edition = d.find(kEdition)->value;
    y.ssRate = figure(kSsRate).rate;
    y.ssWageBase = figure(kSsBase).amount;
    y.medicareRate = figure(kMediRate).rate;
    y.addlMedicareRate = figure(kAddlRate).rate;
    y.addlMedicareThreshold = figure(kAddlThreshold).amount;
    y.federalMethod = FederalMethod::AnnualPercentage;
    y.line1gJointly = figure(kLine1gJointly).amount;
    y.line1gOther = figure(kLine1gOther).amount;
    y.allowanceValue = figure(kAllowanceValue).amount;
    const std::size_t n = bracketCount(d);
    if (n == 0) return refuse("A tax year needs at least one bracket.");
    for (std::size_t s = 0; s < 3; ++s) {
        const Currency deduction = figure(standardDeductionName(s)).amount;
        const Currency line1g = s == 1 ? y.line1gJointly : y.line1gOther;
        if (deduction < line1g)
            return refuse(inQuotes(standardDeductionName(s)) + ": " + amountText(deduction) + " is below line 1g, " +
                          amountText(line1g) + ".");
        // Where each rate begins in the table's annual wages, in units; the
        // Step 2 table's bounds are halves and may fall on half cents.
        std::vector<std::int64_t> standard(n), step2(n);
        for (std::size_t k = 1; k <= n; ++k) {
            const std::int64_t start = k == 1 ? 0 : figure(bracketStartName(k, s)).amount.units();
            standard[k - 1] = (deduction - line1g).units() + start;
            step2[k - 1] = (deduction.units() + start) / 2;
        }
        for (bool withStep2 : {false, true}) {
            const std::vector<std::int64_t>& bounds = withStep2 ? step2 : standard;
            // Every table starts with an all-zero row at A = 0, so a table has n + 1 rows.
            AnnualTable t{AnnualRow{}};
            WideInt tentative = 0;  // units x units: exact
            for (std::size_t k = 0; k < n; ++k) {
                const Currency rate = figure(bracketRateName(k + 1)).amount;
                // Adds the tax of the whole previous bracket: its width times its rate. Units
                // times units is dollars times 10^8, and dividing by kUnits x 100 (10^6) below
                // gives cents.
                if (k > 0) tentative += WideInt(bounds[k] - bounds[k - 1]) * figure(bracketRateName(k)).amount.units();
                // A rounded up to a whole dollar; C to the cent, from the unrounded bounds.
                const std::int64_t over = withStep2 ? (bounds[k] + kUnits - 1) / kUnits * kUnits : bounds[k];
                // C is rounded half away from zero to the cent, then scaled back to units.
                const auto cents = static_cast<std::int64_t>(divideHalfAway(tentative, WideInt(kUnits) * 100));
                // The row starting at bound k carries bracket k + 1's rate.
                t.push_back({Currency::fromUnits(over), Currency::fromUnits(cents * 100), rate});
            }
            (withStep2 ? y.step2Tables : y.standardTables)[s] = std::move(t);
        }
    }
    return y;
}

std::string taxYearFileText(const TaxYearDraft& d, const TaxYear& y) {
    std::string out;
    // Every line ends with CR LF.
    auto line = [&](const std::string& text) { out += text + "\r\n"; };
    // Empty lines are written as a bare "#", which sourcesOf reads back as an empty note.
    for (const std::string& h : headerLines()) line(h.empty() ? "#" : "# " + h);
    for (const std::string& s : d.sources) line(s.empty() ? "#" : "# " + s);
    line("\"Year\"," + std::to_string(y.year));
    line("\"Edition\",\"" + y.edition + "\"");
    line("\"Social Security rate\"," + rateText(y.ssRate));
    line("\"Social Security wage base\"," + amountText(y.ssWageBase));
    line("\"Medicare rate\"," + rateText(y.medicareRate));
    line("\"Additional Medicare rate\"," + rateText(y.addlMedicareRate));
    line("\"Additional Medicare threshold\"," + amountText(y.addlMedicareThreshold));
    line("\"Federal method\",\"Annual percentage\"");
    line("\"Line 1g, married filing jointly\"," + amountText(y.line1gJointly));
    line("\"Line 1g, other statuses\"," + amountText(y.line1gOther));
    line("\"Allowance value\"," + amountText(y.allowanceValue));
    line("#");
    line("# The annual tables: one line per row, \"table\",A,C,D: annual wages of at least A are");
    line("# withheld C plus D of the amount over A. Rows rise from A = 0.");
    line("# Built from the standard deductions and brackets: " + std::string(kStatuses[0]) + " " +
         amountText(y.standardTables[0][1].over + y.line1gOther) + ", " + std::string(kStatuses[1]) + " " +
         amountText(y.standardTables[1][1].over + y.line1gJointly) + ", " + std::string(kStatuses[2]) + " " +
         amountText(y.standardTables[2][1].over + y.line1gOther) + ".");
    for (std::size_t i = 0; i < kAnnualTableNames.size(); ++i) {
        line("#");
        // The first three names go with the standard tables and the rest with the Step 2 tables,
        // by index.
        const AnnualTable& t = i < 3 ? y.standardTables[i] : y.step2Tables[i - 3];
        for (const AnnualRow& r : t)
            line("\"" + std::string(kAnnualTableNames[i]) + "\"," + amountText(r.over) + "," + amountText(r.base) +
                 "," + rowRateText(r.rate));
    }
    return out;
}

bool saveTaxYearDraft(const std::filesystem::path& folder, const TaxYearDraft& draft, std::string* problem) {
    const std::optional<TaxYear> built = buildTaxYear(draft, problem);
    if (!built) return false;
    const std::string name = taxYearFileName(draft.year);
    const std::string text = taxYearFileText(draft, *built);
    // Read back as the program will before it takes the place of anything.
    const std::optional<TaxYear> back = parseTaxYear(text, name, draft.year, problem);
    if (!back) return false;
    if (!(*back == *built)) {
        if (problem) *problem = "The file \"" + name + "\" would not read back as typed.";
        return false;
    }
    std::string why;
    // The file is replaced only after the round trip has succeeded.
    if (!replaceFile(folder / name, text, &why)) {
        if (problem) *problem = "Cannot write \"" + name + "\": " + why;
        return false;
    }
    return true;
}

std::vector<std::string> taxYearFileProblems(const std::filesystem::path& folder, int year) {
    std::string problem;
    const std::optional<TaxYearDraft> d = readTaxYearDraft(folder, year, &problem);
    // A draft that cannot be read gives its problem as the only entry.
    if (!d) return {problem};
    TaxYear fromFile;
    // This second read already succeeded inside readTaxYearDraft.
    readTaxYearFile(folder, year, fromFile, &problem);
    const std::optional<TaxYear> built = buildTaxYear(*d, &problem);
    if (!built) return {problem};
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < kAnnualTableNames.size(); ++i) {
        const AnnualTable& have = i < 3 ? fromFile.standardTables[i] : fromFile.step2Tables[i - 3];
        const AnnualTable& want = i < 3 ? built->standardTables[i] : built->step2Tables[i - 3];
        // Rows are compared up to the longer table's length. A row that one side lacks prints as
        // "no row".
        for (std::size_t r = 0; r < std::max(have.size(), want.size()); ++r) {
            if (r < have.size() && r < want.size() && have[r] == want[r]) continue;
            auto text = [](const AnnualTable& t, std::size_t row) {
                if (row >= t.size()) return std::string("no row");
                return amountText(t[row].over) + ", " + amountText(t[row].base) + ", " + rowRateText(t[row].rate);
            };
            // Rows are numbered from 1 in the message.
            problems.push_back(inQuotes(kAnnualTableNames[i]) + " row " + std::to_string(r + 1) + " is " +
                               text(have, r) + "; the brackets and standard deductions give " + text(want, r) + ".");
        }
    }
    return problems;
}

}  // namespace qv
