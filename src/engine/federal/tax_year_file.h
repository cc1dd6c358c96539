// The tax year files of the working folder: "TaxYear2026.txt" holds the
// figures of 2026. Plain text a user can edit: one figure per line, each line
// a quoted name followed by its value(s), lines starting with "#" are notes.
//
//   "Year",2026
//   "Edition","2026 Pub 15-T Annual Percentage Method"
//   "Social Security rate",.062
//   "Social Security wage base",184500
//   "Medicare rate",.0145
//   "Additional Medicare rate",.009          (0 when the year has none)
//   "Additional Medicare threshold",200000   (0 when the year has none)
//   "Federal method","Annual percentage"     or "Allowance tables","Federal18.dtt"
// and for the annual percentage method:
//   "Line 1g, married filing jointly",12900
//   "Line 1g, other statuses",8600
//   "Allowance value",4300
//   "<table>",A,C,D                          one line per row, A ascending from 0
// where <table> is one of kAnnualTableNames.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/federal/tax_year.h"

namespace qv {

// "TaxYear" + year + ".txt".
std::string taxYearFileName(int year);

// The six tables' names, standard tables first, each in the order of W4Status.
inline constexpr std::array<std::string_view, 6> kAnnualTableNames = {
    "Single or Married filing separately, standard", "Married filing jointly, standard", "Head of household, standard",
    "Single or Married filing separately, Step 2",   "Married filing jointly, Step 2",   "Head of household, Step 2",
};

// The record of a tax year file's text; nothing, with what is wrong (the file
// name, the line and the field) in `problem`, when it is damaged or
// incomplete or holds another year than `year`.
std::optional<TaxYear> parseTaxYear(std::string_view content, const std::string& fileName, int year,
                                    std::string* problem);

// Reads the year's file from `folder` into `out`. A year before 2018 without
// a file of its own takes 2018's; 2018 without its file is the built-in
// record (the program's figures before tax years were files). False, with the problem ("No tax tables for
// 2027 in the working folder ...", or the file and field that are wrong) in
// `problem`, when there is no usable file; `out` is then unchanged.
bool readTaxYearFile(const std::filesystem::path& folder, int year, TaxYear& out, std::string* problem);

// The years that have a file in `folder`, ascending.
std::vector<int> taxYearsInFolder(const std::filesystem::path& folder);

}  // namespace qv
