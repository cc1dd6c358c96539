// How each deduction line is taxed, by the wage rules (paysheet/wage_rules.h):
// told beside its caption on the profile screen and the pay sheet, so that an
// amount typed on a line is known to lower the taxed wages or not.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qv {

enum class DeductionKind {
    PreTaxHealth,  // health insurance: lowers every tax's wages
    PreTaxKPlan,   // K plan: lowers the income taxes' wages
    Pension,       // lowers the federal income tax's wages only
    AfterTax,      // lowers no tax's wages
};

// The kind of the pay sheet's deduction line 5 to 10 (10 is the K plan).
DeductionKind deductionKindOfLine(int line);
// The short text shown beside the caption ("pre-tax health insurance").
std::string_view deductionKindText(DeductionKind kind);
// Those texts for the pay sheet's lines 0 to 10; empty on the tax lines 0 to 4.
std::array<std::string, 11> deductionKindTexts();

}  // namespace qv
