// quorvane-cli ledger-print: the employee's year ledger on paper.
#include "forms/printing/ledger_print.h"
#include "cli/ledger_record.h"
#include "cli/ledger_year.h"
#include "cli/print_target.h"
#include "cli/report.h"
#include "common/date.h"
#include "engine/printing/print_heading.h"

namespace qv::cli {
namespace {

// These are filled by the setup lambda when the command line is parsed, then read by the validate
// check, the availability check and run.
PrintTarget target;
std::optional<int> year;

int run(Session& session) {
    App& app = *session.app;
    const auto shown = shownLedger(session, year);
    if (!shown) {
        reportMessages(session.ui);
        return kFailed;
    }
    auto printer = OpenedPrinter::open(session, target);
    // The printer is opened only after the ledger has been read, so a missing or damaged ledger
    // fails before any print target is opened.
    if (!printer) return kFailed;
    // The heading as the stub takes it: its file, else the employer record.
    app.heading = printHeadingOf(app.folder(), app.heading, nullptr);
    // The opening balances counted are those of the ledger's own year, whether that year is closed
    // or open.
    printLedger(*app.printer, LedgerPrintSources{app.heading, app.UserFile, shortDate(app.clock().today()), app.profile,
                                                 shown->ledger, openingOf(session, shown->year)});
    reportMessages(session.ui);
    // The exit status is whatever finishing the print job returns.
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
