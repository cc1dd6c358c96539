// Comma-separated text as spreadsheet programs read it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One field of a CSV line: as it is, or quoted (inner quotes doubled) when it
// holds a comma, a quote or a line end.
inline std::string csvField(std::string_view s) {
    if (s.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(s);
    std::string out = "\"";
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// One line's fields; a field in double quotes may hold commas, "" is a
// quote. Nothing when a quote is left open.
std::optional<std::vector<std::string>> splitCsv(std::string_view line);

}  // namespace qv
