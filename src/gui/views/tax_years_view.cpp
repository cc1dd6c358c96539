/*
 * Shows the tax-years window. The list of years is on the left. On the right are a box choosing
 * whose figures to show, a sources label, a three-column table of figures, and a status line. User
 * actions go into the form only through run(...): picking a year, editing a value, and choosing in
 * the box. pull rebuilds the list and table from the form's vectors, with pulling_ set throughout.
 * That way, the signals those rebuilds fire are ignored instead of being sent back to the form.
 */
#include "gui/views/tax_years_view.h"

#include <QBrush>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "forms/federal/tax_years_form.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/views/combo_items.h"
#include "gui/views/settings_layout.h"
#include "gui/widgets.h"

namespace qv::gui {

namespace {
// These are the table's column indexes, shared by the constructor, the itemChanged handler and
// pull.
enum Column { kName, kValue, kAbout };
}

TaxYearsView::TaxYearsView(Desktop& desktop, TaxYearsForm& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("frmTaxYears"));
    Widgets w(TaxYearsForm::controls());

    auto* page = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("lstYears"));
    // The list is capped at the width of a sample entry with its "(new)" tag, plus 40 px.
    list_->setMaximumWidth(list_->fontMetrics().horizontalAdvance(QStringLiteral("2099 (new)")) + 40);
    columns->addWidget(list_);

    auto* right = new QVBoxLayout;
    auto* which = new QHBoxLayout;
    auto* whichCaption = new QLabel(QStringLiteral("&Figures of"));
    figures_ = w.make<QComboBox>("cboFigures");
    figures_->setMinimumContentsLength(10);
    whichCaption->setBuddy(figures_);
    which->addWidget(whichCaption);
    which->addWidget(figures_);
    which->addStretch(1);
    right->addLayout(which);
    auto* sources = w.make<QLabel>("lblSources");
    sources->setWordWrap(true);
    right->addWidget(sources);
    // The table starts with no rows. pull sets the row count from the form.
    table_ = new QTableWidget(0, 3);
    table_->setObjectName(QStringLiteral("grdFigures"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Figure"), QStringLiteral("Value"), QStringLiteral("Source")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(kName, QHeaderView::ResizeToContents);
    // The name column fits its contents, the value column keeps a width the user can drag, and the
    // source column takes what is left.
    table_->horizontalHeader()->setSectionResizeMode(kValue, QHeaderView::Interactive);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setColumnWidth(kValue, table_->fontMetrics().horizontalAdvance(QStringLiteral("2026 Pub 15-T Annual")) + 16);
    table_->setWordWrap(false);
    // Room for the source of each figure on one line on a laptop's screen.
    table_->setMinimumWidth(table_->fontMetrics().averageCharWidth() * 150);
    // The minimum height is about 22 lines of the table's font.
    table_->setMinimumHeight(table_->fontMetrics().height() * 22);
    right->addWidget(table_, 1);
    auto* status = w.make<QLabel>("lblStatus");
    status->setWordWrap(true);
    right->addWidget(status);
    columns->addLayout(right, 1);
    page->addLayout(columns, 1);
    page->addLayout(buttonRow({w.make<QPushButton>("cmdNewYear")},
                              {w.make<QPushButton>("cmdSave"), w.make<QPushButton>("cmdClose")}));

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1 comes when the list is cleared. A row beyond the form's years is ignored
        // too, so the index below is always in range.
        if (pulling_ || row < 0 || row >= static_cast<int>(years().years.size())) return;
        const int year = years().years[static_cast<std::size_t>(row)];
        // The year is captured by value, so the handler gets it even if the list changes before
        // run calls it.
        run([this, year] { years().lstYears_Click(year); });
    });
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Only the value column is handed on. Name and source cells are created without
        // ItemIsEditable.
        if (pulling_ || item->column() != kValue) return;
        const auto row = static_cast<std::size_t>(item->row());
        // The cell text is converted to a std::string before capture, and the form gets the text
        // as typed.
        const std::string text = typed(item->text());
        run([this, row, text] { years().figure_Change(row, text); });
    });

    onClose(&TaxYearsForm::cmdClose_Click);
    bindControls(TaxYearsForm::controls());
    // After the binding has put the chosen item in the form.
    connect(figures_, &QComboBox::activated, this, [this] { run(&TaxYearsForm::cboFigures_Click); });
}

// Returns the form bound to this view as a TaxYearsForm, as it was given to the constructor.
TaxYearsForm& TaxYearsView::years() { return static_cast<TaxYearsForm&>(form()); }

void TaxYearsView::pull() {
    // The list's items before the binding shows the chosen one.
    syncItems(figures_, years().figuresItems);
    // View::pull runs before pulling_ is set.
    View::pull();
    // clear, setCurrentRow and setItem all emit the signals connected in the constructor. The flag
    // makes both handlers return at once.
    pulling_ = true;
    TaxYearsForm& f = years();
    list_->clear();
    for (int year : f.years) {
        // The year equal to unsavedYear is shown with a "(new)" tag. Every other year is shown as
        // a plain number.
        list_->addItem(year == f.unsavedYear ? QStringLiteral("%1 (new)").arg(year) : QString::number(year));
        if (year == f.shownYear) list_->setCurrentRow(list_->count() - 1);
    }
    // The cell the user was in is remembered before the rows are rebuilt.
    const int currentRow = table_->currentRow(), currentColumn = table_->currentColumn();
    // The row count follows typed. When rowNames or rowAbout are shorter than typed, the missing
    // cells show empty text.
    table_->setRowCount(static_cast<int>(f.typed.size()));
    for (std::size_t i = 0; i < f.typed.size(); ++i) {
        const int row = static_cast<int>(i);
        const std::string& aboutText = i < f.rowAbout.size() ? f.rowAbout[i] : std::string();
        auto* name = new QTableWidgetItem(shown(i < f.rowNames.size() ? f.rowNames[i] : std::string()));
        name->setFlags(Qt::ItemIsEnabled);
        auto* value = new QTableWidgetItem(shown(f.typed[i]));
        // Value cells can be edited only while the form says editable. Otherwise they can't even
        // be selected.
        value->setFlags(f.editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                   : Qt::ItemIsEnabled);
        const std::string& problem = f.problems[i];
        // A problem replaces the source text in the third column, and the tooltip keeps the source
        // text.
        auto* about = new QTableWidgetItem(shown(problem.empty() ? aboutText : problem));
        about->setFlags(Qt::ItemIsEnabled);
        if (!problem.empty()) {
            // A refused value gets a pink background and red reason text.
            value->setBackground(QBrush(QColor(255, 220, 220)));
            about->setForeground(QBrush(QColor(160, 0, 0)));
        }
        about->setToolTip(shown(aboutText));
        table_->setItem(row, kName, name);
        table_->setItem(row, kValue, value);
        table_->setItem(row, kAbout, about);
    }
    // The cell is restored only if its row still exists. For example, with the cursor on row 7 and
    // the table cut to 5 rows, no cell is made current.
    if (currentRow >= 0 && currentRow < table_->rowCount()) table_->setCurrentCell(currentRow, currentColumn);
    pulling_ = false;
}

}  // namespace qv::gui
