// The --year option of the ledger commands (ledger, ledger-print, export):
// a closed year is shown read only, the open ledger's year as always.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "cli/command.h"

namespace qv::cli {

// Declares --year on a subcommand.
void addLedgerYearOption(CLI::App& sub, std::optional<int>& year);
// A usage message for a year no ledger can have, or empty.
std::string ledgerYearProblem(const std::optional<int>& year);

}  // namespace qv::cli
