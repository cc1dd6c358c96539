/*
 * Finds the W4Status at the position of the exactly matching name; any other text gives nullopt.
 */
#include "engine/federal/form_w4.h"

namespace qv {

std::optional<W4Status> statusOfName(std::string_view name) {
    for (std::size_t i = 0; i < kW4StatusNames.size(); ++i)
        if (kW4StatusNames[i] == name) return static_cast<W4Status>(i);
    return std::nullopt;
}

}  // namespace qv
