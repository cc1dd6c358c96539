/*
 * Builds the ledger frame, a top-level main window. Its menu bar holds the ledger commands, and
 * its central page holds a scroll area for the grid, with the totals strip added below. The grid
 * and totals views call of() to get this frame, which the desktop makes if needed, and then hand
 * themselves in through holdGrid and holdTotals. The close box is routed to the form's unload
 * query and refused.
 */
#include "gui/views/ledger_view.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "forms/ledger/ledger_form.h"
#include "forms/paysheet/app.h"
#include "gui/desktop.h"
#include "gui/screen_fit.h"
#include "gui/widgets.h"

namespace qv::gui {

// The mark is a dynamic property, so it can be set and read by name on any widget.
void markInsideFrame(QWidget& w) { w.setProperty("qvPlaced", true); }

LedgerFrameView::LedgerFrameView(Desktop& desktop, LedgerForm& form)
    : QMainWindow(nullptr), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("MDIForm1"));

    // The menu bar holds the commands themselves; "C&lear" opens a menu
    // with "&Clear All". Captions come from the form.
    Widgets w(LedgerForm::controls());
    QMenuBar* bar = menuBar();
    // Each action is made by name from the form's list and reparented to this window, so it lives
    // as long as the frame.
    auto entry = [&](std::string_view name) {
        auto* action = w.make<QAction>(name);
        action->setParent(this);
        return action;
    };
    bar->addAction(entry("mnuClose"));
    bar->addAction(entry("mnuPrint"));
    auto* clear = new QMenu(this);
    clear->menuAction()->setObjectName(QStringLiteral("mnuClear"));
    clear->addAction(entry("mnuClearAll"));
    // The menu's own action carries its caption ("C&lear").
    bar->addMenu(clear);
    bar->addAction(entry("mnuAdd"));
    bar->addAction(entry("mnuExcel"));
    bar->addAction(entry("mnuCloseYear"));
    bar->addAction(entry("mnuReopenYear"));
    bar->addAction(entry("mnuOpening"));
    bar->addAction(entry("mnuClosedYears"));

    auto* central = new QWidget;
    page_ = new QVBoxLayout(central);
    // The scroll area starts empty and takes the grid later through hold.
    scroll_ = new FittingScroll(nullptr);
    scroll_->setObjectName(QStringLiteral("ledgerScroll"));
    page_->addWidget(scroll_, 1);
    setCentralWidget(central);

    // The close box is refused: only "&Close" ends the ledger.
    onClose(&LedgerForm::MDIForm_QueryUnload, false);
    bindControls(LedgerForm::controls());
}

LedgerFrameView& LedgerFrameView::of(Desktop& desktop) {
    // ensureView returns the view for the ledger form, creating it if needed, and the result is
    // cast to this class.
    return static_cast<LedgerFrameView&>(*desktop.ensureView(desktop.app().ledgerForm()));
}

void LedgerFrameView::holdGrid(QWidget* grid) {
    markInsideFrame(*grid);
    scroll_->hold(grid);
}

void LedgerFrameView::holdTotals(QWidget* totals) {
    markInsideFrame(*totals);
    // Stretch 0 keeps the strip at its own height under the grid, while the scroll area, added
    // with stretch 1, takes the spare height.
    page_->addWidget(totals, 0);
}

}  // namespace qv::gui
