/*
 * Edits state files as text while keeping every result readable by parseStateRules. A draft holds
 * each line of the file: figure lines split into a quoted name, the prefix up to their values and
 * the values text, and other lines kept whole. It also records the line ending and whether the
 * text ends with one, so stateFileDraftText rebuilds the original text. Building a draft, changing
 * one figure, saving, and carrying a file into another year each parse the resulting text first
 * and stop on any problem. The year helpers find files through stateRulesFiles, and copying skips
 * codes that already have a file in the target year.
 */
#include "engine/statetax/state_year_draft.h"

#include <algorithm>
#include <set>

#include "common/file_io.h"
#include "engine/statetax/state_figures.h"
#include "engine/statetax/state_rules.h"

namespace qv::statetax {

namespace {

// The relative name used in messages, e.g. "state/2025/OR.txt".
std::string fileNameOf(int year, std::string_view code) { return stateRulesPath(year, code).generic_string(); }

// Stores why when problem is given and returns false, so callers can return it directly.
bool fail(std::string* problem, const std::string& why) {
    if (problem) *problem = why;
    return false;
}

}  // namespace

// Indices into lines of the figure lines only, in file order.
std::vector<std::size_t> StateFileDraft::figureRows() const {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].figure) rows.push_back(i);
    return rows;
}

// The opening comment lines before the first figure, with "#" and one following space removed. A
// line of only "#" and spaces clears what was gathered, so "# a", "#", "# b" give just "b".
std::vector<std::string> StateFileDraft::notes() const {
    std::vector<std::string> out;
    for (const StateDraftLine& l : lines) {
        if (l.figure) break;
        // The notes on how to read every file end at the first bare "#".
        if (!l.values.empty() && l.values.front() == '#' && l.values.find_first_not_of("# ") == std::string::npos) {
            out.clear();
            continue;
        }
        if (!l.values.empty() && l.values.front() == '#') {
            std::string note = l.values.substr(1);
            if (!note.empty() && note.front() == ' ') note.erase(0, 1);
            out.push_back(note);
        }
    }
    return out;
}

// The file names' stems found in the year's folder, sorted.
std::vector<std::string> stateCodesOfYear(const std::filesystem::path& folder, int year) {
    std::vector<std::string> codes;
    for (const std::filesystem::path& f : stateRulesFiles(folder))
        if (f.parent_path().filename().string() == std::to_string(year)) codes.push_back(f.stem().string());
    std::sort(codes.begin(), codes.end());
    return codes;
}

// The newest four-digit year folder before `year`, or 0 when there is none. With folders 2023 and
// 2025 and year 2025, this gives 2023.
int latestStateYearBefore(const std::filesystem::path& folder, int year) {
    int best = 0;
    for (const std::filesystem::path& f : stateRulesFiles(folder)) {
        const std::string y = f.parent_path().filename().string();
        if (y.size() != 4 || !std::all_of(y.begin(), y.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        const int found = std::stoi(y);
        if (found < year) best = std::max(best, found);
    }
    return best;
}

std::optional<StateFileDraft> stateFileDraftOf(std::string_view content, int year, std::string_view code,
                                               std::string* problem) {
    const std::string name = fileNameOf(year, code);
    // Only text that parses becomes a draft.
    if (!parseStateRules(content, name, problem)) return std::nullopt;
    StateFileDraft d;
    d.year = year;
    d.code = std::string(code);
    // If "\r\n" appears anywhere, it is the line ending for the whole file, and a lone "\n" then
    // stays inside a line's text.
    d.lineEnd = content.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    d.endsWithLineEnd =
        content.size() >= d.lineEnd.size() && content.substr(content.size() - d.lineEnd.size()) == d.lineEnd;
    std::string about;
    bool afterFigure = true;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find(d.lineEnd, start);
        if (end == std::string_view::npos) end = content.size();
        const std::string_view raw = content.substr(start, end - start);
        start = end + d.lineEnd.size();
        StateDraftLine l;
        // A figure line starts with a quote and has a closing quote later. For `"Rate",S,.05`, the
        // name is Rate, the prefix is `"Rate",` and the values are `S,.05`. Other lines keep all
        // their text in values, with an empty prefix.
        const std::size_t close = raw.size() > 1 && raw.front() == '"' ? raw.find('"', 1) : std::string_view::npos;
        if (close != std::string_view::npos) {
            l.figure = true;
            l.name = std::string(raw.substr(1, close - 1));
            const std::size_t cut = close + 1 < raw.size() && raw[close + 1] == ',' ? close + 2 : close + 1;
            l.prefix = std::string(raw.substr(0, cut));
            l.values = std::string(raw.substr(cut));
            // The notes gathered since the last figure, joined by spaces.
            l.about = about;
            afterFigure = true;
        } else {
            l.values = std::string(raw);
            if (!raw.empty() && raw.front() == '#') {
                // A note after a figure begins the next block's notes; a bare
                // "#" ends the opening notes on how to read every file.
                if (afterFigure || raw.find_first_not_of("# ") == std::string_view::npos) about.clear();
                afterFigure = false;
                std::string note(raw.substr(1));
                if (!note.empty() && note.front() == ' ') note.erase(0, 1);
                about += (about.empty() ? "" : " ") + note;
            }
        }
        d.lines.push_back(std::move(l));
    }
    return d;
}

std::optional<StateFileDraft> readStateFileDraft(const std::filesystem::path& folder, int year, std::string_view code,
                                                 std::string* problem) {
    const std::string name = fileNameOf(year, code);
    // A read failure stops here with its own message; otherwise the text is parsed through
    // stateFileDraftOf.
    const auto content = readWholeFile(folder / stateRulesPath(year, code));
    if (!content) {
        fail(problem, name + " cannot be read");
        return std::nullopt;
    }
    return stateFileDraftOf(*content, year, code, problem);
}

// Each line is rebuilt as prefix plus values, with the line end between lines and after the last
// line only if the original had one.
std::string stateFileDraftText(const StateFileDraft& d) {
    std::string out;
    for (std::size_t i = 0; i < d.lines.size(); ++i) {
        out += d.lines[i].prefix + d.lines[i].values;
        if (i + 1 < d.lines.size() || d.endsWithLineEnd) out += d.lineEnd;
    }
    return out;
}

// Tries the new values on a copy and parses the whole rebuilt text, so the draft itself is
// untouched. An empty answer means the change is accepted.
std::string stateFigureProblem(const StateFileDraft& draft, std::size_t line, std::string_view values) {
    if (line >= draft.lines.size() || !draft.lines[line].figure) return "There is no figure on that line.";
    // A line break would split the figure into several lines of the file.
    if (values.find_first_of("\r\n") != std::string_view::npos)
        return draft.lines[line].name + ": a figure's values stand on one line.";
    StateFileDraft changed = draft;
    changed.lines[line].values = std::string(values);
    std::string problem;
    if (!parseStateRules(stateFileDraftText(changed), fileNameOf(draft.year, draft.code), &problem)) return problem;
    return {};
}

bool setStateFigure(StateFileDraft& draft, std::size_t line, std::string_view values, std::string* problem) {
    if (std::string why = stateFigureProblem(draft, line, values); !why.empty()) return fail(problem, why);
    draft.lines[line].values = std::string(values);
    return true;
}

// The text is parsed again before writing. Errors from creating the folders are ignored, and
// replaceFile reports any failure to write.
bool saveStateFileDraft(const std::filesystem::path& folder, const StateFileDraft& draft, std::string* problem) {
    const std::string text = stateFileDraftText(draft);
    const std::string name = fileNameOf(draft.year, draft.code);
    if (!parseStateRules(text, name, problem)) return false;
    std::error_code ec;
    std::filesystem::create_directories((folder / stateRulesPath(draft.year, draft.code)).parent_path(), ec);
    std::string error;
    if (!replaceFile(folder / stateRulesPath(draft.year, draft.code), text, &error))
        return fail(problem, name + " could not be written: " + error);
    return true;
}

// Flattens a year's file into one set for the target year. From lines are dropped, and a figure
// line is kept only if no later set names it again, so what remains is what was in force at the
// year's end. Non-figure lines are kept, and "Year" takes the new year.
std::optional<std::string> nextYearStateText(std::string_view content, int from, int to, std::string_view code,
                                             std::string* problem) {
    std::optional<StateFileDraft> d = stateFileDraftOf(content, from, code, problem);
    if (!d) return std::nullopt;
    // The set each figure line belongs to, and the names each later set gives again.
    std::vector<int> setOf(d->lines.size(), 0);
    std::vector<std::set<std::string>> named(1);
    for (std::size_t i = 0; i < d->lines.size(); ++i) {
        const StateDraftLine& l = d->lines[i];
        if (l.figure && l.name == "From") named.emplace_back();
        setOf[i] = static_cast<int>(named.size()) - 1;
        if (l.figure && l.name != "From") named.back().insert(l.name);
    }
    StateFileDraft next = *d;
    next.year = to;
    next.lines.clear();
    const std::string carried = "# Carried from " + std::to_string(from) + ": the figures in force at its end, " +
                                "to be replaced by those published for " + std::to_string(to) + ".";
    bool noted = false;
    for (std::size_t i = 0; i < d->lines.size(); ++i) {
        StateDraftLine l = d->lines[i];
        if (l.figure && l.name == "From") continue;
        bool replacedLater = false;
        // For example, a Rate in set 0 with another Rate after "From 7/1" drops the first and
        // keeps the second.
        for (std::size_t s = static_cast<std::size_t>(setOf[i]) + 1; l.figure && s < named.size(); ++s)
            replacedLater = replacedLater || named[s].count(l.name) > 0;
        if (replacedLater) continue;
        if (l.figure && l.name == "Year") l.values = std::to_string(to);
        // The note goes after the opening notes, just before the first figure.
        if (l.figure && !noted) {
            StateDraftLine note;
            note.values = carried;
            next.lines.push_back(note);
            noted = true;
        }
        next.lines.push_back(std::move(l));
    }
    std::string text = stateFileDraftText(next);
    // The result is parsed under the target year's file name before it is returned.
    if (!parseStateRules(text, fileNameOf(to, code), problem)) return std::nullopt;
    return text;
}

// Every file to copy is read and converted before any is written, so a read or parse failure
// writes nothing. A write failure stops midway, after copied has counted the files already
// written. Codes that already have a file in `to` are skipped.
bool copyStateYear(const std::filesystem::path& folder, int from, int to, int* copied, std::string* problem) {
    if (copied) *copied = 0;
    std::vector<std::pair<std::string, std::string>> files;  // code, text
    for (const std::string& code : stateCodesOfYear(folder, from)) {
        if (fileExists(folder / stateRulesPath(to, code))) continue;
        const auto content = readWholeFile(folder / stateRulesPath(from, code));
        if (!content) return fail(problem, fileNameOf(from, code) + " cannot be read");
        std::optional<std::string> text = nextYearStateText(*content, from, to, code, problem);
        if (!text) return false;
        files.emplace_back(code, std::move(*text));
    }
    std::error_code ec;
    // The folder is created only when there is something to write, and its errors are ignored
    // because replaceFile reports any failure to write.
    if (!files.empty()) std::filesystem::create_directories(folder / "state" / std::to_string(to), ec);
    for (const auto& [code, text] : files) {
        std::string error;
        if (!replaceFile(folder / stateRulesPath(to, code), text, &error))
            return fail(problem, fileNameOf(to, code) + " could not be written: " + error);
        if (copied) ++*copied;
    }
    return true;
}

}  // namespace qv::statetax
