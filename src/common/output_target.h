// Where an output (a printed file, a report, the EFW2 file, a register) may
// be written: never over a file the program keeps in its working folder,
// never over anything but a regular file, and over an existing file only
// when the user said so.
#pragma once

#include <filesystem>
#include <string>

namespace qv {

enum class OutputRefusal {
    None,         // the way is clear: no file there yet
    ProgramFile,  // a file of the working folder the program reads or keeps
    NotRegular,   // a folder, a FIFO, a device, a socket
    Exists,       // a regular file of the user's: replaced only when asked to
};

// What stands in the way of writing `target` (as the user named it; a
// relative name is taken from the current directory). A symbolic link is
// judged by what it leads to.
OutputRefusal outputRefusal(const std::filesystem::path& workingFolder, const std::filesystem::path& target);

// True when `name`, a file directly in the working folder, is one of those
// the program reads or keeps there (everything in its "state" and "Backups"
// folders is too).
bool isProgramFileName(const std::string& name);

// The command line's verdict: empty when `target` may be written (an
// existing regular file only with `force`), else the reason, naming it.
std::string outputTargetProblem(const std::filesystem::path& workingFolder, const std::filesystem::path& target,
                                bool force);

}  // namespace qv
