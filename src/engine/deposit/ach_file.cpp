/*
 * Builds the bank deposit file from an AchFile. achFileProblem screens the employer's bank, every
 * entry and the totals. achFileText assumes that screening passed and writes the file header, one
 * batch header, an entry per payee, and for a balanced bank a debit offsetting all credits. It
 * then writes the batch control, the file control and filler. The ach helpers shape each field as
 * upper-case text filled with blanks or as numbers filled with zeros, rules the file's reader
 * shares.
 */
#include "engine/deposit/ach_file.h"

#include <cstdio>

#include "common/text_encoding.h"
#include "engine/deposit/ach_text.h"
#include "engine/deposit/deposit_accounts.h"

namespace qv {

namespace ach {

std::string fileText(std::string_view text) {
    std::string out = withoutMarks(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool carriable(std::string_view text) {
    for (char c : fileText(text))
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) return false;
    return true;
}

std::string alpha(std::string_view text, std::size_t width) {
    std::string out = fileText(text);
    // Longer text is cut at `width`, shorter text filled with blanks on the right.
    out.resize(width, ' ');
    return out;
}

std::string digits(std::int64_t value, std::size_t width) {
    std::string out = std::to_string(value);
    if (out.size() < width) out.insert(0, width - out.size(), '0');
    // Keeps the last `width` digits: digits(7, 3) gives "007" and digits(123456, 4) gives "3456".
    return out.substr(out.size() - width);
}

}  // namespace ach

namespace {

// The largest amount an entry's ten digits of cents hold.
constexpr std::int64_t kLargestEntryCents = 9'999'999'999;
constexpr std::int64_t kLargestTotalCents = 999'999'999'999;

// A cent is a hundred units, so units / 100 is cents; achFileProblem refuses amounts that aren't
// whole cents.
std::int64_t cents(Currency c) { return c.units() / 100; }

std::string yymmdd(const Date& d) {
    return ach::digits(d.year % 100, 2) + ach::digits(d.month, 2) + ach::digits(d.day, 2);
}

std::string rightIn(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    // Right-aligns in blanks: a nine-digit routing number in ten places gets the leading blank the
    // reader expects in the header.
    out.insert(0, width - out.size(), ' ');
    return out;
}

std::vector<AchEntry> withBalance(const AchFile& f) {
    std::vector<AchEntry> entries = f.entries;
    // Only a balanced bank gets the offsetting debit; otherwise the entries go out as given.
    if (!f.bank.balanced) return entries;
    Currency total;
    for (const AchEntry& e : f.entries)
        if (!e.debit) total += e.amount;
    AchEntry offset;
    offset.routing = f.bank.routing;
    offset.account = f.bank.account;
    offset.debit = true;
    // The debit equals the sum of all credits, so the batch nets to zero.
    offset.amount = total;
    offset.id = f.bank.companyId;
    offset.name = f.bank.companyName;
    entries.push_back(offset);
    return entries;
}

}  // namespace

int achTransactionCode(const AchEntry& e) {
    // Savings codes are in the thirties, checking in the twenties; the last digit is 2 for a
    // credit, 3 for its proving entry, 7 for a debit and 8 for its proving entry. A savings
    // prenote credit gives 33.
    const int base = e.savings ? 30 : 20;
    if (e.debit) return base + (e.prenote ? 8 : 7);
    return base + (e.prenote ? 3 : 2);
}

std::string achFileProblem(const AchFile& f) {
    if (std::string why = employerBankProblem(f.bank); !why.empty()) return why;
    for (const std::string* t : {&f.bank.bankName, &f.bank.companyName, &f.bank.companyId, &f.bank.entryDescription})
        if (!ach::carriable(*t))
            return "The employer's bank: \"" + *t + "\" holds a character a bank file cannot carry";
    if (f.entries.empty()) return "No employee of the run is paid by deposit, so there is no deposit file to write.";
    if (!isValidDate(f.effective)) return "The run's pay date is not a date.";
    std::int64_t total = 0;
    for (const AchEntry& e : f.entries) {
        const std::string who = e.name + ": ";
        if (std::string why = routingProblem(e.routing); !why.empty()) return who + "the routing number " + why;
        if (std::string why = accountNumberProblem(e.account); !why.empty()) return who + "the account number " + why;
        if (!ach::carriable(e.name)) return who + "the name holds a character a bank file cannot carry";
        if (!ach::carriable(e.id)) return who + "the identification holds a character a bank file cannot carry";
        // A Currency below zero or with a fraction of a cent can't be written as cents without
        // loss.
        if (e.amount < Currency{} || e.amount.units() % 100 != 0) return who + "the amount is not whole cents";
        if (e.prenote && e.amount != Currency{}) return who + "a proving entry carries no money";
        if (cents(e.amount) > kLargestEntryCents) return who + "the amount is too large for the file";
        // The running total of payee amounts is held to the twelve digits the control records give
        // a total.
        total += cents(e.amount);
        if (total > kLargestTotalCents) return "The run's deposits are too large for one file.";
    }
    return {};
}

std::string achFileText(const AchFile& f) {
    const std::vector<AchEntry> entries = withBalance(f);
    const EmployerBank& b = f.bank;
    // The first eight digits of the employer bank's routing number; they lead every trace number
    // and close both batch records.
    const std::string odfi = b.routing.substr(0, 8);
    // 200 marks a batch that mixes debits and credits, needed once the balancing debit is added;
    // 220 marks a batch of credits only.
    const std::string serviceClass = b.balanced ? "200" : "220";
    std::vector<std::string> records;

    char hhmm[8];
    // % 10000 keeps four digits, so the time fits the buffer with room for the terminator.
    std::snprintf(hhmm, sizeof hhmm, "%04d", f.createdHhmm % 10000);
    records.push_back("101" + rightIn(b.routing, 10) + rightIn(b.companyId, 10) + yymmdd(f.created) + hhmm +
                      "A094101" + ach::alpha(b.bankName, 23) + ach::alpha(b.companyName, 23) + ach::alpha("", 8));
    records.push_back("5" + serviceClass + ach::alpha(b.companyName, 16) + ach::alpha("", 20) +
                      ach::alpha(b.companyId, 10) + "PPD" + ach::alpha(b.entryDescription, 10) + ach::alpha("", 6) +
                      yymmdd(f.effective) + ach::alpha("", 3) + "1" + odfi + ach::digits(1, 7));
    std::int64_t hash = 0, debits = 0, credits = 0, sequence = 0;
    for (const AchEntry& e : entries) {
        // Each entry's trace number is the bank's eight digits followed by a sequence counted from
        // 1.
        records.push_back("6" + ach::digits(achTransactionCode(e), 2) + e.routing + ach::alpha(e.account, 17) +
                          ach::digits(cents(e.amount), 10) + ach::alpha(e.id, 15) + ach::alpha(e.name, 22) + "  " +
                          "0" + odfi + ach::digits(++sequence, 7));
        // The entry hash sums the first eight digits of every routing number, kept to its last ten
        // digits by the modulus.
        hash = (hash + std::stoll(e.routing.substr(0, 8))) % ach::kHashModulus;
        (e.debit ? debits : credits) += cents(e.amount);
    }
    const auto count = static_cast<std::int64_t>(entries.size());
    records.push_back("8" + serviceClass + ach::digits(count, 6) + ach::digits(hash, 10) + ach::digits(debits, 12) +
                      ach::digits(credits, 12) + ach::alpha(b.companyId, 10) + ach::alpha("", 19) +
                      ach::alpha("", 6) + odfi + ach::digits(1, 7));
    // The file control is counted before it is pushed. With six records so far that makes seven,
    // and (7 + 9) / 10 gives 1 block; filler of nines then fills the block to ten.
    const std::size_t withControl = records.size() + 1;
    const std::size_t blocks = (withControl + kAchBlockingFactor - 1) / kAchBlockingFactor;
    records.push_back("9" + ach::digits(1, 6) + ach::digits(static_cast<std::int64_t>(blocks), 6) +
                      ach::digits(count, 8) + ach::digits(hash, 10) + ach::digits(debits, 12) +
                      ach::digits(credits, 12) + ach::alpha("", 39));
    while (records.size() % kAchBlockingFactor != 0) records.push_back(std::string(kAchRecordLength, '9'));

    std::string out;
    // Every record, filler included, ends with CR LF.
    for (const std::string& r : records) out += r + "\r\n";
    return out;
}

}  // namespace qv
