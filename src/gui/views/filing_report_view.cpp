/*
 * Builds the filing report window as a dialog owned by the main window and placed beside the pay
 * sheet. It has a row with the period box and Show, the report text in a scroll area, and Print,
 * Export and Close below. Each control is made by name from the form's control list, so
 * bindControls can link those same names to the form. Closing the window runs the form's Close
 * command.
 */
#include "gui/views/filing_report_view.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "forms/filings/filing_report_form.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/views/settings_layout.h"
#include "gui/widgets.h"

namespace qv::gui {

FilingReportView::FilingReportView(Desktop& desktop, FilingReportForm& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("FrmFilingReport"));
    Widgets w(FilingReportForm::controls());

    auto* page = new QVBoxLayout(this);
    auto* period = new QHBoxLayout;
    period->addWidget(w.make<QLabel>("lbPeriod"));
    auto* box = w.make<QLineEdit>("txtPeriod");
    // The period box is capped at eight widths of the letter M, and the stretch after Show takes
    // the spare width of the row.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 8);
    period->addWidget(box);
    auto* showButton = w.make<QPushButton>("cmdShow");
    // Show is the default button, so Enter in the period box runs it.
    showButton->setDefault(true);
    period->addWidget(showButton);
    period->addStretch();
    page->addLayout(period);

    // The report in the printer's fixed-pitch font, as it will print; it
    // scrolls when the window is smaller than the report.
    auto* report = w.make<QLabel>("lbReport");
    report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    report->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    report->setTextInteractionFlags(Qt::TextSelectableByMouse);
    report->setMargin(8);
    report->setAutoFillBackground(true);
    report->setBackgroundRole(QPalette::Base);
    auto* scroll = new QScrollArea;
    scroll->setWidget(report);
    scroll->setWidgetResizable(true);
    // The minimum fits 100 fixed-pitch characters plus 40 pixels for the label's margins and a
    // scroll bar, and 28 lines. For example, at 8 pixels a character the area is at least 840
    // pixels wide.
    scroll->setMinimumSize(report->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 100 + 40,
                           report->fontMetrics().lineSpacing() * 28);
    // Stretch factor 1 gives the report all the extra height when the dialog grows.
    page->addWidget(scroll, 1);

    page->addLayout(buttonRow({w.make<QPushButton>("cmdPrint"), w.make<QPushButton>("cmdExport")},
                              {w.make<QPushButton>("cmdClose")}));

    onClose(&FilingReportForm::cmdClose_Click);
    bindControls(FilingReportForm::controls());
}

}  // namespace qv::gui
