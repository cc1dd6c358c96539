/*
 * Reads the system clock as a local calendar date, turning tm's years since 1900 and zero-based
 * month into a plain year, month and day.
 */
#include <ctime>

#include "platform/ui.h"

namespace qv::platform {

Date SystemClock::today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace qv::platform
