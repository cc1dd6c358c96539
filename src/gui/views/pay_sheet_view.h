// The pay sheet window (form PaySheetForm): the program's main window with the
// period's hours, the results, the taxes and deductions, the pay date, the
// employee and the menus that open every other window.
#pragma once

#include <QMainWindow>
#include <QString>

#include <filesystem>
#include <optional>

#include "gui/view.h"

namespace qv {
class PaySheetForm;
}

namespace qv::gui {

class PaySheetView : public QMainWindow, public View {
public:
    PaySheetView(Desktop& desktop, PaySheetForm& form);

    void beforeEvent() override;
    void pull() override;

private:
    PaySheetForm& sheet();
    QWidget* buildHeading();
    QWidget* buildHours();
    QWidget* buildResults();
    QWidget* buildTaxes();
    QWidget* buildCommands();
    // The companies opened lately, in the File menu below "Restore…".
    void addRecentCompanies();
    // The company's name for the title, read again when its record changes.
    QString company_;
    std::optional<std::filesystem::file_time_type> employerStamp_;
};

}  // namespace qv::gui
