// "Opening Balances" (form OpeningBalancesForm), opened from the ledger window: one
// box per amount paid before the first pay period kept.
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class OpeningBalancesForm;
}

namespace qv::gui {

class OpeningView : public QDialog, public View {
public:
    OpeningView(Desktop& desktop, OpeningBalancesForm& form);
};

}  // namespace qv::gui
