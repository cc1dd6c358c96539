// quorvane-cli export: the year ledger copied into an .xlsx workbook in the
// working folder, as the ledger's "&Excel" does; prints the workbook's path.
#include <iostream>

#include "cli/command.h"
#include "cli/ledger_year.h"
#include "cli/report.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "ledger/ledger_export.h"
#include "ledger/mdi_form1.h"
#include "platform/xlsx_spreadsheet.h"

namespace qv::cli {
namespace {

std::optional<int> year;

int run(Session& s) {
    App& app = *s.app;
    if (!openLedgerForCommand(s, year)) {
        reportMessages(s.ui);
        return kFailed;
    }
    platform::XlsxSpreadsheet sheet(s.ui);
    app.spreadsheet = &sheet;
    const std::string error = exportLedger(app);
    closeLedgerWindows(app);
    app.spreadsheet = nullptr;
    if (!error.empty()) {
        reportError("export", error);
        return kFailed;
    }
    std::cout << sheet.savedPath().string() << "\n";
    return kOk;
}

Registrar registrar{Command{
    "export",
    "Export the year ledger to a workbook (\"<employee> Year To Date.xlsx\", a closed year's with the year "
    "added); prints its path",
    [](CLI::App& sub) { addLedgerYearOption(sub, year); },
    [] { return ledgerYearProblem(year); },
    run,
}};

}  // namespace
}  // namespace qv::cli
