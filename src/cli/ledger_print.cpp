// quorvane-cli ledger-print: the employee's year ledger on paper.
#include "cli/ledger_year.h"
#include "cli/print_target.h"
#include "cli/report.h"
#include "ledger/mdi_form1.h"
#include "printing/ledger_print.h"

namespace qv::cli {
namespace {

PrintTarget target;
std::optional<int> year;

int run(Session& session) {
    // The ledger prints from its open screen, whose opening loads the year
    // and recomputes its sums.
    if (!openLedgerForCommand(session, year)) {
        reportMessages(session.ui);
        return kFailed;
    }
    auto printer = OpenedPrinter::open(session, target);
    if (!printer) return kFailed;
    PrintYr(*session.app);
    reportMessages(session.ui);
    return printer->finish();
}

const Registrar registrar{Command{
    "ledger-print",
    "Print the employee's year ledger (landscape)",
    [](CLI::App& sub) {
        addPrintTargetOptions(sub, target);
        addLedgerYearOption(sub, year);
    },
    [] {
        if (std::string problem = ledgerYearProblem(year); !problem.empty()) return problem;
        return printTargetProblem(target);
    },
    run,
    true,
    [] { return printTargetUnavailable(target); },
}};

}  // namespace
}  // namespace qv::cli
