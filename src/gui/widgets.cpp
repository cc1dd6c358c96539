/*
 * Widgets wraps a table of Control entries. It names Qt objects after table entries, adds their
 * tooltips, makes plain and note labels, and builds a menu bar from the entries that have a menu.
 * find is the one lookup every other method goes through, and it skips separator entries.
 */
#include "gui/widgets.h"

#include <QAction>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

#include <vector>

#include "gui/text.h"

namespace qv::gui {

// The search is linear, and the first entry with this name that is not a separator wins. It
// returns nullptr when none matches.
const Control* Widgets::find(std::string_view name) const {
    for (const Control& c : table_)
        if (c.name == name && !c.separator) return &c;
    return nullptr;
}

QString Widgets::caption(const Control& c) { return shown(c.designedCaption); }

void Widgets::name_(QObject* o, std::string_view name, int index) const {
    const Control* c = find(name);
    // A name missing from the table still becomes the object's name, but with no index applied and
    // no tooltip.
    if (!c) {
        o->setObjectName(shown(name));
        return;
    }
    o->setObjectName(QString::fromStdString(c->objectName(index)));
    if (auto* w = qobject_cast<QWidget*>(o); w && !c->hoverTip.empty()) w->setToolTip(shown(c->hoverTip));
}

QLabel* Widgets::fixed(std::string_view text, std::string_view tip) {
    auto* label = new QLabel(shown(text));
    // Plain text makes the label show markup characters as typed.
    label->setTextFormat(Qt::PlainText);
    if (!tip.empty()) label->setToolTip(shown(tip));
    return label;
}

QLabel* Widgets::note(std::string_view name, int index) {
    auto* label = make<QLabel>(name, index);
    label->setTextFormat(Qt::PlainText);
    QFont small = label->font();
    // The font is scaled to 85 percent, so 10 pt becomes 8.5 pt.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    small.setItalic(true);
    label->setFont(small);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

void Widgets::menus(QMenuBar* bar) const {
    std::vector<std::pair<std::string_view, QMenu*>> made;
    for (const Control& c : table_) {
        if (c.menu.empty()) continue;
        QMenu* menu = nullptr;
        // Entries with the same menu title go into one menu, and the menus appear in the order of
        // each title's first entry.
        for (auto& [title, m] : made)
            if (title == c.menu) menu = m;
        if (!menu) {
            menu = bar->addMenu(shown(c.menu));
            menu->setObjectName(shown(c.menu));
            made.emplace_back(c.menu, menu);
        }
        // A separator entry adds only a separator line to its menu. It gets no action and no name.
        if (c.separator) {
            menu->addSeparator();
            continue;
        }
        // Parented to the window, so the binding finds it by name.
        auto* action = new QAction(caption(c), bar->parentWidget() ? static_cast<QObject*>(bar->parentWidget()) : bar);
        name_(action, c.name, 0);
        if (!c.hoverTip.empty()) action->setToolTip(shown(c.hoverTip));
        menu->addAction(action);
    }
}

}  // namespace qv::gui
