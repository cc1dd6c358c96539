// The surcharge shape: a locality that takes a share of its state's tax from
// its residents ("Resident share", the state's own figures in the same file),
// and from nonresidents who work there a rate of the wages less an exclusion
// that falls as the wages rise ("Nonresident rate", "Nonresident exclusion"
// tiers of wages up to and exclusion, nothing over the last tier), with no
// tax at all on wages below "Nonresident wages free below".
#pragma once

#include "engine/statetax/shapes.h"

namespace qv::statetax {

AnnualTax surchargeTax(const FigureSet& set, const Declared& d, Exact annualWages, Exact annualFederal);

// What the shape reads, checked in one set; throws FigureProblem.
void checkSurchargeFigures(const FigureSet& set);

}  // namespace qv::statetax
