// The week-ending picker: fills one row's date box of the overtime tracker
// (`Text1`), or of the leave window (its "Dates" boxes). The window that
// opens it first puts the row's index in `App::datePickerRow`. Opened
// modally. See date_picker.h for what a view binds.
#pragma once

#include "forms/leave/leave_form.h"
#include "forms/shell/date_picker.h"

namespace qv {

class DatePickerForm : public DatePicker {
public:
    explicit DatePickerForm(App& app) : DatePicker(app) {}

    static constexpr std::string_view kOKCaption = "&OK";
    std::string_view cmdOKCaption() const override { return kOKCaption; }
    static std::span<const Control> controls() { return pickerControls<DatePickerForm>(); }

    // A click in the tracker's week-ending box of row `App::datePickerRow`.
    void openForTracker();
    // A click in a leave date box of row `App::datePickerRow`.
    void openForLeave(LeaveForm::Kind kind);
    // A click in the payroll run's pay date box.
    void openForPayrollRun();

protected:
    std::string* targetBox() override;
    // A leave day may be any date; the tracker's weeks and the run's pay date
    // are pay dates.
    bool offersPayDates() const override { return owner_ != Owner::Leave; }
    // The tracker's rows are the open employee's pay dates; the run picks
    // its pay date for employees of any schedule.
    PaySchedule schedule() const override;

private:
    enum class Owner { Tracker, Leave, PayrollRun };
    Owner owner_ = Owner::Tracker;
    LeaveForm::Kind kind_ = LeaveForm::Kind::Vacation;
};

}  // namespace qv
