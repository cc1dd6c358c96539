/*
 * Reads the employee's year ledger for commands that print or export it. shownLedger uses a closed
 * year's file when --year names one that exists, and otherwise reads the open file through
 * openLedgerOfFile and checks its year. Each failure records the damaged file with the App, leaves
 * a message in the UI and returns nothing.
 */
#include "cli/ledger_record.h"

#include "common/file_io.h"
#include "common/messages.h"
#include "engine/ledger/ledger_years.h"

namespace qv::cli {

std::optional<YearLedger> openLedgerOfFile(Session& session) {
    App& app = *session.app;
    YearLedger ledger;
    std::string damaged;
    if (readOpenLedgerFile(app.folder(), app.UserFile, scheduleOf(app.profile), ledger, &damaged)) return ledger;
    // The name readOpenLedgerFile gave back is turned into a path for the damage record and shown
    // unchanged in the message.
    app.fileDamaged(app.pathOf(damaged));
    app.ui().message(corruptFileMessage(damaged));
    return std::nullopt;
}

std::optional<ShownLedger> shownLedger(Session& session, const std::optional<int>& year) {
    App& app = *session.app;
    const PaySchedule weekly = scheduleOf(app.profile);
    ShownLedger shown;
    if (year) {
        const std::filesystem::path closed = closedYearPath(app.folder(), app.UserFile, weekly, *year);
        if (fileExists(closed)) {
            std::string problem;
            if (!readLedgerOfYear(app.folder(), app.UserFile, weekly, *year, shown.ledger, nullptr, &problem)) {
                app.fileDamaged(closed);
                app.ui().message(corruptFileMessage(closed.filename().string()));
                return std::nullopt;
            }
            shown.year = *year;
            // A closed year is returned as its file gives it, and its sums are not recomputed.
            shown.closed = true;
            return shown;
        }
    }
    auto open = openLedgerOfFile(session);
    if (!open) return std::nullopt;
    // The open ledger's year: that of its rows, else the pay date's.
    shown.year = ledgerYear(*open) != 0 ? ledgerYear(*open) : payYear(session);
    if (year && shown.year != *year) {
        app.ui().message(noLedgerOfYearMessage(*year));
        return std::nullopt;
    }
    // As the ledger window shows it: the sums worked out again from the rows.
    shown.ledger = std::move(*open);
    if (!recomputeYearSums(shown.ledger, weekly)) app.ui().message(kLedgerNonNumber);
    return shown;
}

}  // namespace qv::cli
