#include "engine/employee/ssn_on_paper.h"

#include "engine/federal/tax_year.h"
#include "engine/ledger/ledger_years.h"

namespace qv {

std::string maskedSsn(std::string_view typed) {
    std::string digits;
    for (char c : typed)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.size() < 4) return std::string(typed);
    return "XXX-XX-" + digits.substr(digits.size() - 4);
}

std::string ssnOnStub(std::string_view typed, const std::string& payDate) {
    const int year = payDateYear(payDate);
    if (year > 0 && year <= kFirstTaxYear) return std::string(typed);
    return maskedSsn(typed);
}

}  // namespace qv
