// quorvane-cli deposit: shows the open employee's bank accounts for direct
// deposit, adds one or removes one. Account numbers are shown but for their
// last four characters.
#include <nlohmann/json.hpp>

#include <iostream>
#include <optional>
#include <string>

#include "cli/command.h"
#include "cli/report.h"
#include "engine/deposit/deposit_accounts.h"
#include "forms/filings/filing_report.h"
#include "forms/paysheet/app.h"

namespace qv::cli {
namespace {

// Holds the parsed flags of one run. The registration lambda binds the CLI11 options to these
// fields, and validate and run read them back through opts(). The optionals tell a flag left out
// from one given with a value.
struct DepositOptions {
    bool add = false;
    std::string routing, account, type;
    std::optional<std::string> amount, percent;
    bool rest = false;
    std::optional<int> remove;
    bool json = false;
};

// A function-local static gives the registration lambda, validate and run the same object, built
// on the first call.
DepositOptions& opts() {
    static DepositOptions o;
    return o;
}

// Returns an empty string when the flags fit together, else the message to show. Without --add,
// every account flag is refused, so the bare command and --remove alone both pass.
std::string validate() {
    const DepositOptions& o = opts();
    // Counts how many ways of sharing the pay were given. --add needs exactly one, so --amount 100
    // with --rest counts 2 and is refused.
    const int shares = (o.amount ? 1 : 0) + (o.percent ? 1 : 0) + (o.rest ? 1 : 0);
    if (!o.add) {
        if (!o.routing.empty() || !o.account.empty() || !o.type.empty() || shares)
            return "--routing, --account, --type, --amount, --percent and --rest go with --add.";
        return {};
    }
    if (o.remove) return "give --add or --remove, not both.";
    if (o.routing.empty() || o.account.empty() || o.type.empty())
        return "--add needs --routing, --account and --type.";
    if (o.type != "checking" && o.type != "savings") return "--type must be checking or savings.";
    if (shares != 1) return "--add needs one of --amount, --percent or --rest.";
    // depositAmountOf and depositPercentOf run again in run to fill the account, so a text that
    // passes here also converts there.
    if (o.amount && !depositAmountOf(*o.amount)) return "--amount must be dollars and cents above zero, as 250.00.";
    if (o.percent && !depositPercentOf(*o.percent)) return "--percent must be a number above 0 and at most 100.";
    return {};
}

// The last account is always shown as taking the rest, whatever its share field holds. Others show
// a percent with a trailing " %" or dollars after a "$".
std::string shareShown(const DepositAccount& a, bool last) {
    if (last) return "the rest";
    if (a.share == DepositShare::Percent) return depositShareText(a) + " %";
    return "$" + moneyText(a.amount);
}

// Both outputs pass account numbers through maskedAccount. The JSON form gives an empty array when
// there are no accounts, while the text form prints a paid-by-check line instead.
void show(const std::string& employee, const std::vector<DepositAccount>& accounts, bool json) {
    if (json) {
        nlohmann::ordered_json out;
        out["employee"] = employee;
        out["accounts"] = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < accounts.size(); ++i) {
            const DepositAccount& a = accounts[i];
            nlohmann::ordered_json j;
            j["routing"] = a.routing;
            j["account"] = maskedAccount(a.account);
            j["type"] = a.savings ? "savings" : "checking";
            // As in shareShown, position decides: the last entry is "rest" and gets no "figure".
            const bool last = i + 1 == accounts.size();
            j["share"] = last ? "rest" : a.share == DepositShare::Percent ? "percent" : "amount";
            if (!last) j["figure"] = depositShareText(a);
            j["prenoted"] = a.prenoted;
            out["accounts"].push_back(j);
        }
        std::cout << out.dump(2) << "\n";
        return;
    }
    if (accounts.empty()) {
        std::cout << employee << " has no deposit account: paid by check.\n";
        return;
    }
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const DepositAccount& a = accounts[i];
        std::cout << i + 1 << ". " << (a.savings ? "Savings " : "Checking") << "  routing " << a.routing
                  << "  account " << maskedAccount(a.account) << "  " << shareShown(a, i + 1 == accounts.size())
                  << (a.prenoted.empty() ? "" : "  (proved " + a.prenoted + ")") << "\n";
    }
}

// Loads the accounts and applies at most one of --remove or --add, since validate refuses both
// together. It saves only when something changed, then shows the list as it now stands.
int run(Session& s) {
    const DepositOptions& o = opts();
    App& app = *s.app;
    const std::string& employee = app.UserFile;
    std::string problem;
    auto loaded = loadDepositAccounts(app.folder(), employee, &problem);
    if (!loaded) {
        reportError("deposit", problem);
        return kFailed;
    }
    std::vector<DepositAccount> accounts = std::move(*loaded);
    if (o.remove) {
        // --remove counts from 1, as the list shows it. With two accounts, 0 and 3 are refused and
        // 2 erases index 1.
        if (*o.remove < 1 || static_cast<std::size_t>(*o.remove) > accounts.size()) {
            reportError("deposit", "--remove " + std::to_string(*o.remove) + ": " + employee + " has " +
                                       std::to_string(accounts.size()) + " deposit account" +
                                       (accounts.size() == 1 ? "" : "s") + ".");
            return kUsage;
        }
        accounts.erase(accounts.begin() + (*o.remove - 1));
        // What was second to last takes the rest now.
        if (!accounts.empty()) accounts.back().share = DepositShare::Rest;
    }
    if (o.add) {
        // With --rest neither branch below runs, so share keeps the value a new DepositAccount
        // starts with. The restTaken check compares against that value.
        DepositAccount a;
        a.routing = o.routing;
        a.account = o.account;
        a.savings = o.type == "savings";
        if (o.amount) {
            a.share = DepositShare::Amount;
            a.amount = *depositAmountOf(*o.amount);
        } else if (o.percent) {
            a.share = DepositShare::Percent;
            a.percent = *depositPercentOf(*o.percent);
        }
        // The limit is checked after the account is built but before anything is inserted, so a
        // full list is left untouched.
        if (accounts.size() >= kMostDepositAccounts) {
            reportError("deposit", employee + " has three deposit accounts already: remove one first.");
            return kFailed;
        }
        // restTaken is true only when the current last account is marked Rest; an empty list never
        // has one.
        const bool restTaken = !accounts.empty() && accounts.back().share == DepositShare::Rest;
        if (restTaken && a.share == DepositShare::Rest) {
            reportError("deposit", employee + "'s account " + std::to_string(accounts.size()) +
                                       " takes the rest already: remove it first, or add this one with --amount or --percent.");
            return kFailed;
        }
        // An amount or a percent goes before the account that takes the rest.
        accounts.insert(restTaken ? accounts.end() - 1 : accounts.end(), a);
    }
    // A plain show never writes the file. A failed save reports the problem and shows nothing.
    if ((o.add || o.remove) && !saveDepositAccounts(app.folder(), employee, accounts, &problem)) {
        reportError("deposit", problem);
        return kFailed;
    }
    show(employee, accounts, o.json);
    return kOk;
}

// Registers the command at static initialisation, joining the option setup, validate and run.
Registrar registrar{Command{
    "deposit",
    "Show the employee's bank accounts for direct deposit, add one or remove one",
    [](CLI::App& sub) {
        DepositOptions& o = opts();
        sub.add_flag("--add", o.add, "Add an account (at most three)");
        sub.add_option("--routing", o.routing, "The bank's nine-digit routing number");
        sub.add_option("--account", o.account, "The account number");
        sub.add_option("--type", o.type, "checking or savings");
        sub.add_option("--amount", o.amount, "The account takes this amount of the net pay");
        sub.add_option("--percent", o.percent, "The account takes this percent of the net pay");
        sub.add_flag("--rest", o.rest, "The account takes the rest of the net pay (the last account)");
        sub.add_option("--remove", o.remove, "Remove account N (1 to 3)");
        sub.add_flag("--json", o.json, "Print one JSON object");
    },
    validate,
    run,
}};

}  // namespace
}  // namespace qv::cli
