/*
 * The ledger's frame window, which holds the year grid (FrmYear) and the totals window
 * (FrmYearTot), with its menu handlers. It also holds the free functions that open and close the
 * ledger windows for the open year or for a closed year. App::ledgerShownYear 0 means the open
 * year. Any other value means a closed year, shown read only, with the open ledger parked in
 * openLedgerAside until leaveClosedYear puts it back. The frame unloads only when LedgerClosing is
 * set just before MDIForm_QueryUnload; every other close attempt is refused with a message.
 */
#include "ledger/mdi_form1.h"

#include "common/file_io.h"
#include "common/messages.h"
#include "ledger/frm_opening.h"
#include "ledger/frm_year.h"
#include "ledger/ledger_years.h"
#include "ledger/year_close.h"
#include "ledger/frm_year_tot.h"
#include "ledger/ledger_export.h"
#include "ledger/year_files.h"
#include "ledger/year_ledger.h"
#include "paysheet/app.h"
#include "paysheet/form1.h"
#include "printing/ledger_print.h"
#include "printing/document_name.h"

namespace qv {

MDIForm1& App::mdiForm1() { return formIn(mdiForm1_); }

namespace {
// The frame is this much wider than the grid it holds.
constexpr int kFrameMargin = 430;
}  // namespace

MDIForm1::MDIForm1(App& app) : Form(app) {
    Caption = "Year To Date";
    // The frame starts 430 wider than the grid's designed width; MDIForm_Activate later uses the
    // grid's current width instead.
    Width = FrmYear::kDesignedWidth + kFrameMargin;
    mnuClose = "&Close";
    mnuPrint = "&Print";
    mnuClear = "C&lear";
    mnuClearAll = "&Clear All";
    mnuAdd = "&Add";
    mnuExcel = "&Excel";
    mnuCloseYear = "Close &Year";
    mnuOpening = "&Opening Balances";
    mnuClosedYears = "Closed Y&ears";
}

std::span<const Control> MDIForm1::controls() {
    using D = MDIForm1;
    static constexpr Control kTable[] = {
        control<&D::Caption>("Caption").title(),
        control<&D::mnuClose>("mnuClose").onClick<&D::mnuClose_Click>(),
        control<&D::mnuPrint>("mnuPrint").onClick<&D::mnuPrint_Click>(),
        control<&D::mnuClear>("mnuClear").enabledBy<&D::changesAllowed>(),
        control<&D::mnuClearAll>("mnuClearAll").onClick<&D::mnuClearAll_Click>().enabledBy<&D::changesAllowed>(),
        control<&D::mnuAdd>("mnuAdd").onClick<&D::mnuAdd_Click>().enabledBy<&D::changesAllowed>(),
        control<&D::mnuExcel>("mnuExcel").onClick<&D::mnuExcel_Click>(),
        control<&D::mnuCloseYear>("mnuCloseYear").onClick<&D::mnuCloseYear_Click>().enabledBy<&D::changesAllowed>(),
        control<&D::mnuOpening>("mnuOpening").onClick<&D::mnuOpening_Click>(),
        control<&D::mnuClosedYears>("mnuClosedYears").onClick<&D::mnuClosedYears_Click>(),
    };
    return kTable;
}

void MDIForm1::resetControls() {
    resetToDesign(*this, app());
    Width = FrmYear::kDesignedWidth + kFrameMargin;
    minimized = false;
    maximized = false;
}

void MDIForm1::Form_Load() {
    LoadAnnual(app());
    app().frmYear().show();
    app().frmYearTot().show();
}

void MDIForm1::MDIForm_Activate() { Width = app().frmYear().Width + kFrameMargin; }

void MDIForm1::mnuClose_Click() { closeLedger(app()); }

void MDIForm1::mnuPrint_Click() {
    // A cancelled printer choice prints nothing.
    if (!app().ui().choosePrinter(ledgerDocumentName(app()))) return;
    PrintYr(app());
}

void MDIForm1::mnuClearAll_Click() { app().frmYear().ClearAll(); }

void MDIForm1::mnuAdd_Click() {
    // Nothing is recounted when refuseClosedYearChange reports the year as closed. Otherwise
    // Update runs before AddAnnual so the totals count what is in the grid.
    if (refuseClosedYearChange(app())) return;
    app().frmYear().Update();
    AddAnnual(app());
}

void MDIForm1::mnuExcel_Click() {
    if (std::string error = exportLedger(app()); !error.empty()) app().ui().message(error);
}

void MDIForm1::mnuCloseYear_Click() { closeYearFromLedger(app()); }

void MDIForm1::mnuOpening_Click() {
    FrmOpening& opening = app().frmOpening();
    // Unloading first makes show run Form_Load again, so the window rereads the stored balances of
    // the year shown now.
    opening.unload();
    opening.show();
}

void MDIForm1::mnuClosedYears_Click() {
    App& a = app();
    // The offered answer is the last year in the list. For years A and B the prompt reads "Which
    // closed year? (A, B)".
    const std::vector<int> years = closedYears(a.folder(), a.UserFile, a.profile.Weekly);
    if (years.empty()) {
        a.ui().message(kNoClosedYears, kClosedYearsTitle);
        return;
    }
    std::string list;
    for (int y : years) list += (list.empty() ? "" : ", ") + std::to_string(y);
    const std::string answer =
        a.ui().inputBox("Which closed year? (" + list + ")", kClosedYearsTitle, std::to_string(years.back()));
    // A blank answer is taken as a cancel. Any other text goes through valueOf, and a year without
    // a closed-year file is refused before anything is closed.
    if (answer.find_first_not_of(" \t") == std::string::npos) return;  // cancelled
    const int year = static_cast<int>(valueOf(answer));
    if (!fileExists(closedYearPath(a.folder(), a.UserFile, a.profile.Weekly, year))) {
        a.ui().message(noLedgerOfYearMessage(year));
        return;
    }
    // Leaving the open year is closing its window: what was posted is saved
    // or dropped by the user's answer, never lost unasked.
    if (a.ledgerShownYear == 0 && !closeLedger(a)) return;
    openClosedYear(a, year);
}

bool MDIForm1::MDIForm_QueryUnload() {
    // The flag is cleared on use, so the next close must set it again.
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
    // The grid and the totals window unload before the frame that holds them.
    app.frmYear().Form_Unload();
    app.frmYearTot().unload();
    app.mdiForm1().unload();
}

// The open ledger comes back when the windows of a closed year go.
void leaveClosedYear(App& app) {
    // In the open year nothing is parked, so this does nothing. With no ledger aside, app.ledger
    // is left as it is, but the shown year still goes back to 0.
    if (app.ledgerShownYear == 0) return;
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
    // Closing first brings back any parked open ledger. Without this, showing one closed year
    // after another would park the first closed year's ledger as if it were the open one.
    closeLedgerWindows(app);
    if (closedYear != 0) {
        app.openLedgerAside = app.ledger;
        app.ledgerShownYear = closedYear;
    }
    MDIForm1& frame = app.mdiForm1();
    frame.show();
    // The closed-year caption is set after show, so it applies to the caption the frame has once
    // shown.
    if (closedYear != 0) frame.Caption = closedYearCaption(frame.Caption, closedYear);
    frame.changesAllowed = closedYear == 0;
    frame.minimized = false;
    frame.maximized = false;
    frame.MDIForm_Activate();
    FrmYear& grid = app.frmYear();
    // The totals window sits right under the grid, whichever height the frequency gives the grid.
    grid.Height = app.profile.Weekly ? FrmYear::kWeeklyHeight : FrmYear::kBiWeeklyOpenHeight;
    app.frmYearTot().Top = grid.Top + grid.Height;
    // The order matters: the ledger is loaded, the boxes are filled and their editing is set by
    // year, then Update and AddAnnual recount the totals.
    LoadAnnual(app);
    grid.fillBoxes();
    grid.cellsEnabled = closedYear == 0;
    grid.Update();
    AddAnnual(app);
}

// Returns false only when the open year's SaveAnnual fails. A closed year is left without a
// question. In the open year, Yes saves and No brings the pay sheet back into view.
bool closeLedger(App& app) {
    FrmYear& grid = app.frmYear();
    bool saved = true;
    if (app.ledgerShownYear != 0) {
        // A closed year has nothing to save.
        unloadLedgerWindows(app);
        leaveClosedYear(app);
        app.form1().show();
        MDIForm1& frame = app.mdiForm1();
        frame.LedgerClosing = true;
        frame.MDIForm_QueryUnload();
        return true;
    }
    if (app.ui().askYesNo(kSaveYtd, "Save?")) {
        grid.Update();
        AddAnnual(app);
        saved = SaveAnnual(app);
    } else {
        app.form1().show();
    }
    grid.Form_Unload();
    app.frmYearTot().unload();
    MDIForm1& frame = app.mdiForm1();
    frame.LedgerClosing = true;
    frame.MDIForm_QueryUnload();
    return saved;
}

}  // namespace qv
