/*
 * Builds the strip of year totals that sits under the ledger grid. Row one puts a heading and a
 * sum box in the grid column that LedgerColumns gives each heading in kSums. Row two lists the
 * four other sums after a bold title. Every box has the ledger's amount width. The constructor
 * hands the strip to LedgerFrameView::holdTotals, and then binds the controls.
 */
#include "gui/views/year_totals_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>

#include "forms/ledger/year_totals_form.h"
#include "gui/desktop.h"
#include "gui/views/ledger_columns.h"
#include "gui/views/ledger_view.h"
#include "gui/widgets.h"

namespace qv::gui {

namespace {

// Holds one sum from the strip's first row.
struct Sum {
    int heading;               // the grid's heading index the box stands under
    std::string_view caption;  // empty: a deduction heading the form names
    std::string_view box;
};
// Row one, left to right, as the grid's columns (Tips has its sum on row two).
constexpr std::array<Sum, 14> kSums = {{{1, "Federal", "txtTotFed"},
                                        {2, "SS", "txtTotSS"},
                                        {3, "Medi", "txtTotMedi"},
                                        {4, "State", "txtTotState"},
                                        {5, "City", "txtTotCity"},
                                        {6, "", "txtTotMuni"},
                                        {7, "", "txtTotBond"},
                                        {8, "", "txtTotDues"},
                                        {9, "", "txtTotPen"},
                                        {10, "", "txtTotMisc"},
                                        {11, "K-Plan", "txtTotKplan"},
                                        {13, "OT", "txtTotOT"},
                                        {14, "Net", "txtTotNet"},
                                        {15, "Gross", "txtTotGross"}}};

// Row two's captions and box names, shown left to right in this order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kOthers = {
    {{"Cafeteria Plan:", "txtTotCafe"}, {"SDI:", "txtTotSdi"}, {"SUI:", "txtTotSui"}, {"Tips:", "txtTotTips"}}};

// Heading 6 is the first deduction, so an empty caption uses lbDedName index heading − 6. For
// example, heading 9 gives index 3. Headings 6 to 10 map to indexes 0 to 4.
constexpr int kFirstDeduction = 6;

// A fixed width, not a maximum, keeps each box exactly as wide as the ledger column above it.
QLineEdit* sumBox(Widgets& w, std::string_view name, int width) {
    auto* box = w.make<QLineEdit>(name);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(width);
    return box;
}

}  // namespace

YearTotalsView::YearTotalsView(Desktop& desktop, YearTotalsForm& form)
    : QWidget(nullptr), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("frmYearTot"));
    Widgets w(YearTotalsForm::controls());
    const LedgerColumns columns = LedgerColumns::of(*this);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 6, 0, 0);
    auto* table = new QGridLayout;
    // Applying the ledger's column layout to this grid lines up each sum with its grid column.
    columns.apply(*table);
    for (const Sum& s : kSums) {
        // kSums has no entry for heading 12, so its column stays empty in this strip.
        const int column = LedgerColumns::ofHeading(s.heading);
        QLabel* heading =
            s.caption.empty() ? w.make<QLabel>("lbDedName", s.heading - kFirstDeduction) : Widgets::fixed(s.caption);
        heading->setAlignment(Qt::AlignCenter);
        table->addWidget(heading, 0, column);
        table->addWidget(sumBox(w, s.box, columns.amount), 1, column);
    }
    page->addLayout(table);

    auto* others = new QHBoxLayout;
    auto* title = Widgets::fixed("TOTALS:");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    others->addWidget(title);
    for (const auto& [caption, box] : kOthers) {
        others->addSpacing(12);
        auto* label = Widgets::fixed(caption);
        auto* edit = sumBox(w, box, columns.amount);
        label->setBuddy(edit);
        others->addWidget(label);
        others->addWidget(edit);
    }
    others->addStretch(1);
    page->addLayout(others);

    // The strip is handed to the ledger frame before the binding runs.
    LedgerFrameView::of(desktop).holdTotals(this);
    bindControls(YearTotalsForm::controls());
}

}  // namespace qv::gui
