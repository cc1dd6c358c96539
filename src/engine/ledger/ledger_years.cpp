/*
 * Locates and reads an employee's ledger files by year: the open ledger NAME plus extension, and
 * the closed years NAME.YYYY plus extension. Both are read by readYearLedgerText, and the sums
 * kept only in the rows are rebuilt afterwards. readLedgerOfYear prefers a closed-year file and
 * falls back to the open ledger only when its latest dated row is in the asked year. closedYears
 * lists the folder once per employee, while ClosedYearFiles lists it once for all and indexes
 * every name by what surrounds a four-digit year. A RecordReadError is caught here and turned into
 * a false return.
 */
#include "engine/ledger/ledger_years.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "common/date.h"
#include "common/file_io.h"
#include "common/record_line.h"

namespace qv {

namespace {

std::string extensionOf(PaySchedule schedule) { return std::string(ledgerExtension(schedule)); }

// Reads a ledger file that must be there into an empty ledger; false, with
// `problem` naming the file and the fault, when it cannot be read.
bool readLedgerOrProblem(const std::filesystem::path& path, PaySchedule schedule, YearLedger& out,
                         std::string* problem) {
    const std::string name = path.filename().string();
    auto content = readWholeFile(path);
    try {
        // A missing or unreadable file goes through the same catch as a malformed one, giving
        // "NAME: cannot be read".
        if (!content) throw RecordReadError(name, "cannot be read");
        YearLedger read;
        readYearLedgerText(*content, name, schedule, read);
        recomputeRowOnlySums(read);
        // `out` is assigned only after a full read, so a failure leaves it as it was.
        out = read;
        return true;
    } catch (const RecordReadError& e) {
        if (problem) *problem = name + ": " + e.what();
        return false;
    }
}

}  // namespace

int payDateYear(const std::string& text) {
    auto d = parseShortDate(text);
    return d ? d->year : 0;
}

int ledgerYear(const YearLedger& ledger) {
    int year = 0;
    // Undated or unreadable rows count as 0, so the maximum is the latest real year; rows of two
    // years give the later one.
    for (const LedgerRow& row : ledger.rows) year = std::max(year, payDateYear(row.YrDate));
    return year;
}

std::filesystem::path closedYearPath(const std::filesystem::path& folder, const std::string& base, PaySchedule schedule,
                                     int year) {
    return folder / (base + "." + std::to_string(year) + extensionOf(schedule));
}

std::filesystem::path openLedgerPath(const std::filesystem::path& folder, const std::string& base,
                                     PaySchedule schedule) {
    return folder / (base + extensionOf(schedule));
}

bool readLedgerOfYear(const std::filesystem::path& folder, const std::string& base, PaySchedule schedule, int year,
                      YearLedger& out, bool* closed, std::string* problem) {
    if (closed) *closed = false;
    const std::filesystem::path closedFile = closedYearPath(folder, base, schedule, year);
    // A closed-year file wins even when the open ledger also holds rows of that year.
    if (fileExists(closedFile)) {
        if (closed) *closed = true;
        return readLedgerOrProblem(closedFile, schedule, out, problem);
    }
    out = YearLedger{};
    const std::filesystem::path open = openLedgerPath(folder, base, schedule);
    // A missing open ledger counts as an empty year, not a failure.
    if (!fileExists(open)) return true;
    YearLedger ledger;
    if (!readLedgerOrProblem(open, schedule, ledger, problem)) return false;
    const int openYear = ledgerYear(ledger);
    // An open ledger whose latest dated row is in another year leaves `out` empty.
    if (openYear == year) out = ledger;
    return true;
}

namespace {

// A file name's year when it reads as four characters from_chars takes
// whole, as closedYears reads them.
std::optional<int> fourDigitYear(const char* b) {
    int year = 0;
    // Reads exactly four characters from b, so the caller must ensure they exist; the constructor
    // checks this with dot + 5.
    auto r = std::from_chars(b, b + 4, year);
    if (r.ec != std::errc() || r.ptr != b + 4) return std::nullopt;
    return year;
}

}  // namespace

ClosedYearFiles::ClosedYearFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // Every way the name splits as NAME "." YYYY extension.
        for (std::size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) {
            if (dot + 5 > name.size()) break;
            const std::optional<int> year = fourDigitYear(name.data() + dot + 1);
            if (!year) continue;
            // The zero character, which no file name holds, separates the name from the extension
            // so no two splits share a key.
            years_[name.substr(0, dot) + '\0' + name.substr(dot + 5)].push_back(*year);
        }
    }
    // Sorted once, so `of` returns ascending years, as closedYears does.
    for (auto& [key, years] : years_) std::sort(years.begin(), years.end());
}

std::vector<int> ClosedYearFiles::of(const std::string& base, PaySchedule schedule) const {
    const auto found = years_.find(base + '\0' + extensionOf(schedule));
    // Returns a copy; an unknown employee or schedule gives an empty list.
    return found == years_.end() ? std::vector<int>{} : found->second;
}

std::vector<int> closedYears(const std::filesystem::path& folder, const std::string& base, PaySchedule schedule) {
    std::vector<int> years;
    // With the error_code form, an unreadable folder yields no entries instead of throwing.
    std::error_code ec;
    const std::string prefix = base + ".";
    const std::string ext = extensionOf(schedule);
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // "NAME." + four digits + extension, nothing else.
        if (name.size() != prefix.size() + 4 + ext.size()) continue;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        if (name.compare(name.size() - ext.size(), ext.size(), ext) != 0) continue;
        int year = 0;
        const char* b = name.data() + prefix.size();
        auto r = std::from_chars(b, b + 4, year);
        if (r.ec != std::errc() || r.ptr != b + 4) continue;
        years.push_back(year);
    }
    std::sort(years.begin(), years.end());
    return years;
}

bool readLedgerFile(const std::filesystem::path& path, PaySchedule weekly, YearLedger& ledger, std::string* damaged) {
    if (!fileExists(path)) return true;
    const std::string name = path.filename().string();
    auto content = readWholeFile(path);
    try {
        if (!content) throw RecordReadError(name, "cannot be read");
        // Reading starts from a copy of `ledger`, so slots past the schedule keep their content
        // and `ledger` changes only on success.
        YearLedger read = ledger;
        readYearLedgerText(*content, name, weekly, read);
        recomputeRowOnlySums(read);
        ledger = std::move(read);
    } catch (const RecordReadError&) {
        // Only the file's name is reported; the error's own text is dropped.
        if (damaged) *damaged = name;
        return false;
    }
    return true;
}

bool readOpenLedgerFile(const std::filesystem::path& folder, const std::string& base, PaySchedule weekly,
                        YearLedger& out, std::string* damaged) {
    // Cleared first, so the result is an empty ledger when the file does not exist.
    out = YearLedger{};
    return readLedgerFile(openLedgerPath(folder, base, weekly), weekly, out, damaged);
}

}  // namespace qv
