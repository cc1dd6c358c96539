// The desktop's answers to the core: message boxes with the program's own
// texts, titles and buttons, the input box, the file-open dialog, the printer
// dialog and the desktop's document opener.
#pragma once

#include <QString>

#include <functional>

#include "platform/list_chooser.h"
#include "platform/ui.h"

class QWidget;

namespace qv::gui {

class QtUi : public platform::Ui, public platform::ListChooser {
public:
    // `choosePrinter` runs the printer dialog; false when cancelled. The
    // second form also gets the document's name (empty when the command
    // gave none).
    explicit QtUi(std::function<bool(QWidget* parent)> choosePrinter);
    explicit QtUi(std::function<bool(QWidget* parent, const QString& documentName)> choosePrinter);

    void message(std::string_view text, std::string_view title = {}) override;
    bool askYesNo(std::string_view text, std::string_view title = {},
                  platform::DefaultAnswer byDefault = platform::DefaultAnswer::Yes) override;
    std::string inputBox(std::string_view prompt, std::string_view title = {},
                         std::string_view defaultText = {}) override;
    std::optional<std::filesystem::path> openFile(std::string_view title, std::string_view filter,
                                                  const std::filesystem::path& folder) override;
    std::optional<std::filesystem::path> saveFile(
        std::string_view title, std::string_view filter, const std::filesystem::path& suggested,
        platform::ReplaceQuestion asks = platform::ReplaceQuestion::ByDialog) override;
    std::optional<std::filesystem::path> chooseFolder(std::string_view title,
                                                      const std::filesystem::path& start) override;
    std::optional<std::size_t> chooseFromList(std::string_view title, const std::vector<platform::ListItem>& items,
                                              std::string_view showHidden) override;
    bool choosePrinter() override;
    bool choosePrinter(std::string_view documentName) override;
    void openDocument(const std::filesystem::path& path) override;

    // A filter of the program ("User Files (*.use)|*.use|All (*.*)|*.*") as
    // the Qt file dialog takes it ("User Files (*.use);;All (*.*)").
    static QString fileDialogFilter(std::string_view filter);

private:
    std::function<bool(QWidget*, const QString&)> choosePrinter_;
};

// The window a dialog of the core belongs to: the one the user works in.
QWidget* dialogParent();

}  // namespace qv::gui
