/*
 * A modal chooser over its own copy of the items. Items marked hidden are left out unless the box
 * is ticked, and each row carries its index into items_. Because of that index, chosen() reports
 * the original position however many items are filtered out. Open is enabled only while a row is
 * current, and double-clicking a row accepts.
 */
#include "gui/platform/list_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/text.h"

namespace qv::gui {

ListDialog::ListDialog(QWidget* parent, std::string_view title, std::vector<platform::ListItem> items,
                       std::string_view showHidden)
    : QDialog(parent), items_(std::move(items)) {
    setObjectName(QStringLiteral("listDialog"));
    setWindowTitle(shown(title));
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstItems"));
    layout->addWidget(list_);
    showHidden_ = new QCheckBox(shown(showHidden), this);
    showHidden_->setObjectName(QStringLiteral("ckShowHidden"));
    layout->addWidget(showHidden_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    QPushButton* open = buttons->button(QDialogButtonBox::Open);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // The button is captured directly, so each change of the current row, refill included,
    // switches it on or off.
    connect(list_, &QListWidget::currentRowChanged, this, [open](int row) { open->setEnabled(row >= 0); });
    connect(showHidden_, &QCheckBox::toggled, this, [this] { refill(); });
    refill();
    open->setEnabled(list_->currentRow() >= 0);
    resize(360, 420);
}

void ListDialog::refill() {
    // The item chosen stays chosen when it is still listed.
    const std::optional<std::size_t> before = chosen();
    list_->clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].hidden && !showHidden_->isChecked()) continue;
        auto* item = new QListWidgetItem(shown(items_[i].label), list_);
        // Row numbers shift when hidden items are left out. For items A, hidden B and C with the
        // box unticked, C sits in row 1 but carries index 2.
        item->setData(Qt::UserRole, static_cast<qulonglong>(i));
        // An optional with no value never equals i, so nothing is preselected here when nothing
        // was chosen before.
        if (before == i) list_->setCurrentItem(item);
    }
    // Otherwise the first row is chosen; an empty list leaves no current row and Open disabled.
    if (list_->currentRow() < 0 && list_->count() > 0) list_->setCurrentRow(0);
}

std::optional<std::size_t> ListDialog::chosen() const {
    const QListWidgetItem* item = list_->currentItem();
    if (item == nullptr) return std::nullopt;
    return static_cast<std::size_t>(item->data(Qt::UserRole).toULongLong());
}

}  // namespace qv::gui
