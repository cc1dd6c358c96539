// The "Form W-4" window (form frmW4): which form the employee handed in, the
// filing status, Step 2(c), Steps 3 and 4, "Save" and "Cancel".
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class FrmW4;
}

namespace qv::gui {

class W4View : public QDialog, public View {
public:
    W4View(Desktop& desktop, FrmW4& form);
};

}  // namespace qv::gui
