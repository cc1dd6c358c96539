// quorvane-cli export: the year ledger copied into an .xlsx workbook in the
// working folder, as the ledger's "&Excel" does; prints the workbook's path.
#include <iostream>

#include "cli/command.h"
#include "cli/ledger_record.h"
#include "cli/ledger_year.h"
#include "cli/print_target.h"
#include "cli/report.h"
#include "forms/ledger/ledger_export.h"
#include "platform/xlsx_spreadsheet.h"

namespace qv::cli {
namespace {

std::optional<int> year;

int run(Session& s) {
    App& app = *s.app;
    // A ledger that cannot be read is not exported: an empty workbook would
    // take the place of one exported before.
    const auto shown = shownLedger(s, year);
    if (!shown) {
        reportMessages(s.ui);
        return kFailed;
    }
    const OpeningBalances opening = openingOf(s, shown->year);
    const LedgerWorkbook book{ledgerWorkbookPath(app.folder(), app.UserFile, shown->closed ? shown->year : 0),
                              app.UserFile, app.profile, opening,
                              ledgerSheetTextOf(shown->ledger, opening, scheduleOf(app.profile)), shown->year};
    // The workbook is the export's own file, replaced by each export; never a
    // file the program keeps, or a FIFO or device in its place.
    if (!outputAllowed(s, book.path.string(), true)) return kFailed;
    platform::XlsxSpreadsheet sheet(s.ui);
    const std::string error = exportLedger(&sheet, book);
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
