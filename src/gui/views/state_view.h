// The state tax settings "Biweekly State Tax" (form StateForm), beside the
// pay sheet: the single and married tables, the allowances, SDI and SUI, the
// adjustment, the method boxes and the commands.
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class StateForm;
}

namespace qv::gui {

class StateView : public QDialog, public View {
public:
    StateView(Desktop& desktop, StateForm& form);
    // The list of states follows the form's items before the values are pulled.
    void pull() override;

private:
    QWidget* buildStateRules();
    QWidget* buildTables();
    QWidget* buildInsurance();
    QWidget* buildMethods();
};

}  // namespace qv::gui
