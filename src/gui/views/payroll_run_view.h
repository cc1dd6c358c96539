// "Payroll Run" (form PayrollRunForm): the schedule, the pay date (a list of
// the schedule's dates for semi-monthly and monthly pay), whether those who
// left are shown, a grid with one row per
// employee (its name as the row's heading; include box, frequency, the pay
// sheet's eight amount boxes, the (2X) option, the ledger row and, after
// Calculate, the figures), below it why each stopped employee stopped, and
// the run's commands.
#pragma once

#include <QWidget>

#include "gui/view.h"

class QComboBox;
class QPlainTextEdit;
class QTableWidget;

namespace qv {
class PayrollRunForm;
}

namespace qv::gui {

class PayrollRunView : public QWidget, public View {
public:
    PayrollRunView(Desktop& desktop, PayrollRunForm& form);

    void pull() override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PayrollRunForm& run();
    void cellEdited(int row, int column);
    void moveOn();

    QTableWidget* grid_ = nullptr;
    QPlainTextEdit* messages_ = nullptr;
    QComboBox* schedule_ = nullptr;
    QComboBox* payDates_ = nullptr;
    // What the amount columns gain when the frequency column is hidden.
    int amountRoom_ = 0;
    bool filling_ = false;
};

}  // namespace qv::gui
