// The overtime tracker "OverTime Percentage" (form OvertimeForm): the salary and the
// approved percentage, two columns of week rows (week-ending date and
// overtime amount), the results and the commands TOTAL, New Week, Undo,
// Print and Back. Enter and the arrows move between the rows as the form
// says; a click in a week-ending box opens the date picker for its row.
#pragma once

#include <QWidget>

#include "gui/view.h"

#include <array>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace qv {
class OvertimeForm;
}

namespace qv::gui {

class OvertimeView : public QWidget, public View {
public:
    OvertimeView(Desktop& desktop, OvertimeForm& form);

    void beforeEvent() override;
    void pull() override;

protected:
    bool event(QEvent* event) override;

private:
    OvertimeForm& tracker();
    QWidget* buildRows(int first, int last, const char* name);
    QWidget* buildResults();

    QWidget* secondColumn_ = nullptr;
    // Each row's number, date and amount, rows 0 to 52.
    std::vector<std::array<QWidget*, 3>> rows_;
    // Each column's "Week No." and " Week Ending" headings.
    std::vector<std::pair<QLabel*, QLabel*>> headings_;
    QPushButton* advance_ = nullptr;
    std::array<QWidget*, 2> periodShare_{};
    QScrollArea* scroll_ = nullptr;
};

}  // namespace qv::gui
