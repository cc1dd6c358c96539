/*
 * Menu handlers of the "Year To Date" frame and the free functions that open and close its three
 * windows: the frame, the grid and the totals. openYearLedger and closeLedger drive the sequence,
 * and the frame refuses to close unless LedgerClosing was set just before. While a closed year is
 * shown, app.ledgerShownYear holds that year and app.openLedgerAside keeps the open year's record;
 * leaveClosedYear puts that record back.
 */
#include "forms/ledger/ledger_form.h"

#include "common/file_io.h"
#include "common/messages.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/year_ledger.h"
#include "forms/ledger/ledger_export.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/opening_balances_form.h"
#include "forms/ledger/year_close.h"
#include "forms/ledger/year_files.h"
#include "forms/ledger/year_totals_form.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/printing/document_name.h"
#include "forms/printing/ledger_print.h"

namespace qv {

LedgerForm& App::ledgerForm() { return formIn(ledgerForm_); }

namespace {
// The frame is this much wider than the grid it holds.
constexpr int kFrameMargin = 430;
}  // namespace

// The frame's width follows the grid's designed width plus a fixed margin.
LedgerForm::LedgerForm(App& app) : Form(app) {
    Caption = "Year To Date";
    Width = LedgerGridForm::kDesignedWidth + kFrameMargin;
    mnuClose = "&Close";
    mnuPrint = "&Print";
    mnuClear = "C&lear";
    mnuClearAll = "&Clear All";
    mnuAdd = "&Add";
    mnuExcel = "&Excel";
    mnuCloseYear = "Close &Year";
    mnuReopenYear = "&Reopen Year";
    mnuOpening = "&Opening Balances";
    mnuClosedYears = "Closed Y&ears";
}

std::span<const Control> LedgerForm::controls() {
    using D = LedgerForm;
    static constexpr Control kTable[] = {
        control<&D::Caption>("Caption").title(),
        control<&D::mnuClose>("mnuClose").onClick<&D::mnuClose_Click>(),
        control<&D::mnuPrint>("mnuPrint").onClick<&D::mnuPrint_Click>(),
        control<&D::mnuClear>("mnuClear").enabledBy<&D::changesAllowed>(),
        control<&D::mnuClearAll>("mnuClearAll").onClick<&D::mnuClearAll_Click>().enabledBy<&D::changesAllowed>(),
        control<&D::mnuAdd>("mnuAdd").onClick<&D::mnuAdd_Click>().enabledBy<&D::changesAllowed>(),
        control<&D::mnuExcel>("mnuExcel").onClick<&D::mnuExcel_Click>(),
        control<&D::mnuCloseYear>("mnuCloseYear").onClick<&D::mnuCloseYear_Click>().enabledBy<&D::changesAllowed>(),
        control<&D::mnuReopenYear>("mnuReopenYear").onClick<&D::mnuReopenYear_Click>().enabledBy<&D::changesAllowed>(),
        control<&D::mnuOpening>("mnuOpening").onClick<&D::mnuOpening_Click>(),
        control<&D::mnuClosedYears>("mnuClosedYears").onClick<&D::mnuClosedYears_Click>(),
    };
    return kTable;
}

// After the design values are restored, the width is set again from the grid, and the window goes
// back to its normal state.
void LedgerForm::resetControls() {
    resetToDesign(*this, app());
    Width = LedgerGridForm::kDesignedWidth + kFrameMargin;
    minimized = false;
    maximized = false;
}

void LedgerForm::Form_Load() {
    // Loading the frame reads the year file and brings up the grid and the totals with it.
    LoadAnnual(app());
    app().ledgerGridForm().show();
    app().yearTotalsForm().show();
}

// On activation the frame tracks the grid's current width rather than the designed width.
void LedgerForm::MDIForm_Activate() { Width = app().ledgerGridForm().Width + kFrameMargin; }

void LedgerForm::mnuClose_Click() { closeLedger(app()); }

void LedgerForm::mnuPrint_Click() {
    // A cancelled printer choice prints nothing.
    if (!app().ui().choosePrinter(ledgerDocumentName(app()))) return;
    PrintYr(app());
}

void LedgerForm::mnuClearAll_Click() { app().ledgerGridForm().ClearAll(); }

// Refused for a closed year. Otherwise the grid's cells go into the record first, so the sums are
// worked out from what is typed.
void LedgerForm::mnuAdd_Click() {
    if (refuseClosedYearChange(app())) return;
    app().ledgerGridForm().Update();
    AddAnnual(app());
}

void LedgerForm::mnuExcel_Click() {
    if (std::string error = exportLedger(app()); !error.empty()) app().ui().message(error);
}

void LedgerForm::mnuCloseYear_Click() { closeYearFromLedger(app()); }
void LedgerForm::mnuReopenYear_Click() { reopenYearFromLedger(app()); }

void LedgerForm::mnuOpening_Click() {
    OpeningBalancesForm& opening = app().openingBalancesForm();
    // Unloading first makes show load the window anew.
    opening.unload();
    opening.show();
}

void LedgerForm::mnuClosedYears_Click() {
    App& a = app();
    const std::vector<int> years = closedYears(a.folder(), a.UserFile, scheduleOf(a.profile));
    if (years.empty()) {
        a.ui().message(kNoClosedYears, kClosedYearsTitle);
        return;
    }
    std::string list;
    // The years are joined with ", " for the prompt, and the last year in the list is the default
    // answer.
    for (int y : years) list += (list.empty() ? "" : ", ") + std::to_string(y);
    const std::string answer =
        a.ui().inputBox("Which closed year? (" + list + ")", kClosedYearsTitle, std::to_string(years.back()));
    // A blank or all-space answer counts as cancel; the typed text is then turned into a year
    // number.
    if (answer.find_first_not_of(" \t") == std::string::npos) return;  // cancelled
    const int year = static_cast<int>(valueOf(answer));
    if (!fileExists(closedYearPath(a.folder(), a.UserFile, scheduleOf(a.profile), year))) {
        a.ui().message(noLedgerOfYearMessage(year));
        return;
    }
    // Leaving the open year is closing its window: what was posted is saved
    // or dropped by the user's answer, never lost unasked.
    if (a.ledgerShownYear == 0 && !closeLedger(a)) return;
    openClosedYear(a, year);
}

bool LedgerForm::MDIForm_QueryUnload() {
    // The flag is consumed, so every later request is refused again until the close command sets
    // it.
    if (LedgerClosing) {
        LedgerClosing = false;
        unload();
        return true;
    }
    app().ui().message(kUseCloseInstead);
    return false;
}

namespace {

void unloadLedgerWindows(App& app) {
    // The grid's unload also releases any spreadsheet application it holds.
    app.ledgerGridForm().Form_Unload();
    app.yearTotalsForm().unload();
    app.ledgerForm().unload();
}

// The open ledger comes back when the windows of a closed year go.
void leaveClosedYear(App& app) {
    if (app.ledgerShownYear == 0) return;
    // The aside copy replaces the record only when one was kept. Resetting ledgerShownYear to 0
    // marks the open year as shown again.
    if (app.openLedgerAside) app.ledger = *app.openLedgerAside;
    app.openLedgerAside.reset();
    app.ledgerShownYear = 0;
}

}  // namespace

void closeLedgerWindows(App& app) {
    unloadLedgerWindows(app);
    leaveClosedYear(app);
}

void openYearLedger(App& app, int closedYear) {
    // Closing first restores any aside ledger, so the copy saved next is always the open year's
    // record.
    closeLedgerWindows(app);
    if (closedYear != 0) {
        app.openLedgerAside = app.ledger;
        app.ledgerShownYear = closedYear;
    }
    LedgerForm& frame = app.ledgerForm();
    frame.show();
    // The caption is changed after show, so the year mark is added to the caption the frame has
    // once shown.
    if (closedYear != 0) frame.Caption = closedYearCaption(frame.Caption, closedYear);
    frame.changesAllowed = closedYear == 0;
    frame.minimized = false;
    frame.maximized = false;
    frame.MDIForm_Activate();
    LedgerGridForm& grid = app.ledgerGridForm();
    // Weekly schedules use the weekly height and the others the bi-weekly open height; the totals
    // window then sits directly below the grid.
    grid.Height =
        scheduleOf(app.profile).weekly() ? LedgerGridForm::kWeeklyHeight : LedgerGridForm::kBiWeeklyOpenHeight;
    app.yearTotalsForm().Top = grid.Top + grid.Height;
    // fillBoxes reloads the file again. Update and AddAnnual then put the grid's formatted cells
    // into the record and recompute the sums.
    LoadAnnual(app);
    grid.fillBoxes();
    grid.cellsEnabled = closedYear == 0;
    grid.Update();
    AddAnnual(app);
}

bool closeLedger(App& app) {
    LedgerGridForm& grid = app.ledgerGridForm();
    bool saved = true;
    // For a closed year no question is asked and the result is always true.
    if (app.ledgerShownYear != 0) {
        // A closed year has nothing to save.
        unloadLedgerWindows(app);
        leaveClosedYear(app);
        app.paySheetForm().show();
        LedgerForm& frame = app.ledgerForm();
        frame.LedgerClosing = true;
        frame.MDIForm_QueryUnload();
        return true;
    }
    // Yes copies the grid into the record, recomputes the sums and saves, returning whether the
    // save worked. No leaves the record as it is and shows the pay sheet.
    if (app.ui().askYesNo(kSaveYtd, "Save?")) {
        grid.Update();
        AddAnnual(app);
        saved = SaveAnnual(app);
    } else {
        app.paySheetForm().show();
    }
    grid.Form_Unload();
    app.yearTotalsForm().unload();
    LedgerForm& frame = app.ledgerForm();
    // The flag is set just before the request, so this one close is allowed.
    frame.LedgerClosing = true;
    frame.MDIForm_QueryUnload();
    return saved;
}

}  // namespace qv
