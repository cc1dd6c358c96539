/*
 * Checks, reads and writes the employer's bank settings, kept as one record of eight fields in
 * EmployerBank.sav. filledWrongly checks only the fields that hold a value. loadEmployerBank uses
 * it to treat a file with a bad value as damaged, and saveEmployerBank uses it to refuse bad
 * values. employerBankProblem runs it first and then adds the missing-field checks a deposit file
 * needs, so a save can keep a record that employerBankProblem still refuses. Load and save read
 * and write the fields in the same order, and that order is the file's layout.
 */
#include "engine/deposit/employer_bank.h"

#include <cctype>

#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/deposit/deposit_accounts.h"

namespace qv {

namespace {

// The record's field count. Load and save both follow it, so a new field changes this number and
// both field orders.
constexpr int kFields = 8;

// Only printable ASCII from space to tilde passes: control characters, bytes above 0x7e and the
// double quote are refused. An empty string passes.
bool plainText(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e || c == '"') return false;
    return true;
}

// The fields that are filled in wrongly; an empty field is only missing.
std::string filledWrongly(const EmployerBank& b) {
    // An empty routing or account number is skipped here and reported as missing by
    // employerBankProblem. Routing and account are not run through plainText, because their own
    // checks cover them.
    const std::string who = "The employer's bank: ";
    if (!b.routing.empty())
        if (std::string why = routingProblem(b.routing); !why.empty()) return who + "the routing number " + why;
    // Lengths are counted in bytes. plainText keeps every accepted character to one byte, so the
    // two counts match.
    if (b.companyId.size() > 10) return who + "the company identification is longer than 10 characters";
    if (b.entryDescription.size() > 10) return who + "the entry description is longer than 10 characters";
    if (!b.account.empty())
        if (std::string why = accountNumberProblem(b.account); !why.empty()) return who + "the account number " + why;
    for (const std::string* t : {&b.bankName, &b.companyId, &b.companyName, &b.entryDescription})
        if (!plainText(*t)) return who + "\"" + *t + "\" holds a character a bank file cannot carry";
    return {};
}

}  // namespace

std::string employerBankProblem(const EmployerBank& b) {
    // Wrong values are reported before missing ones, so a bad routing number is named even while
    // other fields are empty.
    if (std::string why = filledWrongly(b); !why.empty()) return why;
    const std::string who = "The employer's bank: ";
    if (b.routing.empty()) return who + "the routing number is missing";
    if (b.bankName.empty()) return who + "the bank's name is missing";
    if (b.companyId.empty()) return who + "the company identification is missing";
    if (b.companyName.empty()) return who + "the company name at the bank is missing";
    if (b.entryDescription.empty()) return who + "the entry description is missing";
    // The employer's account is needed only for the closing debit of a balanced file.
    if (b.balanced && b.account.empty()) return who + "the account number is missing (the file is balanced)";
    return {};
}

std::optional<EmployerBank> loadEmployerBank(const std::filesystem::path& folder, std::string* problem) {
    const std::filesystem::path path = folder / kEmployerBankFileName;
    auto fail = [&](const std::string& why) -> std::optional<EmployerBank> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    // A missing file fails here, unlike an employee's deposit file, whose absence means no
    // accounts.
    if (!fileExists(path)) return fail(std::string(kEmployerBankFileName) + " is missing");
    const auto content = readWholeFile(path);
    if (!content) return fail(std::string(kEmployerBankFileName) + " cannot be read");
    try {
        // A record that does not read as the expected fields throws RecordReadError, caught below
        // with the file named.
        RecordReader in(*content, kEmployerBankFileName, {kFields});
        EmployerBank b;
        b.routing = in.text();
        b.bankName = in.text();
        b.companyId = in.text();
        b.companyName = in.text();
        b.entryDescription = in.text();
        b.balanced = in.boolean();
        b.account = in.text();
        b.prenoteFirst = in.boolean();
        // A file that reads but holds a wrongly filled field is reported as damaged. Fields that
        // are merely empty load without complaint.
        if (std::string why = filledWrongly(b); !why.empty())
            return fail(std::string(kEmployerBankFileName) + " is damaged: " + why);
        return b;
    } catch (const RecordReadError& e) {
        return fail(std::string(kEmployerBankFileName) + " is damaged: " + e.what());
    }
}

bool saveEmployerBank(const std::filesystem::path& folder, const EmployerBank& b, std::string* problem) {
    // Only wrong values are refused, so a half-filled setup can be saved and finished later.
    if (std::string why = filledWrongly(b); !why.empty()) {
        if (problem) *problem = why;
        return false;
    }
    RecordWriter out;
    out.text(b.routing).text(b.bankName).text(b.companyId).text(b.companyName).text(b.entryDescription);
    out.boolean(b.balanced).text(b.account).boolean(b.prenoteFirst).endLine();
    std::string error;
    // Nothing is written once filledWrongly has refused the record. A write failure reports the
    // file name with replaceFile's error text.
    if (!replaceFile(folder / kEmployerBankFileName, out.str(), &error)) {
        if (problem) *problem = std::string(kEmployerBankFileName) + " could not be written: " + error;
        return false;
    }
    return true;
}

}  // namespace qv
