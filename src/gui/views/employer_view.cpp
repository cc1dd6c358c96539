#include "gui/views/employer_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QFormLayout>
#include <QHBoxLayout>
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
    auto box = [&](const char* name, const char* label, int width) {
        auto* edit = w.make<QLineEdit>(name);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * width);
        lines->addRow(QString::fromUtf8(label), edit);
        return edit;
    };
    box("txtName", "Legal name", 28);
    box("txtTradeName", "Trade name", 28);
    box("txtEin", "EIN (NN-NNNNNNN)", 10)->setMaxLength(10);
    box("txtAddress", "Address", 28);
    box("txtCityStateZip", "City, state, ZIP", 28);
    box("txtState", "State (two letters)", 3);
    box("txtStateId", "State account number", 14);

    auto* schedule = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    for (const char* name : {"optMonthly", "optSemiweekly"}) {
        auto* option = w.make<QRadioButton>(name);
        group->addButton(option);
        schedule->addWidget(option);
    }
    schedule->addStretch();
    lines->addRow(QStringLiteral("Deposit schedule"), schedule);
    box("txtSuiRate", "State unemployment rate (%)", 8);
    box("txtSuiBase", "State unemployment wage base", 10);
    box("txtContact", "Contact", 28);
    box("txtPhone", "Telephone", 14);
    box("txtEmail", "E-mail", 28);
    box("txtBsoId", "BSO user ID", 10);
    // The bank for direct deposit beside the record, in a section of its own.
    auto* bank = new QGroupBox(QStringLiteral("Direct deposit"));
    auto* bankLines = new QFormLayout(bank);
    auto bankBox = [&](const char* name, const char* label, int width) {
        auto* edit = w.make<QLineEdit>(name);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * width);
        bankLines->addRow(QString::fromUtf8(label), edit);
        return edit;
    };
    bankBox("txtBankRouting", "Bank routing number", 9)->setMaxLength(9);
    bankBox("txtBankName", "Bank name", 20);
    bankBox("txtCompanyId", "Company identification", 10)->setMaxLength(10);
    bankBox("txtCompanyBankName", "Company name at the bank", 16);
    bankBox("txtEntryDescription", "Entry description", 10)->setMaxLength(10);
    bankBox("txtBankAccount", "Company account number", 17)->setMaxLength(17);
    bankLines->addRow(w.make<QCheckBox>("ckBalanced"));
    bankLines->addRow(w.make<QCheckBox>("ckPrenoteFirst"));
    auto* columns = new QHBoxLayout;
    columns->addLayout(lines);
    columns->addWidget(bank, 0, Qt::AlignTop);
    page->addLayout(columns);

    auto* ok = w.make<QPushButton>("cmdOK");
    ok->setDefault(true);
    page->addLayout(buttonRow({}, {ok, w.make<QPushButton>("cmdCancel")}));

    onClose(&EmployerForm::cmdCancel_Click);
    bindControls(EmployerForm::controls());
}

}  // namespace qv::gui
