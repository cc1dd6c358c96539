// The figure files (a tax year's, a state's): one figure a line, a quoted
// name and its values in record-line form; lines starting with "#" and blank
// lines are notes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct FigureLine {
    int number = 0;                   // from 1, as an editor counts
    std::vector<std::string> fields;  // the name first, then its values
};

// The figure lines of a file's text; nothing, with `problem` ("line N: ...",
// or that the file is cut off), when a line cannot be read or the text does
// not end with a line end.
std::optional<std::vector<FigureLine>> figureLines(std::string_view content, const std::string& fileName,
                                                   std::string* problem);

}  // namespace qv
