/*
 * Builds the App with its Ui, Clock and folder and saves files through the record of damaged
 * files, so a file that failed to load is moved aside before anything overwrites it.
 */
#include "forms/paysheet/app.h"

#include "common/messages.h"

namespace qv {

App::App(platform::Ui& ui, platform::Clock& clock, std::filesystem::path folder)
    : ui_(&ui), clock_(clock), folder_(std::move(folder)) {}

App::~App() = default;

std::filesystem::path App::userPath(std::string_view ext) const { return folder_ / (UserFile + std::string(ext)); }

bool App::saveFile(const std::filesystem::path& path, std::string_view content, std::string* error) {
    std::filesystem::path keptAs;
    // When the move aside fails nothing is written; when the file was moved, the user is told its
    // new name before the replace.
    if (!damaged_.moveAside(path, &keptAs, error)) return false;
    if (!keptAs.empty()) ui_->message(damagedFileKeptMessage(path.filename().string(), keptAs.filename().string()));
    return replaceFile(path, content, error);
}

bool App::saveFilesTogether(const std::vector<FileReplacement>& files, std::string* error) {
    // Several files are all moved aside first and then committed as one batch, so a failed move
    // stops before any file is replaced.
    if (files.size() == 1) return saveFile(files.front().path, files.front().content, error);
    for (const FileReplacement& f : files) {
        std::filesystem::path keptAs;
        if (!damaged_.moveAside(f.path, &keptAs, error)) return false;
        if (!keptAs.empty())
            ui_->message(damagedFileKeptMessage(f.path.filename().string(), keptAs.filename().string()));
    }
    return commitFileBatch(folder_, files, error);
}

}  // namespace qv
