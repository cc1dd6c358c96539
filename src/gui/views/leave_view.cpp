/*
 * Builds the leave balances dialog. It has a Help action on its own menu bar, a heading, and three
 * side-by-side frames for vacation, holiday and sick days, each built by kindFrame from a row of
 * control names, then Clear and OK. The frames sit in a FittingScroll, so the page scrolls on a
 * small screen while the buttons stay below it. Every control is made by name from the form's list
 * and then bound to the form.
 */
#include "gui/views/leave_view.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/leave/leave_form.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/views/settings_layout.h"
#include "gui/widgets.h"

namespace qv::gui {

namespace {

// The control names of one leave kind: the frame caption, the start balance box, the balance
// label, and the date and days-taken box arrays.
struct Kind {
    const char* frame;
    std::string_view start, balance, dates, taken;
};

// Lays out one kind. The start balance box and the balance go on top, then kLeaveRows rows, each a
// date box and a taken box made as slot r of their array names.
QGroupBox* kindFrame(Widgets& w, const Kind& k) {
    auto* frame = new QGroupBox(QString::fromUtf8(k.frame));
    auto* column = new QVBoxLayout(frame);
    auto* top = new QGridLayout;
    auto* startLabel = Widgets::fixed("Start Balance");
    auto* start = numberBox(w, k.start);
    startLabel->setBuddy(start);
    top->addWidget(startLabel, 0, 0);
    top->addWidget(start, 0, 1);
    top->addWidget(Widgets::fixed("Balance"), 1, 0);
    // The balance is a label, sunken and right-aligned to look like a box, but nothing can be
    // typed into it.
    auto* balance = bolded(w.make<QLabel>(k.balance));
    balance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    balance->setFrameShape(QFrame::Panel);
    balance->setFrameShadow(QFrame::Sunken);
    top->addWidget(balance, 1, 1);
    column->addLayout(top);

    auto* rows = new QGridLayout;
    rows->addWidget(columnHeading(Widgets::fixed("Dates")), 0, 0);
    rows->addWidget(columnHeading(Widgets::fixed("#Taken")), 0, 1);
    // Date boxes fit a ten-character 00/00/0000 date plus 16 pixels of padding.
    const int dateWidth = frame->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 16;
    for (int r = 0; r < static_cast<int>(kLeaveRows); ++r) {
        auto* date = w.make<QLineEdit>(k.dates, r);
        date->setMinimumWidth(dateWidth);
        rows->addWidget(date, r + 1, 0);
        rows->addWidget(numberBox(w, k.taken, r), r + 1, 1);
    }
    // The date column gets three parts of the spare width for every two parts the counts get.
    rows->setColumnStretch(0, 3);
    rows->setColumnStretch(1, 2);
    column->addLayout(rows);
    column->addStretch(1);
    return frame;
}

}  // namespace

VacView::VacView(Desktop& desktop, LeaveForm& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("DialogVac"));
    setWindowTitle(shown(LeaveForm::kCaption));
    setSizeGripEnabled(true);
    Widgets w(LeaveForm::controls());

    auto* window = new QVBoxLayout(this);
    // "&Help" is a command of the menu bar itself.
    auto* bar = new QMenuBar;
    auto* help = new QAction(this);
    help->setObjectName(QStringLiteral("mnuHelp"));
    // The caption comes from the form's designed caption when mnuHelp is in its list; otherwise
    // the action has no text.
    if (const Control* c = w.find("mnuHelp")) help->setText(shown(c->designedCaption));
    bar->addAction(help);
    window->setMenuBar(bar);

    auto* body = new QWidget;
    auto* page = new QVBoxLayout(body);
    page->addWidget(bolded(Widgets::fixed(LeaveForm::kHeading)), 0, Qt::AlignHCenter);
    auto* kinds = new QHBoxLayout;
    // Each entry gives the frame caption, then the names for start, balance, dates and taken, in
    // the order of Kind's fields.
    const Kind all[] = {{"Vacation", "txtVacBal", "lbVacBal", "txtVdate", "txtVcnt"},
                        {"Holiday/Personel", "txtHolBal", "lbHolBal", "txtHdate", "txtHcnt"},
                        {"Sick", "txtSickBal", "lbSickBal", "txtSdate", "txtScnt"}};
    for (const Kind& k : all) kinds->addWidget(kindFrame(w, k));
    page->addLayout(kinds);
    page->addStretch(1);
    window->addWidget(new FittingScroll(body), 1);

    window->addLayout(buttonRow({w.make<QPushButton>("cmdClear")}, {w.make<QPushButton>("OKButton")}));

    // Closing without "Save" keeps the edits in the boxes until the next opening.
    onClose(&LeaveForm::close);
    bindControls(LeaveForm::controls());
}

}  // namespace qv::gui
