// The filing report window (form FilingReportForm), beside the pay sheet: the
// period typed, the report as it prints, and Print and Export.
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class FilingReportForm;
}

namespace qv::gui {

class FilingReportView : public QDialog, public View {
public:
    FilingReportView(Desktop& desktop, FilingReportForm& form);
};

}  // namespace qv::gui
