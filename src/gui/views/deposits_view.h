// The tax deposits window (form DepositsForm), beside the pay sheet: the
// year's calendar, a deposit to record, and the chart of accounts.
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class DepositsForm;
}

namespace qv::gui {

class DepositsView : public QDialog, public View {
public:
    DepositsView(Desktop& desktop, DepositsForm& form);
};

}  // namespace qv::gui
