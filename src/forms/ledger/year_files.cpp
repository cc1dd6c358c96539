#include "forms/ledger/year_files.h"

#include "common/file_io.h"
#include "common/messages.h"
#include "common/record_line.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/period_states.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/year_close.h"
#include "forms/ledger/year_totals_form.h"
#include "forms/paysheet/app.h"
#include "forms/state/state_files.h"

namespace qv {

namespace {

// The state of the pay sheet's last ADD, when its pay date is on a row that
// this save changes: the period was posted (or posted again) from the sheet.
std::optional<PeriodState> postedPeriodState(const App& app, const YearLedger& onDisk, PaySchedule weekly) {
    if (!app.periodState) return std::nullopt;
    for (int i = 0; i < activeSlots(weekly) && i < kLedgerSlots; ++i) {
        const LedgerRow& row = app.ledger.rows[static_cast<std::size_t>(i)];
        if (parseShortDate(row.YrDate) == app.periodState->payDate)
            return row == onDisk.rows[static_cast<std::size_t>(i)] ? std::nullopt : app.periodState;
    }
    return std::nullopt;
}

}  // namespace

std::string annualFileName(const App& app, PaySchedule weekly) {
    if (app.ledgerShownYear != 0)
        return closedYearPath(app.folder(), app.UserFile, weekly, app.ledgerShownYear).filename().string();
    return openLedgerPath(app.folder(), app.UserFile, weekly).filename().string();
}

bool AnnualExists(const App& app, PaySchedule weekly) { return fileExists(app.pathOf(annualFileName(app, weekly))); }

void AddAnnual(App& app) {
    YearLedger& ledger = app.ledger;
    if (!recomputeYearSums(ledger, scheduleOf(app.profile))) {
        app.ui().message(kLedgerNonNumber);
        return;
    }
    app.yearTotalsForm().showSums();
}

bool LoadAnnual(App& app) {
    // The grid shows what is loaded; loading the grid runs this routine, so a
    // first load goes through the grid's own load.
    LedgerGridForm& grid = app.ledgerGridForm();
    if (!grid.loaded) {
        grid.ensureLoaded();
        return grid.loadReadFile();
    }
    bool read = true;
    AddAnnual(app);
    const PaySchedule weekly = scheduleOf(app.profile);
    if (AnnualExists(app, weekly)) {
        const std::filesystem::path path = app.pathOf(annualFileName(app, weekly));
        std::string damaged;
        if (readLedgerFile(path, weekly, app.ledger, &damaged)) {
            // The file's trailer brings every sum but SDI, SUI and cafeteria,
            // which exist only in the rows. The totals window was filled from
            // the rows held before the read; the stub and the check take the
            // year's gross and net from it, so it must show what was read.
            app.yearTotalsForm().showSums();
        } else {
            app.fileDamaged(path);
            app.ui().message(corruptFileMessage(damaged));
            read = false;
        }
    }
    grid.showRecord();
    return read;
}

std::string annualFileText(App& app) {
    const PaySchedule weekly = scheduleOf(app.profile);
    if (!app.ledgerGridForm().loaded) return yearLedgerFileText(app.ledger, weekly);
    LedgerGridForm& grid = app.ledgerGridForm();
    return yearLedgerFileText(app.ledger, weekly, [&grid](int slot, float LedgerRow::*field) -> const std::string& {
        return grid.cell(field)[static_cast<std::size_t>(slot)];
    });
}

bool SaveAnnual(App& app) {
    // A closed year is never written again.
    if (refuseClosedYearChange(app)) return false;
    AddAnnual(app);
    const PaySchedule weekly = scheduleOf(app.profile);
    const std::string name = annualFileName(app, weekly);
    std::string text = annualFileText(app);
    // The ledger as it lies on disk tells which periods this save posts,
    // replaces or takes out; the state of each goes with it in one write.
    YearLedger onDisk;
    readOpenLedgerFile(app.folder(), app.UserFile, weekly, onDisk, nullptr);
    std::vector<FileReplacement> files;
    std::string error;
    if (!ledgerChangeFiles(app.folder(), app.UserFile, weekly, onDisk, app.ledger, std::move(text),
                           postedPeriodState(app, onDisk, weekly), files, &error)) {
        app.ui().message(cannotWriteMessage(name, error));
        return false;
    }
    if (!app.saveFilesTogether(files, &error)) {
        app.ui().message(cannotWriteMessage(name, error));
        return false;
    }
    return true;
}

}  // namespace qv
