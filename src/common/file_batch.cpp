#include "common/file_batch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/file_io.h"

namespace qv {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempSuffix = ".qvrun";
constexpr std::string_view kRecordEnd = "end";

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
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

void syncPath(const fs::path& path, int flags) {
    int fd = openRetrying(path.c_str(), flags | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
void syncFolder(const fs::path& folder) { syncPath(folder, O_RDONLY | O_DIRECTORY); }

// A symbolic link is followed, as every save does, so the link stays.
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

fs::path temporaryOf(const fs::path& target) {
    return target.parent_path() / ("." + target.filename().string() + std::string(kTempSuffix));
}

bool isBatchTemporary(std::string_view name) {
    return name.size() > kTempSuffix.size() + 1 && name.front() == '.' &&
           name.substr(name.size() - kTempSuffix.size()) == kTempSuffix;
}

// Writes one temporary file, unsynced: the batch syncs them all at once.
bool writeTemporary(const fs::path& target, std::string_view content, std::string* error) {
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const mode_t mode = exists ? (old.st_mode & 07777) : 0600;
    const fs::path tmp = temporaryOf(target);
    int fd = openRetrying(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    bool ok = fd >= 0 && (mode == 0600 || ::fchmod(fd, mode) == 0) && writeAll(fd, content);
    const int savedErrno = errno;
    if (fd >= 0) ::close(fd);
    if (!ok) {
        ::unlink(tmp.c_str());
        if (error) *error = "Cannot write " + target.filename().string() + ": " + std::strerror(savedErrno);
    }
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
    std::string record;
    for (const FileReplacement& f : files) {
        const fs::path target = followLinks(f.path);
        if (auto current = readWholeFile(target); current && *current == f.content) continue;
        if (target.string().find('\n') != std::string::npos) {
            if (error) *error = "Cannot write " + target.filename().string() + ": the name holds a line end";
            removeTemporaries(folder);
            return false;
        }
        if (!writeTemporary(target, f.content, error)) {
            for (const auto& t : targets) ::unlink(temporaryOf(t).c_str());
            return false;
        }
        targets.push_back(target);
        record += target.string() + "\n";
    }
    at(BatchStep::TemporariesWritten);
    if (targets.empty()) {
        at(BatchStep::Done);
        return true;
    }
    // One barrier for the whole batch rather than one per file.
    {
        int fd = openRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        bool synced = fd >= 0 && ::syncfs(fd) == 0;
        const int savedErrno = errno;
        if (fd >= 0) ::close(fd);
        if (!synced) {
            for (const auto& t : targets) ::unlink(temporaryOf(t).c_str());
            if (error) *error = std::string("Cannot write the run's files: ") + std::strerror(savedErrno);
            return false;
        }
    }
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
    for (const auto& t : targets) ::rename(temporaryOf(t).c_str(), t.c_str());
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
