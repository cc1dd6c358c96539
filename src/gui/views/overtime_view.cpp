/*
 * Builds the overtime tracker as a top-level widget beside the pay sheet. It has the salary and
 * approved percentage at the top, then rows of a date and an overtime amount in two columns inside
 * a FittingScroll, then the results group and the command buttons. After each refresh, pull
 * reapplies the form's state: the second column, the rows shown, week or period wording, the
 * period share lines, and focus with the text selected when the form asks for it. Showing or
 * activating the window queues the form's Form_Paint.
 */
#include "gui/views/overtime_view.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/overtime/overtime_form.h"
#include "gui/desktop.h"
#include "gui/screen_fit.h"
#include "gui/text.h"
#include "gui/widgets.h"

namespace qv::gui {

namespace {

// Rows 0 to 25 go in the first column, and rows 26 to kOtRows - 1 go in the second.
constexpr int kFirstColumnRows = 26;

QLabel* valueLabel(Widgets& w, std::string_view name) {
    auto* label = w.make<QLabel>(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each value label is at least the width of $999,999.00 plus 12 pixels.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("$999,999.00")) + 12);
    return label;
}

}  // namespace

OvertimeView::OvertimeView(Desktop& desktop, OvertimeForm& form)
    : QWidget(nullptr), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("Form2"));
    Widgets w(OvertimeForm::controls());
    auto* page = new QVBoxLayout(this);

    auto* top = new QGridLayout;
    top->addWidget(Widgets::fixed("On:"), 0, 0, Qt::AlignRight);
    top->addWidget(w.make<QLabel>("lbWk"), 0, 1);
    top->addWidget(Widgets::fixed("OT Earned:"), 0, 2, Qt::AlignRight);
    top->addWidget(w.make<QLabel>("lb_OT"), 0, 3);
    auto* annual = w.make<QLineEdit>("txtAnnual");
    auto* percent = w.make<QLineEdit>("txtApPercent");
    for (QLineEdit* e : {annual, percent}) {
        e->setAlignment(Qt::AlignRight);
        // The salary and percentage boxes are capped at the width of 9999999.99 plus 16 pixels.
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("9999999.99")) + 16);
    }
    auto* annualCaption = Widgets::fixed("Annual Salary", "Look on your pay stub for SALARY");
    annualCaption->setBuddy(annual);
    auto* percentCaption = Widgets::fixed("Enter Your Approved Percentage");
    percentCaption->setBuddy(percent);
    top->addWidget(annualCaption, 1, 0, 1, 2, Qt::AlignRight);
    top->addWidget(annual, 1, 2);
    top->addWidget(percentCaption, 2, 0, 1, 2, Qt::AlignRight);
    top->addWidget(percent, 2, 2);
    // Column 4 is empty and takes the spare width, so the captions and boxes stay packed to the
    // left.
    top->setColumnStretch(4, 1);
    page->addLayout(top);

    auto* columns = new QWidget;
    auto* side = new QHBoxLayout(columns);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(buildRows(0, kFirstColumnRows - 1, "first"), 0, Qt::AlignTop);
    // secondColumn_ is kept so pull can hide the whole column at once.
    secondColumn_ = buildRows(kFirstColumnRows, static_cast<int>(kOtRows) - 1, "second");
    side->addSpacing(16);
    side->addWidget(secondColumn_, 0, Qt::AlignTop);
    side->addStretch(1);
    // The rows scroll on a small screen; the results and the buttons below
    // them stay in view.
    scroll_ = new FittingScroll(columns);
    scroll_->setObjectName(QStringLiteral("overtimeRows"));
    page->addWidget(scroll_, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(buildResults());
    auto* commands = new QVBoxLayout;
    const std::pair<std::string_view, const char*> buttons[] = {{"cmdADD", "&TOTAL"},
                                                                {"cmdAdvance", "&New Week"},
                                                                {"cmdUndo", "&Undo"},
                                                                {"cmdPrint", "&Print"},
                                                                {"cmdClose", "&Back"}};
    for (const auto& [name, caption] : buttons) {
        auto* button = w.make<QPushButton>(name);
        // The caption is set after make, so this text is the one shown.
        button->setText(QString::fromUtf8(caption));
        commands->addWidget(button);
        // The New Week button is kept so pull can rename it for period rows.
        if (name == "cmdAdvance") advance_ = button;
    }
    commands->addStretch(1);
    bottom->addLayout(commands);
    page->addLayout(bottom);

    bindControls(OvertimeForm::controls());
}

OvertimeForm& OvertimeView::tracker() { return static_cast<OvertimeForm&>(form()); }

QWidget* OvertimeView::buildRows(int first, int last, const char* name) {
    Widgets w(OvertimeForm::controls());
    auto* column = new QWidget;
    column->setObjectName(QString::fromLatin1(name) + QStringLiteral("Column"));
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    auto* numberHeading = Widgets::fixed("Week No.");
    auto* dateHeading = Widgets::fixed(" Week Ending");
    // Each column's two changing headings are kept so pull can switch them between week wording
    // and period wording.
    headings_.push_back({numberHeading, dateHeading});
    grid->addWidget(numberHeading, 0, 0);
    grid->addWidget(dateHeading, 0, 1);
    grid->addWidget(Widgets::fixed(" O.T. Only"), 0, 2);
    const int dateWidth = fontMetrics().horizontalAdvance(QStringLiteral("12/31/2018")) + 16;
    const int amountWidth = fontMetrics().horizontalAdvance(QStringLiteral("99999.00")) + 16;
    for (int r = first; r <= last; ++r) {
        // The row number is a plain label, not a form control, and shows the row counted from 1;
        // for example, row 26 shows 27.
        auto* number = new QLabel(QString::number(r + 1));
        number->setAlignment(Qt::AlignCenter);
        auto* date = w.make<QLineEdit>("Text1", r);
        date->setFixedWidth(dateWidth);
        date->setCursor(Qt::PointingHandCursor);
        auto* amount = w.make<QLineEdit>("txtOT", r);
        amount->setFixedWidth(amountWidth);
        amount->setAlignment(Qt::AlignRight);
        // Grid row 0 holds the headings, so row r of this column sits at r - first + 1.
        const int row = r - first + 1;
        grid->addWidget(number, row, 0);
        grid->addWidget(date, row, 1);
        grid->addWidget(amount, row, 2);
        // The index in rows_ equals r, because the first column is built before the second and
        // each is built in order.
        rows_.push_back({number, date, amount});
    }
    return column;
}

QWidget* OvertimeView::buildResults() {
    Widgets w(OvertimeForm::controls());
    auto* results = new QGroupBox(QStringLiteral("Results"));
    auto* grid = new QGridLayout(results);
    grid->addWidget(Widgets::fixed("OverTime Earned", "Total from O.T. Only boxes"), 0, 0);
    grid->addWidget(valueLabel(w, "lbEarned"), 0, 1);
    grid->addWidget(Widgets::fixed("You are at"), 1, 0);
    auto* percent = w.make<QLineEdit>("txtPercent");
    percent->setReadOnly(true);
    percent->setAlignment(Qt::AlignRight);
    grid->addWidget(percent, 1, 1);
    grid->addWidget(Widgets::fixed("Max. allowable amount at approved percentage", "Your limit at the approved % rate"),
                    2, 0);
    grid->addWidget(valueLabel(w, "lbMax"), 2, 1);
    grid->addWidget(Widgets::fixed("Available overtime left", "The difference"), 3, 0);
    grid->addWidget(valueLabel(w, "lbAvail"), 3, 1);
    // Semi-monthly and monthly pay only: a period's share of the year's.
    periodShare_ = {Widgets::fixed("Allowance for one pay period", "The allowance over the pay periods of a year"),
                    valueLabel(w, "lbPeriodMax")};
    grid->addWidget(periodShare_[0], 4, 0);
    grid->addWidget(periodShare_[1], 4, 1);
    return results;
}

// Clears the flag before the form handles an event, so pull moves focus only when that handling
// sets the flag again.
void OvertimeView::beforeEvent() { tracker().focusTextSelected = false; }

void OvertimeView::pull() {
    View::pull();
    OvertimeForm& f = tracker();
    // In the first column, only rows below rowsShown stay visible; the loop below never hides
    // second-column rows one by one. For example, with rowsShown at 24, rows 24 and 25 are hidden.
    secondColumn_->setVisible(f.secondColumnVisible);
    // A semi-monthly or monthly tracker: fewer rows, each a pay period.
    for (std::size_t r = 0; r < rows_.size(); ++r)
        for (QWidget* cell : rows_[r]) cell->setVisible(static_cast<int>(r) < f.rowsShown || static_cast<int>(r) >= kFirstColumnRows);
    for (const auto& [number, date] : headings_) {
        number->setText(f.periodRows ? QStringLiteral("Period") : QStringLiteral("Week No."));
        date->setText(f.periodRows ? QStringLiteral(" Pay Date") : QStringLiteral(" Week Ending"));
    }
    // The advance button's caption keeps its & mnemonic in both wordings.
    advance_->setText(f.periodRows ? QStringLiteral("&New Period") : QStringLiteral("&New Week"));
    // The period share caption and its value show only for period rows.
    for (QWidget* share : periodShare_) share->setVisible(f.periodRows);
    // A move by Enter or an arrow: the box the form names is entered with
    // its text selected.
    if (!f.focusTextSelected) return;
    QString name;
    // Array boxes are found by their slot name; for example, Amount with focusRow 3 gives txtOT_3.
    switch (f.focusBox) {
    case OvertimeForm::Box::Annual:
        name = QStringLiteral("txtAnnual");
        break;
    case OvertimeForm::Box::ApPercent:
        name = QStringLiteral("txtApPercent");
        break;
    case OvertimeForm::Box::WeekEnd:
        name = QStringLiteral("Text1_%1").arg(f.focusRow);
        break;
    case OvertimeForm::Box::Amount:
        name = QStringLiteral("txtOT_%1").arg(f.focusRow);
        break;
    case OvertimeForm::Box::None:
        return;
    }
    // If no box has that name, nothing moves. Otherwise the box is focused, all its text is
    // selected, and it is scrolled into view in the rows' scroll area.
    if (auto* box = findChild<QLineEdit*>(name)) {
        if (!box->hasFocus()) box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        scroll_->ensureWidgetVisible(box);
    }
}

// The results are worked out again whenever the window comes into view, as
// TOTAL does but without the reminder; after the event, so the desktop's
// refresh that shows the window is not re-entered.
bool OvertimeView::event(QEvent* event) {
    // The call is queued with this widget as its context, so it is dropped if the widget is
    // destroyed before the queue runs. run wraps Form_Paint as it does any other form call.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(
            this, [this] { run([this] { tracker().Form_Paint(); }); }, Qt::QueuedConnection);
    return QWidget::event(event);
}

}  // namespace qv::gui
