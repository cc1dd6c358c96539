/*
 * Builds, stores, reads and opens an employee's city tax tables. NewYorkCityTables fills the
 * single and married bracket columns from one shared set of rows, with separate allowance lists.
 * ClearedCityTables sets every minimum to the unused value. cityTablesText and readCityTables
 * share one field order: ten lines of six bracket numbers, one flag line, then ten lines of two
 * allowances, so a written table reads back field by field. openedCityTables chooses the file's
 * tables or the New York ones, clears them when the flag is set, then passes every figure through
 * its plain-number text.
 */
#include "engine/local/city_tables.h"

#include "common/format.h"
#include "common/numbers.h"
#include "common/record_line.h"

namespace qv {

namespace {

constexpr float kUnusedMinimum = 999999.0f;

}  // namespace

CityTaxTables NewYorkCityTables() {
    CityTaxTables t;
    // Indexes 6 to 9 hold the unused minimum with a zero amount and rate, so only the first six
    // rows can match a wage.
    const float mins[CityTaxTables::kRows] = {0, 308, 334, 577, 962, 2308, 999999, 999999, 999999, 999999};
    const float amts[CityTaxTables::kRows] = {0, 6.31f, 7.08f, 14.92f, 30.12f, 86, 0, 0, 0, 0};
    const float pers[CityTaxTables::kRows] = {0.0205f, 0.028f, 0.0325f, 0.0395f, 0.0415f, 0.0425f, 0, 0, 0, 0};
    const float single[CityTaxTables::kAllowances] = {192.3f, 230.8f, 269.3f, 307.8f, 346.3f,
                                                      384.8f, 423.3f, 461.8f, 500.3f, 538.8f};
    const float married[CityTaxTables::kAllowances] = {211.5f, 250, 288.5f, 327, 365.5f, 404, 442.5f, 481, 519.5f, 558};
    for (int r = 0; r < CityTaxTables::kRows; ++r) {
        // Single and married tables get identical brackets here; only the allowances below differ
        // between the two statuses.
        t.CityMinBS[r] = t.CityMinBM[r] = mins[r];
        t.CityAmtBS[r] = t.CityAmtBM[r] = amts[r];
        t.CityPerBS[r] = t.CityPerBM[r] = pers[r];
    }
    for (int n = 0; n < CityTaxTables::kAllowances; ++n) {
        t.CitySgExp[n] = single[n];
        t.CityMarExp[n] = married[n];
    }
    return t;
}

CityTaxTables ClearedCityTables() {
    CityTaxTables t;
    // Only the minimums are set; amounts, rates, allowances and the flag keep their zero initial
    // values.
    t.CityMinBS.fill(kUnusedMinimum);
    t.CityMinBM.fill(kUnusedMinimum);
    return t;
}

std::string cityTablesText(const CityTaxTables& t) {
    RecordWriter w;
    for (int r = 0; r < CityTaxTables::kRows; ++r) {
        w.num(t.CityMinBS[r]).num(t.CityAmtBS[r]).num(t.CityPerBS[r]);
        w.num(t.CityMinBM[r]).num(t.CityAmtBM[r]).num(t.CityPerBM[r]).endLine();
    }
    // The flag is written as an integer on a line of its own, matching the single-field line in
    // the reader's layout.
    w.integer(t.NoLocalTax).endLine();
    for (int n = 0; n < CityTaxTables::kAllowances; ++n) w.num(t.CitySgExp[n]).num(t.CityMarExp[n]).endLine();
    return w.str();
}

void readCityTables(std::string_view content, const std::string& fileName, CityTaxTables& t) {
    // The layout is built once: ten six-field lines, one one-field line and ten two-field lines,
    // in the same order cityTablesText writes them.
    static const LineLayout kLayout = [] {
        LineLayout l = repeatLayout({6}, CityTaxTables::kRows);
        l.push_back(1);
        for (int n : repeatLayout({2}, CityTaxTables::kAllowances)) l.push_back(n);
        return l;
    }();
    RecordReader in(content, fileName, kLayout);
    for (int r = 0; r < CityTaxTables::kRows; ++r) {
        t.CityMinBS[r] = in.single();
        t.CityAmtBS[r] = in.single();
        t.CityPerBS[r] = in.single();
        t.CityMinBM[r] = in.single();
        t.CityAmtBM[r] = in.single();
        t.CityPerBM[r] = in.single();
    }
    t.NoLocalTax = in.integer();
    for (int n = 0; n < CityTaxTables::kAllowances; ++n) {
        t.CitySgExp[n] = in.single();
        t.CityMarExp[n] = in.single();
    }
}

CityTaxTables openedCityTables(const CityTaxTables* fromFile) {
    // A value reaches the record through its box text, and an empty box has
    // no value of its own: the New York figure stands in.
    auto through = [](float v) { return convertSingle(plainNumber(v)).value_or(0.0f); };
    CityTaxTables shown = fromFile ? *fromFile : NewYorkCityTables();
    // A set flag discards every figure from the file; the cleared tables are shown instead, and
    // the flag itself is kept.
    if (fromFile && fromFile->NoLocalTax != 0) {
        shown = ClearedCityTables();
        shown.NoLocalTax = 1;
    }
    // Starting from a copy keeps the flag; each column call below then overwrites one array with
    // its round-tripped values.
    CityTaxTables out = shown;
    auto column = [&](auto CityTaxTables::*field) {
        for (std::size_t i = 0; i < (out.*field).size(); ++i) (out.*field)[i] = through((shown.*field)[i]);
    };
    column(&CityTaxTables::CityMinBS);
    column(&CityTaxTables::CityAmtBS);
    column(&CityTaxTables::CityPerBS);
    column(&CityTaxTables::CityMinBM);
    column(&CityTaxTables::CityAmtBM);
    column(&CityTaxTables::CityPerBM);
    column(&CityTaxTables::CitySgExp);
    column(&CityTaxTables::CityMarExp);
    // Any nonzero flag read from the file becomes 1, so the opened tables only ever hold 0 or 1.
    out.NoLocalTax = fromFile && fromFile->NoLocalTax != 0 ? 1 : 0;
    return out;
}

}  // namespace qv
