/*
 * Splits one CSV line into fields in a single pass that tracks whether it is inside quotes.
 */
#include "common/csv.h"

namespace qv {

std::optional<std::vector<std::string>> splitCsv(std::string_view line) {
    std::vector<std::string> out;
    std::string field;
    bool quoted = false, wasQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.find_first_not_of(' ') == std::string::npos && !wasQuoted) {
            quoted = wasQuoted = true;
            field.clear();
        } else if (c == ',') {
            out.push_back(field);
            field.clear();
            wasQuoted = false;
        } else {
            field += c;
        }
    }
    if (quoted) return std::nullopt;
    // The last field is always pushed: "a," yields two fields, an empty line one empty field.
    out.push_back(field);
    return out;
}

}  // namespace qv
