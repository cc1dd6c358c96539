// The Tax Years window (form TaxYearsForm), beside the pay sheet: the years
// on the left, the shown year's federal figures or one state's (picked above
// the table) as a table (name, value, where it is published) with the reason
// beside a refused value.
#pragma once

#include <QDialog>

#include "gui/view.h"

class QComboBox;
class QListWidget;
class QTableWidget;

namespace qv {
class TaxYearsForm;
}

namespace qv::gui {

class TaxYearsView : public QDialog, public View {
public:
    TaxYearsView(Desktop& desktop, TaxYearsForm& form);
    void pull() override;

private:
    TaxYearsForm& years();
    QListWidget* list_;
    QTableWidget* table_;
    QComboBox* figures_;
    bool pulling_ = false;
};

}  // namespace qv::gui
