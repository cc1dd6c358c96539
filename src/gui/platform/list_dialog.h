// The dialog of Ui::chooseFromList: a list to choose one item from and a box
// that lists the hidden items too.
#pragma once

#include <QDialog>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/list_chooser.h"

class QCheckBox;
class QListWidget;

namespace qv::gui {

class ListDialog : public QDialog {
public:
    ListDialog(QWidget* parent, std::string_view title, std::vector<platform::ListItem> items,
               std::string_view showHidden);

    // The index in the items of the one chosen; nothing while none is.
    std::optional<std::size_t> chosen() const;

private:
    void refill();

    std::vector<platform::ListItem> items_;
    QListWidget* list_ = nullptr;
    QCheckBox* showHidden_ = nullptr;
};

}  // namespace qv::gui
