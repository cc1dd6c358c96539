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
// finishes the renames (finishUnfinishedBatch).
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

// Replaces every file of `files` (all in `folder`) as one step. A file whose
// content is already `content` is left alone. A replaced file keeps its
// permission bits; a new one is the owner's alone. False, with `error`, when
// the batch could not be written: then no file was changed. `step`, when
// given, is called as each step ends.
bool commitFileBatch(const std::filesystem::path& folder, const std::vector<FileReplacement>& files, std::string* error,
                     const std::function<void(BatchStep)>& step = nullptr);

// What the start of the program found of a batch a previous run left.
enum class UnfinishedBatch { None, Finished, Discarded };

// Completes a batch whose commit record exists (every rename it names) or
// discards the temporary files of one that never reached its record.
UnfinishedBatch finishUnfinishedBatch(const std::filesystem::path& folder);

}  // namespace qv
