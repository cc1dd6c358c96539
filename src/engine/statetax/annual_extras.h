// Parts of the annual method that move with the wages in ways the first
// parts do not, each read only when the state's file gives it:
//   "Standard deduction share"   a share of the wages, up to a cap, for an
//                                employee claiming enough allowances;
//   "Standard deduction falling" an amount less a rate of the wages over a
//                                threshold, not below zero;
//   "Credit falling"             a credit less a rate of the wages over a
//                                threshold, not below zero;
//   "Flat tax above"             above a taxable amount, the whole of it at
//                                one rate instead of the table;
//   "Withholding at least"       a share of what the status would withhold
//                                with so many allowances (claiming more
//                                allowances lowers the tax only to there).
#pragma once

#include <optional>
#include <string>

#include "engine/statetax/shapes.h"

namespace qv::statetax {

// What the first two take off the annual wages.
Exact wageScaledDeductions(const FigureSet& set, const std::string& status, Exact wages, long long allowances);

// What "Credit falling" takes off the tax.
Exact wageScaledCredits(const FigureSet& set, const std::string& status, Exact wages);

// The tax of the whole taxable amount when it is above a "Flat tax above"
// bound (the highest such bound below it); nothing otherwise.
std::optional<Exact> flatTaxAbove(const FigureSet& set, const std::string& status, Exact taxable);

// The annual tax raised to the floor "Withholding at least" sets, if any.
Exact withFloor(const FigureSet& set, const Declared& d, Exact wages, Exact federal, Exact tax);

// The checks of these figures in one set; throws FigureProblem.
void checkWageScaledFigures(const FigureSet& set);

}  // namespace qv::statetax
