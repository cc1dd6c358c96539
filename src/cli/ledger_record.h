// The year ledger a command prints or exports, read from the employee's
// files as the ledger window shows it, without the window.
#pragma once

#include <optional>

#include "cli/command.h"
#include "engine/ledger/year_ledger.h"

namespace qv::cli {

struct ShownLedger {
    YearLedger ledger;    // its sums those of its rows
    int year = 0;         // the year whose opening balances count in it
    bool closed = false;  // a closed year's file, shown read only
};

// The open ledger, or with `year` that year's: a closed year's file, or the
// open ledger when it is of that year. Nothing when the employee has no
// ledger of that year or its file is damaged; the program's message is
// shown.
std::optional<ShownLedger> shownLedger(Session& session, const std::optional<int>& year);

// The open ledger as its file holds it (see readOpenLedgerFile). Nothing
// when the file is damaged; the program's message is shown.
std::optional<YearLedger> openLedgerOfFile(Session& session);

}  // namespace qv::cli
