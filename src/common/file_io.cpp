#include "common/file_io.h"
#include "common/file_batch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <thread>

namespace qv {

namespace {

namespace fs = std::filesystem;

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Opens anything but a folder for reading; -1 when that is not possible.
// Without O_NONBLOCK opening a FIFO would wait for a writer for ever.
int openForReading(const fs::path& path, struct stat* st) {
    int fd = openRetrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    if (::fstat(fd, st) != 0 || S_ISDIR(st->st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The file a save replaces: a symbolic link is followed to what it names,
// so the link itself stays.
fs::path followLinks(fs::path path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::error_code ec;
        fs::path target = fs::read_symlink(path, ec);
        if (ec) return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

// Temporary files are ".qv" + 8 hex digits + ".tmp": short, so any name
// whose final file fits can be saved, and recognisable, so a later run can
// remove what a killed one left.
constexpr std::string_view kTempPrefix = ".qv";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempDigits = 8;

bool isTemporaryName(std::string_view name) {
    if (name.size() != kTempPrefix.size() + kTempDigits + kTempSuffix.size()) return false;
    if (name.substr(0, kTempPrefix.size()) != kTempPrefix) return false;
    if (name.substr(name.size() - kTempSuffix.size()) != kTempSuffix) return false;
    for (char c : name.substr(kTempPrefix.size(), kTempDigits))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Creates a fresh temporary file in `folder`, locked while it is written so
// removeStaleTemporaries leaves it alone; -1 with errno on failure.
int createTemporary(const fs::path& folder, fs::path& tmp) {
    thread_local std::mt19937 rng{std::random_device{}()};
    for (int attempt = 0; attempt < 16; ++attempt) {
        char digits[kTempDigits + 1];
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(rng()));
        tmp = folder / (std::string(kTempPrefix) + digits + std::string(kTempSuffix));
        int fd = openRetrying(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

void syncFolder(const fs::path& folder) {
    int dfd = openRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace

bool fileExists(const fs::path& path) {
    struct stat st {};
    int fd = openForReading(path, &st);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::optional<std::string> readWholeFile(const fs::path& path) {
    struct stat st {};
    int fd = openForReading(path, &st);
    if (fd < 0) return std::nullopt;
    if (!S_ISREG(st.st_mode) || st.st_size < 0 || static_cast<std::size_t>(st.st_size) > kLargestFileSize) {
        ::close(fd);
        return std::nullopt;
    }
    // The size is a hint only: the file may grow while it is read, so the
    // limit is kept on what is read as well. The buffer starts at the size
    // (one byte more shows the end) and grows only for a file that grows.
    const std::size_t limit = kLargestFileSize + 1;
    std::string out(std::min(limit, static_cast<std::size_t>(st.st_size) + 1), '\0');
    std::size_t used = 0;
    while (used < limit) {
        if (used == out.size()) out.resize(std::min(limit, out.size() * 2));
        ssize_t n = ::read(fd, out.data() + used, out.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (used > kLargestFileSize) return std::nullopt;
    out.resize(used);
    out.shrink_to_fit();
    return out;
}

bool replaceFile(const fs::path& path, std::string_view content, std::string* error) {
    auto setError = [&](const std::string& what) {
        if (error) *error = "Cannot write " + path.filename().string() + ": " + what;
        return false;
    };
    const fs::path target = followLinks(path);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";

    // Most saves write what the file already holds: skip those.
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISREG(old.st_mode) && static_cast<std::size_t>(old.st_size) == content.size()) {
        if (auto current = readWholeFile(target); current && *current == content) return true;
    }

    fs::path tmp;
    int fd = createTemporary(folder, tmp);
    if (fd < 0) return setError(std::strerror(errno));
    // Pay, addresses and Social Security numbers: a new file is the owner's
    // alone; a replaced one keeps the bits its owner gave it.
    const mode_t mode = exists && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : 0600;
    bool ok = (mode == 0600 || ::fchmod(fd, mode) == 0) && writeAll(fd, content) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (!ok) {
        ::unlink(tmp.c_str());
        ::close(fd);
        return setError(std::strerror(savedErrno));
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        savedErrno = errno;
        ::unlink(tmp.c_str());
        ::close(fd);
        return setError(std::strerror(savedErrno));
    }
    ::close(fd);
    syncFolder(folder);
    return true;
}

void removeStaleTemporaries(const fs::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* e = ::readdir(dir)) {
        if (!isTemporaryName(e->d_name)) continue;
        const fs::path p = folder / e->d_name;
        int fd = openRetrying(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
        if (fd < 0) continue;
        struct stat st {};
        // A file another run is still writing is locked by it.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(p.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

std::string fileNameProblem(std::string_view name) {
    if (name == "." || name == "..") return "\"" + std::string(name) + "\" cannot be a file name.";
    if (name.find("..") != std::string_view::npos) return "A name may not contain \"..\".";
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) return "A name may not contain control characters.";
        if (c == '/' || c == '\\') return "A name may not contain \"/\" or \"\\\".";
        if (std::strchr(":*?\"<>|", c)) return std::string("A name may not contain the character \"") + c + "\".";
    }
    return {};
}

void DamagedFiles::note(const fs::path& path) {
    paths_.insert(path.lexically_normal());
    ++seen_;
}

bool DamagedFiles::contains(const fs::path& path) const { return paths_.count(path.lexically_normal()) > 0; }

bool DamagedFiles::moveAside(const fs::path& path, fs::path* keptAs, std::string* error) {
    auto it = paths_.find(path.lexically_normal());
    if (it == paths_.end()) return true;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        // Gone already: nothing left to keep.
        paths_.erase(it);
        return true;
    }
    const std::string base = path.filename().string() + ".damaged";
    for (int n = 1; n < 1000; ++n) {
        const fs::path aside = path.parent_path() / (n == 1 ? base : base + "." + std::to_string(n));
        // A hard link never replaces what is there; the name is then removed.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
        } else if (errno == EEXIST) {
            continue;
        } else {
            struct stat seen {};
            if (::lstat(aside.c_str(), &seen) == 0) continue;
            // Where links are not possible, a rename to a name checked free.
            if (::rename(path.c_str(), aside.c_str()) != 0) {
                if (error) *error = "Cannot move " + path.filename().string() + " aside: " + std::strerror(errno);
                return false;
            }
        }
        syncFolder(path.parent_path().empty() ? fs::path(".") : path.parent_path());
        if (keptAs) *keptAs = aside;
        paths_.erase(it);
        return true;
    }
    if (error) *error = "Cannot move " + path.filename().string() + " aside: too many damaged copies.";
    return false;
}

FolderLock::FolderLock(const fs::path& folder, std::chrono::milliseconds patience) {
    const fs::path lockFile = folder / std::string(kLockFileName);
    int fd = openRetrying(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) fd = openRetrying(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= until) {
            busy_ = errno == EWOULDBLOCK || errno == EINTR;
            ::close(fd);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    fd_ = fd;
    // Under the lock no other run of this folder is writing: what temporary
    // files are left belong to a run that was killed.
    removeStaleTemporaries(folder);
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

// ---- Many files replaced as one step (see file_batch.h) -----------------------

namespace {

constexpr std::string_view kBatchSuffix = ".qvrun";
constexpr std::string_view kRecordEnd = "end";

fs::path temporaryOf(const fs::path& target) {
    return target.parent_path() / ("." + target.filename().string() + std::string(kBatchSuffix));
}

bool isBatchTemporary(std::string_view name) {
    return name.size() > kBatchSuffix.size() + 1 && name.front() == '.' &&
           name.substr(name.size() - kBatchSuffix.size()) == kBatchSuffix;
}

// Writes one temporary file and starts its way to the disk; the batch waits
// for it with the others (syncTemporary).
bool writeTemporary(const fs::path& target, std::string_view content, std::string* error) {
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const mode_t mode = exists ? (old.st_mode & 07777) : 0600;
    const fs::path tmp = temporaryOf(target);
    int fd = openRetrying(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool ok = fd >= 0 && (mode == 0600 || ::fchmod(fd, mode) == 0) && writeAll(fd, content);
    const int savedErrno = errno;
    if (ok) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    if (fd >= 0) ::close(fd);
    if (!ok) {
        ::unlink(tmp.c_str());
        if (error) *error = "Cannot write " + target.filename().string() + ": " + std::strerror(savedErrno);
    }
    return ok;
}

bool syncTemporary(const fs::path& target, std::string* error) {
    const fs::path tmp = temporaryOf(target);
    int fd = openRetrying(tmp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    const bool ok = fd >= 0 && ::fdatasync(fd) == 0;
    const int savedErrno = errno;
    if (fd >= 0) ::close(fd);
    if (!ok && error) *error = "Cannot write " + target.filename().string() + ": " + std::strerror(savedErrno);
    return ok;
}

// Runs `job` for every index below `n` on up to `threads` threads; false,
// with the first failure's error, when any failed.
bool forEachSideBySide(std::size_t n, std::size_t threads, const std::function<bool(std::size_t, std::string*)>& job,
                       std::string* error) {
    std::vector<char> ok(n, 0);
    std::vector<std::string> errors(n);
    threads = std::min(n, threads);
    auto work = [&](std::size_t first) {
        for (std::size_t i = first; i < n; i += threads) ok[i] = job(i, &errors[i]);
    };
    std::vector<std::thread> pool;
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work, t);
    if (threads > 0) work(0);
    for (std::thread& t : pool) t.join();
    for (std::size_t i = 0; i < n; ++i) {
        if (ok[i]) continue;
        if (error) *error = errors[i];
        return false;
    }
    return true;
}

// Every temporary of the batch written, then made durable, many side by
// side: the file system gathers the waits of syncs made together into few
// journal commits, where one sync of the whole file system would also wait
// for every other writer's data. False, with the first failure, when any
// could not be written; the others are then removed.
bool writeTemporaries(const std::vector<fs::path>& targets, const std::vector<const std::string*>& contents,
                      std::string* error) {
    const bool ok =
        forEachSideBySide(
            targets.size(), 4,
            [&](std::size_t i, std::string* e) { return writeTemporary(targets[i], *contents[i], e); }, error) &&
        forEachSideBySide(
            targets.size(), 64, [&](std::size_t i, std::string* e) { return syncTemporary(targets[i], e); }, error);
    if (!ok)
        for (const auto& t : targets) ::unlink(temporaryOf(t).c_str());
    return ok;
}

std::vector<fs::path> recordedTargets(std::string_view record, bool* whole) {
    std::vector<fs::path> out;
    *whole = false;
    std::size_t pos = 0;
    while (pos < record.size()) {
        std::size_t end = record.find('\n', pos);
        if (end == std::string_view::npos) break;
        std::string_view line = record.substr(pos, end - pos);
        pos = end + 1;
        if (line == kRecordEnd) {
            *whole = pos == record.size();
            break;
        }
        out.emplace_back(std::string(line));
    }
    return out;
}

void removeTemporaries(const fs::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<fs::path> found;
    while (const dirent* e = ::readdir(dir))
        if (isBatchTemporary(e->d_name)) found.push_back(folder / e->d_name);
    ::closedir(dir);
    for (const auto& p : found) ::unlink(p.c_str());
}

}  // namespace

bool commitFileBatch(const fs::path& folder, const std::vector<FileReplacement>& files, std::string* error,
                     const std::function<void(BatchStep)>& step) {
    auto at = [&](BatchStep s) {
        if (step) step(s);
    };
    // Only what changes is written: most runs repost few files.
    std::vector<fs::path> targets;
    std::vector<const std::string*> contents;
    std::string record;
    for (const FileReplacement& f : files) {
        const fs::path target = followLinks(f.path);
        if (auto current = readWholeFile(target); current && *current == f.content) continue;
        if (target.string().find('\n') != std::string::npos) {
            if (error) *error = "Cannot write " + target.filename().string() + ": the name holds a line end";
            removeTemporaries(folder);
            return false;
        }
        targets.push_back(target);
        contents.push_back(&f.content);
        record += target.string() + "\n";
    }
    if (!writeTemporaries(targets, contents, error)) return false;
    at(BatchStep::TemporariesWritten);
    if (targets.empty()) {
        at(BatchStep::Done);
        return true;
    }
    // The temporaries' names are durable before the record can name them.
    syncFolder(folder);
    for (const auto& t : targets)
        if (t.parent_path() != folder) syncFolder(t.parent_path());
    at(BatchStep::Synced);
    record += std::string(kRecordEnd) + "\n";
    std::string recordError;
    if (!replaceFile(folder / kBatchRecordName, record, &recordError)) {
        for (const auto& t : targets) ::unlink(temporaryOf(t).c_str());
        if (error) *error = recordError;
        return false;
    }
    at(BatchStep::Recorded);
    // From here the batch is done: a rename that fails now is finished by
    // the next start, which finds the record.
    // Side by side: each rename over an older file waits for the file
    // system's own care of the replaced data.
    forEachSideBySide(
        targets.size(), 16,
        [&](std::size_t i, std::string*) {
            ::rename(temporaryOf(targets[i]).c_str(), targets[i].c_str());
            return true;
        },
        nullptr);
    syncFolder(folder);
    for (const auto& t : targets)
        if (t.parent_path() != folder) syncFolder(t.parent_path());
    at(BatchStep::Renamed);
    ::unlink((folder / kBatchRecordName).c_str());
    syncFolder(folder);
    at(BatchStep::Done);
    return true;
}

UnfinishedBatch finishUnfinishedBatch(const fs::path& folder) {
    const fs::path recordPath = folder / kBatchRecordName;
    auto record = readWholeFile(recordPath);
    if (record) {
        bool whole = false;
        const std::vector<fs::path> targets = recordedTargets(*record, &whole);
        if (whole) {
            for (const auto& t : targets) {
                const fs::path tmp = temporaryOf(t);
                if (fileExists(tmp)) ::rename(tmp.c_str(), t.c_str());
            }
            syncFolder(folder);
            ::unlink(recordPath.c_str());
            syncFolder(folder);
            return UnfinishedBatch::Finished;
        }
        // A record is written whole or not at all; a torn one is no commit.
        ::unlink(recordPath.c_str());
    }
    bool any = false;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(dir))
            if (isBatchTemporary(e->d_name)) any = true;
        ::closedir(dir);
    }
    if (!any) return record ? UnfinishedBatch::Discarded : UnfinishedBatch::None;
    removeTemporaries(folder);
    syncFolder(folder);
    return UnfinishedBatch::Discarded;
}

}  // namespace qv
