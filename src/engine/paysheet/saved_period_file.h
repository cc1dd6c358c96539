// A saved pay period (".prv"): the sheet as shown, kept in a file named by
// the pay date and the employee, to be shown again without recalculating.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/paysheet/pay_sheet_snapshot.h"

namespace qv {

// The file name for the pay date text and employee: "/" in the date becomes
// "_". Empty, with `problem` set, when the date cannot be part of a file name.
std::string savedPeriodFileName(const std::string& payDate, const std::string& userFile, std::string* problem);

// The file's text: the eight amount boxes, then the eleven tax and deduction
// lines, SDI, SUI, the cafeteria plan, gross, taxes, deductions and net, one
// number a line. Nothing when a box or line does not read as a number. As
// the save always has, the sheet then shows "0" in each empty box and line.
std::optional<std::string> savedPeriodText(PaySheetSnapshot& sheet);

// The 26 numbers of a saved period file (the eight amounts first); nothing
// when it cannot be read whole.
inline constexpr int kSavedPeriodValues = 26;
std::optional<std::array<float, kSavedPeriodValues>> readSavedPeriod(const std::filesystem::path& path);

// A saved period as the sheet shows it again: the eight boxes as plain
// numbers, the lines as the ledger formats them, and the pay date taken from
// the file's name. Nothing when the file cannot be read whole.
std::optional<PaySheetSnapshot> restoredPeriodSheet(const std::filesystem::path& path);

}  // namespace qv
