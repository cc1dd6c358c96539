// The city tax tables "City (Local) Tax Tables" (form CityForm), beside the
// pay sheet: the single and married tables, the allowances, NO LOCAL TAX and
// the commands.
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class CityForm;
}

namespace qv::gui {

class CityView : public QDialog, public View {
public:
    CityView(Desktop& desktop, CityForm& form);
};

}  // namespace qv::gui
