/*
 * Lists the employees of a folder by their profile files, and checks a name proposed for a new
 * employee. Both use fileNameProblem, so a listed name is one the rules accept.
 */
#include "engine/employee/employee_list.h"

#include <algorithm>
#include <system_error>

#include "common/file_io.h"

namespace qv {

std::vector<std::string> employeesOfFolder(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string file = it->path().filename().string();
        // The profile's extension exactly as the program writes it.
        if (file.size() <= 4 || file.compare(file.size() - 4, 4, ".use") != 0) continue;
        std::string base = file.substr(0, file.size() - 4);
        // Base names that fileNameProblem refuses are skipped instead of listed.
        if (!fileNameProblem(base).empty()) continue;
        names.push_back(std::move(base));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string employeeNameProblem(const std::string& name) {
    if (std::string problem = fileNameProblem(name); !problem.empty()) return problem;
    const std::size_t n = name.size();
    // A name such as "Ann.2023" is refused: its files would match Ann's closed-year files by
    // shape, for example "Ann.2023.yrw".
    if (n >= 5 && name[n - 5] == '.' &&
        std::all_of(name.end() - 4, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return "A name ending in a dot and four digits is how a closed year's files are named.";
    // The limit is counted in bytes.
    if (n > kLongestEmployeeName)
        return "The name is too long for its files: at most " + std::to_string(kLongestEmployeeName) + " characters.";
    return {};
}

}  // namespace qv
