/*
 * Checks an import row's bank cells, first one by one and then together, and lays them over the
 * employee's first deposit account. importBankCellProblem and importBankRowProblem judge only the
 * text. saveImportedBankAccount loads the accounts, changes the front one in memory and saves the
 * list once, after every check has passed, so a refusal writes nothing.
 */
#include "engine/employee/import_bank_account.h"

#include <algorithm>
#include <vector>

#include "common/text.h"
#include "engine/deposit/deposit_accounts.h"
#include "engine/employee/import_employees.h"

namespace qv {

namespace {

using Cells = std::map<std::string, std::string>;

const std::string* cellOf(const Cells& cells, const char* column) {
    auto it = cells.find(column);
    return it == cells.end() ? nullptr : &it->second;
}

// The share columns the cells fill, in the order of the columns.
std::vector<std::string> sharesOf(const Cells& cells) {
    // Returns the filled share columns in the fixed order amount, percent, rest, whatever order
    // the header uses; importBankRowProblem relies on this order to decide which column to refuse.
    std::vector<std::string> shares;
    for (const char* c : {"bank_amount", "bank_percent", "bank_rest"})
        if (cellOf(cells, c)) shares.emplace_back(c);
    return shares;
}

}  // namespace

bool importBankColumn(const std::string& column) {
    return std::any_of(kImportBankColumns.begin(), kImportBankColumns.end(),
                       [&](const ImportColumn& c) { return c.name == column; });
}

std::string importBankCellProblem(const std::string& column, const std::string& v) {
    if (column == "bank_routing")
        if (std::string why = routingProblem(v); !why.empty()) return "the routing number " + why + ".";
    if (column == "bank_account")
        if (std::string why = accountNumberProblem(v); !why.empty()) return "the account number " + why + ".";
    if (column == "bank_type" && lower(v) != "checking" && lower(v) != "savings")
        return "\"" + v + "\" is not checking or savings.";
    if (column == "bank_amount" && !depositAmountOf(v))
        return "\"" + v + "\" is not dollars and cents above zero, as 250.00.";
    if (column == "bank_percent" && !depositPercentOf(v))
        return "\"" + v + "\" is not a number above 0 and at most 100.";
    // Only yes, in any case, passes; the refusal text names the empty cell as the only other
    // choice.
    if (column == "bank_rest" && lower(v) != "yes") return "\"" + v + "\" is not yes (or an empty cell).";
    return {};
}

BankCellRefusal importBankRowProblem(const Cells& cells) {
    const std::vector<std::string> shares = sharesOf(cells);
    // With two or more share columns, the second one in the fixed order is refused and the first
    // is named. For example, bank_amount together with bank_rest yes refuses bank_rest, because
    // bank_amount already gives the share.
    if (shares.size() < 2) return {};
    return {shares[1], "the account takes one share of the net pay, and \"" + shares[0] + "\" gives it already."};
}

BankCellRefusal saveImportedBankAccount(const std::filesystem::path& folder, const std::string& employee,
                                        const Cells& cells) {
    std::string problem;
    auto loaded = loadDepositAccounts(folder, employee, &problem);
    // A failure to load is refused with no column, since no cell caused it.
    if (!loaded) return {"", problem + "."};
    std::vector<DepositAccount> accounts = std::move(*loaded);
    const std::vector<std::string> shares = sharesOf(cells);
    // A new account needs all three identity cells and a share before anything is created; the
    // blank account then takes the cells below.
    if (accounts.empty()) {
        for (const char* c : {"bank_routing", "bank_account", "bank_type"})
            if (!cellOf(cells, c)) return {c, "a new deposit account needs the routing number, the account number and the type."};
        if (shares.empty()) return {"bank_rest", "a new deposit account needs bank_amount, bank_percent or bank_rest yes."};
        accounts.emplace_back();
    }
    DepositAccount& a = accounts.front();
    // Kept to tell afterwards whether the routing or account number changed.
    const DepositAccount before = a;
    if (const std::string* v = cellOf(cells, "bank_routing")) a.routing = *v;
    if (const std::string* v = cellOf(cells, "bank_account")) a.account = *v;
    if (const std::string* v = cellOf(cells, "bank_type")) a.savings = lower(*v) == "savings";
    // Any share cell first resets the account to take the rest, clearing the other share figures
    // and keeping the prenote. bank_amount or bank_percent then overrides that, while bank_rest
    // yes leaves it as it is.
    if (!shares.empty()) a = DepositAccount{a.routing, a.account, a.savings, DepositShare::Rest, {}, {}, a.prenoted};
    if (const std::string* v = cellOf(cells, "bank_amount")) {
        a.share = DepositShare::Amount;
        a.amount = *depositAmountOf(*v);
    }
    if (const std::string* v = cellOf(cells, "bank_percent")) {
        a.share = DepositShare::Percent;
        a.percent = *depositPercentOf(*v);
    }
    // A new routing or account number voids the recorded prenote.
    if (a.routing != before.routing || a.account != before.account) a.prenoted.clear();
    // The last account takes the rest; the first of several cannot.
    if (a.share == DepositShare::Rest && accounts.size() > 1)
        return {shares.empty() ? "bank_amount" : shares[0],
                "the first of " + std::to_string(accounts.size()) +
                    " deposit accounts cannot take the rest: give bank_amount or bank_percent."};
    // Reached only after the rest check, which can refuse even a row with no share cell: if the
    // first of several accounts already took the rest, that refusal names bank_amount. A failed
    // save is refused with no column.
    if (!saveDepositAccounts(folder, employee, accounts, &problem)) return {"", problem + "."};
    return {};
}

}  // namespace qv
