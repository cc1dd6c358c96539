/*
 * Builds the employer dialog, which sits beside the pay sheet. On the left is a labelled form for
 * the identity, address, state, deposit schedule, unemployment rate and base, and contact boxes.
 * On the right, one column holds a grid of other states' accounts above a direct-deposit group. OK
 * and Cancel sit below. Every box is named from the form's table and bound last, and the close box
 * and Escape run cmdCancel_Click.
 */
#include "gui/views/employer_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "forms/filings/employer_form.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/views/settings_layout.h"
#include "gui/widgets.h"

namespace qv::gui {

EmployerView::EmployerView(Desktop& desktop, EmployerForm& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("DialogEmployer"));
    setWindowTitle(shown(EmployerForm::kCaption));
    Widgets w(EmployerForm::controls());

    auto* page = new QVBoxLayout(this);
    auto* lines = new QFormLayout;
    // The lambda makes the named box, sizes it to `width` M widths, adds a labelled row and
    // returns the box so a caller can cap its length.
    auto box = [&](const char* name, const char* label, int width) {
        auto* edit = w.make<QLineEdit>(name);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * width);
        lines->addRow(QString::fromUtf8(label), edit);
        return edit;
    };
    box("txtName", "Legal name", 28);
    box("txtTradeName", "Trade name", 28);
    // Ten characters fit the NN-NNNNNNN pattern: two digits, a dash and seven digits.
    box("txtEin", "EIN (NN-NNNNNNN)", 10)->setMaxLength(10);
    box("txtAddress", "Address", 28);
    box("txtCityStateZip", "City, state, ZIP", 28);
    box("txtState", "State (two letters)", 3);
    box("txtStateId", "State account number", 14);

    auto* schedule = new QHBoxLayout;
    // The group makes the monthly and semiweekly options exclusive.
    auto* group = new QButtonGroup(this);
    for (const char* name : {"optMonthly", "optSemiweekly"}) {
        auto* option = w.make<QRadioButton>(name);
        group->addButton(option);
        schedule->addWidget(option);
    }
    schedule->addStretch();
    // The two options share one form row, laid out side by side.
    lines->addRow(QStringLiteral("Deposit schedule"), schedule);
    box("txtSuiRate", "State unemployment rate (%)", 8);
    box("txtSuiBase", "State unemployment wage base", 10);
    box("txtContact", "Contact", 28);
    box("txtPhone", "Telephone", 14);
    box("txtEmail", "E-mail", 28);
    box("txtBsoId", "BSO user ID", 10);
    // `sides` puts the form on the left; the right-hand column is added to it after it is built.
    auto* sides = new QHBoxLayout;
    sides->addLayout(lines);
    page->addLayout(sides);

    // The other states, one row each; the employer's own state above stays
    // its default.
    auto* states = new QGroupBox(QStringLiteral("Other states (withholding and unemployment accounts)"), this);
    // Row 0 holds the headings, and each state row i sits at grid row i + 1.
    auto* grid = new QGridLayout(states);
    const char* headings[] = {"State", "Withholding account", "Unemployment account", "Rate (%)", "Wage base"};
    for (int c = 0; c < 5; ++c) grid->addWidget(new QLabel(QString::fromUtf8(headings[c])), 0, c);
    // Each pair gives a cell's control name and its minimum width in M widths for that column.
    const std::pair<const char*, int> cells[] = {
        {"txtAcctState", 3}, {"txtAcctWithholding", 14}, {"txtAcctSui", 14}, {"txtAcctRate", 6}, {"txtAcctBase", 9}};
    for (int i = 0; i < static_cast<int>(EmployerForm::kStateRows); ++i)
        for (int c = 0; c < 5; ++c) {
            // The row index goes with the name, so each cell binds to its state row.
            auto* edit = w.make<QLineEdit>(cells[c].first, i);
            edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * cells[c].second);
            // The rate and wage base columns (3 and 4) are right-aligned as figures.
            if (c >= 3) edit->setAlignment(Qt::AlignRight);
            grid->addWidget(edit, i + 1, c);
        }
    auto* right = new QVBoxLayout;
    right->addWidget(states);
    // The bank for direct deposit, in a section of its own.
    auto* bank = new QGroupBox(QStringLiteral("Direct deposit"));
    auto* bankLines = new QFormLayout(bank);
    // This lambda does what `box` does, but adds rows to the direct-deposit group.
    auto bankBox = [&](const char* name, const char* label, int width) {
        auto* edit = w.make<QLineEdit>(name);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * width);
        bankLines->addRow(QString::fromUtf8(label), edit);
        return edit;
    };
    // The length caps are 9 for the routing number, 10 for the company ID and the entry
    // description, and 17 for the account number.
    bankBox("txtBankRouting", "Bank routing number", 9)->setMaxLength(9);
    bankBox("txtBankName", "Bank name", 20);
    bankBox("txtCompanyId", "Company identification", 10)->setMaxLength(10);
    bankBox("txtCompanyBankName", "Company name at the bank", 16);
    bankBox("txtEntryDescription", "Entry description", 10)->setMaxLength(10);
    bankBox("txtBankAccount", "Company account number", 17)->setMaxLength(17);
    // The two check boxes each span a whole row of the group.
    bankLines->addRow(w.make<QCheckBox>("ckBalanced"));
    bankLines->addRow(w.make<QCheckBox>("ckPrenoteFirst"));
    right->addWidget(bank);
    // The stretch keeps both groups at the top of the right-hand column.
    right->addStretch(1);
    sides->addLayout(right);

    auto* ok = w.make<QPushButton>("cmdOK");
    // Enter presses OK.
    ok->setDefault(true);
    page->addLayout(buttonRow({}, {ok, w.make<QPushButton>("cmdCancel")}));

    onClose(&EmployerForm::cmdCancel_Click);
    // Binding comes last, once every widget named in the table exists.
    bindControls(EmployerForm::controls());
}

}  // namespace qv::gui
