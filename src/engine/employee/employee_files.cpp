/*
 * Works out which of one employee's files a name in the folder is: kEmployeeFileKinds is tried
 * first, then the saved pay period kind. A trailing ".damaged" or ".damaged.N" is stripped first,
 * so copies kept aside count as their kind. The folder listing goes by the same test, so every
 * caller works from one set of files.
 */
#include "engine/employee/employee_files.h"

#include <algorithm>
#include <system_error>

namespace qv {

namespace {

bool startsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

bool isDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// `fileName` without a trailing ".damaged" or ".damaged.N".
std::string_view withoutDamagedTail(std::string_view fileName) {
    constexpr std::string_view kDamaged = ".damaged";
    const std::size_t at = fileName.rfind(kDamaged);
    if (at == std::string_view::npos) return fileName;
    const std::string_view tail = fileName.substr(at + kDamaged.size());
    // For example, "Ann.use.damaged" and "Ann.use.damaged.2" both give "Ann.use", while
    // "Ann.use.damagedX" is left as it is. rfind uses the last ".damaged".
    if (tail.empty() || (tail[0] == '.' && isDigits(tail.substr(1)))) return fileName.substr(0, at);
    return fileName;
}

bool matches(const EmployeeFileKind& kind, const std::string& name, std::string_view file) {
    const std::string_view ext = kind.extension;
    // The name must be longer than the extension, so ".use" alone is no one's profile.
    if (file.size() <= ext.size() || file.substr(file.size() - ext.size()) != ext) return false;
    const std::string_view stem = file.substr(0, file.size() - ext.size());
    switch (kind.shape) {
    case EmployeeFileShape::Plain:
        return stem == name;
    case EmployeeFileShape::OfAYear:
        // For name "Ann", the stem "Ann.2023" has length 3 + 5, a dot at index 3 and four digits
        // after it.
        return stem.size() == name.size() + 5 && startsWith(stem, name) && stem[name.size()] == '.' &&
               isDigits(stem.substr(name.size() + 1));
    case EmployeeFileShape::DatedCopy: {
        // Two spaces come before the name. Whatever stands before them is taken as the date
        // without being checked.
        const std::string tail = "  " + name;
        return stem.size() > tail.size() && stem.substr(stem.size() - tail.size()) == tail;
    }
    }
    return false;
}

}  // namespace

const EmployeeFileKind* employeeFileKindOf(const std::string& name, std::string_view fileName) {
    const std::string_view file = withoutDamagedTail(fileName);
    // The first match wins. Kinds that share an extension differ in shape, so a name matches at
    // most one of them.
    for (const EmployeeFileKind& kind : kEmployeeFileKinds)
        if (matches(kind, name, file)) return &kind;
    if (matches(kSavedPeriodKind, name, file)) return &kSavedPeriodKind;
    return nullptr;
}

std::vector<std::filesystem::path> employeeFilesOnDisk(const std::filesystem::path& folder, const std::string& name) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    // An iteration error ends the loop and keeps what was found.
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (employeeFileKindOf(name, it->path().filename().string()) != nullptr) files.push_back(it->path());
    }
    // All paths share one folder, so sorting by path sorts by file name.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace qv
