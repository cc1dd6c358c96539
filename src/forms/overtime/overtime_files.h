// The overtime rows file of the employee open in App.
#pragma once

#include <string>
#include <string_view>

#include "engine/overtime/overtime_tracker.h"

namespace qv {

class App;

// True when `UserFile` + ext (".ovw" or ".ovb") can be opened for reading.
// Never reports anything.
bool OvertimeFileExists(const App& app, std::string_view ext);

}  // namespace qv
