// Everything the desktop program is made of, in the order it is made: the
// Qt answers to the core (dialogs, the chosen printer, the workbook writer,
// the help window), the one App on a working folder, and the desktop with
// every view. quorvane's main() and the screenshot tool both make one.
#pragma once

#include <filesystem>
#include <memory>

#include "common/file_io.h"

#include "forms/paysheet/app.h"
#include "gui/desktop.h"
#include "gui/platform/chosen_printer.h"
#include "gui/platform/help_window.h"
#include "gui/platform/qt_ui.h"
#include "gui/platform/xlsx_spreadsheet.h"

namespace qv::gui {

struct DesktopProgram {
    explicit DesktopProgram(const std::filesystem::path& folder);

    ChosenPrinter printer;
    QtUi ui;
    platform::SystemClock clock;
    platform::XlsxSpreadsheet spreadsheet;
    QtHelpViewer help;
    App app;
    Desktop desktop;
};

// Names the application for the system: its name and version. No display
// name: the window system would append it to every title, and a window's
// title is its own caption.
void nameApplication();

// The desktop's hold on its working folder for the whole run, taken at once
// or not at all: a second copy on the same folder says straight away that
// the folder is in use rather than waiting with nothing on the screen.
std::unique_ptr<FolderLock> holdWorkingFolder(const std::filesystem::path& folder);

}  // namespace qv::gui
