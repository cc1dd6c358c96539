/*
 * Breaks a figure file's text into numbered lines, skips blank and note lines, and reads each
 * remaining line's fields with RecordReader. The first unreadable line fails the whole file.
 */
#include "common/figure_lines.h"

#include "common/record_line.h"

namespace qv {

std::optional<std::vector<FigureLine>> figureLines(std::string_view content, const std::string& fileName,
                                                   std::string* problem) {
    auto fail = [problem](std::string why) -> std::optional<std::vector<FigureLine>> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    // Requiring the final line end also keeps find() from returning npos inside the loop.
    if (content.empty() || content.back() != '\n')
        return fail("the file does not end with a line end (it may be cut off)");
    std::vector<FigureLine> lines;
    int number = 0;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t end = content.find('\n', start);
        std::string_view text = content.substr(start, end - start);
        start = end + 1;
        // Counted before skipping, so numbers match the editor's even after notes and blank lines.
        ++number;
        // Strips a CR so CRLF files read like LF ones.
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string_view::npos || text[first] == '#') continue;
        FigureLine line{number, {}};
        RecordReader reader(text, fileName);
        try {
            while (!reader.atEnd()) line.fields.push_back(reader.text());
        } catch (const RecordReadError& e) {
            return fail("line " + std::to_string(number) + ": " + e.what());
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace qv
