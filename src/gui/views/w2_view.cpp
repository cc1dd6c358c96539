#include "gui/views/w2_view.h"

#include <algorithm>

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "forms/filings/w2_form.h"
#include "gui/desktop.h"
#include "gui/views/settings_layout.h"
#include "gui/widgets.h"

namespace qv::gui {

W2View::W2View(Desktop& desktop, W2Form& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("FrmW2"));
    Widgets w(W2Form::controls());

    auto* page = new QVBoxLayout(this);
    auto* year = new QHBoxLayout;
    year->addWidget(w.make<QLabel>("lbYear"));
    auto* box = w.make<QLineEdit>("txtYear");
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 6);
    year->addWidget(box);
    auto* showButton = w.make<QPushButton>("cmdShow");
    showButton->setDefault(true);
    year->addWidget(showButton);
    year->addStretch();
    page->addLayout(year);

    // One line per employee and the W-3 under them, in a fixed-pitch font so
    // the boxes stand in columns; it scrolls when the window is smaller.
    auto* list = w.make<QLabel>("lbW2");
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    list->setTextInteractionFlags(Qt::TextSelectableByMouse);
    list->setMargin(8);
    list->setAutoFillBackground(true);
    list->setBackgroundRole(QPalette::Base);
    auto* scroll = new QScrollArea;
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    // Wide enough for the twelve boxes at 1366 pixels, short enough for 768.
    scroll->setMinimumSize(std::min(list->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 168, 1280),
                           list->fontMetrics().lineSpacing() * 16);
    page->addWidget(scroll, 1);

    page->addLayout(buttonRow({w.make<QPushButton>("cmdPrint"), w.make<QPushButton>("cmdEfw2")},
                              {w.make<QPushButton>("cmdClose")}));

    onClose(&W2Form::cmdClose_Click);
    bindControls(W2Form::controls());
}

}  // namespace qv::gui
