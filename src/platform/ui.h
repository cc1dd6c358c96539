// Everything that needs the user goes through Ui: message boxes, questions,
// the input box, the file-open dialog, the printer choice.
// The desktop answers with real dialogs; tests and the command line answer
// from a script and record what was shown.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/date.h"

namespace qv::platform {

// The button a question's Enter presses.
enum class DefaultAnswer { Yes, No };
// Who asks before a file chosen in the save dialog replaces one that exists:
// the dialog, or the caller once the dialog has closed.
enum class ReplaceQuestion { ByDialog, ByCaller };

class Ui {
public:
    virtual ~Ui() = default;

    // A message box with an OK button.
    virtual void message(std::string_view text, std::string_view title = {}) = 0;
    // A Yes/No question; true for Yes. `byDefault` is the button Enter
    // presses: No where Yes would undo something the user did.
    virtual bool askYesNo(std::string_view text, std::string_view title = {},
                          DefaultAnswer byDefault = DefaultAnswer::Yes) = 0;
    // The input box; cancel answers with an empty text.
    virtual std::string inputBox(std::string_view prompt, std::string_view title = {},
                                 std::string_view defaultText = {}) = 0;
    // The file-open dialog with a filter such as "User Files (*.use)|*.use";
    // nothing when cancelled.
    virtual std::optional<std::filesystem::path> openFile(std::string_view title, std::string_view filter,
                                                          const std::filesystem::path& folder) = 0;
    // The file-save dialog: where a new file goes, `suggested` proposed;
    // nothing when cancelled. A Ui without one cancels. The dialog asks
    // before an existing file is chosen unless the caller asks that itself
    // (with its own refusals and default), so the user is asked once.
    virtual std::optional<std::filesystem::path> saveFile(std::string_view title, std::string_view filter,
                                                          const std::filesystem::path& suggested,
                                                          ReplaceQuestion asks = ReplaceQuestion::ByDialog) {
        static_cast<void>(title), static_cast<void>(filter), static_cast<void>(suggested), static_cast<void>(asks);
        return std::nullopt;
    }
    // The folder chooser, starting in `start` (a new folder may be made in
    // it); nothing when cancelled. A Ui without one cancels.
    virtual std::optional<std::filesystem::path> chooseFolder(std::string_view title,
                                                              const std::filesystem::path& start) {
        static_cast<void>(title), static_cast<void>(start);
        return std::nullopt;
    }
    // The printer-choice dialog; false when cancelled.
    virtual bool choosePrinter() = 0;
    // The same for one document. `documentName` names it by employee, kind
    // and date ("Smith check 12-11-2026"); a print to a file suggests it as
    // the file's name. A Ui that makes no use of the name asks as above.
    virtual bool choosePrinter(std::string_view documentName) {
        static_cast<void>(documentName);
        return choosePrinter();
    }
    // Asks the desktop to open a document with its application (the exported
    // workbook, the help pages).
    virtual void openDocument(const std::filesystem::path& path) = 0;
};

// The system date.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() const = 0;
};

class SystemClock : public Clock {
public:
    Date today() const override;
};

}  // namespace qv::platform
