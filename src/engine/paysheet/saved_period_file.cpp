/*
 * Writes and reads the ".prv" file of a saved pay period. savedPeriodText turns a snapshot into 26
 * numbers, one per line. readSavedPeriod reads those numbers back, and restoredPeriodSheet
 * rebuilds a snapshot from them. sheetLines fixes the order of the 18 result lines after the eight
 * boxes, and both the writing and the restoring use it, so reordering it changes the file layout.
 * The pay date travels only in the file name, with "/" swapped for "_" and joined to the employee
 * by two spaces.
 */
#include "engine/paysheet/saved_period_file.h"

#include <array>

#include "common/file_io.h"
#include "common/format.h"
#include "common/numbers.h"
#include "common/record_line.h"

namespace qv {

namespace {

// restoredPeriodSheet takes the date's end at the first place this separator occurs.
constexpr std::string_view kSeparator = "  ";

// The sheet's lines in file order after the eight amounts.
std::array<std::string*, 18> sheetLines(PaySheetSnapshot& s) {
    // The eight boxes plus these 18 lines make up the 26 values of kSavedPeriodValues.
    return {&s.lbTaxDed[0], &s.lbTaxDed[1], &s.lbTaxDed[2], &s.lbTaxDed[3], &s.lbTaxDed[4],  &s.lbTaxDed[5],
            &s.lbTaxDed[6], &s.lbTaxDed[7], &s.lbTaxDed[8], &s.lbTaxDed[9], &s.lbTaxDed[10], &s.lbSDI,
            &s.lbSUI,       &s.lbCafe,      &s.lbGross,     &s.lbTaxes,     &s.lbDeduct,     &s.lbNet};
}

// A box or line as a single; an empty one counts as 0.
std::optional<float> asSingle(const std::string& text) {
    if (text.empty()) return 0.0f;
    return convertSingle(text);
}

}  // namespace

std::string savedPeriodFileName(const std::string& payDate, const std::string& userFile, std::string* problem) {
    std::string date = payDate;
    // Each "/" becomes "_", so a slash-separated date becomes a single name component.
    for (char& c : date)
        if (c == '/') c = '_';
    std::string why = fileNameProblem(date);
    // An empty date is refused even when fileNameProblem finds nothing wrong with it.
    if (why.empty() && date.empty()) why = "The pay date is empty.";
    if (!why.empty()) {
        if (problem) *problem = why;
        return {};
    }
    return date + std::string(kSeparator) + userFile + ".prv";
}

std::optional<std::string> savedPeriodText(PaySheetSnapshot& sheet) {
    // Every box and line must read as a number before anything changes.
    RecordWriter w;
    for (const std::string& box : sheet.txtAmount) {
        const std::optional<float> v = asSingle(box);
        if (!v) return std::nullopt;
        w.num(*v).endLine();
    }
    const auto lines = sheetLines(sheet);
    for (const std::string* line : lines) {
        const std::optional<float> v = asSingle(*line);
        if (!v) return std::nullopt;
        w.num(*v).endLine();
    }
    // Only once all 26 values have parsed does the sheet get "0" in its empty boxes and lines,
    // matching the 0 already written for them.
    for (auto& box : sheet.txtAmount)
        if (box.empty()) box = "0";
    for (std::string* line : lines)
        if (line->empty()) *line = "0";
    return w.str();
}

std::optional<std::array<float, kSavedPeriodValues>> readSavedPeriod(const std::filesystem::path& path) {
    auto content = readWholeFile(path);
    if (!content) return std::nullopt;
    std::array<float, kSavedPeriodValues> values{};
    try {
        RecordReader r(*content, path.filename().string(), repeatLayout({1}, kSavedPeriodValues));
        for (float& v : values) v = r.single();
    } catch (const RecordReadError&) {
        return std::nullopt;
    }
    return values;
}

std::optional<PaySheetSnapshot> restoredPeriodSheet(const std::filesystem::path& path) {
    const auto values = readSavedPeriod(path);
    if (!values) return std::nullopt;
    PaySheetSnapshot sheet;
    // The typed text is not kept: each box comes back as plainNumber of its value.
    for (std::size_t i = 0; i < sheet.txtAmount.size(); ++i) sheet.txtAmount[i] = plainNumber((*values)[i]);
    const std::array<std::string*, 18> lines = sheetLines(sheet);
    for (std::size_t i = 0; i < lines.size(); ++i) *lines[i] = formatNumber((*values)[8 + i], kFmtLedger);
    // The pay date is the part of the name before the employee's name.
    const std::string name = path.filename().string();
    std::size_t end = name.find(kSeparator);
    // Without the separator, the last four characters (the length of ".prv") are dropped. A name
    // shorter than that is kept whole. For example, "3_7  emp.prv" gives "3_7", which becomes
    // "3/7" below.
    if (end == std::string::npos) end = name.size() >= 4 ? name.size() - 4 : name.size();
    sheet.txtWeek = name.substr(0, end);
    for (char& c : sheet.txtWeek)
        if (c == '_') c = '/';
    return sheet;
}

}  // namespace qv
