// The "W-2 and W-3" window (form W2Form), beside the pay sheet: the tax year,
// every employee's boxes and the W-3 totals, Print and the EFW2 file.
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class W2Form;
}

namespace qv::gui {

class W2View : public QDialog, public View {
public:
    W2View(Desktop& desktop, W2Form& form);
};

}  // namespace qv::gui
