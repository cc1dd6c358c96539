/*
 * Builds the state tax settings dialog for StateForm: an intro label and warning row, the state
 * picker with a scrolling pane of figures, two bracket tables beside an allowance table, the SDI
 * and SUI frames with the adjustment boxes, the method and flag check boxes, and the command
 * buttons. Each builder makes its widgets through a Widgets object over D::controls(), so every
 * widget takes its object name from the form's control table. bindControls runs only after every
 * builder has finished, because it finds widgets by those names. pull refreshes the state list
 * from the form, then lets View::pull fill in the values.
 */
#include "gui/views/state_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "forms/state/state_form.h"
#include "gui/desktop.h"
#include "gui/views/combo_items.h"
#include "gui/views/settings_layout.h"
#include "gui/widgets.h"

namespace qv::gui {

namespace {

using D = StateForm;

// Numbered captions are all the control "Label", told apart by index, so callers pass only the
// number.
QLabel* label(Widgets& w, int number) { return w.make<QLabel>("Label", number); }

// One bracket table: its title with the "BIWEEKLY " label beside it, then
// "Line" over the row numbers and the three columns.
QWidget* bracketTable(Widgets& w, int title, int biweekly, int line, std::array<int, 3> headings,
                      const QString& numbers, std::array<std::string_view, 3> boxes) {
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    // Zero margins let each table's edges line up with its neighbours in the row built by
    // buildTables.
    column->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(bolded(label(w, title)));
    // The stretch pushes the second label to the right edge, across from the bold title.
    top->addStretch(1);
    top->addWidget(label(w, biweekly));
    column->addLayout(top);
    // The "Line" heading and the three column headings sit over the three named box columns. The
    // frame name and the 1 and 10 are passed on to boxTable unchanged.
    column->addLayout(boxTable(w, columnHeading(label(w, line)), numbers, 1, 10,
                               {{columnHeading(label(w, headings[0])), boxes[0]},
                                {columnHeading(label(w, headings[1])), boxes[1]},
                                {columnHeading(label(w, headings[2])), boxes[2]}}));
    // Keeps the table at the top when a neighbour in the same row is taller.
    column->addStretch(1);
    return area;
}

// A box with its label in a grid row.
void labelled(QGridLayout* grid, int row, QLabel* caption, QWidget* box) {
    // Makes the caption's mnemonic move focus to the box beside it.
    caption->setBuddy(box);
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1);
}

}  // namespace

StateView::StateView(Desktop& desktop, StateForm& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("DialogState"));
    setSizeGripEnabled(true);
    Widgets w(D::controls());

    auto* body = new QWidget;
    auto* page = new QVBoxLayout(body);
    // The intro text wraps, so a long caption grows the window's height instead of its width.
    page->addWidget(wrapped(label(w, 12)));
    page->addLayout(warningRow(label(w, 18), label(w, 17)));
    page->addWidget(buildStateRules());
    page->addWidget(buildTables());
    page->addWidget(buildInsurance());
    page->addWidget(buildMethods());
    page->addStretch(1);

    auto* window = new QVBoxLayout(this);
    // Only the body scrolls, with stretch 1, so the button row below stays in view however small
    // the window is.
    window->addWidget(new FittingScroll(body), 1);
    window->addLayout(buttonRow({w.make<QPushButton>("cmdDefault"), w.make<QPushButton>("cmdClearAll"),
                                 w.make<QPushButton>("cmdMkDefault"), w.make<QPushButton>("cmdGetDefault")},
                                {w.make<QPushButton>("OKButton"), w.make<QPushButton>("CancelButton")}));

    // Closing the window by its frame runs the form's CancelButton_Click.
    onClose(&D::CancelButton_Click);
    // Every builder has already run, so each named control exists when the binding looks it up.
    bindControls(D::controls());
    // After the binding's own handler: the choice is in the form when the
    // procedure runs.
    auto* states = findChild<QComboBox*>(QStringLiteral("cboStateRules"));
    connect(states, &QComboBox::activated, this, [this] { run(&D::cboStateRules_Click); });
}

void StateView::pull() {
    auto& f = static_cast<D&>(form());
    // If the items were synced after View::pull, the value the binding picks could be missing from
    // a stale list. The if skips the sync when no such box exists.
    if (auto* states = findChild<QComboBox*>(QStringLiteral("cboStateRules"))) syncItems(states, f.stateRulesItems);
    View::pull();
}

QWidget* StateView::buildStateRules() {
    Widgets w(D::controls());
    auto* frame = new QGroupBox;
    frame->setObjectName(QStringLiteral("frameStateRules"));
    auto* column = new QVBoxLayout(frame);
    auto* top = new QHBoxLayout;
    auto* caption = w.make<QLabel>("lbStateRules");
    auto* states = w.make<QComboBox>("cboStateRules");
    // A state's code may be typed; SAVE checks it, as every list of the profile.
    states->setEditable(true);
    // A typed code is never added to the list. The items stay exactly as the form supplies them.
    states->setInsertPolicy(QComboBox::NoInsert);
    caption->setBuddy(states);
    top->addWidget(caption);
    top->addWidget(states, 1);
    // The certificate button sits at the row's right end, and the state box takes the spare width.
    top->addWidget(w.make<QPushButton>("cmdStateCertificate"));
    column->addLayout(top);
    // The figures are long: read them in a scrolling pane of their own.
    auto* figures = w.make<QLabel>("lbStateFigures");
    figures->setWordWrap(true);
    // The text can be selected and copied, but not edited.
    figures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    figures->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* pane = new QScrollArea;
    pane->setWidget(figures);
    pane->setWidgetResizable(true);
    // The pane stays seven lines high whatever the text's length. With a line spacing of 16 px,
    // that is 112 px.
    pane->setFixedHeight(figures->fontMetrics().lineSpacing() * 7);
    column->addWidget(pane);
    return frame;
}

QWidget* StateView::buildTables() {
    Widgets w(D::controls());
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    // The two bracket tables and the allowance column share the row in a 3 : 3 : 2 ratio of width.
    row->addWidget(bracketTable(w, 4, 19, 6, {1, 2, 3}, QStringLiteral("Frame1"),
                                {"txtStateMinBS", "txtStateAmtBS", "txtStatePerBS"}),
                   3);
    row->addSpacing(12);
    row->addWidget(bracketTable(w, 5, 20, 11, {8, 9, 10}, QStringLiteral("Frame2"),
                                {"txtStateMinBM", "txtStateAmtBM", "txtStatePerBM"}),
                   3);
    row->addSpacing(12);

    // The allowance table: its rows, numbered by Label27, sit in Frame3,
    // which a preset may hide as a whole.
    auto* allowances = new QWidget;
    auto* column = new QVBoxLayout(allowances);
    column->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(wrapped(label(w, 16)), 1);
    top->addWidget(label(w, 21));
    column->addLayout(top);
    auto* frame3 = new QWidget;
    frame3->setObjectName(QStringLiteral("Frame3"));
    // The grid belongs to frame3, so hiding Frame3 hides the headings and all ten rows with it.
    auto* grid = new QGridLayout(frame3);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(columnHeading(label(w, 13)), 0, 0);
    grid->addWidget(columnHeading(label(w, 14)), 0, 1);
    grid->addWidget(columnHeading(label(w, 15)), 0, 2);
    // Row 0 holds the headings, so entry n goes on grid row n + 1. Entry 0 lands on row 1, and
    // entry 9 on row 10.
    for (int n = 0; n < 10; ++n) {
        auto* number = w.make<QLabel>("Label27", n);
        number->setAlignment(Qt::AlignCenter);
        grid->addWidget(number, n + 1, 0);
        grid->addWidget(numberBox(w, "txtStateSgExp", n), n + 1, 1);
        grid->addWidget(numberBox(w, "txtStateMarExp", n), n + 1, 2);
    }
    column->addWidget(frame3);
    column->addStretch(1);
    row->addWidget(allowances, 2);
    return area;
}

QWidget* StateView::buildInsurance() {
    Widgets w(D::controls());
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    // Both insurance frames share one layout and differ only in these names and label numbers. A
    // third kind would need just one more entry here.
    const struct {
        std::string_view frame, percent, base, check;
        int percentLabel, baseLabel;
    } insurances[] = {{"Frame4", "txtSDIpercent", "txtSDIwageBase", "ckSDI", 25, 26},
                      {"Frame5", "txtSUIpercent", "txtSUIwageBase", "ckSUI", 22, 23}};
    for (const auto& i : insurances) {
        auto* frame = w.make<QGroupBox>(i.frame);
        auto* grid = new QGridLayout(frame);
        labelled(grid, 0, label(w, i.percentLabel), numberBox(w, i.percent));
        labelled(grid, 1, label(w, i.baseLabel), numberBox(w, i.base));
        // The check box goes in column 1 of row 2, under the two boxes rather than under their
        // captions.
        grid->addWidget(w.make<QCheckBox>(i.check), 2, 1);
        row->addWidget(frame, 1);
    }

    auto* adjustment = w.make<QGroupBox>("Frame6");
    auto* grid = new QGridLayout(adjustment);
    auto* adjustText = wrapped(label(w, 24));
    // A sample phrase sets the minimum width, so the wrapped caption never becomes narrower than
    // that phrase.
    adjustText->setMinimumWidth(
        adjustText->fontMetrics().horizontalAdvance(QStringLiteral("Enter figure to add to State")));
    labelled(grid, 0, adjustText, numberBox(w, "txtStateAdj"));
    labelled(grid, 1, wrapped(label(w, 28)), numberBox(w, "txtCalAllow"));
    // The captions get twice the spare width that the boxes get.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 1);
    // The adjustment frame takes twice the width of each insurance frame.
    row->addWidget(adjustment, 2);
    return area;
}

QWidget* StateView::buildMethods() {
    Widgets w(D::controls());
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    // The state methods: a press with the mouse chooses one and runs its preset.
    auto* methods = new QGroupBox;
    auto* grid = new QGridLayout(methods);
    // Twelve boxes in rows of four make three rows, filled left to right.
    const std::string_view boxes[] = {"ckAriz",     "ckLouis", "ckIowa",    "ckMissouri", "ckMass",        "ckOregon",
                                      "ckKentucky", "ckUtah",  "ckAlabama", "ckWiscon",   "ckWisconApril", "ckNC"};
    constexpr int kPerRow = 4;
    for (int i = 0; i < static_cast<int>(std::size(boxes)); ++i)
        // At its own width: a press beside the caption is no press of the box.
        grid->addWidget(w.make<QCheckBox>(boxes[i]), i / kPerRow, i % kPerRow, Qt::AlignLeft);
    // The method grid takes three quarters of the row, and the flag column takes the rest.
    row->addWidget(methods, 3);

    auto* flags = new QVBoxLayout;
    flags->addWidget(w.make<QCheckBox>("ckNoStateTax"));
    flags->addWidget(w.make<QCheckBox>("ckRoundOff"));
    flags->addWidget(w.make<QCheckBox>("ckSpouse"));
    flags->addStretch(1);
    row->addLayout(flags, 1);
    return area;
}

}  // namespace qv::gui
