// A list whose items the form makes at run time (the states of a year's
// files, the values of a state form's field).
#pragma once

#include <string>
#include <vector>

class QComboBox;

namespace qv::gui {

// Gives `combo` exactly `items`, rebuilt only when they changed, without
// signalling a choice of the user.
void syncItems(QComboBox* combo, const std::vector<std::string>& items);

}  // namespace qv::gui
