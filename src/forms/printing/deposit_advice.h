// The deposit advice: printed on the check stock in place of the check of an
// employee paid by deposit. Where the check's face would be it says it is no
// check and lists each account's last four digits and the amount paid into
// it; the two stub copies below are the check's own.
#pragma once

#include <string>
#include <vector>

#include "common/numbers.h"
#include "forms/printing/check_amount.h"
#include "forms/printing/print_sources.h"
#include "platform/printer.h"

namespace qv {

inline constexpr const char* kDepositAdviceTitle = "NON-NEGOTIABLE \xE2\x80\x94 DEPOSIT ADVICE";

struct AdviceDeposit {
    bool savings = false;
    std::string lastFour;
    Currency amount;
};

// The advice's lines for the accounts: "Checking account ending 6789" and the amount.
std::string adviceAccountLine(const AdviceDeposit& d);

// On the check's face lines (FaceLines of check_print.h), the stub copies
// below: `horz` shifts every column, `vert` is the vertical choice + 3.
void printDepositAdviceLayout(platform::Printer& printer, const CheckFace& face, const StubData& d,
                              const std::vector<AdviceDeposit>& deposits, int horz, int vert);

}  // namespace qv
