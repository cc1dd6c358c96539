// The filing report window (form FrmFilingReport), beside the pay sheet: the
// period typed, the report as it prints, and Print and Export.
#pragma once

#include <QDialog>

#include "gui/view.h"

namespace qv {
class FrmFilingReport;
}

namespace qv::gui {

class FilingReportView : public QDialog, public View {
public:
    FilingReportView(Desktop& desktop, FrmFilingReport& form);
};

}  // namespace qv::gui
