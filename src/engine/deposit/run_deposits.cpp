/*
 * Decides how each payee of a run is paid and turns that plan into the bank's ACH file.
 * planRunPayments reads the employer's bank and each employee's accounts once, gives each payee
 * proving entries, deposit parts or a check, and keeps totals of deposited and check pay.
 * runAchFile builds the file from that plan and refuses it on any payee problem, when nothing goes
 * by deposit, when there is no bank, or when the pay date is bad. writeRunDepositFile writes the
 * file, reads it back, and only after the write stamps the proved accounts with the pay date,
 * rereading them from disk.
 */
#include "engine/deposit/run_deposits.h"

#include "common/file_io.h"

namespace qv {

namespace {

// An account still to be proved in a run of `payDate`; the run that sent
// its proving entry sends it again when its file is written again.
bool awaitsProof(const EmployerBank* bank, const DepositAccount& a, const std::string& payDate) {
    // With no bank (null) or prenoteFirst off, nothing awaits proof. With it on, an account never
    // sent awaits proof. So does one stamped with this same pay date, so a rewritten file repeats
    // its proving entry. An account stamped with another date is paid.
    return bank && bank->prenoteFirst && (a.prenoted.empty() || a.prenoted == payDate);
}

AchEntry entryOf(const RunPayee& p, const DepositAccount& a, Currency amount, bool prenote) {
    AchEntry e;
    e.routing = a.routing;
    e.account = a.account;
    e.savings = a.savings;
    e.prenote = prenote;
    e.amount = amount;
    // The entry id keeps at most the first 15 characters of the file name. The name falls back to
    // the file name when the check name is empty.
    e.id = p.employee.substr(0, 15);
    e.name = p.name.empty() ? p.employee : p.name;
    return e;
}

}  // namespace

bool RunPayments::anyDeposit() const {
    for (const PayeePayment& p : payees)
        if (p.byDeposit() || !p.prenotes.empty()) return true;
    return false;
}

const PayeePayment* RunPayments::find(const std::string& employee) const {
    for (const PayeePayment& p : payees)
        if (p.payee.employee == employee) return &p;
    return nullptr;
}

std::string paidByText(const PayeePayment& p) { return p.byDeposit() ? "Deposit" : "Check"; }

RunPayments planRunPayments(const std::filesystem::path& folder, const std::string& payDate,
                            const std::vector<RunPayee>& payees) {
    RunPayments out;
    out.payDate = payDate;
    // When the bank cannot be loaded, bank stays empty and bankProblem holds why. Planning goes
    // on, so the register still gets totals.
    out.bank = loadEmployerBank(folder, &out.bankProblem);
    const EmployerBank* bank = out.bank ? &*out.bank : nullptr;
    for (const RunPayee& payee : payees) {
        PayeePayment p;
        p.payee = payee;
        // A damaged deposit file sets p.problem and leaves the payee without deposits, so that pay
        // counts as by check.
        const auto accounts = loadDepositAccounts(folder, payee.employee, &p.problem);
        if (accounts) {
            for (const DepositAccount& a : *accounts)
                if (awaitsProof(bank, a, payDate)) p.prenotes.push_back(a);
            // One account awaiting proof sends this payee's whole pay by check in this run, even
            // the part for accounts already proved. A net of zero or less is never split.
            if (p.prenotes.empty() && payee.net > Currency{}) {
                const std::vector<Currency> parts = splitNetPay(*accounts, payee.net);
                for (std::size_t i = 0; i < parts.size(); ++i)
                    if (parts[i] > Currency{}) p.deposits.push_back({(*accounts)[i], parts[i]});
            }
        }
        (p.byDeposit() ? out.deposited : out.byCheck) += payee.net;
        out.payees.push_back(std::move(p));
    }
    return out;
}

std::optional<AchFile> runAchFile(const RunPayments& payments, const Date& created, int createdHhmm,
                                  std::string* problem) {
    auto fail = [&](const std::string& why) -> std::optional<AchFile> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    for (const PayeePayment& p : payments.payees)
        if (!p.problem.empty()) return fail(p.problem);
    if (!payments.anyDeposit())
        return fail("No employee of the run is paid by deposit, so there is no deposit file to write.");
    // The bank is checked after anyDeposit, so a run with nothing to deposit gets that message
    // even when no bank is set up.
    if (!payments.bank) return fail("The employer's bank is not set up: " + payments.bankProblem + ".");
    AchFile f;
    f.bank = *payments.bank;
    // The pay date becomes the file's effective date.
    const auto effective = parseShortDate(payments.payDate);
    if (!effective) return fail("The run's pay date \"" + payments.payDate + "\" is not a date.");
    f.effective = *effective;
    f.created = created;
    f.createdHhmm = createdHhmm;
    for (const PayeePayment& p : payments.payees) {
        // Each payee's zero-amount proving entries come before that payee's deposit entries.
        for (const DepositAccount& a : p.prenotes) f.entries.push_back(entryOf(p.payee, a, Currency{}, true));
        for (const DepositPart& d : p.deposits) f.entries.push_back(entryOf(p.payee, d.account, d.amount, false));
    }
    // achFileProblem checks the assembled file as a whole before it is returned.
    if (std::string why = achFileProblem(f); !why.empty()) return fail(why);
    return f;
}

bool writeRunDepositFile(const std::filesystem::path& folder, const RunPayments& payments,
                         const std::filesystem::path& target, const Date& created, int createdHhmm,
                         std::string* problem) {
    const std::optional<AchFile> file = runAchFile(payments, created, createdHhmm, problem);
    if (!file) return false;
    const std::string text = achFileText(*file);
    // The file is read back before the bank ever sees it.
    std::string wrong;
    // Text that the reader refuses is never written to the target.
    if (!readAchFile(text, &wrong)) {
        if (problem) *problem = wrong;
        return false;
    }
    std::string error;
    if (!replaceFile(target, text, &error)) {
        if (problem) *problem = target.filename().string() + " could not be written: " + error;
        return false;
    }
    // The proved accounts are paid by deposit from the next run on.
    for (const PayeePayment& p : payments.payees) {
        // Accounts are reloaded rather than taken from the plan, so edits saved since planning are
        // kept.
        if (p.prenotes.empty()) continue;
        std::string why;
        auto accounts = loadDepositAccounts(folder, p.payee.employee, &why);
        if (!accounts) continue;
        for (DepositAccount& a : *accounts)
            for (const DepositAccount& proved : p.prenotes)
                if (a.routing == proved.routing && a.account == proved.account && a.prenoted.empty())
                    a.prenoted = payments.payDate;
        // saveDepositAccounts refuses accounts that break the rules, and that refusal stops the
        // marking of later payees.
        if (!saveDepositAccounts(folder, p.payee.employee, *accounts, &why)) {
            if (problem) *problem = why;
            return false;
        }
    }
    return true;
}

}  // namespace qv
