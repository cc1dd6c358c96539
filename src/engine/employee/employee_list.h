// The employees of a working folder: every base name that has a profile file
// (NAME.use), the default files of the empty name excepted.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qv {

// Sorted by name (byte order). Names that could not be opened as an employee
// (a path separator, a control character, "..") are left out, as are folders
// and files other than regular ones. An unreadable folder gives an empty list.
std::vector<std::string> employeesOfFolder(const std::filesystem::path& folder);

}  // namespace qv
