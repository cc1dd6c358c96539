/*
 * Gathers the employer command's direct-deposit options into one static set of optionals, then
 * checks them, merges the given ones into the employer's saved bank record, or prints that record
 * as text or JSON. addBankOptions must run on the subcommand before parsing, so that
 * bankOptionsSet, validateBankOptions and saveBankOptions read the parsed values from the same
 * static instance afterwards. Saving loads the existing record first and overlays only the fields
 * given, so earlier values survive. showBank reads the file on its own and shows any load problem
 * in place of the fields.
 */
#include "cli/employer_bank_options.h"

#include <iostream>
#include <optional>

#include "cli/report.h"
#include "common/file_io.h"
#include "engine/deposit/employer_bank.h"

namespace qv::cli {
namespace {

// Every field is optional, so an option left off the command line stays empty and leaves the saved
// value as it was. balanced and prenoteFirst are kept as text so that validateBankOptions can
// reject anything but yes or no.
struct BankOptions {
    std::optional<std::string> routing, bankName, companyId, companyBankName, entryDescription, account, balanced,
        prenoteFirst;
    bool anySet() const {
        return routing || bankName || companyId || companyBankName || entryDescription || account || balanced ||
               prenoteFirst;
    }
};

// A function-local static, so the CLI11 bindings made in addBankOptions and every later read refer
// to one object.
BankOptions& opts() {
    static BankOptions o;
    return o;
}

// Only the exact text yes gives true; any other text, including no, gives false.
bool yes(const std::string& v) { return v == "yes"; }

}  // namespace

void addBankOptions(CLI::App& sub) {
    BankOptions& o = opts();
    sub.add_option("--bank-routing", o.routing, "Direct deposit: the bank's nine-digit routing number");
    sub.add_option("--bank-name", o.bankName, "Direct deposit: the bank's name");
    sub.add_option("--company-id", o.companyId, "Direct deposit: the company identification the bank gave");
    sub.add_option("--company-bank-name", o.companyBankName, "Direct deposit: the company's name as the bank knows it");
    sub.add_option("--entry-description", o.entryDescription, "Direct deposit: the entries' description (PAYROLL)");
    sub.add_option("--bank-account", o.account, "Direct deposit: the company's account, for a balanced file");
    sub.add_option("--balanced", o.balanced, "Direct deposit: yes for a balanced file (the run debited to the company)");
    sub.add_option("--prenote-first", o.prenoteFirst,
                   "Direct deposit: yes to prove each new account first, paying it by check that run");
}

bool bankOptionsSet() { return opts().anySet(); }

// Returns empty when each yes/no option is absent or holds exactly yes or no. Case counts, so Yes
// is rejected.
std::string validateBankOptions() {
    const BankOptions& o = opts();
    for (const auto* v : {&o.balanced, &o.prenoteFirst})
        if (*v && **v != "yes" && **v != "no") return "--balanced and --prenote-first take yes or no.";
    return {};
}

bool saveBankOptions(const std::filesystem::path& folder) {
    const BankOptions& o = opts();
    std::string problem;
    std::optional<EmployerBank> b = loadEmployerBank(folder, &problem);
    if (!b && fileExists(folder / kEmployerBankFileName)) {
        // A damaged file is not silently replaced by a few fields.
        reportError("employer", problem);
        return false;
    }
    // With no file yet, the save starts from a default-constructed record, so the fields not given
    // keep EmployerBank's defaults.
    if (!b) b = EmployerBank{};
    // A field is overwritten only when its option was given. For example, --bank-name alone keeps
    // the stored routing number and account.
    if (o.routing) b->routing = *o.routing;
    if (o.bankName) b->bankName = *o.bankName;
    if (o.companyId) b->companyId = *o.companyId;
    if (o.companyBankName) b->companyName = *o.companyBankName;
    if (o.entryDescription) b->entryDescription = *o.entryDescription;
    if (o.account) b->account = *o.account;
    if (o.balanced) b->balanced = yes(*o.balanced);
    if (o.prenoteFirst) b->prenoteFirst = yes(*o.prenoteFirst);
    if (!saveEmployerBank(folder, *b, &problem)) {
        reportError("employer", problem);
        return false;
    }
    return true;
}

// With no bank file, nothing is printed and nothing is added to the JSON.
void showBank(const std::filesystem::path& folder, nlohmann::ordered_json* json) {
    if (!fileExists(folder / kEmployerBankFileName)) return;
    std::string problem;
    const std::optional<EmployerBank> b = loadEmployerBank(folder, &problem);
    // A load failure puts the problem text where the fields would go: a string under "bank" in
    // JSON, or one line of text.
    if (!b) {
        if (json)
            (*json)["bank"] = problem;
        else
            std::cout << "Direct deposit bank: " << problem << "\n";
        return;
    }
    // Empty when the record has nothing to report; otherwise it is shown after the fields, not in
    // place of them.
    const std::string missing = employerBankProblem(*b);
    if (json) {
        nlohmann::ordered_json j;
        j["routing"] = b->routing;
        j["bankName"] = b->bankName;
        j["companyId"] = b->companyId;
        j["companyBankName"] = b->companyName;
        j["entryDescription"] = b->entryDescription;
        j["account"] = b->account;
        j["balanced"] = b->balanced;
        j["prenoteFirst"] = b->prenoteFirst;
        if (!missing.empty()) j["problem"] = missing;
        (*json)["bank"] = j;
        return;
    }
    const std::pair<const char*, std::string> lines[] = {
        {"Deposit bank routing number", b->routing},
        {"Deposit bank", b->bankName},
        {"Company identification at the bank", b->companyId},
        {"Company name at the bank", b->companyName},
        {"Entry description", b->entryDescription},
        {"Company account (balanced file)", b->account},
        {"Balanced file", b->balanced ? "yes" : "no"},
        {"Prove new accounts first", b->prenoteFirst ? "yes" : "no"},
    };
    for (const auto& [label, value] : lines) std::cout << label << ": " << value << "\n";
    if (!missing.empty()) std::cout << missing << ".\n";
}

}  // namespace qv::cli
