// The names of a tax-year file's figures, as its lines begin: one list for
// the reader and for the window and command that write the file.
#pragma once

#include <string_view>

namespace qv::tax_year_names {

inline constexpr std::string_view kYear = "Year";
inline constexpr std::string_view kEdition = "Edition";
inline constexpr std::string_view kSsRate = "Social Security rate";
inline constexpr std::string_view kSsBase = "Social Security wage base";
inline constexpr std::string_view kMediRate = "Medicare rate";
inline constexpr std::string_view kAddlRate = "Additional Medicare rate";
inline constexpr std::string_view kAddlThreshold = "Additional Medicare threshold";
inline constexpr std::string_view kMethod = "Federal method";
inline constexpr std::string_view kLine1gJointly = "Line 1g, married filing jointly";
inline constexpr std::string_view kLine1gOther = "Line 1g, other statuses";
inline constexpr std::string_view kAllowanceValue = "Allowance value";
inline constexpr std::string_view kAllowanceTables = "Allowance tables";
inline constexpr std::string_view kAnnualPercentage = "Annual percentage";
// Optional: the states whose employers lose part of the FUTA credit, each
// followed by its added rate ("CA",.012,"NY",.009); read by the books.
inline constexpr std::string_view kFutaCreditReduction = "FUTA credit reduction";

}  // namespace qv::tax_year_names
