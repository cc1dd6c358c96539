// The bank's deposit file: 94-character records (a file header, one batch of
// prearranged payment and deposit entries, its control record and the file
// control), blocked by ten with records of nines. And a reader that checks
// such a file record by record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date.h"
#include "common/numbers.h"
#include "engine/deposit/employer_bank.h"

namespace qv {

inline constexpr std::size_t kAchRecordLength = 94;
inline constexpr std::size_t kAchBlockingFactor = 10;

struct AchEntry {
    std::string routing;  // nine digits
    std::string account;
    bool savings = false;
    // A zero-dollar entry that proves the account before money is sent.
    bool prenote = false;
    // The balancing entry: the run's total taken from the employer's account.
    bool debit = false;
    Currency amount;
    std::string id;    // the payee's identification, 15 characters at most
    std::string name;  // the payee's name, 22 characters at most
    friend bool operator==(const AchEntry&, const AchEntry&) = default;
};

// The two-digit transaction code: 22 / 32 a credit to checking / savings,
// 23 / 33 their proving entries, 27 / 37 debits.
int achTransactionCode(const AchEntry& entry);

struct AchFile {
    EmployerBank bank;
    Date effective;  // the pay date
    Date created;
    int createdHhmm = 0;
    // The payees' entries in order; a balanced bank's debit is added last
    // by achFileText.
    std::vector<AchEntry> entries;
};

struct AchTotals {
    std::size_t entries = 0;
    std::int64_t entryHash = 0;  // the last ten digits of the sum of the banks' eight-digit numbers
    Currency debits, credits;
    std::size_t records = 0;  // before the filler
    std::size_t blocks = 0;
};

// What stops the file, naming the employer or the payee and the field;
// empty when it can be written.
std::string achFileProblem(const AchFile& file);
// The whole file, each record ended by CR LF. The file must pass
// achFileProblem.
std::string achFileText(const AchFile& file);

struct AchReadBack {
    std::string destination, origin, destinationName, originName;
    std::string companyName, companyId, entryDescription;
    std::string effective;  // YYMMDD
    std::vector<AchEntry> entries;  // the balancing debit included
    AchTotals totals;
};

// Reads a deposit file and checks every record: lengths, order, codes,
// routing check digits, trace numbers in order, the batch and file totals,
// hash, counts and blocking. Nothing, with `problem` naming the record,
// when any check fails.
std::optional<AchReadBack> readAchFile(std::string_view content, std::string* problem);

}  // namespace qv
