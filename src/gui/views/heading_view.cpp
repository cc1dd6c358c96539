/*
 * Builds the print heading dialog beside the pay sheet: four captioned line boxes, made as slots 0
 * to 3 of txtHeader in a form layout, with OK as the default button next to Cancel. Closing the
 * window runs the form's Cancel command.
 */
#include "gui/views/heading_view.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/printing/print_heading.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/views/settings_layout.h"
#include "gui/widgets.h"

namespace qv::gui {

HeaderView::HeaderView(Desktop& desktop, HeadingForm& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("DialogHeader"));
    setWindowTitle(shown(HeadingForm::kCaption));
    Widgets w(HeadingForm::controls());

    auto* page = new QVBoxLayout(this);
    auto* lines = new QFormLayout;
    // What each line of the heading holds, as printed at the top of the stub.
    const char* what[] = {"Company", "Address", "Zip Code", "ID Number"};
    // The bound of 4 matches the four captions in what, so slot i of txtHeader gets caption
    // what[i].
    for (int i = 0; i < 4; ++i) {
        auto* box = w.make<QLineEdit>("txtHeader", i);
        // Each box is at least 28 widths of M, so a full heading line stays visible.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 28);
        lines->addRow(QString::fromUtf8(what[i]), box);
    }
    page->addLayout(lines);
    auto* ok = w.make<QPushButton>("cmdOK");
    ok->setDefault(true);
    page->addLayout(buttonRow({}, {ok, w.make<QPushButton>("cmdCancel")}));

    // The close box acts as Cancel.
    onClose(&HeadingForm::cmdCancel_Click);
    bindControls(HeadingForm::controls());
}

}  // namespace qv::gui
