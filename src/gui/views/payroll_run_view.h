// "Payroll Run" (form PayrollRunForm): the pay date, a grid with one row per
// employee (include box, name, frequency, the pay sheet's eight amount
// boxes, the (2X) option, the ledger row and, after Calculate, the figures
// or why the calculation stopped) and the run's commands below it.
#pragma once

#include <QWidget>

#include "gui/view.h"

class QTableWidget;

namespace qv {
class PayrollRunForm;
}

namespace qv::gui {

class PayrollRunView : public QWidget, public View {
public:
    PayrollRunView(Desktop& desktop, PayrollRunForm& form);

    void pull() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PayrollRunForm& run();
    void cellEdited(int row, int column);

    QTableWidget* grid_ = nullptr;
    bool filling_ = false;
};

}  // namespace qv::gui
