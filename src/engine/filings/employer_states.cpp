/*
 * Reads, checks and writes the employer's per-state accounts, one five-field line per state, and
 * resolves which account applies to a state. Loading splits the content into lines, parses each
 * one, validates it with employerStateProblem and rejects a state that repeats, reporting the
 * line's number from 1. Saving validates the whole list with employerStatesProblem before anything
 * is written. accountOfState prefers a line in the list and falls back to the employer's own state
 * from the employer record. employerStateAccount loads both files, and a missing employer file
 * counts as an empty record.
 */
#include "engine/filings/employer_states.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/file_io.h"
#include "common/record_line.h"

namespace qv {

namespace {

// Per line: state, two account numbers, rate and base. This matches employerStatesFileText.
constexpr int kFields = 5;

// Only capitals pass, so "or" is refused.
bool twoLetters(std::string_view s) {
    return s.size() == 2 && std::isupper(static_cast<unsigned char>(s[0])) &&
           std::isupper(static_cast<unsigned char>(s[1]));
}

// Keeps an account number from breaking the quoted, one-line field form shown in the file's
// example.
bool plainText(std::string_view s) { return s.find_first_of("\"\r\n") == std::string_view::npos; }

// The file's lines, each without its line end; a last line without one is
// kept so the reader can say it was cut.
std::vector<std::string_view> linesOf(std::string_view content) {
    // Each piece keeps its '\n', and any trailing text without one becomes the last piece. For
    // example, "a\nb" gives "a\n" and "b", and empty content gives no lines.
    std::vector<std::string_view> lines;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        if (end == std::string_view::npos) {
            lines.push_back(content);
            break;
        }
        lines.push_back(content.substr(0, end + 1));
        content.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

std::string employerStateProblem(const EmployerStateAccount& a) {
    if (!twoLetters(a.state)) return "The state \"" + a.state + "\" must be two capital letters.";
    if (!plainText(a.withholdingId) || !plainText(a.suiId))
        return a.state + ": an account number cannot hold a double quote or a line end.";
    if (!std::isfinite(a.suiRate) || a.suiRate < 0 || a.suiRate > 100)
        return a.state + ": the unemployment rate must be a percent from 0 to 100.";
    if (!std::isfinite(a.suiBase) || a.suiBase < 0 || a.suiBase > 1e9)
        return a.state + ": the unemployment wage base must be an amount of 0 or more.";
    return {};
}

std::string employerStatesFileText(const std::vector<EmployerStateAccount>& accounts) {
    RecordWriter out;
    for (const EmployerStateAccount& a : accounts)
        out.text(a.state).text(a.withholdingId).text(a.suiId).num(a.suiRate).num(a.suiBase).endLine();
    return out.str();
}

std::optional<std::vector<EmployerStateAccount>> readEmployerStatesText(std::string_view content,
                                                                        std::string* problem) {
    std::vector<EmployerStateAccount> accounts;
    // Counts lines from 1 for the messages.
    int number = 0;
    for (std::string_view line : linesOf(content)) {
        ++number;
        auto fail = [&](const std::string& why) {
            if (problem)
                *problem =
                    std::string(kEmployerStatesFileName) + " is damaged at line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        EmployerStateAccount a;
        try {
            RecordReader in(line, kEmployerStatesFileName, {kFields});
            a.state = in.text();
            a.withholdingId = in.text();
            a.suiId = in.text();
            a.suiRate = in.dbl();
            a.suiBase = in.dbl();
        } catch (const RecordReadError& e) {
            return fail(e.what());
        }
        if (std::string why = employerStateProblem(a); !why.empty()) return fail(why);
        // A repeat is reported at the line of its second occurrence.
        if (std::any_of(accounts.begin(), accounts.end(),
                        [&](const EmployerStateAccount& b) { return b.state == a.state; }))
            return fail("the state " + a.state + " is given twice");
        accounts.push_back(std::move(a));
    }
    // Empty content gives an empty list, not a failure.
    return accounts;
}

bool loadEmployerStates(const std::filesystem::path& folder, std::vector<EmployerStateAccount>& out,
                        std::string* problem) {
    const std::filesystem::path path = folder / kEmployerStatesFileName;
    // An absent file counts as holding no accounts.
    if (!fileExists(path)) {
        out.clear();
        return true;
    }
    auto content = readWholeFile(path);
    if (!content) {
        if (problem) *problem = std::string(kEmployerStatesFileName) + " cannot be read";
        return false;
    }
    // On failure the reader has filled `problem`, and `out` keeps its contents.
    auto accounts = readEmployerStatesText(*content, problem);
    if (!accounts) return false;
    out = std::move(*accounts);
    return true;
}

std::string employerStatesProblem(const std::vector<EmployerStateAccount>& accounts) {
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        if (std::string why = employerStateProblem(accounts[i]); !why.empty()) return why;
        // Each state is compared with the ones before it, so the report follows list order.
        for (std::size_t k = 0; k < i; ++k)
            if (accounts[k].state == accounts[i].state) return "The state " + accounts[i].state + " is given twice.";
    }
    return {};
}

bool saveEmployerStates(const std::filesystem::path& folder, const std::vector<EmployerStateAccount>& accounts,
                        std::string* problem) {
    if (std::string why = employerStatesProblem(accounts); !why.empty()) {
        if (problem) *problem = why;
        return false;
    }
    // An empty list creates no file, but it does empty one that exists.
    if (accounts.empty() && !fileExists(folder / kEmployerStatesFileName)) return true;
    std::string error;
    if (!replaceFile(folder / kEmployerStatesFileName, employerStatesFileText(accounts), &error)) {
        if (problem) *problem = std::string(kEmployerStatesFileName) + " could not be written: " + error;
        return false;
    }
    return true;
}

std::optional<EmployerStateAccount> accountOfState(const EmployerRecord& employer,
                                                   const std::vector<EmployerStateAccount>& accounts,
                                                   std::string_view state) {
    for (const EmployerStateAccount& a : accounts)
        if (a.state == state) return a;
    // The fallback applies only to a non-empty state equal to the employer's own. Its single
    // stateId serves as both account numbers.
    if (!state.empty() && employer.state == state)
        return EmployerStateAccount{employer.state, employer.stateId, employer.stateId, employer.suiRate,
                                    employer.suiBase};
    return std::nullopt;
}

bool employerStateAccount(const std::filesystem::path& folder, std::string_view state,
                          std::optional<EmployerStateAccount>& out, std::string* problem) {
    EmployerRecord employer;
    if (!loadEmployer(folder, employer, problem)) {
        // Only a damaged employer file is a failure; a missing one leaves a default record, whose
        // empty state never matches.
        if (fileExists(folder / kEmployerFileName)) return false;
        employer = EmployerRecord{};
    }
    std::vector<EmployerStateAccount> accounts;
    if (!loadEmployerStates(folder, accounts, problem)) return false;
    out = accountOfState(employer, accounts, state);
    return true;
}

std::vector<EmployerStateAccount> allEmployerStates(const EmployerRecord& employer,
                                                    const std::vector<EmployerStateAccount>& accounts) {
    std::vector<EmployerStateAccount> all;
    // The employer's state comes first, taken from its file line if there is one. That state is
    // then skipped in the loop, so it appears once.
    if (auto own = accountOfState(employer, accounts, employer.state)) all.push_back(*own);
    for (const EmployerStateAccount& a : accounts)
        if (a.state != employer.state) all.push_back(a);
    return all;
}

}  // namespace qv
