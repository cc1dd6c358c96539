/*
 * Builds the printer offset dialog, a child of the main window: a bold centred heading, two
 * editable offset lists, a week label, wrapped instructions and the Apply, Cancel and Print
 * buttons. Every named control is made through Widgets from the form's control list. Once the
 * layout is complete, the constructor routes closing to the cancel handler and binds the same
 * control list to the form.
 */
#include "gui/views/print_offset_view.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/printing/print_offset_form.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/widgets.h"

namespace qv::gui {

namespace {

// Both offset lists are built the same way, so the vertical and horizontal choices always offer
// the same items.
QComboBox* offsets(Widgets& w, std::string_view name) {
    auto* combo = w.make<QComboBox>(name);
    // The list offers -5 to +5; a typed value is taken as the dialog reads it.
    combo->setEditable(true);
    // With NoInsert, a typed offset stays as the box's text but is never added to the list of
    // offered offsets.
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (std::string_view o : PrintOffsetForm::kOffsets) combo->addItem(shown(o));
    return combo;
}

}  // namespace

PrintOffsetView::PrintOffsetView(Desktop& desktop, PrintOffsetForm& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("dlgPrintSet"));
    setWindowTitle(shown(PrintOffsetForm::kCaption));
    Widgets w(PrintOffsetForm::controls());

    auto* page = new QVBoxLayout(this);
    auto* heading = Widgets::fixed(PrintOffsetForm::kHeading);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);
    page->addWidget(heading);

    auto* choices = new QFormLayout;
    auto* vertical = offsets(w, "cboVert");
    auto* horizontal = offsets(w, "cboHorz");
    choices->addRow(Widgets::fixed(PrintOffsetForm::kVerticalLabel), vertical);
    choices->addRow(Widgets::fixed(PrintOffsetForm::kHorizontalLabel), horizontal);
    page->addLayout(choices);
    auto* week = w.make<QLabel>("lbWeek");
    week->setAlignment(Qt::AlignCenter);
    page->addWidget(week);

    auto* instructions = Widgets::fixed(PrintOffsetForm::kInstructions);
    instructions->setWordWrap(true);
    // Wrapped text has no natural width, so this minimum of about 44 average characters keeps the
    // instructions from collapsing into a tall narrow column.
    instructions->setMinimumWidth(instructions->fontMetrics().averageCharWidth() * 44);
    page->addWidget(instructions);

    auto* buttons = new QHBoxLayout;
    auto* apply = w.make<QPushButton>("cmdApply");
    apply->setText(QStringLiteral("&Apply"));
    auto* cancel = w.make<QPushButton>("cmdCancel");
    cancel->setText(QStringLiteral("&Cancel"));
    auto* print = w.make<QPushButton>("cmdPrint");
    // Print is the default button, so Enter pressed in an offset list prints the check.
    print->setDefault(true);
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    buttons->addWidget(print);
    page->addLayout(buttons);

    // Closing the dialog saves nothing, as "&Cancel" does.
    onClose(&PrintOffsetForm::cmdCancel_Click);
    // Binding comes last, after every control named in the form's list has been made and placed.
    bindControls(PrintOffsetForm::controls());
}

}  // namespace qv::gui
