/*
 * Declares the shared --year option and rejects a year outside 1900 to 9999 without checking that
 * any ledger has it.
 */
#include "cli/ledger_year.h"

namespace qv::cli {

void addLedgerYearOption(CLI::App& sub, std::optional<int>& year) {
    sub.add_option("--year", year, "The ledger of this year: a closed year is shown read only");
}

std::string ledgerYearProblem(const std::optional<int>& year) {
    if (year && (*year < 1900 || *year > 9999)) return "--year must be a year from 1900 to 9999.";
    return {};
}

}  // namespace qv::cli
