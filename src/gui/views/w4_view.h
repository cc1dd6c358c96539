// The "Form W-4" window (form w4Form): which form the employee handed in, the
// filing status, Step 2(c), Steps 3 and 4, "Save" and "Cancel".
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class W4Form;
}

namespace qv::gui {

class W4View : public QDialog, public View {
public:
    W4View(Desktop& desktop, W4Form& form);
};

}  // namespace qv::gui
