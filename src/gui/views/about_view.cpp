/*
 * Builds the modal About dialog: a logo beside a column holding the brand, the product title, the
 * version and tax-year labels, and an OK button. The window title is "About " followed by the
 * form's product title. The close box, Escape and OK all end in the form's cmdOK_Click.
 */
#include "gui/views/about_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/shell/about_form.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/views/picture.h"
#include "gui/widgets.h"

namespace qv::gui {

AboutView::AboutView(Desktop& desktop, AboutForm& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Modal) {
    setObjectName(QStringLiteral("frmAboutSpcl"));
    setWindowTitle(QStringLiteral("About ") + shown(AboutForm::kProductTitle));
    Widgets w(AboutForm::controls());

    auto* page = new QHBoxLayout(this);
    // The logo is given five times the dialog's line height; with a 16-pixel line that is 80.
    page->addWidget(new Picture(QStringLiteral("logo.svg"), fontMetrics().height() * 5, {}), 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    auto* brand = Widgets::fixed(AboutForm::kBrand);
    QFont big = brand->font();
    big.setBold(true);
    // The brand is shown bold at 1.8 times its font's size, and the title below it at 1.3 times.
    big.setPointSizeF(big.pointSizeF() * 1.8);
    brand->setFont(big);
    text->addWidget(brand);
    auto* title = Widgets::fixed(AboutForm::kProductTitle);
    QFont larger = title->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.3);
    title->setFont(larger);
    text->addWidget(title);
    // These labels come from the table, so binding fills them in later.
    text->addWidget(w.make<QLabel>("lblVersion"));
    text->addWidget(w.make<QLabel>("lblTaxYears"));
    // The stretch pushes the button row to the bottom of the text column.
    text->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = w.make<QPushButton>("cmdOK");
    // Enter presses OK.
    ok->setDefault(true);
    buttons->addWidget(ok);
    text->addLayout(buttons);
    page->addLayout(text);

    onClose(&AboutForm::cmdOK_Click);
    bindControls(AboutForm::controls());
}

}  // namespace qv::gui
