// The deposits line of the quarterly and yearly returns: what the deposits
// made for the period add up to, and the balance due or the overpayment;
// on the 940 also the credit reduction of the employer's state.
#pragma once

#include <filesystem>
#include <string>

#include "forms/filings/filings.h"

namespace qv {

// Adds the lines to a 941 or 940 filing made from `folder` (a state report
// is left as it is). False with `problem` when Deposits.sav or the year's
// credit reduction is damaged.
bool addDepositLines(const std::filesystem::path& folder, Filing& filing, std::string* problem);

}  // namespace qv
