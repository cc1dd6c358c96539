// A Ui that answers from a script and records everything it was shown. Used by
// tests and by the command line. When the script has no answer left it gives
// the cautious one: No, an empty input, cancel.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace qv::platform {

class ScriptedUi : public Ui {
public:
    enum class Kind { Message, Question, Input, OpenFile, Printer, OpenDocument };
    struct Shown {
        Kind kind;
        std::string text;
        std::string title;
        // A question's default button.
        DefaultAnswer byDefault = DefaultAnswer::Yes;
        // A save dialog's: whether it would ask before replacing a file.
        ReplaceQuestion replaceAskedBy = ReplaceQuestion::ByDialog;
    };

    // Script the next answers, consumed in order per kind.
    ScriptedUi& answerYes() {
        yesNo_.push_back(true);
        return *this;
    }
    ScriptedUi& answerNo() {
        yesNo_.push_back(false);
        return *this;
    }
    ScriptedUi& answerInput(std::string text) {
        inputs_.push_back(std::move(text));
        return *this;
    }
    // Answers the file-open, file-save and folder dialogs alike, in order.
    ScriptedUi& answerFile(std::optional<std::filesystem::path> p) {
        files_.push_back(std::move(p));
        return *this;
    }
    ScriptedUi& answerPrinter(bool ok) {
        printers_.push_back(ok);
        return *this;
    }
    // Answer every printer choice with OK unless scripted otherwise.
    void setPrinterDefault(bool ok) { printerDefault_ = ok; }

    void message(std::string_view text, std::string_view title = {}) override;
    bool askYesNo(std::string_view text, std::string_view title = {},
                  DefaultAnswer byDefault = DefaultAnswer::Yes) override;
    std::string inputBox(std::string_view prompt, std::string_view title = {},
                         std::string_view defaultText = {}) override;
    std::optional<std::filesystem::path> openFile(std::string_view title, std::string_view filter,
                                                  const std::filesystem::path& folder) override;
    // Shown as a file dialog with its title; answered as openFile is.
    std::optional<std::filesystem::path> saveFile(std::string_view title, std::string_view filter,
                                                  const std::filesystem::path& suggested,
                                                  ReplaceQuestion asks = ReplaceQuestion::ByDialog) override;
    std::optional<std::filesystem::path> chooseFolder(std::string_view title,
                                                      const std::filesystem::path& start) override;
    // A printer choice is shown with the document's name as its text.
    bool choosePrinter() override;
    bool choosePrinter(std::string_view documentName) override;
    void openDocument(const std::filesystem::path& path) override;

    const std::vector<Shown>& shown() const { return shown_; }
    // The texts of the message boxes shown, in order.
    std::vector<std::string> messages() const;
    // The texts of the questions asked, in order.
    std::vector<std::string> questions() const;
    const std::vector<std::filesystem::path>& openedDocuments() const { return documents_; }
    void clearShown() { shown_.clear(); }

private:
    std::deque<bool> yesNo_;
    std::deque<std::string> inputs_;
    std::deque<std::optional<std::filesystem::path>> files_;
    std::deque<bool> printers_;
    bool printerDefault_ = true;
    std::vector<Shown> shown_;
    std::vector<std::filesystem::path> documents_;
};

// A clock that always answers the same day.
class FixedClock : public Clock {
public:
    explicit FixedClock(Date d) : date_(d) {}
    Date today() const override { return date_; }
    void set(Date d) { date_ = d; }

private:
    Date date_;
};

}  // namespace qv::platform
