// The check window "Check Printing" (form checkForm): the check as it will
// print, every box editable, and its menu "Print" that opens the printer
// offset dialog. A click on the window or its activation refills the check
// from the pay sheet.
#pragma once

#include <QMainWindow>

#include "gui/view.h"

namespace qv {
class CheckForm;
}

namespace qv::gui {

class CheckView : public QMainWindow, public View {
public:
    CheckView(Desktop& desktop, CheckForm& form);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CheckForm& checks();
};

}  // namespace qv::gui
