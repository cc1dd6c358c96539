/*
 * Reads and writes the state deposit schedule as a one-line record of a frequency name and a due
 * day. stateScheduleText writes it with RecordWriter, and parseStateSchedule splits it back with
 * splitBooksLines. The parser checks the name without regard to case and takes the day as one or
 * two digits from 1 to 31. loadStateSchedule falls back to the default when the file is missing,
 * and saveStateSchedule checks the day before replacing the file.
 */
#include "engine/books/state_schedule.h"

#include <cctype>
#include <vector>

#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/books/books_lines.h"

namespace qv {

namespace {
// The one table both name lookups use, so a new frequency needs a single entry here.
constexpr std::pair<StateFrequency, std::string_view> kNames[] = {{StateFrequency::Monthly, "Monthly"},
                                                                  {StateFrequency::Quarterly, "Quarterly"},
                                                                  {StateFrequency::Semiweekly, "Semiweekly"},
                                                                  {StateFrequency::Annual, "Annual"}};
}

std::string_view stateFrequencyName(StateFrequency f) {
    for (const auto& [freq, name] : kNames)
        if (freq == f) return name;
    // Empty for a value not in the table.
    return {};
}

bool stateFrequencyOfName(std::string_view name, StateFrequency& out) {
    for (const auto& [freq, text] : kNames) {
        // Letters are compared in lower case, so "monthly" and "MONTHLY" both give Monthly.
        if (text.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < text.size(); ++i)
            same = same && std::tolower(static_cast<unsigned char>(text[i])) ==
                               std::tolower(static_cast<unsigned char>(name[i]));
        if (same) {
            out = freq;
            return true;
        }
    }
    return false;
}

std::string stateScheduleText(const StateSchedule& s) {
    RecordWriter out;
    out.text(stateFrequencyName(s.frequency)).integer(s.dueDay).endLine();
    return out.str();
}

bool parseStateSchedule(std::string_view text, StateSchedule& out, std::string* problem) {
    std::vector<std::vector<std::string>> lines;
    std::string why;
    auto fail = [&](const std::string& w) {
        if (problem) *problem = std::string(kStateScheduleFileName) + " is damaged: " + w;
        return false;
    };
    if (!splitBooksLines(text, lines, &why)) return fail(why);
    // Exactly one line of two fields; extra lines or fields are damage, not ignored.
    if (lines.size() != 1 || lines[0].size() != 2) return fail("it holds one line: the frequency and the due day");
    StateSchedule s;
    if (!stateFrequencyOfName(lines[0][0], s.frequency))
        return fail("\"" + lines[0][0] + "\" is not Monthly, Quarterly, Semiweekly or Annual");
    const std::string& day = lines[0][1];
    // The length and digit checks come before std::stoi, so it only ever sees one or two digits:
    // "07" passes as 7, while "0" and "32" fail.
    if (day.empty() || day.size() > 2 || day.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(day) < 1 || std::stoi(day) > 31)
        return fail("the due day \"" + day + "\" is not a day of the month from 1 to 31");
    s.dueDay = std::stoi(day);
    // `out` is written only here, so a damaged file leaves it as it was.
    out = s;
    return true;
}

bool loadStateSchedule(const std::filesystem::path& folder, StateSchedule& out, std::string* problem) {
    const std::filesystem::path path = folder / kStateScheduleFileName;
    if (!fileExists(path)) {
        out = StateSchedule();
        return true;
    }
    auto content = readWholeFile(path);
    if (!content) {
        if (problem) *problem = std::string(kStateScheduleFileName) + " cannot be read";
        return false;
    }
    return parseStateSchedule(*content, out, problem);
}

bool saveStateSchedule(const std::filesystem::path& folder, const StateSchedule& s, std::string* problem) {
    // The same range the parser accepts, so a schedule saved with a listed frequency reads back.
    if (s.dueDay < 1 || s.dueDay > 31) {
        if (problem) *problem = "The due day is a day of the month from 1 to 31.";
        return false;
    }
    std::string error;
    if (!replaceFile(folder / kStateScheduleFileName, stateScheduleText(s), &error)) {
        if (problem) *problem = std::string(kStateScheduleFileName) + " could not be written: " + error;
        return false;
    }
    return true;
}

}  // namespace qv
