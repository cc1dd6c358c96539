// Many files of one folder replaced as one step (see file_batch.h).
#include "common/file_batch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <functional>
#include <optional>
#include <thread>

#include "common/file_io.h"
#include "common/file_io_detail.h"
#include "common/messages.h"

namespace qv {

namespace fs = std::filesystem;
using namespace fileio;

namespace {

constexpr std::string_view kBatchSuffix = ".qvrun";
constexpr std::string_view kRecordHeader = "quorvane-run 2";
constexpr std::string_view kRecordEnd = "end";

fs::path temporaryOf(const fs::path& folder, const std::string& name) {
    return folder / ("." + name + std::string(kBatchSuffix));
}

bool isBatchTemporary(std::string_view name) {
    return name.size() > kBatchSuffix.size() + 1 && name.front() == '.' &&
           name.substr(name.size() - kBatchSuffix.size()) == kBatchSuffix;
}

// 64-bit FNV-1a: enough to tell a temporary file that is not what was
// written (cut short, replaced) from one that is.
std::uint64_t checksumOf(std::string_view content) {
    std::uint64_t h = 14695981039346656037ULL;
    for (unsigned char c : content) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

struct Entry {
    std::string name;  // base name in the folder
    std::optional<std::uint64_t> checksum;
    std::optional<std::size_t> size;
};

// A plain name of a file of the folder: no separator, no line end, not one of
// the folder's own control files.
bool isBaseName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of(std::string_view("/\n\r\0", 4)) != std::string_view::npos) return false;
    if (name == kBatchRecordName || name == FolderLock::kLockFileName || isBatchTemporary(name)) return false;
    return true;
}

bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a.empty() ? fs::path(".") : a, b.empty() ? fs::path(".") : b, ec) && !ec;
}

enum class RecordState { Torn, Refused, Whole };

// Reads the record: the current form (checksums) or the one an older version
// wrote (whole paths, no checksums), of which only paths in `folder` count.
RecordState readRecord(const fs::path& folder, std::string_view record, std::vector<Entry>& out, std::string* refusal) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < record.size()) {
        const std::size_t end = record.find('\n', pos);
        if (end == std::string_view::npos) return RecordState::Torn;
        lines.push_back(record.substr(pos, end - pos));
        pos = end + 1;
    }
    if (lines.empty() || lines.back() != kRecordEnd) return RecordState::Torn;
    lines.pop_back();
    const bool current = !lines.empty() && lines.front() == kRecordHeader;
    for (std::size_t i = current ? 1 : 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        Entry e;
        if (current) {
            // 16 hex digits, a space, the size in digits, a space, the name.
            const std::string text(line);
            const std::size_t sizeEnd = text.find(' ', 17);
            auto allOf = [&](std::size_t from, std::size_t to, const char* set) {
                return to > from && text.find_first_not_of(set, from) >= to;
            };
            if (text.size() < 20 || text[16] != ' ' || sizeEnd == std::string::npos || sizeEnd - 17 > 19 ||
                !allOf(0, 16, "0123456789abcdef") || !allOf(17, sizeEnd, "0123456789")) {
                *refusal = "its line \"" + text + "\" is not one it writes";
                return RecordState::Refused;
            }
            e.checksum = std::stoull(text.substr(0, 16), nullptr, 16);
            e.size = static_cast<std::size_t>(std::stoull(text.substr(17, sizeEnd - 17)));
            e.name = text.substr(sizeEnd + 1);
        } else {
            const fs::path p{std::string(line)};
            if (!p.is_absolute() || !sameFolder(p.parent_path(), folder)) {
                *refusal = "it names \"" + std::string(line) + "\", which is not a file of the working folder";
                return RecordState::Refused;
            }
            e.name = p.filename().string();
        }
        if (!isBaseName(e.name)) {
            *refusal = "it names \"" + e.name + "\", which is not a file of the working folder";
            return RecordState::Refused;
        }
        out.push_back(std::move(e));
    }
    return RecordState::Whole;
}

// Writes one temporary file and starts its way to the disk; the batch waits
// for it with the others (syncTemporary).
bool writeTemporary(const fs::path& target, const fs::path& tmp, std::string_view content, std::string* error) {
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const mode_t mode = exists ? (old.st_mode & 07777) : 0600;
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

bool syncTemporary(const fs::path& target, const fs::path& tmp, std::string* error) {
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
        for (std::size_t i = first; i < n; i += threads) ok[i] = job(i, &errors[i]) ? 1 : 0;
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

void removeTemporaries(const fs::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<fs::path> found;
    while (const dirent* e = ::readdir(dir))
        if (isBatchTemporary(e->d_name)) found.push_back(folder / e->d_name);
    ::closedir(dir);
    for (const auto& p : found) ::unlink(p.c_str());
}

bool anyTemporary(const fs::path& folder) {
    bool any = false;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(dir))
            if (isBatchTemporary(e->d_name)) any = true;
        ::closedir(dir);
    }
    return any;
}

// True when `path` is a regular file (not a link) holding what `e` says.
bool holds(const fs::path& path, const Entry& e) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (!e.checksum) return true;
    const auto content = readWholeFile(path);
    return content && content->size() == *e.size && checksumOf(*content) == *e.checksum;
}

}  // namespace

bool commitFileBatch(const fs::path& folder, const std::vector<FileReplacement>& files, std::string* error,
                     const std::function<void(BatchStep)>& step) {
    auto at = [&](BatchStep s) {
        if (step) step(s);
    };
    // Only what changes is written: most runs repost few files.
    std::vector<std::string> names;
    std::string record = std::string(kRecordHeader) + "\n";
    auto fail = [&](const std::string& why) {
        for (const auto& n : names) ::unlink(temporaryOf(folder, n).c_str());
        if (error) *error = why;
        return false;
    };
    std::vector<fs::path> targets;
    std::vector<const std::string*> contents;
    for (const FileReplacement& f : files) {
        const fs::path target = followLinks(f.path);
        const std::string name = target.filename().string();
        if (auto current = readWholeFile(target); current && *current == f.content) continue;
        if (!isBaseName(name) || !sameFolder(target.parent_path(), folder))
            return fail("Cannot write " + f.path.filename().string() + ": it is not a file of the working folder");
        names.push_back(name);
        targets.push_back(target);
        contents.push_back(&f.content);
        char line[64];
        std::snprintf(line, sizeof line, "%016" PRIx64 " %zu ", checksumOf(f.content), f.content.size());
        record += line + name + "\n";
    }
    // Written side by side, then made durable side by side: the file system
    // gathers syncs made together into few journal commits, where one sync
    // of the whole file system would also wait for every other writer's data.
    std::string writeError;
    if (!forEachSideBySide(
            names.size(), 4,
            [&](std::size_t i, std::string* e) {
                return writeTemporary(targets[i], temporaryOf(folder, names[i]), *contents[i], e);
            },
            &writeError))
        return fail(writeError);
    at(BatchStep::TemporariesWritten);
    if (names.empty()) {
        at(BatchStep::Done);
        return true;
    }
    if (!forEachSideBySide(
            names.size(), 64,
            [&](std::size_t i, std::string* e) { return syncTemporary(targets[i], temporaryOf(folder, names[i]), e); },
            &writeError))
        return fail(writeError);
    // The temporaries' names are durable before the record can name them.
    syncFolder(folder);
    at(BatchStep::Synced);
    record += std::string(kRecordEnd) + "\n";
    std::string recordError;
    if (!replaceFile(folder / kBatchRecordName, record, &recordError)) return fail(recordError);
    at(BatchStep::Recorded);
    // From here the batch is done: a rename that fails now is finished by
    // the next start, which finds the record.
    // Side by side: each rename over an older file waits for the file
    // system's own care of the replaced data.
    forEachSideBySide(
        names.size(), 16,
        [&](std::size_t i, std::string*) {
            ::rename(temporaryOf(folder, names[i]).c_str(), (folder / names[i]).c_str());
            return true;
        },
        nullptr);
    syncFolder(folder);
    at(BatchStep::Renamed);
    ::unlink((folder / kBatchRecordName).c_str());
    syncFolder(folder);
    at(BatchStep::Done);
    return true;
}

BatchRecovery recoverUnfinishedBatch(const fs::path& folder) {
    BatchRecovery out;
    const fs::path recordPath = folder / kBatchRecordName;
    const auto record = readWholeFile(recordPath);
    std::vector<Entry> entries;
    std::string refusal;
    const RecordState state = record ? readRecord(folder, *record, entries, &refusal) : RecordState::Torn;
    if (record && state == RecordState::Refused) {
        // Kept for whoever looks into it; nothing it names is touched.
        ::rename(recordPath.c_str(), (folder / kRefusedBatchRecordName).c_str());
        out.problems.push_back("The record of the interrupted run was refused: " + refusal +
                               ". Nothing was renamed; the record is kept as " + kRefusedBatchRecordName + ".");
    } else if (record && state == RecordState::Whole) {
        std::vector<const Entry*> ready, done, missing;
        for (const Entry& e : entries) {
            if (holds(temporaryOf(folder, e.name), e))
                ready.push_back(&e);
            else if (!fileExists(temporaryOf(folder, e.name)) && e.checksum && holds(folder / e.name, e))
                done.push_back(&e);
            else if (!e.checksum && !fileExists(temporaryOf(folder, e.name)))
                done.push_back(&e);  // an older record: a missing temporary was renamed
            else
                missing.push_back(&e);
        }
        if (!missing.empty() && done.empty()) {
            // Nothing was renamed yet: undone whole, every file as before.
            for (const Entry& e : entries) out.undone.push_back(e.name);
            for (const Entry* e : missing)
                out.problems.push_back("The new content of " + e->name + " was missing or damaged.");
            out.outcome = UnfinishedBatch::Discarded;
        } else {
            for (const Entry* e : ready) {
                if (::rename(temporaryOf(folder, e->name).c_str(), (folder / e->name).c_str()) == 0)
                    out.finished.push_back(e->name);
                else
                    out.problems.push_back("Cannot rename the new content of " + e->name + ": " + std::strerror(errno) +
                                           ".");
            }
            for (const Entry* e : done) out.finished.push_back(e->name);
            for (const Entry* e : missing)
                out.problems.push_back("The new content of " + e->name +
                                       " was missing or damaged: it still holds what it held before the run.");
            out.outcome = UnfinishedBatch::Finished;
        }
        syncFolder(folder);
        ::unlink(recordPath.c_str());
        syncFolder(folder);
    } else if (record) {
        // A record is written whole or not at all; a torn one is no commit.
        ::unlink(recordPath.c_str());
        out.outcome = UnfinishedBatch::Discarded;
    }
    if (anyTemporary(folder)) {
        removeTemporaries(folder);
        syncFolder(folder);
        if (out.outcome == UnfinishedBatch::None) out.outcome = UnfinishedBatch::Discarded;
    }
    if (record && state == RecordState::Refused && out.outcome == UnfinishedBatch::None)
        out.outcome = UnfinishedBatch::Discarded;
    return out;
}

std::string batchRecoveryMessage(const BatchRecovery& r) {
    auto list = [](const std::vector<std::string>& names) {
        std::string out;
        for (std::size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
        return out + ".";
    };
    std::string out;
    if (r.outcome == UnfinishedBatch::Finished && r.problems.empty())
        out = std::string(kRunInterruptedFinished);
    else if (r.outcome == UnfinishedBatch::Finished)
        out = "A payroll run was interrupted while it posted. Its posting could be finished only in part.";
    else if (r.outcome == UnfinishedBatch::Discarded && r.problems.empty())
        out = std::string(kRunInterruptedDiscarded);
    else if (r.outcome == UnfinishedBatch::Discarded)
        out =
            "A payroll run was interrupted while it posted, and its posting could not be finished. It has been "
            "undone: every employee's ledger is as it was before the run.";
    else
        return {};
    // A whole finish or undo is said in one sentence; a partial one names
    // every file and what became of it.
    if (r.problems.empty()) return out;
    if (!r.finished.empty()) out += "\r\nFinished: " + list(r.finished);
    if (!r.undone.empty()) out += "\r\nUndone: " + list(r.undone);
    for (const std::string& p : r.problems) out += "\r\n" + p;
    return out;
}


}  // namespace qv
