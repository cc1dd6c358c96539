/*
 * Switches, creates, backs up and restores the company working folder. openCompany is the one path
 * to another folder. It refuses the folder already open and one locked by another run, prepares
 * the folder from the shipped files, sets nextFolder and ends this run through ExitProgram. The
 * menu commands only choose a folder or archive and pass it on. Backup and restore hand the work
 * to writeBackup and restoreBackup, then report the file count or the error message.
 */
#include "forms/shell/company_folder.h"

#include <system_error>

#include "common/date.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "engine/shell/backup.h"
#include "engine/shell/shipped_files.h"
#include "forms/employee/new_open_save.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"

namespace qv {

namespace {

constexpr std::string_view kCompanyTitle = "Company Folder";
constexpr std::string_view kBackupFilter = "Quorvane Backups (*.qvb)|*.qvb|All Files (*.*)|*.*";

// Shipped files come from app.dataFolder when it is set, otherwise from shippedFolder().
std::filesystem::path shippedOf(App& app) { return app.dataFolder.empty() ? shippedFolder() : app.dataFolder; }

// The error_code overload returns false instead of throwing when either path is missing or cannot
// be compared.
bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec);
}

// True for an existing path that is not a directory, or for a directory with at least one entry.
// False when the path is missing or on an error.
bool holdsFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::exists(folder, ec) &&
           (!std::filesystem::is_directory(folder, ec) ||
            std::filesystem::directory_iterator(folder, ec) != std::filesystem::directory_iterator());
}

}  // namespace

bool openCompany(App& app, const std::filesystem::path& folder) {
    // Choosing the folder already open does nothing and returns false.
    if (sameFolder(folder, app.folder())) return false;
    std::error_code ec;
    // A path that is not an existing directory skips the lock probe; prepareWorkingFolder decides
    // about it.
    if (std::filesystem::is_directory(folder, ec)) {
        // Nothing is written into a folder another Quorvane works in. Only
        // asked here: the program that opens it takes the lock for good.
        FolderLock probe(folder, std::chrono::milliseconds(0));
        if (probe.busy()) {
            app.ui().message(kFolderBusyMessage, kCompanyTitle);
            return false;
        }
    }
    std::string problem;
    bool created = false;
    if (!prepareWorkingFolder(folder, shippedOf(app), &problem, &created)) {
        app.ui().message(problem, kCompanyTitle);
        return false;
    }
    // `created` is set by prepareWorkingFolder when it made the folder; the user is told once.
    if (created) app.ui().message(newCompanyFolderMessage(folder), kCompanyTitle);
    app.nextFolder = folder;
    ExitProgram(app);
    // ExitProgram may not end the program, for example at its save prompt. programEnded tells
    // which happened, and nextFolder is cleared when the run goes on so the desktop does not
    // restart on it.
    if (!app.paySheetForm().programEnded) {
        app.nextFolder.clear();
        return false;
    }
    return true;
}

void openCompanyFolder(App& app) {
    const auto chosen = app.ui().chooseFolder("Open Company Folder", app.folder().parent_path());
    if (chosen) openCompany(app, *chosen);
}

void newCompanyFolder(App& app) {
    const auto chosen = app.ui().chooseFolder("New Company Folder", app.folder().parent_path());
    if (!chosen) return;
    if (holdsFiles(*chosen)) {
        app.ui().message("\"" + chosen->string() +
                             "\" already holds files: choose a new, empty folder, or open it with "
                             "Open Company Folder.",
                         kCompanyTitle);
        return;
    }
    openCompany(app, *chosen);
}

void backUpCompany(App& app) {
    const Date today = app.clock().today();
    char stamp[16];
    // The stamp is the year, month and day zero-padded to 4, 2 and 2 digits. The suggested name is
    // the folder's name, a space, the stamp and kBackupExtension, placed beside the folder.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d", today.year, today.month, today.day);
    const std::filesystem::path suggested =
        app.folder().parent_path() / (app.folder().filename().string() + " " + stamp + std::string(kBackupExtension));
    const auto chosen = app.ui().saveFile("Back Up", kBackupFilter, suggested);
    if (!chosen) return;
    std::string error;
    std::size_t files = 0;
    if (!writeBackup(app.folder(), *chosen, &error, &files)) {
        app.ui().message(error, "Back Up");
        return;
    }
    app.ui().message("Backed up " + std::to_string(files) + " files of \"" + app.folder().string() + "\" to \"" +
                         chosen->string() + "\".",
                     "Back Up");
}

void restoreCompany(App& app) {
    const auto archive = app.ui().openFile("Restore", kBackupFilter, app.folder().parent_path());
    if (!archive) return;
    // The target suggested is a folder named after the archive's stem, beside the archive. No
    // filter is given.
    const auto to = app.ui().saveFile("Restore Into a New Folder", "", archive->parent_path() / archive->stem());
    if (!to) return;
    std::string error;
    std::size_t files = 0;
    if (!restoreBackup(*archive, *to, &error, &files)) {
        app.ui().message(error, "Restore");
        return;
    }
    app.ui().message("Restored " + std::to_string(files) + " files into \"" + to->string() + "\".", "Restore");
    // The restored folder is opened at once, which ends this run when the user lets it.
    openCompany(app, *to);
}

}  // namespace qv
