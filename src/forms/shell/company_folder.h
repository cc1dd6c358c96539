// A company per working folder: File, "Open Company Folder…", "New Company
// Folder…", "Back Up…" and "Restore…". The program works on one folder at a
// time; opening another ends this run as Exit does (asking to save) and sets
// App::nextFolder, on which the desktop starts again.
#pragma once

#include <filesystem>

namespace qv {

class App;

// A folder chosen by the user, made ready (the shipped files it lacks copied
// in), then opened.
void openCompanyFolder(App& app);
// A new, empty folder chosen by the user, made ready, then opened.
void newCompanyFolder(App& app);
// `folder` made ready and opened: refused, with a message, when it cannot be
// made ready or another Quorvane works in it. True when the program ends to
// open it.
bool openCompany(App& app, const std::filesystem::path& folder);

// The working folder written as one archive where the user picks.
void backUpCompany(App& app);
// An archive chosen by the user restored into a new folder, which is then opened.
void restoreCompany(App& app);

}  // namespace qv
