/*
 * Maps the pay sheet's deduction lines to how each is taxed and to the text shown beside its
 * caption; deductionKindTexts builds the eleven-entry table from the other two.
 */
#include "engine/paysheet/deduction_kinds.h"

namespace qv {

DeductionKind deductionKindOfLine(int line) {
    switch (line) {
        case 8: return DeductionKind::Pension;
        case 9: return DeductionKind::PreTaxHealth;
        case 10: return DeductionKind::PreTaxKPlan;
        // Any line outside 8 to 10 lands here, including numbers outside 5 to 10.
        default: return DeductionKind::AfterTax;  // the credit union, bond and dues lines
    }
}

std::string_view deductionKindText(DeductionKind kind) {
    switch (kind) {
        case DeductionKind::PreTaxHealth: return "pre-tax health insurance";
        case DeductionKind::PreTaxKPlan: return "pre-tax K plan";
        case DeductionKind::Pension: return "pension: before federal tax";
        case DeductionKind::AfterTax: return "after-tax";
    }
    return {};
}

std::array<std::string, 11> deductionKindTexts() {
    std::array<std::string, 11> texts{};
    for (int line = 5; line <= 10; ++line)
        texts[static_cast<std::size_t>(line)] = deductionKindText(deductionKindOfLine(line));
    return texts;
}

}  // namespace qv
