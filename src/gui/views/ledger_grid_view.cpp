/*
 * Builds the ledger grid as a widget placed inside the ledger frame. It has a hint, then a table
 * with a heading row, 26 period rows, a second heading row and the rows up to kLedgerSlots, then a
 * caption and Back. Column widths come from LedgerColumns, computed for this widget. Only tips,
 * gross and net are typed into; every other cell is a label. pull hides the rows past the periods
 * the pay schedule uses, and an event filter on each period number turns mouse presses into calls
 * to the form's Label2_MouseDown.
 */
#include "gui/views/ledger_grid_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

#include "engine/ledger/year_ledger.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/paysheet/app.h"
#include "gui/desktop.h"
#include "gui/views/ledger_columns.h"
#include "gui/views/ledger_view.h"
#include "gui/widgets.h"

namespace qv::gui {

namespace {

// The cells of a row after the period number, left to right.
constexpr std::array<std::string_view, 16> kCells = {"txtDate", "txtFed",  "txtSS",   "txtMedi", "txtState", "txtCity",
                                                     "txtMuni", "txtBond", "txtDues", "txtPen",  "txtMisc",  "txtKplan",
                                                     "txtTips", "txtOT",   "txtNet",  "txtGross"};

// Only these three cells of a row are edit boxes; every other cell is made by shownCell.
bool typedInto(std::string_view cell) { return cell == "txtTips" || cell == "txtGross" || cell == "txtNet"; }

// A display-only amount: sunken like a box, but nothing to type into.
QLabel* shownCell(Widgets& w, std::string_view name, int slot) {
    auto* label = w.make<QLabel>(name, slot);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // Dates align left, and amounts align right so their decimal points line up.
    label->setAlignment((name == "txtDate" ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    return label;
}

// This is the number of rows in the first block. The second heading row comes before the rows from
// slot 26 on.
constexpr int kRowsPerBlock = 26;

}  // namespace

LedgerGridView::LedgerGridView(Desktop& desktop, LedgerGridForm& form)
    : QWidget(nullptr), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("frmYear"));
    Widgets w(LedgerGridForm::controls());
    // The widths are set before any row is built, because addRow reads columns_.
    columns_ = LedgerColumns::of(*this);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    auto* hint = w.make<QLabel>("lbHint");
    page->addWidget(hint);

    auto* table = new QGridLayout;
    columns_.apply(*table);
    int row = 0;
    addHeadings(*table, row++, "lbHeading");
    for (int slot = 0; slot < kRowsPerBlock; ++slot) addRow(*table, row++, slot);
    const int lowerHeadingRow = row;
    addHeadings(*table, row++, "lbHeading2");
    // Slots 26 and up go under the second heading. Grid rows run one ahead of slots in the first
    // block and two ahead after it; for example, slot 26 lands in grid row 28.
    for (int slot = kRowsPerBlock; slot < kLedgerSlots; ++slot) addRow(*table, row++, slot);
    // The second heading's widgets are collected by grid position, so pull can hide them together
    // with the rows below them.
    for (int c = 0; c < table->columnCount(); ++c)
        if (QLayoutItem* item = table->itemAtPosition(lowerHeadingRow, c); item && item->widget())
            lowerHeadings_.push_back(item->widget());
    page->addLayout(table);

    auto* foot = new QHBoxLayout;
    foot->addWidget(w.make<QLabel>("lbCaption"), 1);
    foot->addWidget(w.make<QPushButton>("cmdBack"));
    page->addLayout(foot);

    // of() makes the frame view if it does not exist yet; holdGrid then marks this widget as
    // inside the frame and puts it in the frame's scroll area.
    LedgerFrameView::of(desktop).holdGrid(this);
    bindControls(LedgerGridForm::controls());
}

LedgerGridForm& LedgerGridView::grid() { return static_cast<LedgerGridForm&>(form()); }

void LedgerGridView::addHeadings(QGridLayout& layout, int row, const char* name) {
    Widgets w(LedgerGridForm::controls());
    // There are sixteen headings. Heading 0 spans two columns starting at the period number
    // column, and the others are placed by ofHeading.
    for (int k = 0; k < 16; ++k) {
        auto* heading = w.make<QLabel>(name, k);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setAlignment(Qt::AlignCenter);
        if (k == 0)
            layout.addWidget(heading, row, LedgerColumns::kNumber, 1, 2);
        else
            layout.addWidget(heading, row, LedgerColumns::ofHeading(k));
    }
}

void LedgerGridView::addRow(QGridLayout& layout, int row, int slot) {
    Widgets w(LedgerGridForm::controls());
    std::vector<QWidget*> cells;
    auto* number = w.make<QLabel>("Label2", slot);
    number->setAlignment(Qt::AlignCenter);
    number->setCursor(Qt::PointingHandCursor);
    number->setFrameShape(QFrame::StyledPanel);
    // The filter sends presses on this label to eventFilter, which reads the slot back from the
    // label's object name.
    number->installEventFilter(this);
    number->setFixedWidth(columns_.number);
    layout.addWidget(number, row, LedgerColumns::kNumber);
    cells.push_back(number);
    for (std::size_t k = 0; k < kCells.size(); ++k) {
        QWidget* cell = nullptr;
        if (typedInto(kCells[k])) {
            auto* box = w.make<QLineEdit>(kCells[k], slot);
            box->setAlignment(Qt::AlignRight);
            cell = box;
        } else {
            cell = shownCell(w, kCells[k], slot);
        }
        const int column = LedgerColumns::kDate + static_cast<int>(k);
        cell->setFixedWidth(columns_.width(column));
        layout.addWidget(cell, row, column);
        cells.push_back(cell);
    }
    // The index in rows_ equals the slot, because addRow is called in slot order.
    rows_.push_back(std::move(cells));
}

void LedgerGridView::pull() {
    View::pull();
    // The rows of the periods in use; a bi-weekly year has 27.
    const int inUse = activeSlots(scheduleOf(desktop().app().profile));
    for (std::size_t i = 0; i < rows_.size(); ++i)
        for (QWidget* cell : rows_[i]) cell->setVisible(static_cast<int>(i) < inUse);
    for (QWidget* heading : lowerHeadings_) heading->setVisible(inUse > kRowsPerBlock);
}

bool LedgerGridView::eventFilter(QObject* watched, QEvent* event) {
    // Only button presses are handled here; every other event passes on unchanged.
    if (event->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(watched, event);
    const QString name = watched->objectName();
    if (!name.startsWith(QStringLiteral("Label2_"))) return QWidget::eventFilter(watched, event);
    // The name has the form Label2_ followed by the slot, so the text after the seven-character
    // prefix is the slot number; for example, Label2_12 gives 12.
    const int slot = name.mid(7).toInt();
    MouseButton button;
    switch (static_cast<QMouseEvent*>(event)->button()) {
    case Qt::LeftButton:
        button = MouseButton::Left;
        break;
    case Qt::RightButton:
        button = MouseButton::Right;
        break;
    case Qt::MiddleButton:
        button = MouseButton::Middle;
        break;
    default:
        // Presses of any other button are consumed without reaching the form.
        return true;
    }
    // The form's handler runs through run, and returning true keeps the press from reaching the
    // label.
    run([this, slot, button] { grid().Label2_MouseDown(slot, button); });
    return true;
}

}  // namespace qv::gui
