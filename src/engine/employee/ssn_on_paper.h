// The Social Security number as paper prints it (stubs, the check and its
// window, the ledger workbook): only the last four digits ("XXX-XX-1234"),
// since paper goes through the mail and into wallets. The W-2 keeps the whole
// number (the employee needs it there).
#pragma once

#include <string>
#include <string_view>

namespace qv {

// Nine digits, with or without the dashes of 123-45-6789.
bool ssnShaped(std::string_view text);

// "XXX-XX-" and the last four digits of `typed`. Text with fewer than four
// digits holds no number to hide (the profile's "Soc Sec #" placeholder) and
// is returned as typed.
std::string maskedSsn(std::string_view typed);

// What a stub of the pay date `payDate` (as typed) prints: the number as
// typed for a pay date of 2018 or before, whose prints stay as they always
// were; masked for any other, a pay date that is no date included.
std::string ssnOnStub(std::string_view typed, const std::string& payDate);

// The same for a paper of the year `year`: as typed for 2018 or before,
// masked for any later year and for 0 (no year known).
std::string ssnOnPaper(std::string_view typed, int year);

}  // namespace qv
