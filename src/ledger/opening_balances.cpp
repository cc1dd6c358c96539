/*
 * Stores a year's opening balances for one employee. kOpeningFields ties each OpeningBalances
 * member to a key and a caption, and fixes the field order both for writing the one-line record
 * file named "<base>.<year>.opn" and for reading it back. openingBalancesText writes all 18
 * numbers in that order, and loadOpeningBalances reads them back in the same order.
 */
#include "ledger/opening_balances.h"

#include "common/file_io.h"
#include "common/record_line.h"

namespace qv {

// The order is the file layout: moving an entry breaks existing files. It is also the box order in
// FrmOpening, which expects entries 6 to 10 to be the five named deductions.
const std::array<OpeningField, 18> kOpeningFields = {{
    {&OpeningBalances::Gross, "Gross", "Gross pay"},
    {&OpeningBalances::Fed, "Fed", "Federal"},
    {&OpeningBalances::SS, "SS", "Social Security"},
    {&OpeningBalances::Medi, "Medi", "Medicare"},
    {&OpeningBalances::State, "State", "State"},
    {&OpeningBalances::City, "City", "City"},
    {&OpeningBalances::Muni, "Muni", "Deduction 5"},
    {&OpeningBalances::Bond, "Bond", "Deduction 6"},
    {&OpeningBalances::Dues, "Dues", "Deduction 7"},
    {&OpeningBalances::Pen, "Pen", "Deduction 8"},
    {&OpeningBalances::Misc, "Misc", "Deduction 9"},
    {&OpeningBalances::Kplan, "Kplan", "K-Plan"},
    {&OpeningBalances::Sdi, "Sdi", "SDI"},
    {&OpeningBalances::Sui, "Sui", "SUI"},
    {&OpeningBalances::Cafe, "Cafe", "Cafeteria Plan"},
    {&OpeningBalances::Tips, "Tips", "Tips"},
    {&OpeningBalances::OT, "OT", "Overtime"},
    {&OpeningBalances::Net, "Net", "Net pay"},
}};

std::filesystem::path openingBalancesPath(const std::filesystem::path& folder, const std::string& base, int year) {
    // For base A and year Y this is folder/"A.Y.opn".
    return folder / (base + "." + std::to_string(year) + ".opn");
}

std::string openingBalancesText(const OpeningBalances& b) {
    RecordWriter w;
    // One number per field and one line in all, whatever the values, zeros included.
    for (const OpeningField& f : kOpeningFields) w.num(b.*f.member);
    w.endLine();
    return w.str();
}

bool loadOpeningBalances(const std::filesystem::path& folder, const std::string& base, int year,
                         OpeningBalances& out, std::string* problem) {
    // out is reset first, so on every path it holds either all-default balances or a complete
    // read.
    out = OpeningBalances{};
    const std::filesystem::path path = openingBalancesPath(folder, base, year);
    // A missing file is no error: the balances stay at their defaults and true is returned.
    if (!fileExists(path)) return true;
    const std::string name = path.filename().string();
    auto content = readWholeFile(path);
    try {
        if (!content) throw RecordReadError(name, "cannot be read");
        // The layout expects exactly 18 fields, one for each table entry.
        RecordReader r(*content, name, LineLayout{static_cast<int>(kOpeningFields.size())});
        OpeningBalances read;
        for (const OpeningField& f : kOpeningFields) read.*f.member = r.currency();
        // out is assigned only after every field has been read, so a read that throws partway
        // leaves out at its defaults and returns false with problem set, if one was given.
        out = read;
        return true;
    } catch (const RecordReadError& e) {
        if (problem) *problem = name + ": " + e.what();
        return false;
    }
}


}  // namespace qv
