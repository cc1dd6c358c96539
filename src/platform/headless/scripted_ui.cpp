/*
 * Each dialog call adds a Shown record first, then takes the answer at the front of its kind's
 * queue. An empty queue gives No, an empty string or no path, except printer choices, which fall
 * back to printerDefault_ (true unless set otherwise).
 */
#include "platform/headless/scripted_ui.h"

namespace qv::platform {

void ScriptedUi::message(std::string_view text, std::string_view title) {
    shown_.push_back({Kind::Message, std::string(text), std::string(title)});
}

bool ScriptedUi::askYesNo(std::string_view text, std::string_view title, DefaultAnswer byDefault) {
    shown_.push_back({Kind::Question, std::string(text), std::string(title), byDefault});
    if (yesNo_.empty()) return false;
    bool a = yesNo_.front();
    yesNo_.pop_front();
    return a;
}

std::string ScriptedUi::inputBox(std::string_view prompt, std::string_view title, std::string_view) {
    shown_.push_back({Kind::Input, std::string(prompt), std::string(title)});
    if (inputs_.empty()) return {};
    std::string a = inputs_.front();
    inputs_.pop_front();
    return a;
}

std::optional<std::filesystem::path> ScriptedUi::openFile(std::string_view title, std::string_view filter,
                                                          const std::filesystem::path&) {
    // The filter is stored as the record's text, with the title kept separately.
    shown_.push_back({Kind::OpenFile, std::string(filter), std::string(title)});
    if (files_.empty()) return std::nullopt;
    auto a = files_.front();
    files_.pop_front();
    return a;
}

std::optional<std::filesystem::path> ScriptedUi::saveFile(std::string_view title, std::string_view filter,
                                                          const std::filesystem::path& suggested,
                                                          ReplaceQuestion asks) {
    // Because this reuses openFile, save answers come from the same files_ queue and are recorded
    // as OpenFile; the record just added is then marked with who asks before a file is replaced.
    auto chosen = openFile(title, filter, suggested);
    shown_.back().replaceAskedBy = asks;
    return chosen;
}

std::optional<std::filesystem::path> ScriptedUi::chooseFolder(std::string_view title,
                                                              const std::filesystem::path& start) {
    // A folder choice is recorded as a file dialog with an empty filter.
    return openFile(title, {}, start);
}

// A choice with no name is recorded as a printer entry with empty text.
bool ScriptedUi::choosePrinter() { return choosePrinter(std::string_view{}); }

bool ScriptedUi::choosePrinter(std::string_view documentName) {
    shown_.push_back({Kind::Printer, std::string(documentName), {}});
    if (printers_.empty()) return printerDefault_;
    bool a = printers_.front();
    printers_.pop_front();
    return a;
}

void ScriptedUi::openDocument(const std::filesystem::path& path) {
    // The path goes into both lists, so clearShown leaves openedDocuments intact.
    shown_.push_back({Kind::OpenDocument, path.string(), {}});
    documents_.push_back(path);
}

// This is filtered by kind, so input, file, printer and document records are left out.
std::vector<std::string> ScriptedUi::messages() const {
    std::vector<std::string> out;
    for (const auto& s : shown_)
        if (s.kind == Kind::Message) out.push_back(s.text);
    return out;
}

std::vector<std::string> ScriptedUi::questions() const {
    std::vector<std::string> out;
    for (const auto& s : shown_)
        if (s.kind == Kind::Question) out.push_back(s.text);
    return out;
}

}  // namespace qv::platform
