// "Employer" (form DialogEmployer), beside the pay sheet: the employer's
// record for the quarterly and yearly filings.
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class DialogEmployer;
}

namespace qv::gui {

class EmployerView : public QDialog, public View {
public:
    EmployerView(Desktop& desktop, DialogEmployer& form);
};

}  // namespace qv::gui
