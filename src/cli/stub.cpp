// quorvane-cli stub: calculate the period, then print its pay stub.
#include "cli/print_target.h"
#include "forms/printing/pay_stub.h"

namespace qv::cli {
namespace {

// Calculates the pay period from the sheet amount options and prints its pay stub to the chosen
// print target. The options are bound to the file-scope amounts and target, and calculateAndPrint
// runs the calculation before calling print().
SheetAmounts amounts;
PrintTarget target;

void print(Session& session) {
    const auto data = periodPrintData(session, amounts);
    // Without print data nothing is laid out, and endDocument is not called.
    if (!data) return;
    platform::Printer& printer = *session.app->printer;
    printPayStubLayout(printer, *data);
    printer.endDocument();
}

int run(Session& session) { return calculateAndPrint(session, amounts, target, print); }

const Registrar registrar{Command{
    "stub",
    "Calculate the pay period and print its pay stub",
    [](CLI::App& sub) {
        addSheetAmountOptions(sub, amounts);
        addPrintTargetOptions(sub, target);
    },
    [] { return calculateAndPrintProblem(amounts, target); },
    run,
    true,
    [] { return printTargetUnavailable(target); },
}};

}  // namespace
}  // namespace qv::cli
