/*
 * Builds the tax deposits window, which sits beside the pay sheet. At the top are a year box and
 * Show. In the middle is a scrolling, fixed-pitch calendar label. At the bottom are a "deposit
 * made" group (date, amount, one of four kinds, Record), an editable chart of accounts with its
 * save button, and Close. Each named widget comes from the form's table and is bound last. The
 * close box and Escape run cmdClose_Click.
 */
#include "gui/views/deposits_view.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "forms/books/deposits_form.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/views/settings_layout.h"
#include "gui/widgets.h"

namespace qv::gui {

DepositsView::DepositsView(Desktop& desktop, DepositsForm& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("FrmDeposits"));
    setWindowTitle(shown(DepositsForm::kCaption));
    Widgets w(DepositsForm::controls());
    auto* page = new QVBoxLayout(this);

    auto* year = new QHBoxLayout;
    year->addWidget(new QLabel(QStringLiteral("Year")));
    auto* yearBox = w.make<QLineEdit>("txtYear");
    // Five M widths hold a four-digit year with room to spare.
    yearBox->setMaximumWidth(yearBox->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 5);
    year->addWidget(yearBox);
    auto* showButton = w.make<QPushButton>("cmdShow");
    // Enter typed in the year box presses Show, as the dialog's default button.
    showButton->setDefault(true);
    year->addWidget(showButton);
    year->addStretch();
    page->addLayout(year);

    // The calendar in a fixed-pitch font so its columns line up.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* calendar = w.make<QLabel>("lbCalendar");
    calendar->setFont(fixed);
    calendar->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The calendar's text can be selected and copied but not edited.
    calendar->setTextInteractionFlags(Qt::TextSelectableByMouse);
    calendar->setMargin(8);
    calendar->setAutoFillBackground(true);
    // The label paints the base colour, so it looks like a text area rather than the window
    // background.
    calendar->setBackgroundRole(QPalette::Base);
    auto* scroll = new QScrollArea;
    scroll->setWidget(calendar);
    scroll->setWidgetResizable(true);
    // `em` is measured in the fixed font and reused below for the date and amount boxes.
    const int em = calendar->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    // The scroll area is at least 130 M widths plus 40 pixels wide and 16 lines tall; with an
    // 8-pixel M that is 1080 pixels wide.
    scroll->setMinimumSize(em * 130 + 40, calendar->fontMetrics().lineSpacing() * 16);
    page->addWidget(scroll, 1);

    auto* lower = new QHBoxLayout;
    auto* record = new QGroupBox(QStringLiteral("A deposit made"));
    auto* recordLines = new QVBoxLayout(record);
    auto* when = new QHBoxLayout;
    when->addWidget(new QLabel(QStringLiteral("Date")));
    auto* date = w.make<QLineEdit>("txtDepositDate");
    date->setMinimumWidth(em * 12);
    when->addWidget(date);
    when->addWidget(new QLabel(QStringLiteral("Amount")));
    auto* amount = w.make<QLineEdit>("txtDepositAmount");
    amount->setMinimumWidth(em * 12);
    when->addWidget(amount);
    when->addStretch();
    recordLines->addLayout(when);
    auto* kinds = new QHBoxLayout;
    // The group is exclusive, so only one deposit kind is checked at a time. It is parented to the
    // dialog so it lives as long as the buttons.
    auto* group = new QButtonGroup(this);
    for (const char* name : {"opt941", "opt940", "optState", "optSui"}) {
        auto* option = w.make<QRadioButton>(name);
        group->addButton(option);
        kinds->addWidget(option);
    }
    kinds->addStretch();
    recordLines->addLayout(kinds);
    recordLines->addLayout(buttonRow({}, {w.make<QPushButton>("cmdRecord")}));
    recordLines->addStretch();
    lower->addWidget(record);

    auto* chart = new QGroupBox(QStringLiteral("Accounts of the journal (key = account)"));
    auto* chartLines = new QVBoxLayout(chart);
    auto* accounts = w.make<QPlainTextEdit>("txtAccounts");
    accounts->setFont(fixed);
    // With no wrapping, each account stays on one line, and the fixed font keeps its columns
    // aligned.
    accounts->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The chart shows at least seven lines of the calendar's font.
    accounts->setMinimumHeight(calendar->fontMetrics().lineSpacing() * 7);
    chartLines->addWidget(accounts);
    chartLines->addLayout(buttonRow({}, {w.make<QPushButton>("cmdSaveAccounts")}));
    // The chart takes the spare width of the lower row, and the record group keeps its natural
    // width.
    lower->addWidget(chart, 1);
    page->addLayout(lower);

    page->addLayout(buttonRow({}, {w.make<QPushButton>("cmdClose")}));
    onClose(&DepositsForm::cmdClose_Click);
    bindControls(DepositsForm::controls());
}

}  // namespace qv::gui
