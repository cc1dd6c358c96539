// The lines of the books' own files (the chart of accounts, the deposits
// made, the state deposit schedule): comma-separated fields, a text in
// double quotes, each line ended by CR LF (a bare LF is taken too).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Splits `text` into lines of fields, the quotes taken off. Blank lines are
// skipped. False with `problem` when a quote is not closed, text follows a
// closing quote, or the last line has no line end (a file cut short).
bool splitBooksLines(std::string_view text, std::vector<std::vector<std::string>>& lines, std::string* problem);

}  // namespace qv
