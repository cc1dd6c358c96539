// Removing an employee made by mistake: the files are moved aside into the
// folder's "Deleted/" and never erased. Only an employee without history may
// go; one who was paid is ended instead, so the year's reports keep them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qv {

inline constexpr const char* kDeletedFolderName = "Deleted";

// Why `name` cannot be deleted: no such employee, a posted period in the open
// ledger, a closed year or a year's opening balances. Empty when it can.
std::string deleteEmployeeRefusal(const std::filesystem::path& folder, const std::string& name);

struct DeletedEmployee {
    bool ok = false;
    std::string message;              // what was done, or why nothing was
    std::filesystem::path keptIn;     // the folder below "Deleted/" that holds the files
    std::vector<std::string> files;   // the file names moved
};

// Moves every file of the employee (employeeFilesOnDisk) into
// "Deleted/NAME" ("Deleted/NAME.2", ... when an earlier delete of the same
// name is there). Refused as deleteEmployeeRefusal says; a move that fails
// half way puts the files moved so far back.
DeletedEmployee deleteEmployee(const std::filesystem::path& folder, const std::string& name);

// The question asked before a delete.
std::string deleteEmployeeQuestion(const std::string& name);

}  // namespace qv
