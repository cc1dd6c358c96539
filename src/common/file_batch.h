// Many files of one folder replaced as one step: after a crash at any moment
// either every file holds its old content or every file its new one.
//
//   1. every new content goes to a temporary file beside its file, each one
//      synced as it is written (several side by side);
//   2. the folder is synced, so the temporaries' names are durable too;
//   3. the commit record, naming every file, is written and synced: from
//      here on the batch counts as done;
//   4. the temporary files are renamed over their files, the folder synced;
//   5. the commit record is removed.
//
// A run killed before step 3 leaves temporary files that the next start
// discards; one killed after it leaves the record, and the next start
// finishes the renames (recoverUnfinishedBatch).
//
// The record trusts nothing it did not write: it names each file by its base
// name in the folder with the size and checksum of its new content, so a
// recovery renames only a temporary file that is there and whole, and never
// touches a file outside the folder. A record naming anything else is
// refused: nothing is renamed and it is kept aside as ".quorvane.run.refused".
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qv {

struct FileReplacement {
    std::filesystem::path path;  // the file to replace (or create)
    std::string content;
};

// Steps of commitFileBatch, for tests that stop a run at each of them.
enum class BatchStep { TemporariesWritten, Synced, Recorded, Renamed, Done };

// The commit record's name in the folder.
inline constexpr const char* kBatchRecordName = ".quorvane.run";

// Replaces every file of `files` (all in `folder`; a link is followed, but
// only to a file of the same folder) as one step. A file whose
// content is already `content` is left alone. A replaced file keeps its
// permission bits; a new one is the owner's alone. False, with `error`, when
// the batch could not be written: then no file was changed. `step`, when
// given, is called as each step ends.
bool commitFileBatch(const std::filesystem::path& folder, const std::vector<FileReplacement>& files, std::string* error,
                     const std::function<void(BatchStep)>& step = nullptr);

// What the start of the program found of a batch a previous run left.
enum class UnfinishedBatch { None, Finished, Discarded };

// What a recovery did, file by file (base names in the folder).
struct BatchRecovery {
    UnfinishedBatch outcome = UnfinishedBatch::None;
    std::vector<std::string> finished;  // now hold the batch's new content
    std::vector<std::string> undone;    // still hold what they held before it
    std::vector<std::string> problems;  // what could not be done, one sentence each
};

// Completes a batch whose commit record exists (every rename it names) or
// discards the temporary files of one that never reached its record. A
// record whose temporary files are not all there and whole is undone when
// none of its renames happened yet, else finished as far as it can be; a
// record that names anything but a file of the folder is refused. Call it
// holding the folder's lock.
BatchRecovery recoverUnfinishedBatch(const std::filesystem::path& folder);

// What the user is told of a recovery: empty when there was nothing to do;
// one sentence when the run was wholly finished or undone; otherwise what was
// finished, what was undone and what could not be done, naming the files,
// lines separated by CR LF.
std::string batchRecoveryMessage(const BatchRecovery& recovery);

// The name the refused record is kept under.
inline constexpr const char* kRefusedBatchRecordName = ".quorvane.run.refused";

}  // namespace qv
