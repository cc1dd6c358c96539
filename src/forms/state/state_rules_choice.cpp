/*
 * Reads the working folder's state rules files, which are grouped under folders named as
 * four-digit years, to serve the state windows. `stateFilesYear` and `statesOfYear` both walk
 * `statetax::stateRulesFiles`: the first picks a year, and the second lists the two-letter states
 * whose file for that year reads. `stateFiguresText` reads a state's rules through `statetax` for
 * its heading, then reads the raw file again to copy its figure lines and source notes.
 * `fieldCaption` is a fixed lookup.
 */
#include "forms/state/state_rules_choice.h"

#include <algorithm>
#include <set>

#include "common/file_io.h"
#include "engine/statetax/state_rules.h"
#include "engine/statetax/state_withholding.h"

namespace qv {

namespace {

// Only a name of exactly four ASCII digits counts as a year, so `std::stoi` below only ever sees
// digits.
bool isYearFolder(const std::string& y) {
    return y.size() == 4 && std::all_of(y.begin(), y.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

}  // namespace

int stateFilesYear(const std::filesystem::path& folder, int year) {
    int best = 0;
    for (const std::filesystem::path& f : statetax::stateRulesFiles(folder)) {
        const std::string y = f.parent_path().filename().string();
        if (!isYearFolder(y)) continue;
        // With year folders 2023, 2024 and 2026 and `year` 2025, `best` ends at 2024; with no
        // folder at or before `year` it stays 0.
        const int found = std::stoi(y);
        if (found <= year) best = std::max(best, found);
    }
    return best;
}

std::vector<StateChoice> statesOfYear(const std::filesystem::path& folder, int year) {
    // A `std::set` drops repeated codes and keeps them sorted, so the list comes out in code
    // order.
    std::set<std::string> codes;
    for (const std::filesystem::path& f : statetax::stateRulesFiles(folder))
        if (f.parent_path().filename().string() == std::to_string(year) && f.stem().string().size() == 2)
            codes.insert(f.stem().string());
    std::vector<StateChoice> states;
    for (const std::string& code : codes) {
        statetax::StateRules rules;
        // A file that fails to read is left out of the list without a message; `stateFiguresText`
        // gives the reason when that state is shown.
        if (statetax::readStateRules(folder, year, code, rules, nullptr)) states.push_back({code, rules.name});
    }
    return states;
}

std::string stateFiguresText(const std::filesystem::path& folder, int year, std::string_view code) {
    statetax::StateRules rules;
    std::string problem;
    // The read's problem text becomes the whole window text.
    if (!statetax::readStateRules(folder, year, code, rules, &problem)) return problem;
    const statetax::StateDescription d = statetax::describe(rules);
    std::string text = d.name + " (" + d.code + "), " + std::to_string(rules.year) + ": Form " + d.form + ", verdict " +
                       d.verdict + ".\n" + d.defaultText + "\n";
    // The figures exactly as the file gives them, and the notes that cite
    // where each block comes from: the user checks them against the state's
    // own publication.
    const auto content = readWholeFile(folder / statetax::stateRulesPath(year, code));
    // When the raw file can't be read, only the heading is shown.
    if (!content) return text;
    std::string figures, sources;
    std::size_t start = 0;
    // Comment lines before the first figure line are dropped until one mentions "Sources". After
    // that, once `sources` has any text, or after any figure line, every comment line is kept.
    bool header = true;  // the notes that open every file say how to read it
    while (start < content->size()) {
        std::size_t end = content->find('\n', start);
        if (end == std::string::npos) end = content->size();
        std::string line = content->substr(start, end - start);
        start = end + 1;
        // Lines ending in CRLF lose the '\r', so a blank CRLF line is skipped too.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line[0] == '#') {
            if (header && line.find("Sources") == std::string::npos && sources.empty()) continue;
            // Strips the leading '#' and spaces. A line of only '#' has nothing left (`npos`
            // erases all) and adds nothing.
            line.erase(0, line.find_first_not_of("# "));
            if (!line.empty()) sources += line + "\n";
            continue;
        }
        header = false;
        // What the heading and the certificate window already say; a county's
        // rate is a figure, and stays.
        bool said = false;
        // `rfind(name, 0) == 0` is a prefix test: lines starting with one of these quoted keys are
        // left out of the figures.
        for (const char* name : {"\"Jurisdiction\"", "\"Year\"", "\"Form\"", "\"Verdict\"", "\"Field\"", "\"Status\""})
            said = said || line.rfind(name, 0) == 0;
        if (said) continue;
        figures += line + "\n";
    }
    return text + "\nFigures:\n" + figures + "\nSources and notes:\n" + sources;
}

std::string fieldCaption(std::string_view field) {
    static constexpr std::pair<std::string_view, std::string_view> kCaptions[] = {
        {"status", "Filing status"},
        {"allowances", "Allowances"},
        {"additional_allowances", "Additional allowances"},
        {"dependents", "Dependents"},
        {"exemption_amount", "Exemption amount"},
        {"extra", "Extra withholding per pay period"},
        {"exempt", "Exempt from withholding"},
        {"county", "County"},
        {"resident", "Resident"},
    };
    // A field missing from the table keeps its own name, e.g. "locality" stays "locality".
    for (const auto& [name, caption] : kCaptions)
        if (name == field) return std::string(caption);
    return std::string(field);
}

}  // namespace qv
