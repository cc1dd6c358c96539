/*
 * Builds the modal direct-deposit dialog. It has one grid row per account slot the form holds
 * (F::kRows), each with a routing box, an account box, a type list, a share list and a figure box.
 * Every widget is named with its row index, so the table binds each one to its row. The close box
 * and Escape run cmdCancel_Click, the same as Cancel.
 */
#include "gui/views/deposit_accounts_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/employee/deposit_accounts_form.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/views/combo_items.h"
#include "gui/views/settings_layout.h"
#include "gui/widgets.h"

namespace qv::gui {

namespace {

using F = DepositAccountsForm;

// This gives the width of `n` zeros plus 16 pixels of margin; with 8-pixel digits, n = 10 gives
// 96.
int digitsWide(const QWidget* w, int n) { return w->fontMetrics().horizontalAdvance(QLatin1Char('0')) * n + 16; }

}  // namespace

DepositAccountsView::DepositAccountsView(Desktop& desktop, DepositAccountsForm& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Modal) {
    setObjectName(QStringLiteral("frmDeposit"));
    Widgets w(F::controls());

    auto* page = new QVBoxLayout(this);
    page->addWidget(bolded(w.make<QLabel>("lbEmployee")));
    auto* hint = w.make<QLabel>("lbHint");
    hint->setWordWrap(true);
    page->addWidget(hint);

    auto* grid = new QGridLayout;
    // The first heading is empty because that column holds the row labels.
    const char* headings[] = {"", "Routing number", "Account number", "Type", "Takes", "Amount or %"};
    for (int c = 0; c < 6; ++c) grid->addWidget(new QLabel(QString::fromUtf8(headings[c])), 0, c);
    for (int i = 0; i < static_cast<int>(F::kRows); ++i) {
        grid->addWidget(w.make<QLabel>("lbRow", i), i + 1, 0);
        auto* routing = w.make<QLineEdit>("txtRouting", i);
        // A routing number is capped at 9 characters, but the box is sized for 10 digits so the
        // last digit is not clipped.
        routing->setMaxLength(9);
        routing->setMinimumWidth(digitsWide(routing, 10));
        grid->addWidget(routing, i + 1, 1);
        auto* account = w.make<QLineEdit>("txtAccount", i);
        account->setMaxLength(17);
        account->setMinimumWidth(digitsWide(account, 18));
        grid->addWidget(account, i + 1, 2);
        auto* type = w.make<QComboBox>("cboType", i);
        // Both lists are filled once here with fixed choices, the same for every row.
        syncItems(type, {std::string(F::kChecking), std::string(F::kSavings)});
        grid->addWidget(type, i + 1, 3);
        auto* share = w.make<QComboBox>("cboShare", i);
        syncItems(share, {std::string(F::kAmount), std::string(F::kPercent), std::string(F::kRest)});
        grid->addWidget(share, i + 1, 4);
        auto* figure = w.make<QLineEdit>("txtFigure", i);
        figure->setAlignment(Qt::AlignRight);
        // The figure box gets a maximum width rather than a minimum, so only the account column
        // grows.
        figure->setMaximumWidth(digitsWide(figure, 10));
        grid->addWidget(figure, i + 1, 5);
    }
    // Column 2, the account number, takes the grid's spare width.
    grid->setColumnStretch(2, 1);
    page->addLayout(grid);
    page->addStretch(1);

    auto* ok = w.make<QPushButton>("cmdOk");
    ok->setDefault(true);
    // There are no left-hand buttons, only OK and Cancel on the right.
    page->addLayout(buttonRow({}, {ok, w.make<QPushButton>("cmdCancel")}));

    // Escape and the frame's close box keep the file, as "Cancel" does.
    onClose(&F::cmdCancel_Click);
    bindControls(F::controls());
}

}  // namespace qv::gui
