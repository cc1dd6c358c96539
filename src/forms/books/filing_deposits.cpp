/*
 * Inserts the deposit settlement lines into a 941 or 940 filing report. The deposits recorded for
 * the return's period are added up, and lines for deposits, balance due and overpayment go after
 * the total-tax line. Along the way the function fills in f.deposited and f.totalTax, and for a
 * 940 also f.creditReduction. Reports that do not have four columns, and filings that are neither
 * a 941 quarter nor a 940 year, are returned unchanged as success.
 */
#include "forms/books/filing_deposits.h"

#include <algorithm>

#include "engine/books/deposits_made.h"

namespace qv {

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The rows go after the row of `line`, in the order given.
void insertAfter(Rows& rows, const std::string& line, const Rows& added) {
    // Matches on the first cell only, and the first matching row is used.
    auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return !r.empty() && r[0] == line; });
    // When no row carries `line`, the added rows are appended at the end.
    at = at == rows.end() ? rows.end() : at + 1;
    rows.insert(at, added.begin(), added.end());
}

// Lines 13 to 15 of either return: deposits, balance due, overpayment.
Rows settlement(Currency total, Currency deposited, const std::string& totalLine) {
    // At most one of `due` and `over` is nonzero; for example, a total of 1000 with 1200 deposited
    // gives due 0 and over 200, and equal amounts give both 0.
    const Currency due = total > deposited ? total - deposited : Currency();
    const Currency over = deposited > total ? deposited - total : Currency();
    return {{"13", "Total deposits for this period (from the deposits recorded)", "", moneyText(deposited)},
            {"14", "Balance due (line " + totalLine + " - line 13)", "", moneyText(due)},
            {"15", "Overpayment (line 13 - line " + totalLine + ")", "", moneyText(over)}};
}

}  // namespace

bool addDepositLines(const std::filesystem::path& folder, Filing& f, std::string* problem) {
    // This check comes before the deposits are loaded, so such reports never read the deposit
    // file.
    if (f.report.columns.size() != 4) return true;
    std::vector<DepositMade> deposits;
    if (!loadDeposits(folder, deposits, problem)) return false;
    // A nonzero quarter marks a 941 filing; its deposits are looked up under a key such as
    // "2026Q2".
    if (f.f941.quarter != 0) {
        const std::string period = std::to_string(f.f941.year) + "Q" + std::to_string(f.f941.quarter);
        f.deposited = depositedFor(deposits, DepositKind::Federal941, period);
        f.totalTax = f.f941.line12;
        insertAfter(f.report.rows, "12", settlement(f.totalTax, f.deposited, "12"));
        return true;
    }
    if (f.f940.year == 0) return true;
    // Line 11 is the credit reductions of the states the wages were paid in;
    // with several states the report already carries it from Schedule A.
    f.creditReduction = f.f940.line11;
    f.totalTax = f.f940.line8 + f.creditReduction;
    // 940 deposits are keyed by the year alone, such as "2026".
    f.deposited = depositedFor(deposits, DepositKind::Futa940, std::to_string(f.f940.year));
    const bool hasLine11 = std::any_of(f.report.rows.begin(), f.report.rows.end(),
                                       [](const auto& r) { return !r.empty() && r[0] == "11"; });
    Rows rows;
    if (!hasLine11)
        rows.push_back({"11", "If credit reduction applies, enter the amount from Schedule A (" +
                                  (f.employer.state.empty() ? std::string("no state") : f.employer.state) + ")",
                        "", moneyText(f.creditReduction)});
    rows.push_back({"12", "Total FUTA tax after adjustments (lines 8 + 11)", "", moneyText(f.totalTax)});
    for (auto& r : settlement(f.totalTax, f.deposited, "12")) rows.push_back(r);
    insertAfter(f.report.rows, hasLine11 ? "11" : "8", rows);
    return true;
}

}  // namespace qv
