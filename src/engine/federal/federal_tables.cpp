/*
 * Reads the federal withholding table file into a FederalTables record. The file holds four
 * eight-row bracket tables in a fixed order (bi-weekly single, weekly single, bi-weekly married,
 * weekly married), then ten single and ten married allowance amounts, then the edition text. While
 * parsing, a running `where` text tracks the table and row being read, so a RecordReadError can be
 * thrown again with its place in the layout. readFederalTableFile checks that the file exists and
 * can be read, then parses it, and assigns `out` only when parsing succeeds.
 */
#include "engine/federal/federal_tables.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "common/file_io.h"
#include "common/messages.h"
#include "common/record_line.h"

namespace qv {
namespace {

// One table: row 0 (Over, NotOver, ExcessOver, Rate), rows 1 to 6 (Over,
// NotOver, ExcessOver, Rate, Base), row 7 (Over, ExcessOver, Rate, Base), then
// one separator field that is read and ignored.
void readTable(RecordReader& in, FedTable& t, std::string_view name, std::string& where) {
    where = std::string(name) + " row 0";
    FedRow& first = t[0];
    first.Over = in.single();
    first.NotOver = in.single();
    first.ExcessOver = in.single();
    first.Rate = in.single();
    // The file has no Base field for row 0, so 0 is written here rather than read.
    first.Base = 0;
    for (std::size_t r = 1; r <= 6; ++r) {
        where = std::string(name) + " row " + std::to_string(r);
        FedRow& row = t[r];
        row.Over = in.single();
        row.NotOver = in.single();
        row.ExcessOver = in.single();
        row.Rate = in.single();
        row.Base = in.single();
    }
    where = std::string(name) + " row 7";
    FedRow& top = t[7];
    top.Over = in.single();
    // The top bracket has no upper bound in the file. bracketSearch tests row 7 by Over alone, so
    // this 0 is never compared.
    top.NotOver = 0;
    top.ExcessOver = in.single();
    top.Rate = in.single();
    top.Base = in.single();
    where = std::string(name) + " closing heading";
    // Consumes the separator so that the next table's first read lands on its row 0 Over.
    in.text();
}

}  // namespace

void FederalTables::clearNumbers() {
    // All four tables and both allowance arrays are reset. FedTableVer is left untouched.
    for (FedTable* t : {&FedBiwSingle, &FedWkSingle, &FedBiwMarried, &FedWkMarried}) t->fill(FedRow{});
    FedAllowSingle.fill(0.0f);
    FedAllowMarried.fill(0.0f);
}

FederalTables parseFederalTables(std::string_view content, std::string fileName) {
    RecordReader in(content, fileName);
    FederalTables t;
    std::string where;
    try {
        readTable(in, t.FedBiwSingle, "bi-weekly single table", where);
        readTable(in, t.FedWkSingle, "weekly single table", where);
        readTable(in, t.FedBiwMarried, "bi-weekly married table", where);
        readTable(in, t.FedWkMarried, "weekly married table", where);
        where = "single allowances";
        // Ten values are read in order, for n = 0 to 9 allowances.
        for (float& a : t.FedAllowSingle) a = in.single();
        where = "married allowances";
        for (float& a : t.FedAllowMarried) a = in.single();
        where = "edition text";
        t.FedTableVer = in.text();
    } catch (const RecordReadError& e) {
        // Say where in the layout the reading stopped, not only which field.
        throw RecordReadError(fileName, std::string(e.what()) + " (in the " + where + ")");
    }
    // Anything after the edition text is not part of the tables.
    return t;
}

std::optional<std::string> readFederalTableFile(const std::filesystem::path& folder, std::string_view fileName,
                                                FederalTables& out) {
    const std::string name(fileName);
    const std::filesystem::path path = folder / name;
    if (!fileExists(path)) return std::string(kFederalMissingMessage);
    const std::optional<std::string> content = readWholeFile(path);
    if (!content) return federalUnreadableMessage(name);
    try {
        // parseFederalTables returns a complete record before the assignment happens, so a throw
        // leaves `out` unchanged.
        out = parseFederalTables(*content, name);
    } catch (const RecordReadError& e) {
        return federalDamagedMessage(name, e.what());
    }
    // No message means the tables were read.
    return std::nullopt;
}

}  // namespace qv
