/*
 * Locates the shipped data folder and the working folder, and fills a working folder with the
 * shipped federal tables, tax-year files and state rule files it lacks. shippedFolder and
 * defaultWorkingFolder check environment variables first. prepare creates a missing folder
 * owner-only, then copies each shipped file whose name is still free, making its subfolders as
 * needed. prepareWorkingFolder and addShippedYears both run prepare, and companyFolderToPrepare
 * decides whether a folder should be prepared at all.
 */
#include "engine/shell/shipped_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include "common/file_io.h"
#include "engine/federal/federal_tables.h"
#include "engine/federal/tax_year_file.h"
#include "engine/statetax/state_rules.h"

namespace qv {

namespace {

// An unset variable and an empty one both give an empty path, which the callers treat as not
// named.
std::filesystem::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    return value;
}

}  // namespace

std::filesystem::path shippedFolder() {
    if (auto named = fromEnvironment("QUORVANE_DATA"); !named.empty()) return named;
    std::error_code ec;
    // Reads the running program's path from /proc. An install whose program sits in a folder such
    // as prefix/bin is expected to keep its data in prefix/share/quorvane, which is used only when
    // the federal file is found there; otherwise the build-time source data folder is returned.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "quorvane";
        if (std::filesystem::is_regular_file(installed / std::string(kFederalFileName), ec)) return installed;
    }
    return QUORVANE_SOURCE_DATA;
}

std::filesystem::path defaultWorkingFolder() {
    if (auto named = fromEnvironment("QUORVANE_FOLDER"); !named.empty()) return named;
    // Without QUORVANE_FOLDER the default is HOME/Quorvane. With neither variable set the path is
    // empty, and prepare reports that.
    if (auto home = fromEnvironment("HOME"); !home.empty()) return home / "Quorvane";
    return {};
}

namespace {

bool prepare(const std::filesystem::path& folder, const std::filesystem::path& shipped, std::string* error,
             bool* created) {
    if (created) *created = false;
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    if (folder.empty()) return fail("No working folder: neither QUORVANE_FOLDER nor HOME is set.");
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        // Pay and Social Security numbers live here: the folder is the user's alone.
        std::filesystem::path parent = folder.parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return fail("Cannot create the folder \"" + folder.string() + "\": " + std::strerror(errno));
        if (!std::filesystem::is_directory(folder, ec)) return fail("\"" + folder.string() + "\" is not a folder.");
        if (created) *created = true;
    }
    // The federal file comes first, then one file per tax year found in the shipped folder, then
    // each state rules file. All are relative to the shipped folder and are copied to the same
    // relative place.
    std::vector<std::filesystem::path> names{std::string(kFederalFileName)};
    for (int year : taxYearsInFolder(shipped)) names.push_back(taxYearFileName(year));
    for (const std::filesystem::path& state : statetax::stateRulesFiles(shipped)) names.push_back(state);
    for (const std::filesystem::path& name : names) {
        const std::filesystem::path target = folder / name;
        // Any entry of that name, even a broken link or a file we may not read,
        // is the user's: leave it for the program to report.
        if (std::filesystem::symlink_status(target, ec).type() != std::filesystem::file_type::not_found) continue;
        const std::filesystem::path source = shipped / name;
        std::optional<std::string> content = readWholeFile(source);
        // A shipped file that cannot be read stops the copying; files copied before it stay where
        // they are.
        if (!content) return fail("Cannot read the shipped file \"" + source.string() + "\".");
        // The state files live in a folder per year ("state/2026/OR.txt").
        std::filesystem::path at = folder;
        for (const std::filesystem::path& part : name.parent_path()) {
            at /= part;
            if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST)
                return fail("Cannot create the folder \"" + at.string() + "\": " + std::strerror(errno));
        }
        std::string why;
        if (!replaceFile(target, *content, &why)) return fail(why);
    }
    return true;
}

}  // namespace

bool prepareWorkingFolder(const std::filesystem::path& folder, const std::filesystem::path& shipped,
                          std::string* error, bool* created) {
    return prepare(folder, shipped, error, created);
}

bool addShippedYears(const std::filesystem::path& folder, const std::filesystem::path& shipped, std::string* error) {
    return prepare(folder, shipped, error, nullptr);
}

bool companyFolderToPrepare(const std::filesystem::path& folder, bool forCompanyWork, bool* newCompany) {
    if (newCompany) *newCompany = false;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return false;
    const auto tables = folder / std::string(kFederalFileName);
    // Any entry with the federal file's name, a link included, marks a folder already in use, and
    // such a folder is prepared.
    if (std::filesystem::symlink_status(tables, ec).type() != std::filesystem::file_type::not_found) return true;
    // The lock a command took there is no content of the folder.
    bool empty = true;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.path().filename() != FolderLock::kLockFileName) empty = false;
    // Otherwise only an empty folder (the lock file aside) is prepared, and only for company work,
    // where it is reported as a new company. A read error counts as not empty.
    if (ec || !empty || !forCompanyWork) return false;
    if (newCompany) *newCompany = true;
    return true;
}

std::string newCompanyFolderMessage(const std::filesystem::path& folder) {
    return "A new company folder was made ready: \"" + folder.string() + "\".";
}

}  // namespace qv
