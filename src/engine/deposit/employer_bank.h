// The employer's bank for direct deposit, in a file of its own
// ("EmployerBank.sav", beside the employer's record, which stays as it is):
// the bank that takes the deposit file, how the employer is known there, and
// how the bank wants the file made.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qv {

inline constexpr const char* kEmployerBankFileName = "EmployerBank.sav";
inline constexpr const char* kDefaultEntryDescription = "PAYROLL";

struct EmployerBank {
    std::string routing;      // the bank's routing number, where the file goes
    std::string bankName;     // the bank's name
    std::string companyId;    // how the bank knows the employer, ten characters at most
    std::string companyName;  // the employer's name as the bank knows it
    std::string entryDescription = kDefaultEntryDescription;
    // A balanced file ends its batch with a debit of the whole run to the
    // employer's own account at the bank.
    bool balanced = false;
    std::string account;  // the employer's account, for that debit
    // A new employee account is first proved with a zero-dollar entry, and
    // the employee is paid by check in that run.
    bool prenoteFirst = false;

    friend bool operator==(const EmployerBank&, const EmployerBank&) = default;
};

// What is missing or wrong, naming the employer's field; empty when a
// deposit file can be made with it.
std::string employerBankProblem(const EmployerBank& bank);

// Nothing with `problem` when the file is missing or damaged (naming it).
std::optional<EmployerBank> loadEmployerBank(const std::filesystem::path& folder, std::string* problem);
// Keeps fields still to be filled in (the run refuses the file until they
// are), but refuses a field filled in wrongly. False with `problem`.
bool saveEmployerBank(const std::filesystem::path& folder, const EmployerBank& bank, std::string* problem);

}  // namespace qv
