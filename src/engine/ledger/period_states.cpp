/*
 * Reads, merges and plans writes of the per-employee files that record which state and locality
 * each pay period was withheld for. Every set of lines is kept sorted by pay date, one line a
 * date, through put, which the reader and the merges share. The planning functions only compute
 * new texts; writePeriodStatesClose alone writes, closed-year file before open file. The open file
 * holds lines of any year until planPeriodStatesClose moves a year's lines into that year's closed
 * file.
 */
#include "engine/ledger/period_states.h"

#include <algorithm>

#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/federal/tax_year.h"
#include "engine/ledger/ledger_years.h"

namespace qv {

namespace {

// Each line holds three fields: pay date, state code, locality.
constexpr int kFields = 3;

// Exactly two uppercase ASCII letters pass; "oh" or "OHI" is refused.
bool stateCode(std::string_view s) {
    return s.size() == 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool earlier(const PeriodState& a, const PeriodState& b) { return before(a.payDate, b.payDate); }

// Sets the line of `line`'s date, keeping the lines by date.
void put(PeriodStates& states, const PeriodState& line) {
    // lower_bound needs `states` sorted by date, which holds while every insert goes through here;
    // an equal date replaces the line rather than adding a second.
    const auto at = std::lower_bound(states.begin(), states.end(), line, earlier);
    if (at != states.end() && at->payDate == line.payDate)
        *at = line;
    else
        states.insert(at, line);
}

std::vector<Date> datesOf(const YearLedger& ledger, PaySchedule schedule) {
    std::vector<Date> dates;
    // Only the schedule's active slots, capped at kLedgerSlots, are looked at, and rows whose date
    // text does not parse give no date.
    for (int i = 0; i < activeSlots(schedule) && i < kLedgerSlots; ++i)
        if (auto d = parseShortDate(ledger.rows[static_cast<std::size_t>(i)].YrDate)) dates.push_back(*d);
    return dates;
}

}  // namespace

std::string periodStatesFileText(const PeriodStates& states) {
    RecordWriter out;
    for (const PeriodState& s : states) out.text(shortDate(s.payDate)).text(s.state).text(s.locality).endLine();
    return out.str();
}

PeriodStates readPeriodStatesText(std::string_view content, const std::string& fileName) {
    PeriodStates states;
    int number = 0;
    // Each pass cuts one line off the front, newline included, so the last line needs no trailing
    // newline and `number` counts lines from 1 for messages.
    while (!content.empty()) {
        ++number;
        const std::size_t end = content.find('\n');
        const std::string_view line = content.substr(0, end == std::string_view::npos ? content.size() : end + 1);
        content.remove_prefix(line.size());
        auto fail = [&](const std::string& why) {
            throw RecordReadError(fileName, "line " + std::to_string(number) + ": " + why);
        };
        PeriodState s;
        std::string date;
        try {
            RecordReader in(line, fileName, {kFields});
            date = in.text();
            s.state = in.text();
            s.locality = in.text();
        } catch (const RecordReadError& e) {
            fail(e.what());
        }
        const std::optional<Date> d = parseShortDate(date);
        if (!d) fail("\"" + date + "\" is no pay date");
        s.payDate = *d;
        if (!stateCode(s.state)) fail("\"" + s.state + "\" is no state's code");
        // This is checked before put, which would otherwise let the second line silently replace
        // the first.
        if (periodStateOn(states, s.payDate)) fail("the pay date " + date + " is given twice");
        put(states, s);
    }
    return states;
}

std::filesystem::path periodStatesPath(const std::filesystem::path& folder, const std::string& name) {
    return folder / (name + std::string(kPeriodStatesExt));
}

std::filesystem::path closedPeriodStatesPath(const std::filesystem::path& folder, const std::string& name, int year) {
    return folder / (name + "." + std::to_string(year) + std::string(kPeriodStatesExt));
}

bool readPeriodStatesFile(const std::filesystem::path& path, PeriodStates& out, std::string* problem,
                          std::optional<std::string>* bytes) {
    // `out` and `bytes` are cleared first, so an absent file yields no lines and no bytes, and a
    // damaged one leaves `out` empty.
    out.clear();
    if (bytes) bytes->reset();
    if (!fileExists(path)) return true;
    const std::string fileName = path.filename().string();
    try {
        auto content = readWholeFile(path);
        if (!content) throw RecordReadError(fileName, "cannot be read");
        out = readPeriodStatesText(*content, fileName);
        // Bytes are handed over only after the text parsed, so a caller's bytes match the lines in
        // `out`.
        if (bytes) *bytes = std::move(content);
    } catch (const RecordReadError& e) {
        if (problem) *problem = "\"" + fileName + "\" is damaged: " + e.what() + ".";
        return false;
    }
    return true;
}

bool periodStatesOfYear(const std::filesystem::path& folder, const std::string& name, int year, PeriodStates& out,
                        std::string* problem) {
    PeriodStates closed, open;
    // The closed file is read first, then the open file's lines of the year are put over it, so an
    // open line replaces a closed one of the same date.
    if (!readPeriodStatesFile(closedPeriodStatesPath(folder, name, year), closed, problem)) return false;
    if (!readPeriodStatesFile(periodStatesPath(folder, name), open, problem)) return false;
    for (const PeriodState& s : open)
        if (s.payDate.year == year) put(closed, s);
    // This drops any line of another year that the closed file held.
    std::erase_if(closed, [year](const PeriodState& s) { return s.payDate.year != year; });
    out = std::move(closed);
    return true;
}

const PeriodState* periodStateOn(const PeriodStates& states, const Date& payDate) {
    for (const PeriodState& s : states)
        if (s.payDate == payDate) return &s;
    return nullptr;
}

bool recordsPeriodState(const Date& payDate) { return payDate.year > kFirstTaxYear; }

PeriodStates periodStatesAfter(PeriodStates states, const YearLedger& before, const YearLedger& after,
                               PaySchedule schedule, const std::optional<PeriodState>& posted) {
    // For example, if before holds dates A, B and C and after holds A and C, B's line is dropped
    // and a posted line for C replaces C's line; a posted line whose date is not in after, or is
    // not recorded, is ignored.
    const std::vector<Date> kept = datesOf(after, schedule);
    for (const Date& d : datesOf(before, schedule))
        if (std::find(kept.begin(), kept.end(), d) == kept.end())
            std::erase_if(states, [&d](const PeriodState& s) { return s.payDate == d; });
    if (posted && recordsPeriodState(posted->payDate) &&
        std::find(kept.begin(), kept.end(), posted->payDate) != kept.end())
        put(states, *posted);
    return states;
}

std::optional<std::string> periodStatesWrite(const std::optional<std::string>& fileBytes, const PeriodStates& after) {
    std::string text = periodStatesFileText(after);
    // With a file, a write is needed only when the new text differs from its bytes; with none,
    // only when there are lines, so no empty file is ever created.
    if (fileBytes ? *fileBytes == text : after.empty()) return std::nullopt;
    return text;
}

bool ledgerChangeFiles(const std::filesystem::path& folder, const std::string& name, PaySchedule schedule,
                       const YearLedger& before, const YearLedger& after, std::string ledgerText,
                       const std::optional<PeriodState>& posted, std::vector<FileReplacement>& out,
                       std::string* problem) {
    out.clear();
    PeriodStates states;
    std::optional<std::string> bytes;
    const std::filesystem::path path = periodStatesPath(folder, name);
    // Returning here, before anything is queued, leaves `out` empty, so a damaged states file
    // keeps the ledger from being written too.
    if (!readPeriodStatesFile(path, states, problem, &bytes)) return false;
    out.push_back({openLedgerPath(folder, name, schedule), std::move(ledgerText)});
    if (auto text = periodStatesWrite(bytes, periodStatesAfter(std::move(states), before, after, schedule, posted)))
        out.push_back({path, std::move(*text)});
    return true;
}

bool planPeriodStatesClose(const std::filesystem::path& folder, const std::string& name, int year,
                           std::optional<PeriodStatesClose>& out, std::string* problem) {
    out.reset();
    PeriodStates open, closed;
    if (!readPeriodStatesFile(periodStatesPath(folder, name), open, problem)) return false;
    if (!readPeriodStatesFile(closedPeriodStatesPath(folder, name, year), closed, problem)) return false;
    PeriodStates left;
    bool moved = false;
    // Lines of `year` go into the closed set, with open lines winning on equal dates; the rest
    // stay in `left` in their sorted order.
    for (const PeriodState& s : open) {
        if (s.payDate.year == year) {
            put(closed, s);
            moved = true;
        } else {
            left.push_back(s);
        }
    }
    // When no line of the year moved, `out` stays empty and neither file is rewritten.
    if (moved)
        out = PeriodStatesClose{closedPeriodStatesPath(folder, name, year), periodStatesFileText(closed),
                                periodStatesPath(folder, name), periodStatesFileText(left)};
    return true;
}

}  // namespace qv

namespace qv {

bool writePeriodStatesClose(const PeriodStatesClose& close, std::string* fileName, std::string* error) {
    const std::pair<const std::filesystem::path*, const std::string*> writes[] = {
        {&close.closedPath, &close.closedText}, {&close.openPath, &close.openText}};
    // The loop stops at the first failed write, so when the closed file cannot be written the open
    // file keeps the year's lines.
    for (const auto& write : writes)
        if (!replaceFile(*write.first, *write.second, error)) {
            if (fileName) *fileName = write.first->filename().string();
            return false;
        }
    return true;
}

}  // namespace qv
