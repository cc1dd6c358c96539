// How each employee of a payroll run is paid: into the bank accounts of the
// employee's deposit file, or by check (no accounts, nothing to pay, or an
// account still to be proved when the employer's bank wants that first); the
// run's totals of each; and the run's deposit file for the bank.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/date.h"
#include "common/numbers.h"
#include "engine/deposit/ach_file.h"
#include "engine/deposit/deposit_accounts.h"
#include "engine/deposit/employer_bank.h"

namespace qv {

// A paid employee of the run: the file name, the name on the check and the
// net pay to the cent.
struct RunPayee {
    std::string employee;
    std::string name;
    Currency net;
};

struct DepositPart {
    DepositAccount account;
    Currency amount;
};

struct PayeePayment {
    RunPayee payee;
    // Empty: paid by check.
    std::vector<DepositPart> deposits;
    // The accounts proved by a zero-dollar entry in this run's file.
    std::vector<DepositAccount> prenotes;
    // The deposit file cannot be read; the employee is not paid by deposit
    // and the run's file is refused until it is mended.
    std::string problem;

    bool byDeposit() const { return !deposits.empty(); }
};

struct RunPayments {
    std::string payDate;
    std::vector<PayeePayment> payees;
    std::optional<EmployerBank> bank;
    std::string bankProblem;  // why there is no bank, when there is none
    Currency deposited, byCheck;

    bool anyDeposit() const;
    const PayeePayment* find(const std::string& employee) const;
};

// "Deposit" or "Check": how the register shows an employee was paid.
std::string paidByText(const PayeePayment& p);

// Each payee's accounts read from `folder`, the net split among them.
RunPayments planRunPayments(const std::filesystem::path& folder, const std::string& payDate,
                            const std::vector<RunPayee>& payees);

// The run's file for the bank; what stops it (naming the employee or the
// employer and the field) in `problem`, with nothing returned.
std::optional<AchFile> runAchFile(const RunPayments& payments, const Date& created, int createdHhmm,
                                  std::string* problem);

// Writes the run's file to `target` atomically (the caller has settled that
// it may be written), then marks the accounts it proved. False with
// `problem` when refused or not written; nothing is written then.
bool writeRunDepositFile(const std::filesystem::path& folder, const RunPayments& payments,
                         const std::filesystem::path& target, const Date& created, int createdHhmm,
                         std::string* problem);

}  // namespace qv
