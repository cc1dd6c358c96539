/*
 * Turns a tax year file's text into a TaxYear record. figureLines splits the text into named
 * lines, and Fields indexes them by name, keeping table rows apart because their names repeat.
 * Fields also converts each value with its checks. parse reads the figures in a fixed order, then
 * branches on the federal method and calls checkAllUsed last, because that check relies on the
 * used marks that line() sets. Every fault throws Damaged, which only parseTaxYear catches and
 * turns into the problem text. readTaxYearFile adds the fallback for years without a file.
 */
#include "engine/federal/tax_year_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "common/figure_lines.h"
#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/federal/tax_year_names.h"

namespace qv {

namespace {

using namespace tax_year_names;

// No payroll figure of a year comes near this: a larger one is a typing
// slip (or "1e300"), not a wage base.
constexpr double kLargestAmount = 10'000'000;

// Two decimals, so 1234.5 prints as "1234.50"; used only in error messages.
std::string formatCents(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Why a file cannot be used; caught once, at the top.
struct Damaged {
    std::string what;
};

using Line = FigureLine;

class Fields {
public:
    // Table row names may repeat, one line per row; any other name given twice throws, naming the
    // second line. byName_ points into lines_, so lines_ must not change after this.
    explicit Fields(std::vector<Line> lines) : lines_(std::move(lines)) {
        for (const Line& l : lines_) {
            const std::string& name = l.fields.front();
            const bool row =
                std::find(kAnnualTableNames.begin(), kAnnualTableNames.end(), name) != kAnnualTableNames.end();
            if (!row && !byName_.emplace(name, &l).second)
                throw Damaged{"line " + std::to_string(l.number) + ": \"" + name + "\" is given twice"};
        }
    }

    // Marks the name as used for checkAllUsed and demands exactly `values` values after the name:
    // "Year",2026 has two fields and passes for values 1.
    const Line& line(std::string_view name, std::size_t values) {
        auto it = byName_.find(std::string(name));
        if (it == byName_.end()) throw Damaged{"\"" + std::string(name) + "\" is missing"};
        used_.insert(it->first);
        const Line& l = *it->second;
        if (l.fields.size() != values + 1)
            throw Damaged{where(l, name) + "needs " + std::to_string(values) + (values == 1 ? " value" : " values") +
                          ", has " + std::to_string(l.fields.size() - 1)};
        return l;
    }
    std::string text(std::string_view name) { return line(name, 1).fields[1]; }
    double number(std::string_view name) {
        const Line& l = line(name, 1);
        return numberOf(l, name, l.fields[1]);
    }
    // A rate is the decimal as written, exactly.
    Rate rate(std::string_view name) {
        const double v = number(name);
        // number() has already found the name, so this lookup never adds an entry.
        const Line& l = *byName_[std::string(name)];
        if (v < 0 || v >= 1) throw Damaged{where(l, name) + "must be a fraction from 0 to below 1 (.062 for 6.2 %)"};
        const auto r = Rate::ofDecimal(v);
        if (!r) throw Damaged{where(l, name) + "\"" + l.fields[1] + "\" has more than nine decimals"};
        return *r;
    }
    Currency amount(std::string_view name) {
        const double v = number(name);
        const Line& l = *byName_[std::string(name)];
        if (v < 0) throw Damaged{where(l, name) + "must not be negative"};
        return currencyOf(l, name, l.fields[1], false);
    }
    Currency currency(std::string_view name) {
        const Line& l = line(name, 1);
        return currencyOf(l, name, l.fields[1], false);
    }

    // Rows of one annual table, in the file's order.
    AnnualTable table(std::string_view name) {
        // Scans every line in file order, so a table's rows may be spread through the file. The
        // three values are the row's start, its base amount and its rate; only the rate is limited
        // to below 1.
        AnnualTable rows;
        for (const Line& l : lines_) {
            if (l.fields.front() != name) continue;
            if (l.fields.size() != 4)
                throw Damaged{where(l, name) + "needs 3 values (A, C, D), has " + std::to_string(l.fields.size() - 1)};
            AnnualRow r{currencyOf(l, name, l.fields[1], false), currencyOf(l, name, l.fields[2], false),
                        currencyOf(l, name, l.fields[3], true)};
            if (rows.empty() && r.over != Currency()) throw Damaged{where(l, name) + "the first row must start at 0"};
            if (!rows.empty() && r.over <= rows.back().over)
                throw Damaged{where(l, name) + "the rows must rise: " + l.fields[1] + " is not above the row before"};
            // Each row starts where the one before it ends: its base is the
            // previous base plus the previous rate on the width. The published
            // tables round their amounts to the dollar, so a dollar is allowed;
            // a row left out or mistyped breaks the chain by far more.
            if (!rows.empty()) {
                const AnnualRow& p = rows.back();
                // Example: a row over 0 with base 0 and rate .10, followed by a row over 11600,
                // gives an expected base of 0 + .10 × 11600 = 1160. A typed 1160.40 passes, while
                // 1162 is refused.
                const double expected = p.base.toDouble() + p.rate.toDouble() * (r.over - p.over).toDouble();
                if (std::fabs(expected - r.base.toDouble()) >= 1.0)
                    throw Damaged{where(l, name) + "the row over " + l.fields[1] + " does not follow from the row " +
                                  "before: its amount would be " + formatCents(expected)};
            }
            rows.push_back(r);
        }
        if (rows.empty()) throw Damaged{"the table \"" + std::string(name) + "\" is missing"};
        // Two rows at least, since a lone row starting at 0 cannot be told from a table whose
        // later rows were lost.
        if (rows.size() < 2) throw Damaged{"the table \"" + std::string(name) + "\" has a single row: it is cut short"};
        return rows;
    }
    // The line of a figure whatever its number of values.
    const Line& raw(std::string_view name) {
        auto it = byName_.find(std::string(name));
        if (it == byName_.end()) throw Damaged{"\"" + std::string(name) + "\" is missing"};
        return *it->second;
    }
    // Table rows pass only when the method read them. Any other line must have been read through
    // line(), so a stray or misspelt figure is refused rather than ignored. The FUTA credit
    // reduction line is never refused here.
    void checkAllUsed(bool tablesUsed) const {
        for (const Line& l : lines_) {
            const std::string& name = l.fields.front();
            const bool row =
                std::find(kAnnualTableNames.begin(), kAnnualTableNames.end(), name) != kAnnualTableNames.end();
            if (name == kFutaCreditReduction) continue;
            if (row ? !tablesUsed : !used_.count(name))
                throw Damaged{"line " + std::to_string(l.number) + ": \"" + name + "\" is not a figure of " +
                              (row || tablesUsed ? "this method" : "a tax year file")};
        }
    }

private:
    static std::string where(const Line& l, std::string_view name) {
        return "line " + std::to_string(l.number) + ", \"" + std::string(name) + "\": ";
    }
    static double numberOf(const Line& l, std::string_view name, const std::string& text) {
        // Rejects blanks, text without digits, letters such as the "e" of "1e300", commas and a
        // second point before convertNumber runs. The result must then be finite and no larger
        // than kLargestAmount either way.
        const bool blank = text.find_first_not_of(" \t") == std::string::npos;
        // Digits with at most one point and a sign: no exponent, no other
        // notation a typing slip could make of a figure.
        const std::size_t digits = std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        const bool plain = digits > 0 && text.find_first_not_of("0123456789.-+ \t") == std::string::npos &&
                           std::count(text.begin(), text.end(), '.') <= 1;
        auto v = blank || !plain ? std::nullopt : convertNumber(text);
        if (!v || !std::isfinite(*v)) throw Damaged{where(l, name) + "\"" + text + "\" is not a number"};
        if (std::fabs(*v) > kLargestAmount)
            throw Damaged{where(l, name) + "\"" + text + "\" is beyond " + formatCents(kLargestAmount)};
        return *v;
    }
    // An amount or rate of the annual tables: exact to four decimals.
    static Currency currencyOf(const Line& l, std::string_view name, const std::string& text, bool isRate) {
        const double v = numberOf(l, name, text);
        if (v < 0) throw Damaged{where(l, name) + "\"" + text + "\" must not be negative"};
        if (isRate && v >= 1) throw Damaged{where(l, name) + "the rate \"" + text + "\" must be a fraction below 1"};
        // The round trip catches decimals beyond four. For example, .12345 comes back differing by
        // about .00005, more than 1e-6, and is refused.
        auto c = Currency::checkedFromDouble(v);
        if (!c || std::fabs(c->toDouble() - v) > 1e-6)
            throw Damaged{where(l, name) + "\"" + text + "\" has more than four decimals or is too large"};
        return *c;
    }

    // Owns the lines; byName_ and used_ hold names and pointers into it.
    std::vector<Line> lines_;
    // Each name except table rows, mapped to its single line.
    std::map<std::string, const Line*> byName_;
    // Names read so far, consulted by checkAllUsed.
    std::set<std::string> used_;
};

TaxYear parse(std::string_view content, const std::string& fileName, int year) {
    std::string problem;
    std::optional<std::vector<Line>> lines = figureLines(content, fileName, &problem);
    if (!lines) throw Damaged{problem};
    Fields f(std::move(*lines));
    TaxYear y;
    // Compared as a number, so "2026.0" matches 2026; the message quotes the text as typed.
    const double fileYear = f.number(kYear);
    if (fileYear != static_cast<double>(year))
        throw Damaged{"\"Year\" is " + f.text(kYear) + ", not " + std::to_string(year)};
    y.year = year;
    y.edition = f.text(kEdition);
    y.ssRate = f.rate(kSsRate);
    y.ssWageBase = f.amount(kSsBase);
    y.medicareRate = f.rate(kMediRate);
    y.addlMedicareRate = f.rate(kAddlRate);
    y.addlMedicareThreshold = f.amount(kAddlThreshold);
    const Line& raw = f.raw(kMethod);
    // Allowance tables need two values, the method and a file name, and annual percentage needs
    // one. The size test keeps a method line without values from being indexed.
    const bool allowance = raw.fields.size() > 1 && raw.fields[1] == kAllowanceTables;
    const Line& method = f.line(kMethod, allowance ? 2 : 1);
    if (method.fields[1] == kAllowanceTables) {
        y.federalMethod = FederalMethod::AllowanceTables;
        y.allowanceTablesFile = method.fields[2];
        const std::string& n = y.allowanceTablesFile;
        // The tables file must be a bare name in the working folder. An empty name, "." or "..",
        // and any path separator are refused.
        if (n.empty() || n == "." || n == ".." || n.find_first_of("/\\") != std::string::npos)
            throw Damaged{"line " + std::to_string(method.number) + ", \"Federal method\": \"" + n +
                          "\" is not the name of a file in the working folder"};
        f.checkAllUsed(false);
    } else if (method.fields[1] == kAnnualPercentage) {
        y.federalMethod = FederalMethod::AnnualPercentage;
        y.line1gJointly = f.currency(kLine1gJointly);
        y.line1gOther = f.currency(kLine1gOther);
        y.allowanceValue = f.currency(kAllowanceValue);
        // Index i is a filing status: names 0 to 2 are the standard tables and 3 to 5 the Step 2
        // tables of the same statuses.
        for (std::size_t i = 0; i < 3; ++i) {
            y.standardTables[i] = f.table(kAnnualTableNames[i]);
            y.step2Tables[i] = f.table(kAnnualTableNames[i + 3]);
        }
        // The tables share their brackets' count: one with fewer rows than
        // the others lost its last ones.
        for (std::size_t i = 1; i < 6; ++i) {
            const AnnualTable& t = i < 3 ? y.standardTables[i] : y.step2Tables[i - 3];
            if (t.size() != y.standardTables[0].size())
                throw Damaged{"the table \"" + std::string(kAnnualTableNames[i]) + "\" has " +
                              std::to_string(t.size()) + " rows where \"" + std::string(kAnnualTableNames[0]) +
                              "\" has " + std::to_string(y.standardTables[0].size()) + ": one of them is cut short"};
        }
        f.checkAllUsed(true);
    } else {
        throw Damaged{"line " + std::to_string(method.number) + ", \"Federal method\": \"" + method.fields[1] +
                      "\" is neither \"" + std::string(kAnnualPercentage) + "\" nor \"" +
                      std::string(kAllowanceTables) + "\""};
    }
    return y;
}

}  // namespace

std::string taxYearFileName(int year) { return "TaxYear" + std::to_string(year) + ".txt"; }

std::optional<TaxYear> parseTaxYear(std::string_view content, const std::string& fileName, int year,
                                    std::string* problem) {
    // Only Damaged is caught. `problem` may be null, and the message then is dropped.
    try {
        return parse(content, fileName, year);
    } catch (const Damaged& d) {
        if (problem) *problem = "The tax year file \"" + fileName + "\" is damaged: " + d.what + ".";
        return std::nullopt;
    }
}

bool readTaxYearFile(const std::filesystem::path& folder, int year, TaxYear& out, std::string* problem) {
    const std::string name = taxYearFileName(year);
    const std::filesystem::path path = folder / name;
    // With no file, a year before kFirstTaxYear reads kFirstTaxYear's file. If that file is
    // missing too, the recursive call returns the built-in record. An earlier year that has its
    // own file reads that file. `out` is assigned only on success.
    if (!fileExists(path)) {
        // Before tax years were files the program worked every pay date out
        // with 2018's figures: an earlier year takes 2018's file, and 2018
        // without its file the figures built in.
        if (year < kFirstTaxYear) return readTaxYearFile(folder, kFirstTaxYear, out, problem);
        if (year == kFirstTaxYear) {
            out = taxYear2018();
            return true;
        }
        if (problem)
            *problem =
                "No tax tables for " + std::to_string(year) + " in the working folder (\"" + name + "\" is missing).";
        return false;
    }
    std::optional<std::string> content = readWholeFile(path);
    if (!content) {
        if (problem) *problem = "The tax year file \"" + name + "\" could not be read.";
        return false;
    }
    std::optional<TaxYear> y = parseTaxYear(*content, name, year, problem);
    if (!y) return false;
    out = std::move(*y);
    return true;
}

std::vector<int> taxYearsInFolder(const std::filesystem::path& folder) {
    std::vector<int> years;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string n = e.path().filename().string();
        // 15 characters: "TaxYear", four digits, ".txt". Five-digit years and other spellings are
        // not listed. A folder that cannot be opened sets `ec`, and the list is then empty.
        if (n.size() == 15 && n.rfind("TaxYear", 0) == 0 && n.substr(11) == ".txt" &&
            std::all_of(n.begin() + 7, n.begin() + 11, [](char c) { return c >= '0' && c <= '9'; }))
            years.push_back(std::stoi(n.substr(7, 4)));
    }
    std::sort(years.begin(), years.end());
    return years;
}

}  // namespace qv
