/*
 * Splits the books' files into lines of comma-separated fields, where a field may be wrapped in
 * double quotes with no escaping inside, so it cannot hold a quote. Blank lines are skipped but
 * still counted for the line numbers used in messages.
 */
#include "engine/books/books_lines.h"

#include <algorithm>

namespace qv {

bool splitBooksLines(std::string_view text, std::vector<std::vector<std::string>>& lines, std::string* problem) {
    auto fail = [&](std::size_t line, const char* why) {
        if (problem) *problem = "line " + std::to_string(line) + ": " + why;
        return false;
    };
    lines.clear();
    if (!text.empty() && text.back() != '\n') return fail(1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), "the file is cut short");
    std::size_t lineNo = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNo;
        // A CR before the LF is dropped, so CR LF and bare LF read alike.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        std::vector<std::string> fields;
        std::size_t i = 0;
        while (true) {
            std::string field;
            // A quoted field runs to the next quote and may hold commas.
            if (i < line.size() && line[i] == '"') {
                const std::size_t close = line.find('"', i + 1);
                if (close == std::string_view::npos) return fail(lineNo, "a quote is not closed");
                field = std::string(line.substr(i + 1, close - i - 1));
                i = close + 1;
                if (i < line.size() && line[i] != ',') return fail(lineNo, "text follows a closing quote");
            } else {
                const std::size_t comma = line.find(',', i);
                field = std::string(line.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i));
                if (field.find('"') != std::string::npos) return fail(lineNo, "a quote inside a field");
                i = comma == std::string_view::npos ? line.size() : comma;
            }
            fields.push_back(std::move(field));
            if (i >= line.size()) break;
            ++i;  // the comma
            // A trailing comma adds a final empty field: "a," gives "a" and "".
            if (i == line.size()) {
                fields.emplace_back();
                break;
            }
        }
        lines.push_back(std::move(fields));
    }
    return true;
}

}  // namespace qv
