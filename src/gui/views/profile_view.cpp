/*
 * Builds the modal employee profile dialog as three top-aligned columns inside a FittingScroll:
 * statuses and the pay schedule, the check's name and address with the deductions, then the rates.
 * Each column builder makes its own Widgets over the form's control list and creates only the
 * controls it places. The constructor binds the whole list once all three columns and the button
 * row exist. The helpers in the anonymous namespace supply the repeated pieces: editable lists,
 * the two status groups and wide text boxes.
 */
#include "gui/views/profile_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "forms/employee/profile_form.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/views/settings_layout.h"
#include "gui/widgets.h"

namespace qv::gui {

namespace {

using F = ProfileForm;

// A status or exemption list; the user may also type into it.
template <std::size_t N>
QComboBox* listBox(Widgets& w, std::string_view name, const std::array<std::string_view, N>& items) {
    auto* box = w.make<QComboBox>(name);
    // The list is editable with NoInsert, so a typed status or exemption is kept as the box's text
    // without being added to the offered items.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    for (std::string_view item : items) box->addItem(shown(item));
    return box;
}

// "Status" and "Exemptions" of one of the two groups.
QGroupBox* statusGroup(Widgets& w, const QString& title, std::string_view status, std::string_view depend) {
    // The federal group and the state-and-city group share this builder; they differ only in title
    // and in the names of their two lists.
    auto* group = new QGroupBox(title);
    auto* row = new QHBoxLayout(group);
    auto* statusFrame = new QGroupBox(QStringLiteral("Status"));
    (new QVBoxLayout(statusFrame))->addWidget(listBox(w, status, F::kStatusList));
    auto* dependFrame = new QGroupBox(QStringLiteral("Exemptions"));
    (new QVBoxLayout(dependFrame))->addWidget(listBox(w, depend, F::kDependList));
    row->addWidget(statusFrame);
    row->addWidget(dependFrame);
    return group;
}

QLineEdit* textBox(Widgets& w, std::string_view name) {
    auto* box = w.make<QLineEdit>(name);
    // Eighteen widths of "M" give the name, address and Social Security boxes room for a full line
    // whatever the font.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 18);
    return box;
}

}  // namespace

TaxInfoView::TaxInfoView(Desktop& desktop, ProfileForm& form)
    : QDialog(desktop.mainWindow()), View(desktop, form, this, Modality::Modal) {
    setObjectName(QStringLiteral("frmTaxInfo"));
    setWindowTitle(shown(F::kCaption));
    Widgets w(F::controls());

    auto* body = new QWidget;
    auto* columns = new QHBoxLayout(body);
    // AlignTop keeps each column at its own height instead of stretching it to match the tallest
    // one.
    columns->addWidget(buildStatus(), 0, Qt::AlignTop);
    columns->addWidget(buildDeductions(), 0, Qt::AlignTop);
    columns->addWidget(buildRates(), 0, Qt::AlignTop);

    auto* window = new QVBoxLayout(this);
    // Stretch 1 gives the scrolled body all the spare height, which keeps the buttons at the foot.
    window->addWidget(new FittingScroll(body), 1);
    // cmdW4, cmdStateW4 and cmdDeposit sit at the left, cmdOk and Command1 at the right; buttonRow
    // stops all five from being pressed by Enter.
    window->addLayout(buttonRow({w.make<QPushButton>("cmdW4"), w.make<QPushButton>("cmdStateW4"),
                                 w.make<QPushButton>("cmdDeposit")},
                                {w.make<QPushButton>("cmdOk"), w.make<QPushButton>("Command1")}));

    // Escape and the frame's close box discard the edits, as "Close" does.
    onClose(&F::Command1_Click);
    bindControls(F::controls());
}

QWidget* TaxInfoView::buildStatus() {
    Widgets w(F::controls());
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(statusGroup(w, QStringLiteral("FEDERAL STATUS"), "cboStatus", "cboDepend"));
    // "&&" shows a single ampersand, because a lone "&" in a group box title marks a mnemonic.
    layout->addWidget(statusGroup(w, QStringLiteral("STATE && CITY STATUS"), "cboStatus2", "cboDepend2"));

    // The schedule, two to a row, then the salary of a salaried employee.
    auto* frequency = new QGroupBox(QStringLiteral("PAY SCHEDULE"));
    auto* options = new QGridLayout(frequency);
    // The button group, parented to the frame and deleted with it, keeps the four schedule options
    // exclusive to each other.
    auto* group = new QButtonGroup(frequency);
    int cell = 0;
    for (std::string_view name : {"optWeek", "optBiWeek", "optSemiMonth", "optMonth"}) {
        auto* option = w.make<QRadioButton>(name);
        group->addButton(option);
        // cell counts grid cells two to a row, so the four options land at (0,0), (0,1), (1,0) and
        // (1,1).
        options->addWidget(option, cell / 2, cell % 2);
        ++cell;
    }
    const std::pair<const char*, std::string_view> salary[] = {{"Annual Salary $", "txtSalary"},
                                                               {"Hours a Week", "txtHoursWeek"}};
    for (const auto& [caption, name] : salary) {
        auto* label = Widgets::fixed(caption);
        auto* box = numberBox(w, name);
        label->setBuddy(box);
        options->addWidget(label, cell / 2, 0);
        options->addWidget(box, cell / 2, 1);
        // Each salary line fills a whole row, so cell moves on by two: it starts at 4, putting the
        // two lines on rows 2 and 3.
        cell += 2;
    }
    layout->addWidget(frequency);

    auto* flags = new QGroupBox;
    auto* boxes = new QVBoxLayout(flags);
    for (std::string_view name : {"ckSelfEmp", "ckFedExemp", "ckNonCity", "ckSSMediExemp"})
        boxes->addWidget(w.make<QCheckBox>(name));
    layout->addWidget(flags);
    layout->addStretch(1);
    return column;
}

QWidget* TaxInfoView::buildDeductions() {
    Widgets w(F::controls());
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    // The name and address printed on the check.
    auto* address = new QGroupBox;
    auto* lines = new QVBoxLayout(address);
    for (std::string_view name : {"txtName", "txtAddress", "txtStateCityZip"}) lines->addWidget(textBox(w, name));
    // The Social Security number stays hidden on the screen until the user
    // asks to see it.
    auto* ssnRow = new QHBoxLayout;
    QLineEdit* ssn = textBox(w, "txtSSnum");
    // Password echo hides the number as it is typed and shown; the check box below switches
    // between the two modes.
    ssn->setEchoMode(QLineEdit::Password);
    auto* showSsn = new QCheckBox(QStringLiteral("Show"));
    showSsn->setObjectName(QStringLiteral("ckShowSsn"));
    showSsn->setToolTip(QStringLiteral("Show the Social Security number"));
    // Using ssn as the connection's context ends the connection when the box is destroyed.
    QObject::connect(showSsn, &QCheckBox::toggled, ssn,
                     [ssn](bool shown) { ssn->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); });
    ssnRow->addWidget(ssn, 1);
    ssnRow->addWidget(showSsn);
    lines->addLayout(ssnRow);
    layout->addWidget(address);

    // Each deduction: its caption (the user's own), "$" or "%", the amount,
    // and how it is taxed.
    auto* deductions = new QGroupBox;
    auto* grid = new QGridLayout(deductions);
    auto unit = [](const char* text) { return Widgets::fixed(text); };
    int row = 0;
    // line fills one grid row: the caption in column 0, an optional unit or check box in column 1,
    // the amount box in column 2, an optional one in column 3, and, when kindOfLine is non-zero,
    // the lbDedKind note for that kind in column 4. The cafeteria line passes 0 and gets no note.
    auto line = [&](QWidget* caption, QWidget* before, std::string_view amount, QWidget* after, int kindOfLine) {
        grid->addWidget(caption, row, 0);
        if (before) grid->addWidget(before, row, 1);
        grid->addWidget(numberBox(w, amount), row, 2);
        if (after) grid->addWidget(after, row, 3);
        if (kindOfLine) grid->addWidget(w.note("lbDedKind", kindOfLine), row, 4);
        ++row;
    };
    // The editable caption boxes hold the user's own names for these deductions; this one has a
    // "%" unit after its amount.
    line(w.make<QLineEdit>("txtTax8"), nullptr, "txtPension", unit("%"), 8);
    line(Widgets::fixed("K Plan"), w.make<QCheckBox>("ckKpFix"), "txtKplan", w.make<QCheckBox>("ckKpPer"), 10);
    line(w.make<QLineEdit>("txtTax7"), unit("$"), "txtDues", nullptr, 7);
    line(w.make<QLineEdit>("txtTax6"), unit("$"), "txtBond", nullptr, 6);
    line(w.make<QLineEdit>("txtTax9"), unit("$"), "txtMisc", nullptr, 9);
    line(w.make<QLineEdit>("txtTax5"), unit("$"), "txtMuni", nullptr, 5);
    // This line has a fixed caption and no unit before its amount.
    line(Widgets::fixed("Cafeteria Plan"), nullptr, "txtCafe", w.make<QCheckBox>("ckCafeState"), 0);
    // Only column 2 stretches, so any extra width goes to the amount boxes.
    grid->setColumnStretch(2, 1);
    layout->addWidget(deductions);
    layout->addStretch(1);
    return column;
}

QWidget* TaxInfoView::buildRates() {
    Widgets w(F::controls());
    auto* rates = new QGroupBox;
    auto* grid = new QGridLayout(rates);
    const std::pair<const char*, std::string_view> rows[] = {{"Hourly Rate 1", "txtHourRate"},
                                                             {"Hourly Rate 2", "txtHourRate2"},
                                                             {"Tips Rate", "txtTipsRate"},
                                                             {"Additional Federal Withholdings", "txtFedAddL"}};
    int row = 0;
    for (const auto& [caption, name] : rows) {
        // Each rate takes two grid rows: its wrapped caption across both columns, then "$" and the
        // box. The four rates fill rows 0 to 7.
        auto* label = wrapped(Widgets::fixed(caption));
        auto* box = numberBox(w, name);
        label->setBuddy(box);
        grid->addWidget(label, row, 0, 1, 2);
        grid->addWidget(Widgets::fixed("$"), row + 1, 0);
        grid->addWidget(box, row + 1, 1);
        row += 2;
    }
    // The stretch on row 8 keeps the rates packed at the top of the group.
    grid->setRowStretch(row, 1);
    return rates;
}

}  // namespace qv::gui
