// Hours from a time clock: a CSV file with a header row naming the columns
// `employee` and any of the pay sheet's eight boxes and the (2X) option.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The columns of the eight amount boxes, in the boxes' order, and the option.
inline constexpr std::array<std::string_view, 8> kTimeClockAmountColumns = {
    "straight1", "straight2", "ot", "ot15", "holiday", "vacation", "dollars", "tips"};
inline constexpr std::string_view kTimeClockEmployeeColumn = "employee";
inline constexpr std::string_view kTimeClockOt2xColumn = "ot2x";

struct TimeClockLine {
    std::string employee;
    // A box the file has no column for stays as it is.
    std::array<std::optional<std::string>, 8> amounts{};
    std::optional<bool> ot2x;
};

// Reads the file's text. `known` lists the employees of the folder. Nothing,
// with `problem` naming the line ("Line 3: ..."), when a column is unknown or
// repeated, there is no employee column, an employee is unknown or appears
// twice, an amount is not a number, or the option is not 1 or 0.
std::optional<std::vector<TimeClockLine>> readTimeClock(std::string_view text, const std::vector<std::string>& known,
                                                        std::string* problem);

}  // namespace qv
