// "Employer" (form EmployerForm), beside the pay sheet: the employer's
// record for the quarterly and yearly filings.
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class EmployerForm;
}

namespace qv::gui {

class EmployerView : public QDialog, public View {
public:
    EmployerView(Desktop& desktop, EmployerForm& form);
};

}  // namespace qv::gui
