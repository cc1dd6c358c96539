/*
 * Keeps the record of tax deposits made. Kinds are turned to and from their file keys and captions
 * through one table, periods are derived from dates and checked for form, and each deposit is
 * checked before it is read in or written out. loadDeposits treats a missing file as no deposits,
 * and parseDeposits replaces `out` only when every line passes. saveDeposits checks every deposit,
 * orders them by date and replaces the file in one write.
 */
#include "engine/books/deposits_made.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/books/books_lines.h"
#include "engine/books/business_days.h"

namespace qv {

namespace {

struct KindText {
    DepositKind kind;
    std::string_view key, caption;
};
constexpr KindText kKinds[] = {
    {DepositKind::Federal941, "941", "Form 941 taxes"},
    {DepositKind::Futa940, "940", "FUTA (940)"},
    {DepositKind::State, "state", "State withholding"},
    {DepositKind::Sui, "sui", "State unemployment"},
};

bool digits(std::string_view s) {
    // An empty string does not count as all digits.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::string_view depositKindKey(DepositKind k) {
    for (const KindText& t : kKinds)
        if (t.kind == k) return t.key;
    return {};
}

std::optional<DepositKind> depositKindOfKey(std::string_view key) {
    std::string lower;
    // Keys match regardless of case, so "SUI" reads as sui; depositsText writes the lower-case key
    // back.
    for (char c : key) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (const KindText& t : kKinds)
        if (t.key == lower) return t.kind;
    return std::nullopt;
}

std::string_view depositKindCaption(DepositKind k) {
    for (const KindText& t : kKinds)
        if (t.kind == k) return t.caption;
    return {};
}

std::string periodOf(DepositKind kind, const Date& d) {
    if (kind == DepositKind::Futa940) return std::to_string(d.year);
    // (month - 1) / 3 + 1 is the quarter: August gives 7 / 3 + 1 = 3, so "2026Q3".
    return std::to_string(d.year) + "Q" + std::to_string((d.month - 1) / 3 + 1);
}

bool validPeriod(DepositKind kind, std::string_view p) {
    if (kind == DepositKind::Futa940) return p.size() == 4 && digits(p);
    // Only the form is checked, not whether the year matches the deposit's date.
    return p.size() == 6 && digits(p.substr(0, 4)) && p[4] == 'Q' && p[5] >= '1' && p[5] <= '4';
}

std::string depositProblem(const DepositMade& d) {
    if (!isValidDate(d.date)) return "The deposit's date is no date.";
    if (d.amount <= Currency()) return "A deposit's amount must be above 0.";
    // The ceiling is given in Currency units, 10,000 to the dollar as in the calendar's own
    // figures.
    if (d.amount > Currency::fromUnits(10'000'000LL * 10000)) return "A deposit's amount is at most 10,000,000.";
    if (!validPeriod(d.kind, d.period))
        return d.kind == DepositKind::Futa940 ? "A FUTA deposit is for a year (2026)."
                                              : "This deposit is for a quarter (2026Q1).";
    return {};
}

std::string depositsText(const std::vector<DepositMade>& deposits) {
    RecordWriter out;
    for (const DepositMade& d : deposits)
        out.text(isoDate(d.date)).text(depositKindKey(d.kind)).num(d.amount).text(d.period).endLine();
    return out.str();
}

bool parseDeposits(std::string_view text, std::vector<DepositMade>& out, std::string* problem) {
    std::vector<std::vector<std::string>> lines;
    std::string why;
    auto fail = [&](const std::string& w) {
        if (problem) *problem = std::string(kDepositsFileName) + " is damaged: " + w;
        return false;
    };
    if (!splitBooksLines(text, lines, &why)) return fail(why);
    // Lines collect in a local list, so `out` keeps its old contents when any line fails.
    std::vector<DepositMade> result;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const auto& f = lines[n];
        // Line numbers in messages count from 1.
        const std::string where = "line " + std::to_string(n + 1) + ": ";
        if (f.size() != 4) return fail(where + "a deposit is a date, a kind, an amount and a period");
        DepositMade d;
        auto date = parseAnyDate(f[0]);
        if (!date) return fail(where + "\"" + f[0] + "\" is no date");
        d.date = *date;
        auto kind = depositKindOfKey(f[1]);
        if (!kind) return fail(where + "\"" + f[1] + "\" is not 941, 940, state or sui");
        d.kind = *kind;
        // Only digits and points pass, so signs, commas and exponents are refused before
        // conversion.
        const bool plain = !f[2].empty() && f[2].find_first_not_of("0123456789.") == std::string::npos;
        auto v = plain ? convertNumber(f[2]) : std::nullopt;
        // The 1e7 ceiling is tested on the double before it becomes Currency, matching
        // depositProblem's limit.
        if (!v || !std::isfinite(*v) || *v > 1e7) return fail(where + "\"" + f[2] + "\" is not an amount");
        d.amount = Currency::fromDouble(*v);
        d.period = f[3];
        // Catches a zero amount and a period of the wrong form for the kind.
        if (std::string bad = depositProblem(d); !bad.empty()) return fail(where + bad);
        result.push_back(std::move(d));
    }
    out = std::move(result);
    return true;
}

bool loadDeposits(const std::filesystem::path& folder, std::vector<DepositMade>& out, std::string* problem) {
    const std::filesystem::path path = folder / kDepositsFileName;
    if (!fileExists(path)) {
        // `out` is cleared rather than left as it was, and the missing file counts as success.
        out.clear();
        return true;
    }
    auto content = readWholeFile(path);
    if (!content) {
        if (problem) *problem = std::string(kDepositsFileName) + " cannot be read";
        return false;
    }
    return parseDeposits(*content, out, problem);
}

bool saveDeposits(const std::filesystem::path& folder, std::vector<DepositMade> deposits, std::string* problem) {
    // Any invalid deposit stops the save before the file is touched.
    for (const DepositMade& d : deposits)
        if (std::string bad = depositProblem(d); !bad.empty()) {
            if (problem) *problem = bad;
            return false;
        }
    // Stable, so deposits on one date keep the order given.
    std::stable_sort(deposits.begin(), deposits.end(),
                     [](const DepositMade& a, const DepositMade& b) { return before(a.date, b.date); });
    std::string error;
    if (!replaceFile(folder / kDepositsFileName, depositsText(deposits), &error)) {
        if (problem) *problem = std::string(kDepositsFileName) + " could not be written: " + error;
        return false;
    }
    return true;
}

Currency depositedFor(const std::vector<DepositMade>& deposits, DepositKind kind, std::string_view period) {
    Currency sum;
    for (const DepositMade& d : deposits)
        if (d.kind == kind && d.period == period) sum += d.amount;
    return sum;
}

}  // namespace qv
