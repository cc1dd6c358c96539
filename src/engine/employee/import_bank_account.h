// The first bank account of an employee brought in by the import: the row's
// bank cells, checked as the Direct Deposit window and `deposit --add` check
// them, and saved into the employee's accounts with the engine's rules.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace qv {

// A refused bank cell: the column it is in and why; nothing refused when
// `why` is empty.
struct BankCellRefusal {
    std::string column;
    std::string why;
};

// True for the columns of kImportBankColumns.
bool importBankColumn(const std::string& column);

// What is wrong with one bank cell (not empty); empty when it is fine.
std::string importBankCellProblem(const std::string& column, const std::string& value);

// The row's bank cells (by column, empty cells left out) taken together: an
// account takes one share of the net pay.
BankCellRefusal importBankRowProblem(const std::map<std::string, std::string>& cells);

// The cells laid over the employee's first account in `folder` (a new
// account when there is none, which then needs the routing number, the
// account number, the type and a share); the other accounts are kept. A
// changed routing or account number is an account not yet proved. Saved as
// the Direct Deposit window saves them; the refusal otherwise, nothing
// written.
BankCellRefusal saveImportedBankAccount(const std::filesystem::path& folder, const std::string& employee,
                                        const std::map<std::string, std::string>& cells);

}  // namespace qv
