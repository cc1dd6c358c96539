#include "gui/views/payroll_run_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "forms/payroll/payroll_run_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "gui/desktop.h"
#include "gui/text.h"
#include "gui/views/combo_items.h"
#include "gui/widgets.h"

namespace qv::gui {

namespace {

// Columns of the grid; the employees' names are its row headings, which stay
// in place when the amounts scroll.
constexpr int kInclude = 0;
constexpr int kFrequency = 1;
constexpr int kFirstAmount = 2;
constexpr int kOt2x = kFirstAmount + 8;
constexpr int kLedgerRow = kOt2x + 1;
constexpr int kFirstResult = kLedgerRow + 1;
// Results shown: gross, the five taxes, all deductions, SDI, SUI, net.
constexpr int kResults = 10;
constexpr int kColumns = kFirstResult + kResults;

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The amount and row boxes take the pay sheet's keys only. Enter in a box
// ends its edit here, at once, and then moves on: left to the view, the edit
// would end after the move, on a box that is no longer the view's.
class NumericDelegate : public QStyledItemDelegate {
public:
    NumericDelegate(QObject* parent, std::function<void()> enter)
        : QStyledItemDelegate(parent), enter_(std::move(enter)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor->installEventFilter(const_cast<NumericDelegate*>(this));
        return editor;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                auto* editor = qobject_cast<QWidget*>(watched);
                if (editor) {
                    emit commitData(editor);
                    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                }
                enter_();
                return true;
            }
            const QString text = key->text();
            if (text.size() == 1 && text[0].isPrint() && PayrollRunForm::txtAmount_KeyPress(text[0].toLatin1()) == 0)
                return true;  // discarded, as on the pay sheet
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    std::function<void()> enter_;
};

// Gross, the five taxes, every deduction as one sum, SDI, SUI and net.
template <class Text>
void showResults(int r, const RegisterLine* line, Text text) {
    std::array<QString, kResults> shown{};
    if (line) {
        const auto& a = line->amounts;
        Currency deductions;
        for (std::size_t k = 6; k <= 11; ++k) deductions += a[k];
        deductions += a[14];
        const std::array<Currency, kResults> v = {a[0], a[1], a[2], a[3], a[4], a[5], deductions, a[12], a[13], a[15]};
        for (std::size_t k = 0; k < kResults; ++k) shown[k] = qs(registerNumber(v[k]));
    }
    for (int k = 0; k < kResults; ++k) text(r, kFirstResult + k, shown[static_cast<std::size_t>(k)], false);
}

}  // namespace

PayrollRunView::PayrollRunView(Desktop& desktop, PayrollRunForm& form)
    : QWidget(nullptr), View(desktop, form, this, Modality::Beside) {
    setObjectName(QStringLiteral("FrmPayrollRun"));
    Widgets w(PayrollRunForm::controls());
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);

    auto* top = new QHBoxLayout;
    top->addWidget(Widgets::fixed(PayrollRunForm::kScheduleLabel));
    schedule_ = w.make<QComboBox>("cboSchedule");
    schedule_->setPlaceholderText(qs(PayrollRunForm::kEverySchedule));
    syncItems(schedule_, PayrollRunForm::scheduleItems());
    schedule_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    top->addWidget(schedule_);
    top->addSpacing(16);
    top->addWidget(Widgets::fixed(PayrollRunForm::kDateLabel));
    auto* date = w.make<QLineEdit>("txtDate");
    const int dateWidth = date->fontMetrics().horizontalAdvance(QStringLiteral("12/31/2026")) + 24;
    date->setMaximumWidth(dateWidth);
    date->setCursor(Qt::PointingHandCursor);
    top->addWidget(date);
    // A semi-monthly or monthly run picks one of its schedule's dates here,
    // in the date box's place.
    payDates_ = w.make<QComboBox>("cboPayDate");
    payDates_->setMinimumWidth(dateWidth + 24);
    payDates_->setMaxVisibleItems(26);
    top->addWidget(payDates_);
    top->addSpacing(16);
    top->addWidget(w.make<QCheckBox>("ckShowLeft"));
    top->addSpacing(16);
    auto* status = w.make<QLabel>("lbStatus");
    // A long list of who is not in the run wraps rather than widening the window.
    status->setWordWrap(true);
    top->addWidget(status, 1);
    page->addLayout(top);

    grid_ = new QTableWidget(0, kColumns);
    grid_->setObjectName(QStringLiteral("gridRun"));
    QStringList headings = {qs(PayrollRunForm::kIncludeHeading), qs(PayrollRunForm::kFrequencyHeading)};
    for (auto caption : PaySheetForm::kAmountCaptions) headings << qs(caption);
    headings << qs(PaySheetForm::kOpt2xCaption) << qs(PayrollRunForm::kRowHeading);
    headings << QStringLiteral("Gross") << QStringLiteral("Federal") << QStringLiteral("Soc Sec")
             << QStringLiteral("Medicare") << QStringLiteral("State") << QStringLiteral("City")
             << QStringLiteral("Deductions") << QStringLiteral("SDI") << QStringLiteral("SUI") << QStringLiteral("Net");
    grid_->setHorizontalHeaderLabels(headings);
    // The pay sheet's long captions wrap in narrow columns; each keeps its
    // whole text as a tip.
    for (int c = 0; c < kColumns; ++c) grid_->horizontalHeaderItem(c)->setToolTip(headings[c]);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    grid_->horizontalHeader()->setMinimumHeight(grid_->fontMetrics().height() * 4 + 8);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 8);
    grid_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid_->verticalHeader()->setMinimumWidth(grid_->fontMetrics().horizontalAdvance(QStringLiteral("Robin Hale")) + 8);
    // Columns as narrow as their figures, so a whole row fits the smallest
    // screen (1366 x 768); the long captions wrap.
    const QFontMetrics m = grid_->fontMetrics();
    const int figureWidth = m.horizontalAdvance(QStringLiteral("99999.99")) + 4;
    grid_->setColumnWidth(kInclude, m.horizontalAdvance(QStringLiteral("Pay")) + 14);
    grid_->setColumnWidth(kFrequency, m.horizontalAdvance(QStringLiteral("Bi-Weekly")) + 10);
    for (int c = kFirstAmount; c < kOt2x; ++c)
        grid_->setColumnWidth(c, m.horizontalAdvance(QStringLiteral("9999.99")) + 4);
    grid_->setColumnWidth(kOt2x, m.horizontalAdvance(QStringLiteral("(2X)")) + 14);
    grid_->setColumnWidth(kLedgerRow, m.horizontalAdvance(QStringLiteral("Ledger")) + 10);
    for (int c = kFirstResult; c < kColumns; ++c) grid_->setColumnWidth(c, figureWidth);
    // A heading wraps between its words, never inside one: each column is at
    // least as wide as its heading's longest word. The headings are a little
    // smaller than the figures, so the whole row still fits the screen.
    QFont headingFont = grid_->font();
    if (headingFont.pointSizeF() > 0)
        headingFont.setPointSizeF(headingFont.pointSizeF() * 0.85);
    else if (headingFont.pixelSize() > 0)
        headingFont.setPixelSize(std::max(1, headingFont.pixelSize() * 85 / 100));
    grid_->horizontalHeader()->setFont(headingFont);
    const QFontMetrics hm(headingFont);
    const int headingMargin = grid_->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid_) * 2 + 1;
    for (int c = 0; c < kColumns; ++c) {
        int longest = 0;
        for (const QString& word : headings[c].split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longest = std::max(longest, hm.horizontalAdvance(word));
        grid_->setColumnWidth(c, std::max(grid_->columnWidth(c), longest + headingMargin));
    }
    grid_->horizontalHeader()->setStretchLastSection(true);
    amountRoom_ = m.horizontalAdvance(QStringLiteral("9"));
    auto* numeric = new NumericDelegate(grid_, [this] { moveOn(); });
    for (int c = kFirstAmount; c < kOt2x; ++c) grid_->setItemDelegateForColumn(c, numeric);
    grid_->setItemDelegateForColumn(kLedgerRow, numeric);
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid_->installEventFilter(this);
    connect(grid_, &QTableWidget::cellChanged, this, [this](int row, int column) { cellEdited(row, column); });
    page->addWidget(grid_, 1);

    // Why each employee was stopped or not paid, whole, below the grid.
    messages_ = new QPlainTextEdit;
    messages_->setObjectName(QStringLiteral("txtMessages"));
    messages_->setReadOnly(true);
    messages_->setFocusPolicy(Qt::NoFocus);
    messages_->setMaximumHeight(messages_->fontMetrics().lineSpacing() * 5 + 12);
    messages_->setPlaceholderText(qs(PayrollRunForm::kMessageHeading));
    page->addWidget(messages_);

    auto* commands = new QHBoxLayout;
    for (const char* name : {"cmdFillSaved", "cmdImportHours", "cmdCalculate", "cmdPost", "cmdDepositFile",
                             "cmdPrintChecks", "cmdPrintStubs", "cmdPrintRegister", "cmdExport", "cmdClose"}) {
        commands->addWidget(w.make<QPushButton>(name));
        if (std::string_view(name) == "cmdImportHours" || std::string_view(name) == "cmdDepositFile" ||
            std::string_view(name) == "cmdExport")
            commands->addSpacing(16);
    }
    commands->addStretch(1);
    page->addLayout(commands);

    onClose(&PayrollRunForm::cmdClose_Click);
    bindControls(PayrollRunForm::controls());
    // After the binding has put the chosen item in the form.
    connect(schedule_, &QComboBox::activated, this, [this] { View::run([this] { run().cboSchedule_Click(); }); });
    connect(payDates_, &QComboBox::activated, this, [this] { View::run([this] { run().cboPayDate_Click(); }); });
    // Within the smallest screen the program runs on (1366 x 768), every
    // column in view.
    setMinimumSize(900, 480);
}

QSize PayrollRunView::sizeHint() const {
    // Wide enough for every column, as tall as the screen allows.
    QSize wanted(
        grid_->verticalHeader()->minimumWidth() + grid_->horizontalHeader()->length() + grid_->frameWidth() * 2 + 40,
        660);
    if (const QScreen* s = screen()) wanted = wanted.boundedTo(s->availableGeometry().size() - QSize(16, 40));
    return wanted.expandedTo(minimumSize());
}

PayrollRunForm& PayrollRunView::run() { return static_cast<PayrollRunForm&>(form()); }

void PayrollRunView::cellEdited(int row, int column) {
    if (filling_ || row < 0) return;
    QTableWidgetItem* item = grid_->item(row, column);
    if (!item) return;
    const auto r = static_cast<std::size_t>(row);
    const std::string text = item->text().toStdString();
    const bool checked = item->checkState() == Qt::Checked;
    if (column == kInclude)
        View::run([this, r, checked] { run().setInclude(r, checked); });
    else if (column == kOt2x)
        View::run([this, r, checked] { run().setOt2x(r, checked); });
    else if (column == kLedgerRow)
        View::run([this, r, text] { run().setLedgerRow(r, text); });
    else if (column >= kFirstAmount && column < kOt2x)
        View::run(
            [this, r, column, text] { run().setAmount(r, static_cast<std::size_t>(column - kFirstAmount), text); });
}

// Enter moves to the next box of the row, as on the pay sheet, and from the
// row's last box to the first box of the next row.
void PayrollRunView::moveOn() {
    int row = grid_->currentRow();
    int column = grid_->currentColumn() + 1;
    if (column < kFirstAmount) column = kFirstAmount;
    if (column > kLedgerRow) {
        column = kFirstAmount;
        ++row;
    }
    if (row >= static_cast<int>(run().rows.size())) row = 0;
    grid_->setCurrentCell(row, column);
}

bool PayrollRunView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            moveOn();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PayrollRunView::pull() {
    // The dates offered before the binding shows the chosen one.
    syncItems(payDates_, run().payDateItems);
    View::pull();
    const PayrollRunForm& f = run();
    filling_ = true;
    // A run of one schedule names it above the grid, so its column would
    // only repeat it; its room goes to the amounts, where a salary's period
    // pay (2500.00) then shows whole.
    if (const bool oneSchedule = f.model.schedule().has_value(); grid_->isColumnHidden(kFrequency) != oneSchedule) {
        grid_->setColumnHidden(kFrequency, oneSchedule);
        for (int c = kFirstAmount; c < kOt2x; ++c)
            grid_->setColumnWidth(c, grid_->columnWidth(c) + (oneSchedule ? amountRoom_ : -amountRoom_));
    }
    const bool totals = f.calculatedUpToDate();
    grid_->setRowCount(static_cast<int>(f.rows.size()) + (totals ? 1 : 0));
    auto text = [this](int r, int c, const QString& t, bool editable, Qt::Alignment align = Qt::AlignRight) {
        QTableWidgetItem* item = grid_->item(r, c);
        if (!item) {
            item = new QTableWidgetItem;
            grid_->setItem(r, c, item);
        }
        if (item->text() != t) item->setText(t);
        item->setTextAlignment(align | Qt::AlignVCenter);
        item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        return item;
    };
    auto check = [this](int r, int c, bool on) {
        QTableWidgetItem* item = grid_->item(r, c);
        if (!item) {
            item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            grid_->setItem(r, c, item);
        }
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    };
    QStringList names;
    QString said;
    for (int r = 0; r < static_cast<int>(f.rows.size()); ++r) {
        const PayrollLine& row = f.rows[static_cast<std::size_t>(r)];
        names << shown(row.name);
        // Someone not employed on the pay date, shown because the box asks for them.
        if (!row.notEmployed.empty())
            said += (said.isEmpty() ? QString() : QStringLiteral("\n")) + shown(row.name) + QStringLiteral(": ") +
                    qs(row.notEmployed) + (row.include ? QString() : QStringLiteral(" (tick Pay to pay)"));
        if (row.include && !row.message.empty())
            said += (said.isEmpty() ? QString() : QStringLiteral("\n")) + shown(row.name) + QStringLiteral(": ") +
                    qs(row.message);
        check(r, kInclude, row.include);
        text(r, kFrequency, QString::fromUtf8(frequencyCaption(row.weekly.frequency()).data()), false, Qt::AlignLeft);
        for (int b = 0; b < 8; ++b) text(r, kFirstAmount + b, qs(row.amounts[static_cast<std::size_t>(b)]), true);
        check(r, kOt2x, row.ot2x);
        text(r, kLedgerRow, qs(row.ledgerRow), true);
        const RegisterLine line = registerLine(row.name, row.sheet);
        showResults(r, row.paid() ? &line : nullptr, text);
    }
    if (totals) {
        const int r = static_cast<int>(f.rows.size());
        names << QStringLiteral("TOTALS");
        // The row may have been an employee's before the run's list shrank:
        // no check box of theirs stays in it.
        for (int c = 0; c < kColumns; ++c) text(r, c, QString(), false)->setData(Qt::CheckStateRole, QVariant());
        // In the grid's own font: a bold total of a whole run would not fit
        // a column sized for one employee's figure.
        showResults(r, &f.reg.totals, text);
    }
    grid_->setVerticalHeaderLabels(names);
    for (int r = 0; r < static_cast<int>(f.rows.size()); ++r) {
        const PayrollLine& row = f.rows[static_cast<std::size_t>(r)];
        // A stopped employee's name is marked, and one not employed greyed;
        // the panel says why.
        grid_->verticalHeaderItem(r)->setForeground(row.stopped()                ? QBrush(Qt::darkRed)
                                                    : !row.notEmployed.empty() ? QBrush(Qt::gray)
                                                                               : QBrush());
        grid_->verticalHeaderItem(r)->setToolTip(qs(row.message.empty() ? row.notEmployed : row.message));
    }
    if (messages_->toPlainText() != said) messages_->setPlainText(said);
    filling_ = false;
}

}  // namespace qv::gui
