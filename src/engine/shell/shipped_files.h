// The files that ship with the program (the federal tables, the help, the
// pictures) and the first start of a working folder.
#pragma once

#include <filesystem>
#include <string>

namespace qv {

// The folder of shipped files: $QUORVANE_DATA when it is set; else
// <folder of this executable>/../share/quorvane when it holds the federal
// tables (an installed program); else the source tree's data/ (a build run
// from its build folder).
std::filesystem::path shippedFolder();

// The working folder a user works in when none is named: $QUORVANE_FOLDER
// when it is set, else ~/Quorvane. Empty when neither that variable nor HOME
// is set.
std::filesystem::path defaultWorkingFolder();

// Makes `folder` ready for a first start: creates it (owner only, 0700) when
// it is missing and copies the shipped federal tables, tax year files and
// state files ("state/2026/OR.txt") from `shipped` into it, each one it does
// not have. A file of that name the
// user already has, even an unreadable one, is never replaced. Returns false, with the reason in
// `error`, when the folder cannot be created or the tables cannot be copied.
// `created` tells whether the folder was made now.
bool prepareWorkingFolder(const std::filesystem::path& folder, const std::filesystem::path& shipped,
                          std::string* error = nullptr, bool* created = nullptr);

// The same for a company folder that was made ready before: the federal
// tables, tax year files and state files it lacks are copied in (a later
// version ships later years and more states); the user's own copy of any of
// them is never replaced.
bool addShippedYears(const std::filesystem::path& folder, const std::filesystem::path& shipped,
                     std::string* error = nullptr);

// Whether a folder the user names is made ready as the user's own is: a
// company folder already (it holds the federal tables), which is given what
// it lacks of a later version's shipped files; or, for a command that works
// on the company's employees, an empty folder, a new company (`newCompany`
// set). Any other folder, or one that does not exist, is taken as it is.
bool companyFolderToPrepare(const std::filesystem::path& folder, bool forCompanyWork, bool* newCompany = nullptr);

// What the user is told when a company folder was made for them.
std::string newCompanyFolderMessage(const std::filesystem::path& folder);

}  // namespace qv
