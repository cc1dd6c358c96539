/*
 * Works out the federal allowance and the percentage-method tax for one pay period.
 * FederalAllowance picks the single or married allowance entry by exemption count and doubles it
 * for bi-weekly pay. GetFedTax picks a single or married pair of tables by FedStatus. searchTables
 * then runs bracketSearch on the bi-weekly and/or weekly table against period.FedWages and writes
 * into period.FedTax. Sums are taken as long double from ext and narrowed back to float by sgl.
 */
#include "engine/federal/federal_withholding.h"

#include <cmath>

#include "common/numbers.h"
#include "engine/paysheet/model.h"

namespace qv {
namespace {

// Every row is tested in turn; a match overwrites `tax`, no match leaves it.
// With tables in ascending order at most one row matches, and a wage equal to
// a bracket's NotOver belongs to that bracket.
void bracketSearch(const FedTable& t, float w, float& tax) {
    const long double W = ext(w);
    const FedRow& first = t[0];
    // Row 0 adds no Base. For example, with Over 71, NotOver 260, ExcessOver 71, Rate 0.10 and
    // wages 171, the tax is (171 - 71) x 0.10 = 10.
    if (first.Over < w && w <= first.NotOver) tax = sgl((W - ext(first.ExcessOver)) * ext(first.Rate));
    for (std::size_t r = 1; r <= 6; ++r) {
        const FedRow& row = t[r];
        if (row.Over < w && w <= row.NotOver) tax = sgl((W - ext(row.ExcessOver)) * ext(row.Rate) + ext(row.Base));
    }
    const FedRow& top = t[7];
    // Row 7 is tested last and has no upper bound, so any wage above its Over ends with this row's
    // result.
    if (w > top.Over) tax = sgl((W - ext(top.ExcessOver)) * ext(top.Rate) + ext(top.Base));
}

void searchTables(const EmployeeProfile& e, const FedTable& biWeekly, const FedTable& weekly, PayPeriod& p) {
    const float w = p.FedWages;
    // The two flags are tested on their own. If both are set, the weekly search runs second, and a
    // weekly match overwrites the bi-weekly result.
    if (e.BiWeekly) bracketSearch(biWeekly, w, p.FedTax);
    if (e.Weekly) bracketSearch(weekly, w, p.FedTax);
}

}  // namespace

float FederalAllowance(const FederalTables& tables, const EmployeeProfile& profile) {
    float allow = 0;
    // When allowanceEntry yields nothing, `allow` stays 0. The index is only used when an entry
    // exists.
    if (const auto n = allowanceEntry(valueOf(profile.FedExemptions))) {
        const auto i = static_cast<std::size_t>(*n);
        allow = profile.FedStatus == "Single" ? tables.FedAllowSingle[i] : tables.FedAllowMarried[i];
    }
    // For example, a weekly entry of 79.80 becomes 159.60.
    if (profile.BiWeekly) allow = sgl(ext(allow) * 2);
    return allow;
}

float FedTableTax(const FedTable& table, float wages) {
    // Starting at 0 makes a wage that matches no row give a tax of 0.
    float tax = 0;
    bracketSearch(table, wages, tax);
    return tax;
}

void GetFedSingle(const FederalTables& t, const EmployeeProfile& e, PayPeriod& p) {
    searchTables(e, t.FedBiwSingle, t.FedWkSingle, p);
}

void GetFedMarried(const FederalTables& t, const EmployeeProfile& e, PayPeriod& p) {
    searchTables(e, t.FedBiwMarried, t.FedWkMarried, p);
}

void GetFedTax(const FederalTables& t, const EmployeeProfile& e, PayPeriod& p) {
    if (e.FedStatus == "Single")
        GetFedSingle(t, e, p);
    else
        GetFedMarried(t, e, p);
}

}  // namespace qv
