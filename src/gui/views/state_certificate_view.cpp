/*
 * Builds the modal state certificate dialog: the employee line, a locality list, then kRows rows.
 * Each row has a caption, a list, a text box and a check box sharing one cell, plus a default
 * label. Choosing a locality runs the form's handler. pull refreshes the locality list and each
 * row's list from the form's item vectors before the base View::pull runs.
 */
#include "gui/views/state_certificate_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/state/state_certificate_form.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/views/combo_items.h"
#include "gui/views/settings_layout.h"
#include "gui/widgets.h"

namespace qv::gui {

namespace {

using F = StateCertificateForm;
// F::kRows is converted once to an int, since the loops and the widget indices use int.
constexpr int kRows = static_cast<int>(F::kRows);

}  // namespace

StateCertificateView::StateCertificateView(Desktop& desktop, StateCertificateForm& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Modal) {
    setObjectName(QStringLiteral("frmStateCertificate"));
    Widgets w(F::controls());

    auto* page = new QVBoxLayout(this);
    page->addWidget(bolded(w.make<QLabel>("lbEmployee")));

    auto* grid = new QGridLayout;
    auto* localityCaption = w.make<QLabel>("lbLocality");
    auto* locality = w.make<QComboBox>("cboLocality");
    localityCaption->setBuddy(locality);
    grid->addWidget(localityCaption, 0, 0);
    grid->addWidget(locality, 0, 1);
    // Each row holds its three boxes in one cell; the form shows the one its
    // field needs.
    for (int i = 0; i < kRows; ++i) {
        auto* caption = w.make<QLabel>("lbField", i);
        auto* cell = new QHBoxLayout;
        auto* list = w.make<QComboBox>("cboField", i);
        auto* box = w.make<QLineEdit>("txtField", i);
        box->setAlignment(Qt::AlignRight);
        // The box is capped at fourteen digit widths, and the stretch after it keeps the list, box
        // and check box packed to the left.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14);
        auto* flag = w.make<QCheckBox>("ckField", i);
        caption->setBuddy(list);
        cell->addWidget(list);
        cell->addWidget(box);
        cell->addWidget(flag);
        cell->addStretch(1);
        grid->addWidget(caption, i + 1, 0);
        grid->addLayout(cell, i + 1, 1);
        grid->addWidget(w.make<QLabel>("lbFieldDefault", i), i + 1, 2);
    }
    grid->setColumnStretch(1, 1);
    page->addLayout(grid);

    auto* byDefault = w.make<QLabel>("lbDefault");
    byDefault->setWordWrap(true);
    page->addWidget(byDefault);
    page->addStretch(1);

    auto* ok = w.make<QPushButton>("cmdOk");
    ok->setDefault(true);
    page->addLayout(buttonRow({}, {ok, w.make<QPushButton>("cmdCancel")}));

    // Escape and the frame's close box keep the file, as "Cancel" does.
    onClose(&F::cmdCancel_Click);
    bindControls(F::controls());
    // activated fires only when the user picks an item, so refilling the list in pull never calls
    // cboLocality_Click.
    connect(locality, &QComboBox::activated, this, [this] { run(&F::cboLocality_Click); });
}

void StateCertificateView::pull() {
    auto& f = static_cast<F&>(form());
    // Items are refreshed before View::pull, so the lists already hold the form's current items
    // when the base pull runs; a list not found by name is skipped.
    if (auto* locality = findChild<QComboBox*>(QStringLiteral("cboLocality"))) syncItems(locality, f.localityItems);
    for (int i = 0; i < kRows; ++i)
        if (auto* list = findChild<QComboBox*>(QStringLiteral("cboField_%1").arg(i)))
            syncItems(list, f.cboFieldItems[static_cast<std::size_t>(i)]);
    View::pull();
}

}  // namespace qv::gui
