/*
 * Builds the non-resident tax table dialog beside the pay sheet. It has the weekly and bi-weekly
 * tables side by side, each with rows 1 to 8 of a minimum box and a subtract box built by
 * boxTable, then the rate box, a warning line, and Default, OK and Cancel. Every control is made
 * by name from the form's list and then bound to the form.
 */
#include "gui/views/non_city_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/local/non_city_form.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/views/settings_layout.h"
#include "gui/widgets.h"

namespace qv::gui {

namespace {

QLabel* heading(std::string_view text) { return columnHeading(Widgets::fixed(text)); }

// "NON Resident Table" of one pay frequency: rows 1 to 8.
QGroupBox* residentTable(Widgets& w, std::string_view frequency, const QString& numbers, std::string_view minimum,
                         std::string_view subtract) {
    // The caption is the same for both tables; the bolded frequency line under it tells them
    // apart.
    auto* frame = new QGroupBox(QStringLiteral("NON Resident Table"));
    auto* column = new QVBoxLayout(frame);
    column->addWidget(bolded(Widgets::fixed(frequency)), 0, Qt::AlignHCenter);
    // Passes rows 1 to 8, the numbers name and two columns to boxTable, each column a heading
    // paired with a box array name.
    column->addLayout(
        boxTable(w, nullptr, numbers, 1, 8, {{heading("Minimum Range"), minimum}, {heading("Subtract"), subtract}}));
    return frame;
}

}  // namespace

NonCityView::NonCityView(Desktop& desktop, NonCityForm& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("DialogNonCity"));
    setWindowTitle(shown(NonCityForm::Caption));
    setSizeGripEnabled(true);
    Widgets w(NonCityForm::controls());

    auto* page = new QVBoxLayout(this);
    auto* tables = new QHBoxLayout;
    // The weekly and bi-weekly tables use different box arrays, so each frequency keeps its own
    // values.
    tables->addWidget(residentTable(w, "WEEKLY", QStringLiteral("weeklyRows"), "txtNonMinWk", "txtNonExpWk"));
    tables->addWidget(residentTable(w, "BIWEEKLY", QStringLiteral("biweeklyRows"), "txtNonMinBi", "txtNonExpBi"));
    page->addLayout(tables);

    auto* rate = new QHBoxLayout;
    auto* rateLabel = Widgets::fixed("Multiply by Percentage in Decimal");
    auto* rateBox = numberBox(w, "txtNonPer");
    // The buddy links the caption to the rate box for focus and accessibility.
    rateLabel->setBuddy(rateBox);
    rate->addWidget(rateLabel);
    rate->addWidget(rateBox);
    rate->addStretch(1);
    page->addLayout(rate);

    // The warning caption and the form's warning text go side by side in one row, above the
    // stretch that takes the spare height.
    page->addLayout(warningRow(Widgets::fixed("WARNING!"), Widgets::fixed(NonCityForm::WarningText)));
    page->addStretch(1);

    // Default sits alone on the left, with OK and Cancel together on the right.
    page->addLayout(buttonRow({w.make<QPushButton>("cmdDefault")},
                              {w.make<QPushButton>("OKButton"), w.make<QPushButton>("CancelButton")}));

    // Closing the window hides it with its edits, as "&CANCEL" does.
    onClose(&NonCityForm::CancelButton_Click);
    bindControls(NonCityForm::controls());
}

}  // namespace qv::gui
