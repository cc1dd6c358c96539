// The printer offset dialog "Printer Offset" (form printOffsetForm): the check's
// vertical and horizontal offsets, "&Apply", "&Cancel" and "Print Check".
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class PrintOffsetForm;
}

namespace qv::gui {

class PrintOffsetView : public QDialog, public View {
public:
    PrintOffsetView(Desktop& desktop, PrintOffsetForm& form);
};

}  // namespace qv::gui
