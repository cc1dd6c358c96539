/*
 * Shows the modal Form W-4 window. It has the employee's name in bold, a pair of radio buttons
 * choosing the form version, a note label, a form layout with the filing status box and the step
 * boxes, a note tying Step 4(c) to the profile, and Save and Cancel buttons. Every named widget
 * takes its name from W4Form's control table, and bindControls runs last so it can find them all.
 */
#include "gui/views/w4_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/federal/form_w4.h"
#include "forms/employee/w4_form.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/views/settings_layout.h"
#include "gui/widgets.h"

namespace qv::gui {

namespace {

using F = W4Form;

// Amount boxes are right-aligned and at most fourteen digit-widths wide.
QLineEdit* amountBox(Widgets& w, std::string_view name) {
    auto* box = w.make<QLineEdit>(name);
    box->setAlignment(Qt::AlignRight);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14);
    return box;
}

}  // namespace

W4View::W4View(Desktop& desktop, W4Form& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Modal) {
    setObjectName(QStringLiteral("frmW4"));
    setWindowTitle(shown(F::kCaption));
    Widgets w(F::controls());

    auto* page = new QVBoxLayout(this);
    auto* employee = w.make<QLabel>("lbEmployee");
    QFont bold = employee->font();
    bold.setBold(true);
    employee->setFont(bold);
    page->addWidget(employee);

    auto* which = new QGroupBox(shown(F::kFormFrame));
    auto* whichRow = new QHBoxLayout(which);
    // The button group, owned by the frame, keeps the two version buttons mutually exclusive.
    auto* group = new QButtonGroup(which);
    for (std::string_view name : {"optForm2019", "optForm2020"}) {
        auto* option = w.make<QRadioButton>(name);
        group->addButton(option);
        whichRow->addWidget(option);
    }
    whichRow->addStretch();
    page->addWidget(which);

    auto* older = w.make<QLabel>("lbOlderForm");
    older->setWordWrap(true);
    page->addWidget(older);

    auto* steps = new QFormLayout;
    auto* status = w.make<QComboBox>("cboFilingStatus");
    // A typed status is checked by Save, as every list of the profile.
    status->setEditable(true);
    // A typed status is never added to the list.
    status->setInsertPolicy(QComboBox::NoInsert);
    // The items come from kW4StatusNames in their order, so item positions match that list.
    for (std::string_view s : qv::kW4StatusNames) status->addItem(shown(s));
    steps->addRow(Widgets::fixed(F::kStatusLabel), status);
    // The empty label puts the Step 2 box in the field column, in line with the boxes above and
    // below.
    steps->addRow(QString(), w.make<QCheckBox>("ckStep2"));
    steps->addRow(Widgets::fixed(F::kStep3Label), amountBox(w, "txtStep3"));
    steps->addRow(Widgets::fixed(F::kStep4aLabel), amountBox(w, "txtStep4a"));
    steps->addRow(Widgets::fixed(F::kStep4bLabel), amountBox(w, "txtStep4b"));
    steps->addRow(Widgets::fixed(F::kStep4cLabel), amountBox(w, "txtStep4c"));
    page->addLayout(steps);

    auto* note = Widgets::fixed(
        "Step 4(c) is the profile's \"Additional Federal Withholdings\": one amount, shown in both windows.");
    note->setWordWrap(true);
    page->addWidget(note);

    auto* save = w.make<QPushButton>("cmdSave");
    // As the default button, Save is pressed by Enter in any box.
    save->setDefault(true);
    page->addLayout(buttonRow({}, {save, w.make<QPushButton>("cmdCancel")}));

    // Escape and the frame's close box keep nothing, as "Cancel" does.
    onClose(&F::cmdCancel_Click);
    // All controls exist by now, so the binding can find each one by name.
    bindControls(F::controls());
}

}  // namespace qv::gui
