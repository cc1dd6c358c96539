/*
 * Reads one state's FUTA credit-reduction rate from a tax-year file. futaCreditReduction finds and
 * reads the file in the folder, and a missing file means no reduction. It then hands the text to
 * futaCreditReductionOf, which scans every "FUTA credit reduction" line for the state. Both report
 * damage through the optional `problem` and return false.
 */
#include "engine/books/futa_credit.h"

#include <cctype>

#include "common/figure_lines.h"
#include "common/file_io.h"
#include "engine/federal/tax_year_file.h"
#include "engine/federal/tax_year_names.h"

namespace qv {

bool futaCreditReductionOf(std::string_view text, const std::string& fileName, std::string_view state, Rate& out,
                           std::string* problem) {
    std::string why;
    auto lines = figureLines(text, fileName, &why);
    auto fail = [&](const std::string& w) {
        if (problem) *problem = "The tax year file \"" + fileName + "\" is damaged: " + w + ".";
        return false;
    };
    if (!lines) return fail(why);
    // Stays at the default Rate unless the state is listed; if it is listed more than once, the
    // last pair read wins.
    Rate found;
    for (const FigureLine& l : *lines) {
        if (l.fields.front() != tax_year_names::kFutaCreditReduction) continue;
        const std::string where = "line " + std::to_string(l.number) + ", \"FUTA credit reduction\": ";
        // The first field names the line, so a sound line has an odd count: the name and whole
        // pairs, e.g. 5 fields for two states.
        if (l.fields.size() % 2 != 1) return fail(where + "give each state's two letters and its rate");
        // Every pair is checked even after the state is found, so damage anywhere on the line
        // still fails.
        for (std::size_t i = 1; i + 1 < l.fields.size(); i += 2) {
            const std::string& s = l.fields[i];
            if (s.size() != 2 || !std::isupper(static_cast<unsigned char>(s[0])) ||
                !std::isupper(static_cast<unsigned char>(s[1])))
                return fail(where + "\"" + s + "\" is not a state's two capital letters");
            auto v = convertNumber(l.fields[i + 1]);
            auto r = v ? Rate::ofDecimal(*v) : std::nullopt;
            // The credit is 5.4 %: no reduction takes more than all of it.
            if (!r || *v < 0 || *v > 0.054)
                return fail(where + "\"" + l.fields[i + 1] + "\" is not a rate from 0 to .054");
            if (s == state) found = *r;
        }
    }
    out = found;
    return true;
}

bool futaCreditReduction(const std::filesystem::path& folder, int year, std::string_view state, Rate& out,
                         std::string* problem) {
    const std::string name = taxYearFileName(year);
    // Set before anything else, so a missing or unreadable file leaves `out` at zero.
    out = Rate();
    if (!fileExists(folder / name)) return true;
    auto content = readWholeFile(folder / name);
    if (!content) {
        if (problem) *problem = "The tax year file \"" + name + "\" could not be read.";
        return false;
    }
    return futaCreditReductionOf(*content, name, state, out, problem);
}

}  // namespace qv
