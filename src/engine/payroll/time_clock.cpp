/*
 * Turns a time clock's CSV text into one line per employee for the pay sheet, or into nothing with
 * a message naming the first bad line. readTimeClock reads the text line by line. The first
 * non-blank line is the header, and it is turned once into a column plan that gives each field's
 * kind and, for an amount, its box. Every later line is split by splitCsv and read through that
 * plan. Amounts pass the same key filter and number conversion a typed box does, and each employee
 * is checked against the folder's list and against those already read.
 */
#include "engine/payroll/time_clock.h"

#include <algorithm>
#include <set>

#include "common/csv.h"
#include "common/key_filter.h"
#include "common/numbers.h"
#include "common/text.h"

namespace qv {

namespace {

// What a user could type into the box and mean: its characters, and a number.
bool typedAmountIsNumber(const std::string& text) {
    // An empty field is an empty box and counts as a number; otherwise every character must pass
    // the box's key filter and the whole text must convert.
    if (text.empty()) return true;
    for (char c : text)
        if (!numericKeyAccepted(c)) return false;
    return convertNumber(text).has_value();
}

}  // namespace

std::optional<std::vector<TimeClockLine>> readTimeClock(std::string_view text, const std::vector<std::string>& known,
                                                        std::string* problem) {
    // Every failure ends the read at once: the message carries the 1-based line number, and
    // problem may be null.
    auto fail = [&](std::size_t line, const std::string& why) -> std::optional<std::vector<TimeClockLine>> {
        if (problem) *problem = "Line " + std::to_string(line) + ": " + why;
        return std::nullopt;
    };
    // A byte-order mark from a spreadsheet's "CSV UTF-8" is no part of the header.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // Looked up for each row's employee; names must match exactly, case included, after trimming.
    const std::set<std::string> employees(known.begin(), known.end());

    enum Kind { Employee, Amount, Ot2x };
    struct Column {
        Kind kind;
        // The index into kTimeClockAmountColumns and into the line's amounts; only Amount columns
        // use it.
        std::size_t box = 0;
    };
    std::vector<Column> columns;
    std::vector<TimeClockLine> out;
    std::set<std::string> seen;
    std::size_t lineNo = 0;
    std::size_t pos = 0;
    bool header = true;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank lines are skipped, so the numbers in messages are the file's own
        // line numbers.
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        if (trimmed(raw).empty()) continue;
        auto fields = splitCsv(raw);
        if (!fields) return fail(lineNo, "a quoted field is not closed.");
        if (header) {
            header = false;
            std::set<std::string> names;
            bool hasEmployee = false;
            for (const std::string& f : *fields) {
                // Header names are trimmed and lowered, so "Employee " and "employee" are the same
                // column and the second is refused as a repeat.
                const std::string name = lower(trimmed(f));
                if (!names.insert(name).second) return fail(lineNo, "the column \"" + name + "\" appears twice.");
                if (name == kTimeClockEmployeeColumn) {
                    columns.push_back({Employee});
                    hasEmployee = true;
                } else if (name == kTimeClockOt2xColumn) {
                    columns.push_back({Ot2x});
                } else {
                    auto it = std::find(kTimeClockAmountColumns.begin(), kTimeClockAmountColumns.end(), name);
                    if (it == kTimeClockAmountColumns.end())
                        return fail(lineNo, "unknown column \"" + trimmed(f) + "\".");
                    columns.push_back({Amount, static_cast<std::size_t>(it - kTimeClockAmountColumns.begin())});
                }
            }
            if (!hasEmployee) return fail(lineNo, "there is no \"employee\" column.");
            continue;
        }
        // Every row needs exactly as many fields as the header; a row of 3 fields under a 4-column
        // header is refused.
        if (fields->size() != columns.size())
            return fail(lineNo, "it has " + std::to_string(fields->size()) + " fields, the header " +
                                    std::to_string(columns.size()) + ".");
        TimeClockLine line;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string value = trimmed((*fields)[c]);
            switch (columns[c].kind) {
            case Employee:
                line.employee = value;
                break;
            case Amount: {
                const std::string_view column = kTimeClockAmountColumns[columns[c].box];
                if (!typedAmountIsNumber(value))
                    return fail(lineNo, "\"" + value + "\" under \"" + std::string(column) + "\" is not a number.");
                // Kept as the trimmed text; a box the header has no column for stays nullopt.
                line.amounts[columns[c].box] = value;
                break;
            }
            case Ot2x:
                if (value == "1")
                    line.ot2x = true;
                else if (value == "0" || value.empty())
                    line.ot2x = false;
                else
                    return fail(lineNo, "\"" + value + "\" under \"ot2x\" is not 1 or 0.");
                break;
            }
        }
        if (!employees.count(line.employee))
            return fail(lineNo, "there is no employee \"" + line.employee + "\" in the working folder.");
        if (!seen.insert(line.employee).second)
            return fail(lineNo, "the employee \"" + line.employee + "\" appears twice.");
        out.push_back(std::move(line));
    }
    // Still true only when the text was empty or every line was blank.
    if (header) return fail(1, "the file is empty; it needs a header row.");
    return out;
}

}  // namespace qv
