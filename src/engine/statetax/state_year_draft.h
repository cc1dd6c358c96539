// A year's state files as a user edits them beside the tax year's figures:
// each figure line by its name with its values as the file writes them, the
// notes kept where they stand, every change checked by reading the whole file
// again as the calculation reads it, and the file saved atomically in the
// shipped format. A year carried to the next takes every state file along.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::statetax {

struct StateDraftLine {
    bool figure = false;
    std::string name;    // a figure's name ("Standard deduction"); empty for a note or blank line
    std::string values;  // what follows the name, as the file writes it: "\"S\",2910" or a note's whole text
    std::string prefix;  // the text before `values`: the quoted name and its comma
    // The notes standing above the figure since the last figure: where its block comes from.
    std::string about;
};

struct StateFileDraft {
    int year = 0;
    std::string code;  // "OR", "NYC"
    std::vector<StateDraftLine> lines;
    std::string lineEnd = "\n";
    bool endsWithLineEnd = true;

    // The figure lines' indexes into `lines`, in order.
    std::vector<std::size_t> figureRows() const;
    // The notes above the first figure that cite the file's sources, each
    // without its "#" (the opening notes on how to read every file left out).
    std::vector<std::string> notes() const;
};

// The codes of the year's state files in the working folder, by code.
std::vector<std::string> stateCodesOfYear(const std::filesystem::path& folder, int year);

// The latest year before `year` with state files in the working folder; 0 when none.
int latestStateYearBefore(const std::filesystem::path& folder, int year);

// The file state/YEAR/CODE.txt as a draft; nothing, with `problem` naming the
// file, the line and the figure, when it is missing or damaged.
std::optional<StateFileDraft> readStateFileDraft(const std::filesystem::path& folder, int year, std::string_view code,
                                                 std::string* problem);
std::optional<StateFileDraft> stateFileDraftOf(std::string_view content, int year, std::string_view code,
                                               std::string* problem);
std::string stateFileDraftText(const StateFileDraft& draft);

// Why the figure on `line` cannot hold `values`: the file with it read as the
// calculation reads it (its line and figure named); empty when it can.
std::string stateFigureProblem(const StateFileDraft& draft, std::size_t line, std::string_view values);
// Sets the values after that check; false, with `problem`, when refused.
bool setStateFigure(StateFileDraft& draft, std::size_t line, std::string_view values, std::string* problem);
// Reads the text back, then replaces the file atomically; nothing is written
// when it does not read.
bool saveStateFileDraft(const std::filesystem::path& folder, const StateFileDraft& draft, std::string* problem);

// A file of `from` carried to year `to`: the year changed, the figures in
// force at the end of `from` kept from January 1 (a dated later set takes the
// place of what it names, its date line dropped), a note saying so on top.
std::optional<std::string> nextYearStateText(std::string_view content, int from, int to, std::string_view code,
                                             std::string* problem);
// Every state file of `from` carried to `to` in the working folder; a file
// `to` already has is kept. Checked before anything is written. `copied`
// receives how many were written.
bool copyStateYear(const std::filesystem::path& folder, int from, int to, int* copied, std::string* problem);

}  // namespace qv::statetax
