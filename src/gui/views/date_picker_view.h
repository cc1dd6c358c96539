// The two date pickers (forms payDatePickerForm for the pay date, datePickerForm for a
// week-ending or leave date), modal: a calendar limited to the dates the
// picker offers, the changes going to the form (which writes a pay date at
// once, any other date when it is picked), and the button.
#pragma once

#include <QDialog>

class QCalendarWidget;

#include "gui/view.h"

namespace qv {
class DatePicker;
class DatePickerForm;
class PayDatePickerForm;
}  // namespace qv

namespace qv::gui {

class DatePickerView : public QDialog, public View {
public:
    DatePickerView(Desktop& desktop, DatePicker& form, const QString& title, std::span<const Control> table);
    void pull() override;

protected:
    // Opens over the window it was opened from (the payroll run's, say),
    // not over the pay sheet it belongs to.
    void showEvent(QShowEvent* event) override;

private:
    DatePicker& picker_;
    QCalendarWidget* calendar_ = nullptr;
};

class PayDatePickerView : public DatePickerView {
public:
    PayDatePickerView(Desktop& desktop, PayDatePickerForm& form);
};

class WeekDatePickerView : public DatePickerView {
public:
    WeekDatePickerView(Desktop& desktop, DatePickerForm& form);
};

}  // namespace qv::gui
