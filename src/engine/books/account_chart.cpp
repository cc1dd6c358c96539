/*
 * Keeps the default chart of accounts, whose entries follow the Account enum's order, and looks
 * accounts up by their file key. It checks account names and reads and writes the chart file as
 * one key and name line per account. parseAccountChart starts from the defaults and hands its
 * chart to `out` only when every line passes. saveAccountChart checks every name before replacing
 * the file.
 */
#include "engine/books/account_chart.h"

#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/books/books_lines.h"

namespace qv {

namespace {

// Entries are indexed by the Account enum's value, so their order must match the enum; the file is
// also written in this order.
constexpr std::array<AccountInfo, kAccounts> kInfo{{
    {"bank", "Bank account (net pay)", "Assets:Checking"},
    {"wages", "Wages expense", "Expenses:Payroll:Wages"},
    {"ss-expense", "Employer Social Security expense", "Expenses:Payroll:Social Security"},
    {"medicare-expense", "Employer Medicare expense", "Expenses:Payroll:Medicare"},
    {"futa-expense", "FUTA expense", "Expenses:Payroll:FUTA"},
    {"sui-expense", "State unemployment expense", "Expenses:Payroll:SUI"},
    {"federal", "Federal withholding payable", "Liabilities:Payroll:Federal withholding"},
    {"ss", "Social Security payable (both shares)", "Liabilities:Payroll:Social Security"},
    {"medicare", "Medicare payable (both shares)", "Liabilities:Payroll:Medicare"},
    {"state", "State withholding payable", "Liabilities:Payroll:State withholding"},
    {"local", "Local withholding payable", "Liabilities:Payroll:Local withholding"},
    {"sdi", "SDI withheld payable", "Liabilities:Payroll:SDI"},
    {"sui-withheld", "Employee SUI withheld payable", "Liabilities:Payroll:SUI withheld"},
    {"futa", "FUTA payable", "Liabilities:Payroll:FUTA"},
    {"sui", "State unemployment payable", "Liabilities:Payroll:SUI"},
    {"deduction5", "Deduction line 5 payable", "Liabilities:Payroll:Deductions:Credit union"},
    {"deduction6", "Deduction line 6 payable", "Liabilities:Payroll:Deductions:Bonds"},
    {"deduction7", "Deduction line 7 payable", "Liabilities:Payroll:Deductions:Union dues"},
    {"deduction8", "Deduction line 8 payable", "Liabilities:Payroll:Deductions:Pension"},
    {"deduction9", "Deduction line 9 payable", "Liabilities:Payroll:Deductions:Health insurance"},
    {"kplan", "K plan payable", "Liabilities:Payroll:Deductions:K plan"},
    {"cafeteria", "Cafeteria plan payable", "Liabilities:Payroll:Deductions:Cafeteria plan"},
}};

}  // namespace

// Indexes the table by the enum's value.
const AccountInfo& accountInfo(Account a) { return kInfo[static_cast<std::size_t>(a)]; }

// A linear search for the first key that matches; `out` is left untouched when none does.
bool accountOfKey(std::string_view key, Account& out) {
    for (std::size_t i = 0; i < kAccounts; ++i)
        if (kInfo[i].key == key) {
            out = static_cast<Account>(i);
            return true;
        }
    return false;
}

AccountChart::AccountChart() {
    // Each account starts with its default full name.
    for (std::size_t i = 0; i < kAccounts; ++i) names[i] = std::string(kInfo[i].account);
}

std::string accountNameProblem(std::string_view name) {
    // The first rule broken decides the message: " Bank" is refused for its leading blank,
    // "Assets::Bank" for an empty part, and a 300-character name holding two blanks together is
    // refused for the blanks before its length is checked.
    if (name.empty()) return "An account name is required.";
    if (name.front() == ' ' || name.back() == ' ') return "An account name cannot begin or end with a blank.";
    if (name.find("  ") != std::string_view::npos) return "An account name cannot hold two blanks together.";
    if (name.find_first_of("\t\r\n\";") != std::string_view::npos)
        return "An account name cannot hold a tab, a quote, a semicolon or a line end.";
    if (name.front() == ':' || name.back() == ':' || name.find("::") != std::string_view::npos)
        return "An account name cannot have an empty part between colons.";
    if (name.size() > 200) return "An account name is at most 200 characters.";
    // An empty string means the name is acceptable.
    return {};
}

std::string accountChartText(const AccountChart& chart) {
    RecordWriter out;
    // Every account is written, including those still at their default.
    for (std::size_t i = 0; i < kAccounts; ++i) out.text(kInfo[i].key).text(chart.names[i]).endLine();
    return out.str();
}

bool parseAccountChart(std::string_view text, AccountChart& out, std::string* problem) {
    // Starts from the defaults, so an account the file does not name keeps its default.
    AccountChart chart;
    std::vector<std::vector<std::string>> lines;
    std::string why;
    if (!splitBooksLines(text, lines, &why)) {
        if (problem) *problem = std::string(kAccountsFileName) + " is damaged: " + why;
        return false;
    }
    // Reported line numbers count only the lines splitBooksLines returned, so skipped blank lines
    // are not counted.
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const auto& f = lines[n];
        auto fail = [&](const std::string& w) {
            if (problem) *problem = std::string(kAccountsFileName) + " is damaged: line " + std::to_string(n + 1) + ": " + w;
            return false;
        };
        Account a{};
        if (f.size() != 2) return fail("a line holds a key and an account name");
        if (!accountOfKey(f[0], a)) return fail("\"" + f[0] + "\" is not an account of the payroll");
        if (std::string bad = accountNameProblem(f[1]); !bad.empty()) return fail(bad);
        // A key given twice takes the name on its later line.
        chart[a] = f[1];
    }
    // `out` changes only when every line has passed.
    out = std::move(chart);
    return true;
}

bool loadAccountChart(const std::filesystem::path& folder, AccountChart& out, std::string* problem) {
    const std::filesystem::path path = folder / kAccountsFileName;
    // A missing file is no error: `out` gets the defaults.
    if (!fileExists(path)) {
        out = AccountChart();
        return true;
    }
    auto content = readWholeFile(path);
    if (!content) {
        if (problem) *problem = std::string(kAccountsFileName) + " cannot be read";
        return false;
    }
    return parseAccountChart(*content, out, problem);
}

bool saveAccountChart(const std::filesystem::path& folder, const AccountChart& chart, std::string* problem) {
    // Every name is checked before anything is written, and the first bad one is reported by its
    // caption.
    for (std::size_t i = 0; i < kAccounts; ++i)
        if (std::string bad = accountNameProblem(chart.names[i]); !bad.empty()) {
            if (problem) *problem = std::string(kInfo[i].caption) + ": " + bad;
            return false;
        }
    std::string error;
    // Any failure text from replaceFile is put into `problem`.
    if (!replaceFile(folder / kAccountsFileName, accountChartText(chart), &error)) {
        if (problem) *problem = std::string(kAccountsFileName) + " could not be written: " + error;
        return false;
    }
    return true;
}

}  // namespace qv
