// quorvane-cli backup / restore: the working folder kept as one archive, and
// an archive brought back, checked whole, into a new folder.
#include <iostream>

#include "cli/command.h"
#include "cli/report.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "engine/shell/backup.h"

namespace qv::cli {
namespace {

// Each value is filled by its subcommand's options when the command line is parsed, and is read
// only later by runBackup or runRestore.
std::string backupOut;
std::string restoreFrom;
std::string restoreTo;

// On success, prints how many files went into the archive. On failure, reports the writer's error
// under "backup" and exits with kFailed. One file reads "1 file"; any other count, including 0,
// reads "N files".
int runBackup(Session& s) {
    std::string error;
    std::size_t files = 0;
    if (!writeBackup(s.options.folder, backupOut, &error, &files)) {
        reportError("backup", error);
        return kFailed;
    }
    std::cout << "Backed up " << files << (files == 1 ? " file" : " files") << " of \""
              << s.options.folder.string() << "\" to \"" << backupOut << "\".\n";
    return kOk;
}

// Uses only the archive and target folder from the options, not the session.
int runRestore(Session&) {
    std::string error;
    std::size_t files = 0;
    if (!restoreBackup(restoreFrom, restoreTo, &error, &files)) {
        reportError("restore", error);
        return kFailed;
    }
    std::cout << "Restored " << files << (files == 1 ? " file" : " files") << " into \"" << restoreTo << "\".\n";
    return kOk;
}

// The trailing false means no employee is opened first, and there is no validate step.
Registrar backupCommand{Command{
    "backup",
    "Write one archive of the working folder (every file, with its size and checksum) to --out",
    [](CLI::App& sub) { sub.add_option("--out", backupOut, "The archive to write")->required(); },
    nullptr,
    runBackup,
    false,
}};

Registrar restoreCommand{Command{
    "restore",
    "Restore an archive made by `backup` into a new folder (--to), after checking every file",
    [](CLI::App& sub) {
        // Both the archive and --to are required, so the parser refuses a restore missing either.
        sub.add_option("archive", restoreFrom, "The archive")->required();
        sub.add_option("--to", restoreTo, "The new folder to restore into")->required();
    },
    nullptr,
    runRestore,
    false,
}};

}  // namespace
}  // namespace qv::cli
