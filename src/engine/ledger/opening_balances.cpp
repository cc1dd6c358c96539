/*
 * Keeps an employee's opening balances for a year as eighteen amounts, stored in one record line
 * of a per-year file. They can be read back, typed in as texts, or added onto a ledger's year
 * sums. The kOpeningFields table fixes the order of the amounts, and writing, reading and the
 * typed-text path all walk it by position. Loading resets the output to zeros first, so a missing
 * or damaged file leaves zeros behind. withOpening adds the amounts to a copy of the ledger's
 * totals and leaves its rows alone.
 */
#include "engine/ledger/opening_balances.h"

#include <cmath>

#include "common/file_io.h"
#include "common/format.h"
#include "common/numbers.h"
#include "common/record_line.h"

namespace qv {

// The order here is the file's field order and also the index into openingFromTexts' texts, so
// moving an entry changes how existing files read; HealthIns is listed under the column "Misc".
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
    {&OpeningBalances::HealthIns, "Misc", "Deduction 9"},
    {&OpeningBalances::Kplan, "Kplan", "K-Plan"},
    {&OpeningBalances::Sdi, "Sdi", "SDI"},
    {&OpeningBalances::Sui, "Sui", "SUI"},
    {&OpeningBalances::Cafe, "Cafe", "Cafeteria Plan"},
    {&OpeningBalances::Tips, "Tips", "Tips"},
    {&OpeningBalances::OT, "OT", "Overtime"},
    {&OpeningBalances::Net, "Net", "Net pay"},
}};

// Only fifteen of the eighteen amounts appear here: Sdi, Sui and Cafe have no place in this order,
// and Gross comes last.
std::array<Currency, 15> openingInColumnOrder(const OpeningBalances& b) {
    return {b.Fed, b.SS,        b.Medi,  b.State, b.City, b.Muni, b.Bond, b.Dues,
            b.Pen, b.HealthIns, b.Kplan, b.Tips,  b.OT,   b.Net,  b.Gross};
}

std::filesystem::path openingBalancesPath(const std::filesystem::path& folder, const std::string& base, int year) {
    return folder / (base + "." + std::to_string(year) + ".opn");
}

std::string openingBalancesText(const OpeningBalances& b) {
    RecordWriter w;
    for (const OpeningField& f : kOpeningFields) w.num(b.*f.member);
    w.endLine();
    return w.str();
}

bool loadOpeningBalances(const std::filesystem::path& folder, const std::string& base, int year, OpeningBalances& out,
                         std::string* problem) {
    out = OpeningBalances{};
    const std::filesystem::path path = openingBalancesPath(folder, base, year);
    if (!fileExists(path)) return true;
    const std::string name = path.filename().string();
    auto content = readWholeFile(path);
    try {
        if (!content) throw RecordReadError(name, "cannot be read");
        // The layout asks for exactly as many fields as the table holds, 18.
        RecordReader r(*content, name, LineLayout{static_cast<int>(kOpeningFields.size())});
        // The amounts are read into a local so that a throw partway through leaves `out` at the
        // zeros set above.
        OpeningBalances read;
        for (const OpeningField& f : kOpeningFields) read.*f.member = r.currency();
        out = read;
        return true;
    } catch (const RecordReadError& e) {
        if (problem) *problem = name + ": " + e.what();
        return false;
    }
}

YearLedger withOpening(const YearLedger& ledger, const OpeningBalances& o) {
    if (o.empty()) return ledger;
    YearLedger l = ledger;
    auto single = [](float& sum, Currency add) { sum = sgl(ext(sum) + add.toLongDouble()); };
    // Currency sums try an exact checked add first; when that gives no value, the sum is rebuilt
    // from the long double total instead, while the other sums are floats added through long
    // double.
    auto currency = [](Currency& sum, Currency add) {
        sum = Currency::checkedAdd(sum, add).value_or(Currency::fromDouble(sum.toLongDouble() + add.toLongDouble()));
    };
    single(l.TotFed, o.Fed);
    single(l.TotSS, o.SS);
    single(l.TotMedi, o.Medi);
    single(l.TotState, o.State);
    single(l.TotCity, o.City);
    single(l.TotMuni, o.Muni);
    single(l.TotBond, o.Bond);
    single(l.TotDues, o.Dues);
    single(l.TotPen, o.Pen);
    single(l.TotHealthIns, o.HealthIns);
    single(l.TotKplan, o.Kplan);
    single(l.TotSdi, o.Sdi);
    single(l.TotSui, o.Sui);
    single(l.TotCafe, o.Cafe);
    currency(l.TotOT, o.OT);
    currency(l.TotGross, o.Gross);
    currency(l.TotNet, o.Net);
    currency(l.TotTips, o.Tips);
    return l;
}

namespace {
// An opening amount is a year's pay, never near this.
constexpr double kLargestOpening = 1e9;
}  // namespace

std::optional<OpeningBalances> openingFromTexts(const std::array<std::string, 18>& texts) {
    OpeningBalances b;
    for (std::size_t k = 0; k < kOpeningFields.size(); ++k) {
        // An empty text, or one of only spaces and tabs, is skipped and leaves that amount at 0.
        if (texts[k].find_first_not_of(" \t") == std::string::npos) continue;
        auto v = convertNumber(texts[k]);
        // A single text that is no number, or is beyond a billion either way, rejects all eighteen
        // amounts.
        if (!v || std::fabs(*v) > kLargestOpening) return std::nullopt;
        // Amounts are kept to the cent, as the pay sheet shows them.
        b.*kOpeningFields[k].member = Currency::fromDouble(roundCents(*v));
    }
    return b;
}

}  // namespace qv
