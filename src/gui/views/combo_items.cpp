/*
 * Keeps a combo box's items equal to a list of strings. The combo is rebuilt only when its items
 * differ from the list.
 */
#include "gui/views/combo_items.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "gui/text.h"

namespace qv::gui {

void syncItems(QComboBox* combo, const std::vector<std::string>& items) {
    bool same = combo->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < combo->count(); ++i)
        same = combo->itemText(i) == shown(items[static_cast<std::size_t>(i)]);
    if (same) return;
    // Signals are blocked while clearing and refilling, so the rebuild is not taken as the user's
    // choice.
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const std::string& item : items) combo->addItem(shown(item));
}

}  // namespace qv::gui
