/*
 * Decides how a typed Social Security number prints. ssnOnPaper keeps the typed text for years up
 * to kFirstTaxYear and otherwise masks it with maskedSsn; ssnOnStub takes that year from a pay
 * date.
 */
#include "engine/employee/ssn_on_paper.h"

#include "engine/federal/tax_year.h"
#include "engine/ledger/ledger_years.h"

namespace qv {

bool ssnShaped(std::string_view text) {
    std::size_t digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            ++digits;
        else if (!(c == '-' && (i == 3 || i == 6) && text.size() == 11))
            return false;
    }
    return digits == 9;
}

std::string maskedSsn(std::string_view typed) {
    std::string digits;
    for (char c : typed)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.size() < 4) return std::string(typed);
    return "XXX-XX-" + digits.substr(digits.size() - 4);
}

std::string ssnOnStub(std::string_view typed, const std::string& payDate) {
    return ssnOnPaper(typed, payDateYear(payDate));
}

std::string ssnOnPaper(std::string_view typed, int year) {
    if (year > 0 && year <= kFirstTaxYear) return std::string(typed);
    return maskedSsn(typed);
}

}  // namespace qv
