#include "common/output_target.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <string_view>
#include "common/text.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

// The extensions of an employee's files and of the folder's own files.
constexpr std::array<std::string_view, 23> kProgramExtensions = {
    ".use", ".and", ".cfe", ".fw4", ".sta", ".cti", ".nci", ".hol", ".sw4", ".ovw", ".ovb", ".prv",
    ".yrw", ".yrb", ".yrs", ".yrm", ".opn", ".dtt", ".sav", ".emp", ".pay", ".dep", ".yst",
};

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

fs::path resolved(const fs::path& p) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(fs::absolute(p, ec), ec);
    return ec ? fs::absolute(p, ec).lexically_normal() : r;
}

// The part of `inside` below `folder`, or empty when it is not below it.
fs::path below(const fs::path& folder, const fs::path& inside) {
    const fs::path rel = inside.lexically_relative(folder);
    if (rel.empty() || *rel.begin() == "..") return {};
    return rel;
}

bool programFileOf(const fs::path& folder, const fs::path& target) {
    const fs::path rel = below(folder, target);
    if (rel.empty()) return false;
    if (rel == ".") return true;
    const auto depth = std::distance(rel.begin(), rel.end());
    // The state figures ("state/YEAR/XX.txt") and the copies kept before a
    // close or a post ("Backups/") and a deleted employee's files ("Deleted/")
    // are the program's, all of them.
    if (*rel.begin() == "state" || *rel.begin() == "Backups" || *rel.begin() == "Deleted") return true;
    return depth == 1 && isProgramFileName(rel.filename().string());
}

}  // namespace

bool isProgramFileName(const std::string& name) {
    const std::string n = lower(name);
    if (n.starts_with(".quorvane") || n.starts_with(".qv")) return true;
    if (n.find(".damaged") != std::string::npos) return true;
    if (n.starts_with("taxyear") && endsWith(n, ".txt")) return true;
    if (n == "qvhelp.html") return true;
    for (std::string_view ext : kProgramExtensions)
        if (endsWith(n, ext)) return true;
    return false;
}

OutputRefusal outputRefusal(const fs::path& workingFolder, const fs::path& target) {
    const fs::path folder = resolved(workingFolder);
    std::error_code ec;
    const fs::path plain = fs::absolute(target, ec).lexically_normal();
    // Judged both as named and as what a link leads to.
    if (programFileOf(folder, plain) || programFileOf(folder, resolved(target))) return OutputRefusal::ProgramFile;
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) {
        struct stat link {};
        // A link that leads nowhere would be replaced by a file of its own name
        // somewhere else: not what the user named.
        if (::lstat(target.c_str(), &link) == 0) return OutputRefusal::NotRegular;
        return OutputRefusal::None;
    }
    if (!S_ISREG(st.st_mode)) return OutputRefusal::NotRegular;
    return OutputRefusal::Exists;
}

std::string outputTargetProblem(const fs::path& workingFolder, const fs::path& target, bool force) {
    const std::string named = "\"" + target.string() + "\"";
    switch (outputRefusal(workingFolder, target)) {
    case OutputRefusal::None:
        return {};
    case OutputRefusal::ProgramFile:
        return named + " is one of the program's own files in the working folder: an output never replaces it.";
    case OutputRefusal::NotRegular:
        return named + " is not a regular file: an output never replaces it.";
    case OutputRefusal::Exists:
        return force ? std::string() : named + " exists: give --force to replace it.";
    }
    return {};
}

}  // namespace qv
