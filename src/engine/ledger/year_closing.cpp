#include "engine/ledger/year_closing.h"

#include "common/file_io.h"
#include "common/messages.h"
#include "engine/ledger/ledger_years.h"

namespace qv {

std::optional<YearClose> planYearClose(const std::filesystem::path& folder, const std::string& name, bool weekly,
                                       const YearLedger& ledger, const std::string& ledgerText, std::string* refusal) {
    YearClose c;
    c.year = ledgerYear(ledger);
    if (c.year == 0) return c;
    c.closedPath = closedYearPath(folder, name, weekly, c.year);
    c.closedText = ledgerText;
    if (fileExists(c.closedPath)) {
        // The same bytes are what a close that was stopped after its first
        // step left behind; anything else is a year closed before.
        if (readWholeFile(c.closedPath) != ledgerText) {
            if (refusal) *refusal = closedYearExistsMessage(c.year, c.closedPath.filename().string());
            return std::nullopt;
        }
        c.closedFileThere = true;
    }
    c.openPath = openLedgerPath(folder, name, weekly);
    c.emptiedText = yearLedgerFileText(YearLedger{}, weekly);
    return c;
}

}  // namespace qv
