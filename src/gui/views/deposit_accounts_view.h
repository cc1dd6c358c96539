// The employee's direct deposit accounts (form DepositAccountsForm): three
// rows of routing number, account number, type and share, "OK" and "Cancel".
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class DepositAccountsForm;
}

namespace qv::gui {

class DepositAccountsView : public QDialog, public View {
public:
    DepositAccountsView(Desktop& desktop, DepositAccountsForm& form);
};

}  // namespace qv::gui
