/*
 * Builds the desktop program's parts as members, then wires them together: App receives pointers
 * to the printer, spreadsheet writer and help viewer beside it, and the desktop receives every
 * view.
 */
#include "gui/desktop_program.h"

#include <QApplication>

#include <chrono>

#include "engine/shell/shipped_files.h"
#include "gui/views/views.h"

namespace qv::gui {

DesktopProgram::DesktopProgram(const std::filesystem::path& folder)
    : ui([this](QWidget* parent, const QString& documentName) { return printer.choose(parent, documentName); }),
      spreadsheet(ui),
      app(ui, clock, folder),
      desktop(app) {
    app.printer = &printer;
    printer.setWorkingFolder([this] { return app.folder(); });
    app.spreadsheet = &spreadsheet;
    app.helpViewer = &help;
    app.dataFolder = qv::shippedFolder();
    addAllViews(desktop);
}

void nameApplication() {
    QApplication::setApplicationName(QStringLiteral("quorvane"));
    QApplication::setApplicationVersion(QStringLiteral("18.0.0"));
}

std::unique_ptr<FolderLock> holdWorkingFolder(const std::filesystem::path& folder) {
    // A zero wait makes the lock attempt return at once; the caller checks busy().
    return std::make_unique<FolderLock>(folder, std::chrono::milliseconds(0));
}

}  // namespace qv::gui
