/*
 * Builds the pay sheet's main window. The constructor stacks a heading, three top-aligned columns
 * (hours, results, taxes) and a row of commands, each made by a build method that creates its
 * named controls through Widgets over PaySheetForm::controls(). It then binds those controls, adds
 * the recently opened companies to the File menu and sets the tab chain. pull refreshes the bound
 * controls through View::pull, reads the company's name again only when the employer record's
 * write time changes, and reselects an amount box when the form's amountTextSelected flag asks for
 * it. beforeEvent clears that flag, so the selection follows only a procedure that set it again
 * after the clearing.
 */
#include "gui/views/pay_sheet_view.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

#include <filesystem>
#include <optional>

#include "engine/filings/employer.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/shell/company_folder.h"
#include "gui/companies.h"
#include "gui/data_files.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/views/picture.h"
#include "gui/widgets.h"

namespace qv::gui {

namespace {

// The picture buttons carry their shipped picture beside the caption; the
// caption stays, so a missing picture costs nothing but the decoration.
void withPicture(QPushButton* button, const char* file) {
    // An empty path means no shipped picture: the button keeps its caption and gets no icon.
    const QString path = dataFile(QStringLiteral("buttons/") + QString::fromUtf8(file));
    if (path.isEmpty()) return;
    button->setIcon(QIcon(path));
    button->setIconSize(QSize(24, 24));
}

// An amount shown right-aligned in a sunken field wide enough for
// "$99,999.00", so the columns of figures line up.
QLabel* amountLabel(Widgets& w, std::string_view name, int index = 0) {
    auto* label = w.make<QLabel>(name, index);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // The width is the advance of the widest expected figure plus a 12-pixel margin, so every
    // amount field in a column is at least that wide.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("$99,999.00")) + 12);
    // The mouse may select and copy the figure, but the label is never editable.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A left-aligned caption, one of the indexed lbTaxTag labels, placed beside an amount.
QLabel* captionLabel(Widgets& w, std::string_view name, int index) {
    auto* label = w.make<QLabel>(name, index);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

}  // namespace

PaySheetView::PaySheetView(Desktop& desktop, PaySheetForm& form)
    : QMainWindow(nullptr), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("Form1"));
    // The menus are built before addRecentCompanies, which looks up the File menu and mnuRestore
    // and returns early if either is missing.
    Widgets(PaySheetForm::controls()).menus(menuBar());
    addRecentCompanies();

    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("paySheet"));
    auto* page = new QVBoxLayout(central);
    page->addWidget(buildHeading());

    auto* columns = new QHBoxLayout;
    columns->addWidget(buildHours(), 0, Qt::AlignTop);
    columns->addWidget(buildResults(), 0, Qt::AlignTop);
    columns->addWidget(buildTaxes(), 0, Qt::AlignTop);
    page->addLayout(columns);
    page->addWidget(buildCommands());
    page->addStretch(1);
    setCentralWidget(central);

    onClose(&PaySheetForm::Form_Unload, false);
    // Bound only after every build method has run, so all the named controls made above exist.
    bindControls(PaySheetForm::controls());

    // Tab goes top to bottom: the pay date, the hours, then the commands.
    QStringList order{QStringLiteral("txtWeek")};
    // The eight hour boxes, txtAmount_0 to txtAmount_7, named as make("txtAmount", i) creates
    // them.
    for (int i = 0; i < 8; ++i) order << QStringLiteral("txtAmount_%1").arg(i);
    order << QStringLiteral("opt1x") << QStringLiteral("opt2x") << QStringLiteral("cmdClear")
          << QStringLiteral("cmdCal") << QStringLiteral("cmdSavePrev") << QStringLiteral("cmdPeriod")
          << QStringLiteral("ckLouisPrior") << QStringLiteral("Command1") << QStringLiteral("cmdYear")
          << QStringLiteral("cmdPrint") << QStringLiteral("cmdOT");
    // A name with no widget is skipped without breaking the chain: previous advances only on a
    // found widget. For example, if cmdCal were missing, cmdClear would link straight to
    // cmdSavePrev.
    QWidget* previous = nullptr;
    for (const QString& name : order) {
        auto* w = findChild<QWidget*>(name);
        if (previous && w) setTabOrder(previous, w);
        if (w) previous = w;
    }
    // The first box has the focus when the window opens.
    if (auto* first = findChild<QLineEdit*>(QStringLiteral("txtAmount_0"))) first->setFocus();
}

PaySheetForm& PaySheetView::sheet() { return static_cast<PaySheetForm&>(form()); }

void PaySheetView::addRecentCompanies() {
    auto* after = findChild<QAction*>(QStringLiteral("mnuRestore"));
    QMenu* file = menuBar()->findChild<QMenu*>(QStringLiteral("File"));
    if (!after || !file) return;
    const QList<QAction*> actions = file->actions();
    // The companies go right after mnuRestore; when it is the menu's last entry, before is null
    // and insertAction appends them at the end.
    const qsizetype at = actions.indexOf(after);
    QAction* before = at + 1 < actions.size() ? actions[at + 1] : nullptr;
    // The open company's folder as an absolute path, so cleanPath can compare it with each recent
    // folder.
    const QString here = QDir(QString::fromStdString(desktop().app().folder().string())).absolutePath();
    int n = 0;
    for (const QString& folder : recentCompanies()) {
        // The company already open is not offered again.
        if (QDir::cleanPath(folder) == QDir::cleanPath(here)) continue;
        const QString name = companyName(folder.toStdString());
        // n counts only the entries added, so the mnemonics run &1, &2 with no gaps. Without a
        // company name the folder alone is shown; otherwise the name is followed by the folder in
        // parentheses.
        auto* action = new QAction(QStringLiteral("&%1 %2").arg(++n).arg(name.isEmpty() ? folder : name + " (" + folder + ")"),
                                   this);
        action->setObjectName(QStringLiteral("mnuRecentCompany_%1").arg(n));
        connect(action, &QAction::triggered, this, [this, folder] {
            // The folder is captured by value, so each action opens its own company through
            // View::run.
            run([this, folder] { openCompany(desktop().app(), folder.toStdString()); });
        });
        file->insertAction(before, action);
    }
    // The separator goes before the same anchor, that is after the last company, and is added only
    // if at least one company was listed.
    if (n > 0) file->insertSeparator(before);
}

void PaySheetView::beforeEvent() { sheet().amountTextSelected = false; }

void PaySheetView::pull() {
    View::pull();
    // The company's name from its employer record beside the title.
    const std::filesystem::path employer = desktop().app().folder() / kEmployerFileName;
    std::error_code ec;
    // Passing ec means a missing or unreadable employer file sets ec instead of throwing.
    const auto stamp = std::filesystem::last_write_time(employer, ec);
    // The name is read again when the file vanishes after having had a stamp, or when the stamp
    // differs. On the first pull with the file present, an empty employerStamp_ differs from
    // stamp, so the name is read. With no file, nothing is read and company_ stays empty.
    if (ec ? employerStamp_.has_value() : employerStamp_ != stamp) {
        employerStamp_ = ec ? std::nullopt : std::optional(stamp);
        company_ = companyName(desktop().app().folder());
    }
    // With no company name, the title is not touched here.
    if (!company_.isEmpty()) setWindowTitle(shown(sheet().Caption) + QStringLiteral(" - ") + company_);
    // A procedure that moved the focus among the amount boxes (Enter, the
    // arrows, ADD) has the box entered and its text selected.
    PaySheetForm& f = sheet();
    if (!f.amountTextSelected) return;
    if (auto* box = findChild<QLineEdit*>(QStringLiteral("txtAmount_%1").arg(f.amountFocus))) {
        // Focus moves only when the box lacks it, but the text is selected in every case.
        if (!box->hasFocus()) box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    }
}

QWidget* PaySheetView::buildHeading() {
    Widgets w(PaySheetForm::controls());
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    // Both pictures are four text lines tall, so they scale with the font.
    const int pictureHeight = fontMetrics().height() * 4;
    row->addWidget(new Picture(QStringLiteral("logo.svg"), pictureHeight, {}), 0, Qt::AlignVCenter);
    row->addWidget(new Picture(QStringLiteral("title.svg"), pictureHeight, shown(PaySheetForm::kTitle)), 0,
                   Qt::AlignVCenter);
    row->addStretch(1);

    auto* when = new QGridLayout;
    auto* weekLabel = Widgets::fixed(PaySheetForm::kWeekEndingLabel);
    auto* week = w.make<QLineEdit>("txtWeek");
    // Ten characters hold a date written as 00/00/0000, which also sets the box's minimum width.
    week->setMaxLength(10);
    week->setMinimumWidth(week->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 16);
    // The label's mnemonic then moves focus to the date box.
    weekLabel->setBuddy(week);
    when->addWidget(weekLabel, 0, 0, Qt::AlignRight);
    when->addWidget(week, 0, 1);
    auto* user = w.make<QLabel>("lbUser");
    QFont bold = user->font();
    bold.setBold(true);
    user->setFont(bold);
    when->addWidget(user, 1, 0, 1, 2, Qt::AlignRight);
    row->addLayout(when);
    return area;
}

QWidget* PaySheetView::buildHours() {
    Widgets w(PaySheetForm::controls());
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* hours = new QGroupBox(shown(PaySheetForm::kHoursFrame));
    auto* grid = new QGridLayout(hours);
    // One width for all eight boxes keeps their right-aligned figures in one column.
    const int boxWidth = fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 16;
    for (int i = 0; i < 8; ++i) {
        auto* caption = Widgets::fixed(PaySheetForm::kAmountCaptions[static_cast<std::size_t>(i)]);
        auto* box = w.make<QLineEdit>("txtAmount", i);
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(boxWidth);
        caption->setBuddy(box);
        grid->addWidget(caption, i, 0);
        // Only row 2 puts the two rate buttons in the middle column, between its caption and its
        // box.
        if (i == 2) {
            // The overtime rate: one times or two times the hourly rate.
            auto* rates = new QHBoxLayout;
            auto* one = w.make<QRadioButton>("opt1x");
            auto* two = w.make<QRadioButton>("opt2x");
            // The group, owned by the frame, makes the two buttons exclusive.
            auto* group = new QButtonGroup(hours);
            group->addButton(one);
            group->addButton(two);
            rates->addWidget(one);
            rates->addWidget(two);
            rates->addStretch(1);
            grid->addLayout(rates, i, 1);
        }
        grid->addWidget(box, i, 2);
    }
    // The middle column takes the spare width, pushing the boxes to the right edge.
    grid->setColumnStretch(1, 1);
    layout->addWidget(hours);

    auto* buttons = new QGroupBox(shown(PaySheetForm::kButtonsFrame));
    auto* row = new QHBoxLayout(buttons);
    auto* clear = w.make<QPushButton>("cmdClear");
    clear->setText(QStringLiteral("Clear"));
    withPicture(clear, "clear.svg");
    auto* add = w.make<QPushButton>("cmdCal");
    add->setText(QStringLiteral("ADD"));
    withPicture(add, "add.svg");
    QFont strong = add->font();
    strong.setBold(true);
    add->setFont(strong);
    row->addWidget(clear);
    row->addWidget(add);
    layout->addWidget(buttons);
    return column;
}

QWidget* PaySheetView::buildResults() {
    Widgets w(PaySheetForm::controls());
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* results = new QGroupBox(shown(PaySheetForm::kResultsFrame));
    auto* grid = new QGridLayout(results);
    // Captions 11, 12, 13 and 17 of lbTaxTag are placed in this column; buildTaxes places 0 to 10
    // and 14 to 16.
    grid->addWidget(captionLabel(w, "lbTaxTag", 12), 0, 0);
    grid->addWidget(amountLabel(w, "lbGross"), 0, 1);
    grid->addWidget(Widgets::fixed(PaySheetForm::kTaxesCaption), 1, 0);
    grid->addWidget(amountLabel(w, "lbTaxes"), 1, 1);
    grid->addWidget(Widgets::fixed(PaySheetForm::kDeductCaption), 2, 0);
    grid->addWidget(amountLabel(w, "lbDeduct"), 2, 1);
    auto* netCaption = captionLabel(w, "lbTaxTag", 13);
    auto* net = amountLabel(w, "lbNet");
    QFont bold = net->font();
    bold.setBold(true);
    net->setFont(bold);
    // The net caption and amount share one bold font, so the final figure stands out.
    netCaption->setFont(bold);
    grid->addWidget(netCaption, 3, 0);
    grid->addWidget(net, 3, 1);
    layout->addWidget(results);

    auto* extra = new QGridLayout;
    extra->addWidget(captionLabel(w, "lbTaxTag", 11), 0, 0);
    extra->addWidget(amountLabel(w, "lbOverT"), 0, 1);
    extra->addWidget(captionLabel(w, "lbTaxTag", 17), 1, 0);
    extra->addWidget(amountLabel(w, "lbTips"), 1, 1);
    extra->setContentsMargins(8, 4, 8, 4);
    layout->addLayout(extra);

    auto* periods = new QVBoxLayout;
    periods->addWidget(w.make<QPushButton>("cmdSavePrev"));
    periods->addWidget(w.make<QPushButton>("cmdPeriod"));
    layout->addLayout(periods);
    layout->addWidget(w.make<QCheckBox>("ckLouisPrior"));
    return column;
}

QWidget* PaySheetView::buildTaxes() {
    Widgets w(PaySheetForm::controls());
    auto* taxes = new QGroupBox(shown(PaySheetForm::kTaxesFrame));
    auto* grid = new QGridLayout(taxes);
    int row = 0;
    // i and row advance together over rows 0 to 10. Only rows 5 to 10, the deductions, get a note
    // on how they are taxed.
    for (int i = 0; i <= 10; ++i, ++row) {
        grid->addWidget(captionLabel(w, "lbTaxTag", i), row, 0);
        grid->addWidget(amountLabel(w, "lbTaxDed", i), row, 1);
        // Beside each deduction, how it is taxed.
        if (i >= 5) grid->addWidget(w.note("lbDedKind", i), row, 2);
    }
    // row continues at 11 after the loop, so SDI, SUI and the Cafe amount take rows 11 to 13 under
    // tags 14 to 16.
    const std::pair<int, std::string_view> beside[] = {{14, "lbSDI"}, {15, "lbSUI"}, {16, "lbCafe"}};
    for (const auto& [tag, name] : beside) {
        grid->addWidget(captionLabel(w, "lbTaxTag", tag), row, 0);
        grid->addWidget(amountLabel(w, name), row, 1);
        ++row;
    }
    return taxes;
}

QWidget* PaySheetView::buildCommands() {
    Widgets w(PaySheetForm::controls());
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    struct PictureButton {
        std::string_view name;
        const char* text;
        const char* picture;
    };
    // Each entry gives the control name, its caption and its picture file, applied as withPicture
    // does for Clear and ADD.
    const PictureButton buttons[] = {{"Command1", "Vacation", "vacation.svg"},
                                     {"cmdYear", "Year to Date", "year.svg"},
                                     {"cmdPrint", "Print", "print.svg"},
                                     {"cmdOT", "OverTime", "overtime.svg"}};
    auto* frame = new QGroupBox;
    auto* inFrame = new QHBoxLayout(frame);
    for (const auto& [name, text, picture] : buttons) {
        auto* button = w.make<QPushButton>(name);
        button->setText(QString::fromUtf8(text));
        withPicture(button, picture);
        inFrame->addWidget(button);
    }
    row->addWidget(frame);
    row->addStretch(1);

    // The tax table version and its notice sit to the right, after the stretch that pushes them
    // away from the command buttons.
    auto* federal = new QGridLayout;
    federal->addWidget(w.make<QLabel>("lbTaxVerCaption"), 0, 0);
    federal->addWidget(w.make<QLabel>("lbTaxVer"), 0, 1);
    federal->addWidget(w.make<QLabel>("lbTableNotice"), 1, 0, 1, 2);
    row->addLayout(federal);
    return area;
}

}  // namespace qv::gui
