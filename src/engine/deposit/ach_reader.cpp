// Reads a deposit file back and checks it, record by record.
#include <algorithm>

#include "engine/deposit/ach_file.h"
#include "engine/deposit/ach_text.h"
#include "engine/deposit/deposit_accounts.h"

namespace qv {

namespace {

// Carries the message of the first failed check; the helpers throw it and only readAchFile catches
// it, so one failure stops the whole read.
struct Bad {
    std::string why;
};

// Fields are named by their 1-based, inclusive columns: field(r, 5, 13) is the nine characters
// starting at the fifth.
std::string field(const std::string& r, std::size_t from, std::size_t to) { return r.substr(from - 1, to - from + 1); }

std::string trimmedRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Every character must be a digit before stoll sees it, so blanks, signs and letters fail here
// with the record and field named.
std::int64_t number(const std::string& r, std::size_t from, std::size_t to, std::size_t record, const char* what) {
    const std::string f = field(r, from, to);
    if (!std::all_of(f.begin(), f.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw Bad{"record " + std::to_string(record) + ": the " + what + " \"" + f + "\" is not a number"};
    return std::stoll(f);
}

void expect(bool ok, std::size_t record, const std::string& what) {
    if (!ok) throw Bad{"record " + std::to_string(record) + ": " + what};
}

// Splits on LF and drops one CR before it, so CR LF and bare LF both read. A final line ending
// adds no empty record, though a blank line inside the file does and then fails the length check.
std::vector<std::string> recordsOf(std::string_view content) {
    std::vector<std::string> records;
    std::size_t at = 0;
    while (at < content.size()) {
        std::size_t end = content.find('\n', at);
        if (end == std::string_view::npos) end = content.size();
        std::string r(content.substr(at, end - at));
        if (!r.empty() && r.back() == '\r') r.pop_back();
        records.push_back(std::move(r));
        at = end + 1;
    }
    return records;
}

Currency ofCents(std::int64_t c) { return Currency::fromUnits(c * 100); }

AchReadBack read(std::string_view content) {
    AchReadBack out;
    const std::vector<std::string> records = recordsOf(content);
    if (records.empty()) throw Bad{"the file is empty"};
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Every record's length is checked first, so the later reading by column never runs past a
        // record's end.
        expect(records[i].size() == kAchRecordLength, i + 1,
               "it is " + std::to_string(records[i].size()) + " characters long, not 94");
        for (char c : records[i])
            expect(static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) <= 0x7e, i + 1,
                   "it holds a character that is not plain text");
    }
    // A wrong record count is blamed on the last record.
    expect(records.size() % kAchBlockingFactor == 0, records.size(), "the file is not blocked by ten records");

    std::size_t n = 0;
    const std::string& h = records[n++];
    expect(h.substr(0, 3) == "101", n, "the file header must begin \"101\"");
    expect(field(h, 35, 40) == "094101", n, "the record size, blocking factor and format must be 094, 10 and 1");
    // The header's ten-character destination is a blank and nine routing digits, as the writer's
    // rightIn makes it.
    expect(field(h, 4, 4) == " ", n, "the immediate destination must begin with a blank");
    out.destination = field(h, 5, 13);
    out.origin = field(h, 14, 23);
    out.destinationName = trimmedRight(field(h, 41, 63));
    out.originName = trimmedRight(field(h, 64, 86));
    expect(routingNumberValid(out.destination), n, "the immediate destination fails its check digit");

    // The size test comes first so a file that ends early fails the check instead of reading past
    // the end; n + 1 names the record expected here.
    expect(n < records.size() && records[n][0] == '5', n + 1, "the batch header must follow the file header");
    const std::string& bh = records[n++];
    const std::string serviceClass = field(bh, 2, 4);
    expect(serviceClass == "200" || serviceClass == "220", n, "the service class must be 200 or 220");
    expect(field(bh, 51, 53) == "PPD", n, "the entries must be PPD");
    out.companyName = trimmedRight(field(bh, 5, 20));
    out.companyId = trimmedRight(field(bh, 41, 50));
    out.entryDescription = trimmedRight(field(bh, 54, 63));
    out.effective = field(bh, 70, 75);
    // Only checks that the effective date is digits; the value is kept as text.
    number(bh, 70, 75, n, "effective date");
    const std::string odfi = field(bh, 80, 87);
    const std::int64_t batch = number(bh, 88, 94, n, "batch number");

    std::int64_t hash = 0, debits = 0, credits = 0, lastTrace = 0;
    // Entries run until the first record that doesn't begin with 6; a batch of no entries passes
    // this loop.
    while (n < records.size() && records[n][0] == '6') {
        const std::string& e = records[n++];
        AchEntry entry;
        const std::int64_t code = number(e, 2, 3, n, "transaction code");
        // The tens digit names the account (2 checking, 3 savings) and the last digit the entry: 2
        // credit, 3 credit proof, 7 debit, 8 debit proof.
        const std::int64_t kind = code % 10;
        expect((code / 10 == 2 || code / 10 == 3) && (kind == 2 || kind == 3 || kind == 7 || kind == 8), n,
               "the transaction code " + std::to_string(code) + " is not a checking or savings entry");
        entry.savings = code / 10 == 3;
        entry.prenote = kind == 3 || kind == 8;
        entry.debit = kind == 7 || kind == 8;
        // Service class 220 promises credits only.
        expect(serviceClass == "200" || !entry.debit, n, "a debit in a batch of credits only");
        entry.routing = field(e, 4, 12);
        expect(routingNumberValid(entry.routing), n, "the routing number " + entry.routing + " fails its check digit");
        entry.account = trimmedRight(field(e, 13, 29));
        expect(!entry.account.empty(), n, "the account number is missing");
        const std::int64_t amount = number(e, 30, 39, n, "amount");
        expect(!entry.prenote || amount == 0, n, "a proving entry carries money");
        entry.amount = ofCents(amount);
        entry.id = trimmedRight(field(e, 40, 54));
        entry.name = trimmedRight(field(e, 55, 76));
        expect(field(e, 79, 79) == "0", n, "entries here carry no addenda");
        expect(field(e, 80, 87) == odfi, n, "the trace number must begin with the originating bank's number");
        const std::int64_t trace = number(e, 88, 94, n, "trace number");
        // Trace numbers must rise strictly but may skip; starting from 0, the first must be at
        // least 1.
        expect(trace > lastTrace, n, "the trace numbers must rise");
        lastTrace = trace;
        // The same hash rule as the writer, so the sums can be compared with both control records.
        hash = (hash + std::stoll(entry.routing.substr(0, 8))) % ach::kHashModulus;
        (entry.debit ? debits : credits) += amount;
        out.entries.push_back(std::move(entry));
    }
    expect(n < records.size() && records[n][0] == '8', n + 1, "the batch control must follow the entries");
    const std::string& bc = records[n++];
    const auto count = static_cast<std::int64_t>(out.entries.size());
    expect(field(bc, 2, 4) == serviceClass, n, "the batch control's service class differs from the header's");
    // The batch control's count, hash and totals must equal what the entries just read add up to.
    expect(number(bc, 5, 10, n, "entry count") == count, n, "the entry count is not the number of entries");
    expect(number(bc, 11, 20, n, "entry hash") == hash, n, "the entry hash is not the entries' sum");
    expect(number(bc, 21, 32, n, "debit total") == debits, n, "the debit total is not the entries' sum");
    expect(number(bc, 33, 44, n, "credit total") == credits, n, "the credit total is not the entries' sum");
    expect(trimmedRight(field(bc, 45, 54)) == out.companyId, n, "the company identification differs from the header's");
    expect(field(bc, 80, 87) == odfi, n, "the originating bank differs from the header's");
    expect(number(bc, 88, 94, n, "batch number") == batch, n, "the batch number differs from the header's");

    expect(n < records.size() && records[n][0] == '9', n + 1, "the file control must follow the batch");
    const std::string& fc = records[n++];
    // controlAt counts the records through the file control; whatever follows it may only be
    // filler.
    const std::size_t controlAt = n;
    expect(number(fc, 2, 7, n, "batch count") == 1, n, "the batch count is not 1");
    // The block count must match the records actually present: 20 records are 2 blocks.
    expect(number(fc, 8, 13, n, "block count") == static_cast<std::int64_t>(records.size() / kAchBlockingFactor), n,
           "the block count is not the number of blocks");
    expect(number(fc, 14, 21, n, "entry count") == count, n, "the entry count is not the number of entries");
    expect(number(fc, 22, 31, n, "entry hash") == hash, n, "the entry hash is not the entries' sum");
    expect(number(fc, 32, 43, n, "debit total") == debits, n, "the debit total is not the entries' sum");
    expect(number(fc, 44, 55, n, "credit total") == credits, n, "the credit total is not the entries' sum");
    for (; n < records.size(); ++n)
        expect(records[n] == std::string(kAchRecordLength, '9'), n + 1, "only filler records may follow the file control");
    // Filler only finishes a block, so ten or more filler records after the control make a
    // needless block.
    expect(records.size() - controlAt < kAchBlockingFactor, records.size(), "a whole block of filler records");

    out.totals.entries = out.entries.size();
    out.totals.entryHash = hash;
    out.totals.debits = ofCents(debits);
    out.totals.credits = ofCents(credits);
    // Counts the header through the file control, filler excluded.
    out.totals.records = controlAt;
    out.totals.blocks = records.size() / kAchBlockingFactor;
    return out;
}

}  // namespace

std::optional<AchReadBack> readAchFile(std::string_view content, std::string* problem) {
    try {
        return read(content);
    } catch (const Bad& b) {
        // `problem` may be null, in which case only the empty result tells of the failure.
        if (problem) *problem = "The deposit file is wrong at " + b.why + ".";
        return std::nullopt;
    }
}

}  // namespace qv
