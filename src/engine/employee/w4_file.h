// The employee's Form W-4 file, `UserFile` + ".fw4": one record line
//   "2020 or later","Married filing jointly",#FALSE#,2000,0,0
// (which form, filing status, the Step 2 box, Step 3, Step 4(a), Step 4(b)).
// An employee without the file has the form of 2019 or earlier, whose
// status and allowances are the profile's; the file is written once the
// employee has a form from 2020 on, so every other file keeps its bytes.
// Step 4(c) is the profile's "Additional Federal Withholdings" and lives in
// the profile files.
#pragma once

#include <string>
#include <string_view>

#include "engine/federal/form_w4.h"

namespace qv {

inline constexpr std::string_view kW4Ext = ".fw4";

std::string w4FileText(const FormW4& w4);
// Throws RecordReadError naming the file when a field is missing, of the
// wrong type, or not one of the form's choices (a status, a form, an amount
// below 0).
FormW4 readW4FileText(std::string_view content, const std::string& fileName);

}  // namespace qv
