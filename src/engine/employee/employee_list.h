// The employees of a working folder: every base name that has a profile file
// (NAME.use), the default files of the empty name excepted.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace qv {

// Sorted by name (byte order). Names that could not be opened as an employee
// (a path separator, a control character, "..") are left out, as are folders
// and files other than regular ones. An unreadable folder gives an empty list.
std::vector<std::string> employeesOfFolder(const std::filesystem::path& folder);

// The longest employee name whose every file the file system can hold: the
// longest of them (a closed year's workbook, a damaged copy kept aside, the
// run's temporary file) adds 24 bytes to the name, and a name has at most 255.
inline constexpr std::size_t kLongestEmployeeName = 255 - 24;

// Why `name` cannot be a new or opened employee's base name, or empty: what
// fileNameProblem refuses; a name ending in a dot and four digits, which is
// how another employee's closed year is named ("Smith.2026" would take
// Smith's closed 2026 ledger as its own); a name too long for its files.
std::string employeeNameProblem(const std::string& name);

}  // namespace qv
