// The pay sheet window copied as a snapshot.
#pragma once

#include <string>
#include <string_view>

#include "engine/paysheet/pay_sheet_snapshot.h"

namespace qv {

class App;

// Copies what the pay sheet shows; loads the window first if need be.
PaySheetSnapshot snapshotPaySheet(App& app);

}  // namespace qv
