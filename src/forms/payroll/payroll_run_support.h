// The pay sheet as it was before the payroll run's window took it over, given
// back after.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "forms/paysheet/app.h"

namespace qv {

// What the pay sheet held before the run took it over, given back after.
struct SheetBefore {
    std::string user;
    std::filesystem::path folder;
    std::array<std::string, 8> boxes;
    std::string week, caption, label;
    bool opt1x = true, opt2x = false;

    explicit SheetBefore(App& app);
    void restore(App& app) const;
};

}  // namespace qv
