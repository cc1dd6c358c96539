// One archive of a company folder, and its checked restore into a new folder.
//
// The archive is a text manifest followed by the files' bytes:
//
//   Quorvane backup 1
//   Version 18.0.0
//   Files 2
//   File 1234 <sha256 of the file> Smith.use
//   File 80 <sha256 of the file> state/2026/OR.txt
//   End <sha256 of every manifest line above, line ends included>
//   <the bytes of each file, in the manifest's order, nothing between>
//
// Paths are relative to the folder, '/' between their parts. Only regular
// files are kept: a link to a file is kept as the file it names, other links
// and special files are left out. The folder's "Backups" (the copies made
// before a risky step) and its lock file never go into an archive.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr std::string_view kBackupsFolderName = "Backups";
inline constexpr std::string_view kBackupExtension = ".qvb";
// How many backups made before a risky step a folder keeps.
inline constexpr std::size_t kKeptRiskBackups = 10;

struct BackupEntry {
    std::string path;  // relative, '/' between parts
    std::string bytes;
    friend bool operator==(const BackupEntry&, const BackupEntry&) = default;
};

struct BackupContents {
    std::string version;  // of the program that wrote the archive
    std::vector<BackupEntry> files;
};

// The program's version as the archive records it.
std::string programVersion();

// Every file of `folder`, in path order; nothing, with `error`, when a file
// cannot be read or has a name the archive cannot hold.
std::optional<BackupContents> collectFolder(const std::filesystem::path& folder, std::string* error);
// The archive's bytes.
std::string archiveText(const BackupContents& contents);
// The archive read back and checked whole: its manifest, every size, every
// checksum and every path (relative, no "." or ".." part, none twice). Nothing,
// with what is wrong in `error`, at the first fault.
std::optional<BackupContents> readArchive(std::string_view archive, std::string* error);

// Writes the archive of `folder` to `archive` atomically. `files` receives
// how many files it holds.
bool writeBackup(const std::filesystem::path& folder, const std::filesystem::path& archive, std::string* error,
                 std::size_t* files = nullptr);

// Restores `archive` into `to`, a folder that must not exist yet (or be
// empty): the archive is read and checked whole first, the files are written
// into a hidden folder beside `to`, which is renamed to `to` only when every
// file is there. Nothing is left behind on failure.
bool restoreBackup(const std::filesystem::path& archive, const std::filesystem::path& to, std::string* error,
                   std::size_t* files = nullptr);

// A backup of `folder` into its "Backups" folder before a step the user
// cannot undo, named by the time and `why` ("2026-12-13-161725-close-year.qvb");
// the oldest beyond kKeptRiskBackups are removed. The archive's path, or
// nothing with `error`.
std::optional<std::filesystem::path> backupBeforeRisk(
    const std::filesystem::path& folder, std::string_view why, std::string* error = nullptr,
    std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

// That backup as a step of a close or a post: `taken` when the step may go
// on; `message` tells the user where the backup went, or why the step was
// not taken without one.
struct RiskBackup {
    bool taken = false;
    std::string message;
};
RiskBackup backUpFirst(const std::filesystem::path& folder, std::string_view why);

}  // namespace qv
