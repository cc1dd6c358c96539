#include "forms/ledger/year_close.h"

#include "common/date.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "common/record_line.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/year_closing.h"
#include "engine/ledger/year_edges.h"
#include "engine/shell/backup.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/year_files.h"
#include "forms/ledger/year_totals_form.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"

namespace qv {

namespace {

// What a close would keep: the ledger, its file text and its year.
struct LedgerToClose {
    YearLedger ledger;
    std::string text;
    int year = 0;
};

bool ledgerWindowOpen(App& app) {
    LedgerForm& frame = app.ledgerForm();
    return frame.loaded && frame.visible && app.ledgerShownYear == 0;
}

// The ledger window's grid as the user sees it, or else the ledger file as it
// lies on disk. False when the file is damaged (the user has been told,
// unless `quiet`).
bool ledgerToClose(App& app, LedgerToClose& out, bool quiet = false) {
    const PaySchedule weekly = scheduleOf(app.profile);
    if (ledgerWindowOpen(app)) {
        LedgerGridForm& grid = app.ledgerGridForm();
        grid.Update();
        AddAnnual(app);
        out.ledger = app.ledger;
        out.text = annualFileText(app);
    } else {
        const std::filesystem::path path = openLedgerPath(app.folder(), app.UserFile, weekly);
        if (!fileExists(path)) return true;
        const std::string name = path.filename().string();
        auto content = readWholeFile(path);
        try {
            if (!content) throw RecordReadError(name, "cannot be read");
            readYearLedgerText(*content, name, weekly, out.ledger);
            recomputeRowOnlySums(out.ledger);
        } catch (const RecordReadError&) {
            if (quiet) return false;
            app.fileDamaged(path);
            app.ui().message(corruptFileMessage(name));
            return false;
        }
        out.text = *content;
    }
    out.year = ledgerYear(out.ledger);
    return true;
}

std::string closedFileName(App& app, int year) {
    return closedYearPath(app.folder(), app.UserFile, scheduleOf(app.profile), year).filename().string();
}

// Writes the closed-year file, then empties the open ledger.
bool closeYearOf(App& app, const LedgerToClose& source, const CloseStepHook& afterStep) {
    const PaySchedule weekly = scheduleOf(app.profile);
    std::string error;
    const std::optional<YearClose> plan =
        planYearClose(app.folder(), app.UserFile, weekly, source.ledger, source.text, &error);
    if (!plan) {
        app.ui().message(error, kCloseYearTitle);
        return false;
    }
    const std::string closedName = plan->closedPath.filename().string();
    const RiskBackup backup = backUpFirst(app.folder(), "close-year");
    app.ui().message(backup.message, kCloseYearTitle);
    if (!backup.taken) return false;
    if (!plan->closedFileThere && !replaceFile(plan->closedPath, plan->closedText, &error)) {
        app.ui().message(cannotWriteMessage(closedName, error));
        return false;
    }
    if (std::string file; plan->states && !writePeriodStatesClose(*plan->states, &file, &error)) {
        app.ui().message(cannotWriteMessage(file, error));
        return false;
    }
    if (afterStep) afterStep(CloseStep::ClosedFileWritten);

    if (!app.saveFile(plan->openPath, plan->emptiedText, &error)) {
        app.ui().message(cannotWriteMessage(plan->openPath.filename().string(), error));
        return false;
    }
    if (afterStep) afterStep(CloseStep::LedgerEmptied);

    openLedgerRecord(app) = YearLedger{};
    if (app.ledgerShownYear == 0 && app.ledgerGridForm().loaded) {
        app.ledgerGridForm().showRecord();
        AddAnnual(app);
    }
    app.ui().message(yearClosedMessage(source.year, closedName), kCloseYearTitle);
    return true;
}

}  // namespace

YearLedger& openLedgerRecord(App& app) {
    if (app.ledgerShownYear != 0 && app.openLedgerAside) return *app.openLedgerAside;
    return app.ledger;
}

int openLedgerYear(App& app) {
    if (int year = ledgerYear(openLedgerRecord(app))) return year;
    // The pay sheet is only asked when it is there: touching it would start
    // the program (and read the default files) from inside a window's sums.
    for (Form* form : app.createdForms())
        if (auto* sheet = dynamic_cast<PaySheetForm*>(form); sheet && sheet->loaded)
            if (int year = payDateYear(sheet->txtWeek)) return year;
    return app.clock().today().year;
}

int shownLedgerYear(App& app) { return app.ledgerShownYear != 0 ? app.ledgerShownYear : openLedgerYear(app); }

OpeningBalances openingBalancesOf(App& app, int year, bool report) {
    OpeningBalances b;
    std::string problem;
    if (!loadOpeningBalances(app.folder(), app.UserFile, year, b, &problem)) {
        // Told once, by the calculation, which then counts as incomplete; the
        // windows and prints show the year without them meanwhile.
        if (report) {
            const std::filesystem::path path = openingBalancesPath(app.folder(), app.UserFile, year);
            app.fileDamaged(path);
            app.ui().message(corruptFileMessage(path.filename().string()));
        }
    }
    return b;
}

YearSoFar yearSoFarBeforePeriod(App& app) {
    return yearSoFarOf(openLedgerRecord(app), scheduleOf(app.profile),
                       openingBalancesOf(app, openLedgerYear(app), true));
}

Currency yearGrossBeforePeriod(App& app) { return yearSoFarBeforePeriod(app).gross; }

bool closeLedgerYear(App& app, const CloseStepHook& afterStep) {
    LedgerToClose source;
    if (!ledgerToClose(app, source)) return false;
    if (source.year == 0) {
        app.ui().message(kNothingToClose, kCloseYearTitle);
        return false;
    }
    return closeYearOf(app, source, afterStep);
}

bool closeYearBeforePayDate(App& app, const std::string& payDate) {
    const int payYear = payDateYear(payDate);
    if (payYear == 0) return true;
    YearLedger& open = openLedgerRecord(app);
    const int heldYear = ledgerYear(open);
    if (heldYear >= payYear) return true;
    // The record may not hold what is on disk (no ledger loaded yet, or
    // postings never saved): the ledger that would be closed decides. One
    // that cannot be read closes nothing here; its own load reports it.
    LedgerToClose source;
    if (!ledgerToClose(app, source, true)) return true;
    if (source.year == 0 || source.year >= payYear) {
        // Only postings that were never saved held the earlier year: they go,
        // as they would at the next load of the file.
        if (heldYear != 0) open = source.ledger;
        return true;
    }
    if (!app.askToCloseYear) {
        app.ui().message(laterYearRefusedMessage(source.year, payYear), kCloseYearTitle);
        return false;
    }
    // The pay date is past the year's end; what may still be missing are the
    // year's own pay dates the employee's schedule gives after the last one
    // posted, and the question names the last of them.
    const std::string closedName = closedFileName(app, source.year);
    const std::optional<Date> paid = parseShortDate(payDate);
    const std::optional<EarlyClose> soon =
        paid ? earlyClose(source.ledger, app.profile.Weekly, *paid) : std::nullopt;
    const std::string question =
        soon ? closeYearBeforeEarlyQuestion(source.year, payYear, shortDate(soon->date), closedName)
             : closeYearBeforeQuestion(source.year, payYear, closedName);
    if (!app.ui().askYesNo(question, kCloseYearTitle)) return false;
    return closeYearOf(app, source, {});
}

bool closeYearFromLedger(App& app) {
    if (refuseClosedYearChange(app)) return false;
    LedgerToClose source;
    if (!ledgerToClose(app, source)) return false;
    if (source.year == 0) {
        app.ui().message(kNothingToClose, kCloseYearTitle);
        return false;
    }
    // Before the year is over the question names the day it waits for: a
    // December pay date closed out of its year is refused until reopened.
    const std::string closedName = closedFileName(app, source.year);
    const std::optional<EarlyClose> soon = earlyClose(source.ledger, scheduleOf(app.profile), app.clock().today());
    const std::string question =
        soon ? closeYearEarlyQuestion(source.year, shortDate(soon->date), soon->payDate, closedName)
             : closeYearQuestion(source.year, closedName);
    if (!app.ui().askYesNo(question, kCloseYearTitle)) return false;
    return closeYearOf(app, source, {});
}

bool reopenYearFromLedger(App& app) {
    if (refuseClosedYearChange(app)) return false;
    const std::vector<int> years = closedYears(app.folder(), app.UserFile, scheduleOf(app.profile));
    if (years.empty()) {
        app.ui().message(kNoClosedYears, kReopenYearTitle);
        return false;
    }
    // The grid as it stands is the open ledger the question is about.
    LedgerGridForm& grid = app.ledgerGridForm();
    if (grid.loaded) grid.Update();
    std::string why;
    const std::optional<YearReopen> plan =
        planYearReopen(app.folder(), app.UserFile, scheduleOf(app.profile), app.ledger, years.back(), &why);
    if (!plan) {
        app.ui().message(why, kReopenYearTitle);
        return false;
    }
    if (!app.ui().askYesNo(reopenYearQuestion(plan->year, plan->closedPath.filename().string()), kReopenYearTitle))
        return false;
    std::string error;
    if (!app.saveFile(plan->openPath, plan->text, &error)) {
        app.ui().message(cannotWriteMessage(plan->openPath.filename().string(), error));
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::remove(plan->closedPath, ec) && ec) {
        app.ui().message(cannotWriteMessage(plan->closedPath.filename().string(), ec.message()));
        return false;
    }
    // The ledger shows the year again, from its file.
    closeLedgerWindows(app);
    openYearLedger(app);
    app.ui().message(yearReopenedMessage(plan->year, plan->closedPath.filename().string()), kReopenYearTitle);
    return true;
}

bool openClosedYear(App& app, int year) {
    const std::filesystem::path path = closedYearPath(app.folder(), app.UserFile, scheduleOf(app.profile), year);
    if (!fileExists(path)) {
        app.ui().message(noLedgerOfYearMessage(year));
        return false;
    }
    YearLedger closed;
    std::string problem;
    if (!readLedgerOfYear(app.folder(), app.UserFile, scheduleOf(app.profile), year, closed, nullptr, &problem)) {
        app.fileDamaged(path);
        app.ui().message(corruptFileMessage(path.filename().string()));
        return false;
    }
    openYearLedger(app, year);
    return true;
}

bool openLedgerOfYear(App& app, int year) {
    if (fileExists(closedYearPath(app.folder(), app.UserFile, scheduleOf(app.profile), year)))
        return openClosedYear(app, year);
    // The open ledger's year is known once its file is loaded.
    openYearLedger(app);
    if (openLedgerYear(app) != year) {
        closeLedgerWindows(app);
        app.ui().message(noLedgerOfYearMessage(year));
        return false;
    }
    return true;
}

bool refuseClosedYearChange(App& app) {
    if (app.ledgerShownYear == 0) return false;
    app.ui().message(closedYearReadOnlyMessage(app.ledgerShownYear), kCloseYearTitle);
    return true;
}

}  // namespace qv
