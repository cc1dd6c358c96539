// The Form W-4 as its window edits it: the boxes as texts, and the checks
// that turn them into the form and the profile's Step 4(c). The window and
// the command line's `w4` both go through these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/federal/form_w4.h"

namespace qv {

// The window's title, which its refusals carry, and the labels of its amounts.
inline constexpr std::string_view kW4Caption = "Form W-4";
inline constexpr std::string_view kW4Step3Label = "Step 3 Dependents and other credits (a year)";
inline constexpr std::string_view kW4Step4aLabel = "Step 4(a) Other income (a year)";
inline constexpr std::string_view kW4Step4bLabel = "Step 4(b) Deductions (a year)";
inline constexpr std::string_view kW4Step4cLabel = "Step 4(c) Extra withholding (each pay period)";

struct W4Boxes {
    bool from2020 = false;
    std::string filingStatus;
    int step2 = 0;
    std::string step3, step4a, step4b;
    std::string step4c;  // the profile's "Additional Federal Withholdings"
};

// The form and the profile's Step 4(c) shown in the boxes.
W4Boxes boxesOfFormW4(const FormW4& w4, float fedAddL);

struct W4Entry {
    // The form and Step 4(c) read from the boxes; nothing when refused.
    std::optional<FormW4> w4;
    float fedAddL = 0;
    // The refusal's message and its title (empty: the message stands alone).
    std::string refusal;
    std::string_view title;
};

// Reads the boxes over `current`: a filing status that is not one of the
// form's, an amount that is not a number (or beyond a billion), or one below
// 0 is refused, the first in the window's order. Amounts are kept to the
// cent. The form of 2019 or earlier keeps the steps the newer one had.
W4Entry formW4FromBoxes(const FormW4& current, const W4Boxes& boxes);

}  // namespace qv
