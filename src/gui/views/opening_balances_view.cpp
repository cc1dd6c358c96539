/*
 * Builds the opening balances dialog: the year caption, eighteen captioned amount boxes in two
 * columns of nine, and Save and Cancel. Closing the window runs the form's Cancel command, and
 * every control is bound to the form by name.
 */
#include "gui/views/opening_balances_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/ledger/opening_balances_form.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/views/settings_layout.h"
#include "gui/widgets.h"

namespace qv::gui {

OpeningView::OpeningView(Desktop& desktop, OpeningBalancesForm& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("FrmOpening"));
    setWindowTitle(shown(OpeningBalancesForm::kCaption));
    Widgets w(OpeningBalancesForm::controls());

    auto* page = new QVBoxLayout(this);
    auto* year = w.make<QLabel>("lbYear");
    // The year caption wraps instead of widening the dialog.
    year->setWordWrap(true);
    page->addWidget(year);

    // Two columns of nine: the pay and taxes on the left, the deductions and
    // the rest on the right, in the ledger's order.
    auto* boxes = new QGridLayout;
    constexpr int kRows = 9;
    // Each box is fixed at the width of 0,000,000.00 plus 16 pixels.
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("0,000,000.00")) + 16;
    for (int k = 0; k < 18; ++k) {
        // Boxes 0 to 8 go in grid columns 0 and 1, and boxes 9 to 17 go in columns 2 and 3. For
        // example, k = 11 lands in row 2, with its caption in column 2 and its box in column 3.
        const int column = (k / kRows) * 2;
        auto* label = w.make<QLabel>("lbOpening", k);
        auto* box = w.make<QLineEdit>("txtOpening", k);
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(boxWidth);
        // The buddy links each caption to its box, so the caption's mnemonic, if any, focuses the
        // box.
        label->setBuddy(box);
        boxes->addWidget(label, k % kRows, column);
        boxes->addWidget(box, k % kRows, column + 1);
    }
    // Column 2 holds the right-hand captions. Its minimum width and the 12-pixel spacing keep them
    // clear of the left-hand boxes.
    boxes->setColumnMinimumWidth(2, boxWidth);
    boxes->setHorizontalSpacing(12);
    page->addLayout(boxes);

    auto* save = w.make<QPushButton>("cmdSave");
    page->addLayout(buttonRow({}, {save, w.make<QPushButton>("cmdCancel")}));

    onClose(&OpeningBalancesForm::cmdCancel_Click);
    bindControls(OpeningBalancesForm::controls());
}

}  // namespace qv::gui
