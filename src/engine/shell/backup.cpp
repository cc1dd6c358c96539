/*
 * Packs a company folder into one archive and restores it into a new folder. collectFolder walks
 * the folder recursively, in sorted order, into BackupContents. archiveText writes a manifest of
 * sizes and SHA-256 sums, followed by the raw bytes, and readArchive checks all of that before it
 * returns any file. writeBackup and restoreBackup join these steps with file I/O; restoreBackup
 * writes into a hidden staging folder and renames it into place. backupBeforeRisk writes a
 * timestamped archive into the Backups folder and prunes the oldest ones beyond kKeptRiskBackups.
 */
#include "engine/shell/backup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>
#include <set>
#include <system_error>

#include "common/file_io.h"
#include "common/sha256.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMagic = "Quorvane backup 1";
// Far beyond any company folder; an archive or file larger is not ours.
constexpr std::uintmax_t kLargestArchive = std::uintmax_t{1} << 30;

std::string errnoText() { return std::strerror(errno); }

// The bytes of a regular file (a link followed), up to kLargestArchive.
std::optional<std::string> readBytes(const fs::path& path, std::string* error) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        if (error) *error = "\"" + path.string() + "\" is not a file.";
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kLargestArchive) {
        if (error) *error = "\"" + path.string() + "\" is too large or cannot be read.";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The peek after the read catches a file that grew after file_size was taken, and the gcount
    // test catches one that shrank.
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size()) || in.peek() != std::char_traits<char>::eof()) {
        if (error) *error = "\"" + path.string() + "\" cannot be read.";
        return std::nullopt;
    }
    return bytes;
}

// Why a relative path may not be restored, or empty when it may.
std::string pathProblem(std::string_view path) {
    if (path.empty()) return "an empty path";
    if (path.front() == '/') return "an absolute path";
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('/', start);
        // Each '/'-separated part is checked in turn. An empty part comes from a doubled or
        // trailing slash, as in "a//b" or "a/", and is refused along with "." and "..".
        const std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (part.empty() || part == "." || part == "..") return "a path that leaves its folder";
        if (!fileNameProblem(part).empty()) return "a name a file cannot have";
        if (end == std::string_view::npos) return {};
        start = end + 1;
    }
}

bool fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

// Appends files in sorted order: entries are sorted within each folder, subfolders are entered as
// they come, and prefix carries the relative path with a trailing '/'. Every failure throws, and
// collectFolder turns the throw into an error text.
void collect(const fs::path& root, const fs::path& dir, const std::string& prefix, BackupContents& out) {
    std::error_code ec;
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(dir, ec)) entries.push_back(e.path());
    if (ec) throw std::runtime_error("The folder \"" + dir.string() + "\" cannot be read.");
    std::sort(entries.begin(), entries.end());
    for (const fs::path& p : entries) {
        const std::string name = p.filename().string();
        // The Backups folder and the lock file are left out only at the top level, where prefix is
        // empty; entries with the same names deeper down are kept.
        if (prefix.empty() && (name == kBackupsFolderName || name == FolderLock::kLockFileName)) continue;
        const std::string rel = prefix + name;
        const fs::file_status linkStatus = fs::symlink_status(p, ec);
        // symlink_status does not follow links, so only a real folder is descended into here.
        if (fs::is_directory(linkStatus)) {
            collect(root, p, rel + "/", out);
            continue;
        }
        // A link to a file is kept as the file; a link to a folder is not
        // followed (it could lead back here) and special files hold no data.
        if (!fs::is_regular_file(fs::status(p, ec))) continue;
        // The name is checked before the file is read, so a name that restore would refuse fails
        // the backup instead of producing an archive that readArchive rejects.
        if (!pathProblem(rel).empty())
            throw std::runtime_error("\"" + rel + "\" has a name a backup cannot hold.");
        std::string why;
        std::optional<std::string> bytes = readBytes(p, &why);
        if (!bytes) throw std::runtime_error(why);
        out.files.push_back({rel, std::move(*bytes)});
    }
}

// Makes every folder of `rel`'s parent below `root`, owner only.
bool makeParents(const fs::path& root, std::string_view rel, std::string* error) {
    fs::path at = root;
    const fs::path parent = fs::path(std::string(rel)).parent_path();
    for (const fs::path& part : parent) {
        at /= part;
        // An existing folder (EEXIST) is accepted, since several files share the same parents;
        // each newly made folder is owner only.
        if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST)
            return fail(error, "Cannot create the folder \"" + at.string() + "\": " + errnoText());
    }
    return true;
}

bool writeNew(const fs::path& path, std::string_view bytes, std::string* error) {
    // O_EXCL with O_NOFOLLOW means only a new file is created; an existing file or a link at that
    // name makes the open fail.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return fail(error, "Cannot write \"" + path.string() + "\": " + errnoText());
    std::size_t done = 0;
    // write may take only part of the bytes. The loop carries on from where it stopped and retries
    // after an interrupted call (EINTR).
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string why = errnoText();
            ::close(fd);
            return fail(error, "Cannot write \"" + path.string() + "\": " + why);
        }
        done += static_cast<std::size_t>(n);
    }
    // The file is synced before closing, so its bytes are flushed before the staging folder is
    // renamed into place.
    const bool synced = ::fsync(fd) == 0;
    // The error text is taken before close runs, because close could change errno.
    const std::string why = errnoText();
    if (::close(fd) != 0 || !synced) return fail(error, "Cannot write \"" + path.string() + "\": " + why);
    return true;
}

// True for an existing folder that has no entries; a path that is not a folder gives false.
bool folderEmpty(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && fs::directory_iterator(folder, ec) == fs::directory_iterator();
}

}  // namespace

std::string programVersion() { return QUORVANE_VERSION; }

std::optional<BackupContents> collectFolder(const fs::path& folder, std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fail(error, "The folder \"" + folder.string() + "\" does not exist.");
        return std::nullopt;
    }
    BackupContents out;
    out.version = programVersion();
    try {
        // root and dir both start at folder, and the empty prefix makes the top-level exclusions
        // apply.
        collect(folder, folder, "", out);
    } catch (const std::exception& e) {
        fail(error, e.what());
        return std::nullopt;
    }
    return out;
}

// The End line's checksum covers every manifest line before it, line ends included. For example,
// two files of 3 and 5 bytes give five lines (magic, Version, Files and two File lines), then End,
// then 8 bytes of data.
std::string archiveText(const BackupContents& contents) {
    std::string manifest = std::string(kMagic) + "\nVersion " + contents.version + "\nFiles " +
                           std::to_string(contents.files.size()) + "\n";
    for (const BackupEntry& f : contents.files)
        manifest += "File " + std::to_string(f.bytes.size()) + " " + sha256Hex(f.bytes) + " " + f.path + "\n";
    std::string out = manifest + "End " + sha256Hex(manifest) + "\n";
    for (const BackupEntry& f : contents.files) out += f.bytes;
    return out;
}

// nextLine advances at past each '\n' and counts lineNo for the messages, and damaged sets the
// error and yields nothing. No file's bytes are looked at until the manifest checksum and the
// total size match.
std::optional<BackupContents> readArchive(std::string_view archive, std::string* error) {
    std::size_t at = 0;
    int lineNo = 0;
    std::string problem;
    auto nextLine = [&](std::string_view& line) {
        const std::size_t end = archive.find('\n', at);
        if (end == std::string_view::npos) return false;
        line = archive.substr(at, end - at);
        at = end + 1;
        ++lineNo;
        return true;
    };
    auto damaged = [&](const std::string& what) -> std::optional<BackupContents> {
        fail(error, "The backup is damaged: " + what + ".");
        return std::nullopt;
    };
    // Accepts a plain decimal of at most 12 digits, so no count or size can exceed
    // 999,999,999,999. A sign, a blank or trailing text makes it fail.
    auto readCount = [](std::string_view text, std::uintmax_t& n) {
        if (text.empty() || text.size() > 12) return false;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        return ec == std::errc() && end == text.data() + text.size();
    };
    std::string_view line;
    if (!nextLine(line) || line != kMagic) return damaged("it is not a Quorvane backup");
    BackupContents out;
    if (!nextLine(line) || line.substr(0, 8) != "Version ") return damaged("the version line is missing");
    out.version = std::string(line.substr(8));
    std::uintmax_t count = 0;
    if (!nextLine(line) || line.substr(0, 6) != "Files " || !readCount(line.substr(6), count))
        return damaged("the number of files is missing");
    struct Listed {
        std::uintmax_t size;
        std::string sum;
        std::string path;
    };
    std::vector<Listed> listed;
    std::set<std::string> paths;
    std::uintmax_t total = 0;
    // count is not used to size anything. Each listed file needs its own line, so an inflated
    // count fails once the lines run out.
    for (std::uintmax_t i = 0; i < count; ++i) {
        if (!nextLine(line) || line.substr(0, 5) != "File ")
            return damaged("line " + std::to_string(lineNo) + " is not a file of the list");
        std::string_view rest = line.substr(5);
        const std::size_t sp1 = rest.find(' ');
        const std::size_t sp2 = sp1 == std::string_view::npos ? sp1 : rest.find(' ', sp1 + 1);
        Listed f{};
        // The checksum must be exactly 64 characters between the two blanks, the hex length of
        // SHA-256. The path is everything after the second blank, so it may itself contain blanks.
        if (sp2 == std::string_view::npos || !readCount(rest.substr(0, sp1), f.size) || sp2 - sp1 - 1 != 64)
            return damaged("line " + std::to_string(lineNo) + " is not a file of the list");
        f.sum = std::string(rest.substr(sp1 + 1, 64));
        f.path = std::string(rest.substr(sp2 + 1));
        if (std::string why = pathProblem(f.path); !why.empty())
            return damaged("\"" + f.path + "\" is " + why);
        if (!paths.insert(f.path).second) return damaged("\"" + f.path + "\" is listed twice");
        // The running total is capped at kLargestArchive after each addition. Since no single size
        // exceeds 12 digits, the sum cannot overflow.
        total += f.size;
        if (total > kLargestArchive) return damaged("the files are too large");
        listed.push_back(std::move(f));
    }
    // at now sits just past the last File line, so manifest is exactly the text that the End
    // checksum covers.
    const std::string_view manifest = archive.substr(0, at);
    if (!nextLine(line) || line.substr(0, 4) != "End " || line.substr(4) != sha256Hex(manifest))
        return damaged("the list of files does not match its checksum");
    // The data after the End line must match the sum of the sizes exactly. With that established,
    // the slicing below stays inside the archive.
    if (archive.size() - at != total)
        return damaged(archive.size() - at < total ? "it is cut short" : "it has bytes after its last file");
    // A file is a prefix folder of another file: it could not be restored.
    for (const Listed& f : listed)
        if (auto next = paths.lower_bound(f.path + "/"); next != paths.end() && next->rfind(f.path + "/", 0) == 0)
            return damaged("\"" + f.path + "\" is both a file and a folder");
    // Files are sliced in manifest order from the start of the data, and each one is hashed and
    // compared before it is kept.
    for (const Listed& f : listed) {
        std::string bytes(archive.substr(at, static_cast<std::size_t>(f.size)));
        at += static_cast<std::size_t>(f.size);
        if (sha256Hex(bytes) != f.sum) return damaged("\"" + f.path + "\" does not match its checksum");
        out.files.push_back({f.path, std::move(bytes)});
    }
    return out;
}

bool writeBackup(const fs::path& folder, const fs::path& archive, std::string* error, std::size_t* files) {
    std::optional<BackupContents> contents = collectFolder(folder, error);
    if (!contents) return false;
    std::string why;
    if (!replaceFile(archive, archiveText(*contents), &why))
        return fail(error, "Cannot write the backup \"" + archive.string() + "\": " + why);
    if (files) *files = contents->files.size();
    return true;
}

bool restoreBackup(const fs::path& archive, const fs::path& to, std::string* error, std::size_t* files) {
    std::optional<std::string> bytes = readBytes(archive, error);
    if (!bytes) return false;
    std::optional<BackupContents> contents = readArchive(*bytes, error);
    if (!contents) return false;
    std::error_code ec;
    // The target is made absolute and normalised. A path whose last part is no name, such as "/"
    // or one ending in '/', is refused, because the staging name is built from that last part.
    const fs::path target = fs::absolute(to, ec).lexically_normal();
    if (target.filename().empty()) return fail(error, "\"" + to.string() + "\" cannot be a company folder.");
    // A dangling link is not not_found, so it counts as existing and is refused because it is no
    // empty folder. Only a missing path or an empty folder may be restored into.
    if (fs::symlink_status(target, ec).type() != fs::file_type::not_found && !folderEmpty(target))
        return fail(error, "\"" + to.string() + "\" already exists: a backup is restored into a new folder only.");
    fs::create_directories(target.parent_path(), ec);
    // Built beside the target under a hidden name, renamed into place whole.
    fs::path staging;
    // Tries up to 16 random names beside the target. mkdir fails with EEXIST when a name is taken,
    // so the staging folder is always one this call created.
    std::mt19937 rng{std::random_device{}()};
    for (int attempt = 0; attempt < 16 && staging.empty(); ++attempt) {
        fs::path candidate =
            target.parent_path() / ("." + target.filename().string() + ".restoring-" + std::to_string(rng() % 100000));
        if (::mkdir(candidate.c_str(), 0700) == 0) staging = candidate;
        else if (errno != EEXIST)
            return fail(error, "Cannot create a folder beside \"" + to.string() + "\": " + errnoText());
    }
    if (staging.empty()) return fail(error, "Cannot create a folder beside \"" + to.string() + "\".");
    // Removes the staging folder, with whatever was written into it, before reporting the failure,
    // so a failed restore leaves nothing beside the target.
    auto abandon = [&](const std::string& what) {
        fs::remove_all(staging, ec);
        return fail(error, what);
    };
    std::string why;
    // Each file gets its parent folders first, because nested paths such as "state/2026/OR.txt"
    // need them inside the staging folder.
    for (const BackupEntry& f : contents->files)
        if (!makeParents(staging, f.path, &why) || !writeNew(staging / f.path, f.bytes, &why)) return abandon(why);
    // An empty target folder is replaced by the rename; a non-empty one never is.
    if (::rename(staging.c_str(), target.c_str()) != 0)
        return abandon("Cannot create \"" + to.string() + "\": " + errnoText());
    if (files) *files = contents->files.size();
    return true;
}

std::optional<fs::path> backupBeforeRisk(const fs::path& folder, std::string_view why, std::string* error,
                                         std::chrono::system_clock::time_point when) {
    const fs::path dir = folder / std::string(kBackupsFolderName);
    // The Backups folder is created on first use, owner only. collect leaves it out of every
    // archive, so a backup never contains earlier backups.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        fail(error, "Cannot create the folder \"" + dir.string() + "\": " + errnoText());
        return std::nullopt;
    }
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    ::localtime_r(&t, &local);
    char stamp[32];
    // The time is formatted as year-month-day, then hour, minute and second. Every character of
    // why that is not a letter or digit becomes '-', so "close year" gives "close-year".
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    std::string slug;
    for (char c : why) slug += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    fs::path path = dir / (std::string(stamp) + "-" + slug + std::string(kBackupExtension));
    // Two backups made in the same second for the same reason get -2, -3 and so on; a link with
    // that name also counts as taken.
    for (int n = 2; fileExists(path) || fs::is_symlink(path); ++n)
        path = dir / (std::string(stamp) + "-" + slug + "-" + std::to_string(n) + std::string(kBackupExtension));
    if (!writeBackup(folder, path, error)) return std::nullopt;
    // Oldest first: by the time each was written, then by name.
    std::vector<std::pair<fs::file_time_type, fs::path>> kept;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == kBackupExtension && e.is_regular_file(ec))
            kept.emplace_back(e.last_write_time(ec), e.path());
    // Pairs sort by write time and then by path, and all but the newest kKeptRiskBackups are
    // removed. With 12 archives present, the first 2 go.
    std::sort(kept.begin(), kept.end());
    for (std::size_t i = 0; i + kKeptRiskBackups < kept.size(); ++i) fs::remove(kept[i].second, ec);
    return path;
}

// Turns backupBeforeRisk's result into the step's answer: taken, with the archive's path, or not
// taken, with the error appended.
RiskBackup backUpFirst(const fs::path& folder, std::string_view why) {
    std::string error;
    if (const auto archive = backupBeforeRisk(folder, why, &error))
        return {true, "A backup of the working folder was written first: \"" + archive->string() + "\"."};
    return {false, "Nothing was changed: the backup written before this step failed. " + error};
}

}  // namespace qv
