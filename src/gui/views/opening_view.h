// "Opening Balances" (form FrmOpening), opened from the ledger window: one
// box per amount paid before the first pay period kept.
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class FrmOpening;
}

namespace qv::gui {

class OpeningView : public QDialog, public View {
public:
    OpeningView(Desktop& desktop, FrmOpening& form);
};

}  // namespace qv::gui
