// A snapshot of the pay sheet as shown, kept in a ".prv" file named by the pay
// date and the employee, and shown again later without recalculating.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/paysheet/saved_period_file.h"

namespace qv {

class App;

// "Save This Pay Period". False when nothing was written (a pay date or box
// that cannot be used, a failed write), after telling the user why.
bool SavePayPeriod(App& app);

// "Get Pay Period": asks for a ".prv" file and shows its numbers. False when
// cancelled or the file cannot be read; the sheet then keeps what it shows.
bool GetPayPeriod(App& app);
// The same with the file already chosen.
bool restorePayPeriod(App& app, const std::filesystem::path& file);

}  // namespace qv
