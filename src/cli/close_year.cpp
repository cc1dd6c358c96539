// quorvane-cli close-year: the open ledger's year kept as its closed-year
// file ("NAME.YYYY.yrw" or ".yrb") and the ledger emptied for the next year.
#include "cli/command.h"
#include "cli/report.h"
#include "ledger/year_close.h"

namespace qv::cli {
namespace {

int run(Session& s) {
    const bool closed = closeLedgerYear(*s.app);
    reportMessages(s.ui);
    return closed ? kOk : kFailed;
}

Registrar registrar{Command{
    "close-year",
    "Close the ledger's year: keep it as \"<employee>.<year>.yrw\" (or .yrb) and start an empty ledger",
    nullptr,
    nullptr,
    run,
}};

}  // namespace
}  // namespace qv::cli
