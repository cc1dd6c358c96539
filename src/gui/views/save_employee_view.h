// The save prompt "Save User" (form saveEmployeeForm), modal: the employee's name
// and Save / No / Quit.
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class SaveEmployeeForm;
}

namespace qv::gui {

class SaveUserView : public QDialog, public View {
public:
    SaveUserView(Desktop& desktop, SaveEmployeeForm& form);
};

}  // namespace qv::gui
