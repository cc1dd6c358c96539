// The FUTA credit reduction of a year: a state whose loans from the federal
// unemployment fund are unpaid has its employers' FUTA credit cut, and they
// owe the added rate on the FUTA wages paid in it. The tax-year file lists
// the states of a year that has one on its "FUTA credit reduction" line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/numbers.h"

namespace qv {

// The added rate of `state` in the year's file text; 0 when the file has no
// such line or the state is not on it. False with `problem` when the line is
// damaged: not pairs of a two-letter state and a rate below .054.
bool futaCreditReductionOf(std::string_view taxYearText, const std::string& fileName, std::string_view state,
                           Rate& out, std::string* problem);
// The same from the working folder's tax-year file; 0 without the file.
bool futaCreditReduction(const std::filesystem::path& folder, int year, std::string_view state, Rate& out,
                         std::string* problem);

}  // namespace qv
