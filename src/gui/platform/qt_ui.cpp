/*
 * Answers the core's requests with Qt dialogs placed over dialogParent(). Text from the core goes
 * through shown or shownMessage on the way in, and typed text comes back through typed. A cancel
 * becomes an empty string, std::nullopt or false. Both constructor forms store the printer chooser
 * as one two-argument function, which choosePrinter calls. fileDialogFilter turns the program's
 * pipe-separated filter into the double-semicolon form used by the open and save dialogs.
 */
#include "gui/platform/qt_ui.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>
#include <QUrl>

#include "gui/platform/list_dialog.h"
#include "gui/text.h"

namespace qv::gui {

namespace {

// A message box without a title of its own carries the program's name.
QString titleOr(std::string_view title) {
    return title.empty() ? QApplication::applicationDisplayName() : shown(title);
}

}  // namespace

// An open modal dialog comes first, so a dialog opened from inside another sits over it. Otherwise
// the active window is used, which is null when no window of the application is active, and the
// dialog then has no parent.
QWidget* dialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

// The one-argument chooser is wrapped to ignore the document name. An empty function leaves
// choosePrinter_ empty, and choosePrinter then answers false.
QtUi::QtUi(std::function<bool(QWidget*)> choosePrinter) {
    if (choosePrinter)
        choosePrinter_ = [choose = std::move(choosePrinter)](QWidget* parent, const QString&) {
            return choose(parent);
        };
}

QtUi::QtUi(std::function<bool(QWidget*, const QString&)> choosePrinter) : choosePrinter_(std::move(choosePrinter)) {}

void QtUi::message(std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::NoIcon, titleOr(title), shownMessage(text), QMessageBox::Ok, dialogParent());
    box.exec();
}

bool QtUi::askYesNo(std::string_view text, std::string_view title, platform::DefaultAnswer byDefault) {
    QMessageBox box(QMessageBox::Question, titleOr(title), shownMessage(text), QMessageBox::Yes | QMessageBox::No,
                    dialogParent());
    box.setObjectName(QStringLiteral("questionBox"));
    // Any answer other than No makes Yes the default. Escape counts as No.
    box.setDefaultButton(byDefault == platform::DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::string QtUi::inputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
    bool ok = false;
    const QString answer = QInputDialog::getText(dialogParent(), titleOr(title), shownMessage(prompt),
                                                 QLineEdit::Normal, shown(defaultText), &ok);
    // Cancel answers with an empty text, as the program expects.
    return ok ? typed(answer) : std::string();
}

QString QtUi::fileDialogFilter(std::string_view filter) {
    const QStringList parts = shown(filter).split(QChar('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString patterns = parts[i + 1];
        patterns.replace(QChar(';'), QChar(' '));
        patterns = patterns.simplified();
        if (!description.contains(QChar('('))) description += QStringLiteral(" (%1)").arg(patterns);
        filters << description;
    }
    if (filters.isEmpty() && !parts.isEmpty() && !parts[0].isEmpty()) filters << parts[0];
    return filters.join(QStringLiteral(";;"));
}

std::optional<std::filesystem::path> QtUi::openFile(std::string_view title, std::string_view filter,
                                                    const std::filesystem::path& folder) {
    const QString chosen = QFileDialog::getOpenFileName(
        dialogParent(), shown(title), QString::fromStdString(folder.string()), fileDialogFilter(filter));
    // The dialog returns an empty string when cancelled.
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

std::optional<std::filesystem::path> QtUi::saveFile(std::string_view title, std::string_view filter,
                                                    const std::filesystem::path& suggested,
                                                    platform::ReplaceQuestion asks) {
    // With ReplaceQuestion::ByCaller, the dialog does not ask before overwriting an existing file,
    // so the caller can ask itself. Otherwise Qt's confirmation stays on.
    const QString chosen = QFileDialog::getSaveFileName(
        dialogParent(), shown(title), QString::fromStdString(suggested.string()), fileDialogFilter(filter), nullptr,
        asks == platform::ReplaceQuestion::ByCaller ? QFileDialog::DontConfirmOverwrite : QFileDialog::Options());
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

std::optional<std::filesystem::path> QtUi::chooseFolder(std::string_view title, const std::filesystem::path& start) {
    const QString chosen =
        QFileDialog::getExistingDirectory(dialogParent(), shown(title), QString::fromStdString(start.string()));
    if (chosen.isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen.toStdString());
}

std::optional<std::size_t> QtUi::chooseFromList(std::string_view title, const std::vector<platform::ListItem>& items,
                                                std::string_view showHidden) {
    ListDialog dialog(dialogParent(), title, items, showHidden);
    // Escape or closing the list counts as no choice.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosen();
}

// Passes an empty document name to the chooser.
bool QtUi::choosePrinter() { return choosePrinter(std::string_view{}); }

bool QtUi::choosePrinter(std::string_view documentName) {
    // False without opening any dialog when no chooser was given.
    return choosePrinter_ && choosePrinter_(dialogParent(), shown(documentName));
}

void QtUi::openDocument(const std::filesystem::path& path) {
    const QString file = QString::fromStdString(path.string());
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(file))) return;
    // Nothing on this desktop opens it: the user still needs to find it.
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(),
                    QStringLiteral("No program on this computer could open the file. It was saved as:\n%1").arg(file),
                    QMessageBox::Ok, dialogParent());
    box.exec();
}

}  // namespace qv::gui
