// quorvane: the desktop program. Makes the application and the program on
// the working folder, and shows the pay sheet.
#include <QApplication>
#include <QMessageBox>

#include <filesystem>
#include <string>

#include "common/file_io.h"
#include "common/messages.h"
#include "engine/shell/shipped_files.h"
#include "gui/companies.h"
#include "gui/desktop_program.h"
#include "gui/text.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    qv::gui::nameApplication();

    // The working folder (QUORVANE_FOLDER, else ~/Quorvane), made ready with
    // the shipped federal tables on first start.
    const std::filesystem::path shipped = qv::shippedFolder();
    const std::filesystem::path folder = qv::defaultWorkingFolder();
    std::string problem;
    if (!qv::prepareWorkingFolder(folder, shipped, &problem)) {
        QMessageBox::critical(nullptr, QStringLiteral("Quorvane"), QString::fromStdString(problem));
        return 1;
    }
    // One writer at a time: a second program on the same folder would lose
    // the other's ledger rows and settings.
    const auto lock = qv::gui::holdWorkingFolder(folder);
    if (lock->busy()) {
        QMessageBox::critical(nullptr, QStringLiteral("Quorvane"), qv::gui::shown(qv::kFolderBusyMessage));
        return 1;
    }

    qv::gui::rememberCompany(folder);

    qv::gui::DesktopProgram program(folder);
    program.desktop.start();
    const int status = QApplication::exec();
    // File, "Open Company Folder...": this run ended to start on that folder.
    if (!program.app.nextFolder.empty() && !qv::gui::startOn(program.app.nextFolder)) return 1;
    return status;
}
