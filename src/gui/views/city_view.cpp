/*
 * Builds the City tax tables dialog, which sits beside the pay sheet. Three framed tables stand
 * side by side: the single and married withholding brackets and the exemption allowances. Below
 * them come the warning, the weekly note and the NO LOCAL TAX box. All of this scrolls inside a
 * body, while the command buttons sit beneath the scroll area in the window's own layout. The
 * close box and Escape run CancelButton_Click.
 */
#include "gui/views/city_view.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/local/city_form.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/views/settings_layout.h"
#include "gui/widgets.h"

namespace qv::gui {

namespace {

// This text is shown right-aligned at the top of every frame that frameOf builds.
constexpr std::string_view kBiweekly = "BIWEEKLY ";

// It makes a fixed label and passes it to columnHeading.
QLabel* heading(std::string_view text) { return columnHeading(Widgets::fixed(text)); }

// A frame headed `title` with "BIWEEKLY " inside, holding `table`.
QGroupBox* frameOf(std::string_view title, QLayout* table) {
    auto* frame = new QGroupBox(shown(title));
    auto* column = new QVBoxLayout(frame);
    column->addWidget(Widgets::fixed(kBiweekly), 0, Qt::AlignRight);
    column->addLayout(table);
    column->addStretch(1);
    return frame;
}

// A bracket table is the row-number column followed by three box columns, one for each name in
// `boxes` and in that order: minimum, amount and percentage.
QGroupBox* bracketFrame(Widgets& w, std::string_view title, const QString& numbers,
                        std::array<std::string_view, 3> boxes) {
    return frameOf(title, boxTable(w, heading("Line"), numbers, 1, 10,
                                   {{heading("Minimum Range"), boxes[0]},
                                    {heading("Amount to Withhold"), boxes[1]},
                                    {heading("Multiply by Percentage in Decimal"), boxes[2]}}));
}

}  // namespace

CityView::CityView(Desktop& desktop, CityForm& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("DialogCity"));
    setWindowTitle(shown(CityForm::Caption));
    setSizeGripEnabled(true);
    Widgets w(CityForm::controls());

    auto* body = new QWidget;
    auto* page = new QVBoxLayout(body);
    auto* tables = new QHBoxLayout;
    // The stretch factors 3, 3 and 2 divide spare width among the three frames; 800 spare pixels
    // would give 300, 300 and 200.
    tables->addWidget(bracketFrame(w, "Table for SINGLE Persons", QStringLiteral("singleRows"),
                                   {"txtCityMinBS", "txtCityAmtBS", "txtCityPerBS"}),
                      3);
    tables->addWidget(bracketFrame(w, "Table for MARRIED Persons", QStringLiteral("marriedRows"),
                                   {"txtCityMinBM", "txtCityAmtBM", "txtCityPerBM"}),
                      3);
    // The allowance table has two box columns, SINGLE and MARRIED, under the "# of Exemp" column.
    tables->addWidget(frameOf("Withholding Allowance",
                              boxTable(w, heading("# of Exemp"), QStringLiteral("exemptionRows"), 0, 10,
                                       {{heading("SINGLE"), "txtCitySgExp"}, {heading("MARRIED"), "txtCityMarExp"}})),
                      2);
    page->addLayout(tables);

    page->addLayout(warningRow(Widgets::fixed("WARNING!"), Widgets::fixed(CityForm::WarningText)));
    page->addWidget(wrapped(Widgets::fixed(CityForm::WeeklyNote)));
    page->addWidget(w.make<QCheckBox>("ckNoLocalTax"));
    page->addStretch(1);

    auto* window = new QVBoxLayout(this);
    // The body gets stretch 1, so it takes the window's spare height and the button row stays at
    // its natural height.
    window->addWidget(new FittingScroll(body), 1);
    window->addLayout(buttonRow({w.make<QPushButton>("cmdDefault"), w.make<QPushButton>("cmdClearMe")},
                                {w.make<QPushButton>("OKButton"), w.make<QPushButton>("CancelButton")}));

    // Closing the window cancels through the form rather than just hiding it.
    onClose(&CityForm::CancelButton_Click);
    bindControls(CityForm::controls());
}

}  // namespace qv::gui
