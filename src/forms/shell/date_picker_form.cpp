/*
 * Each open call records which window asked for the pick, and for leave which kind of date boxes,
 * then opens through openOnTarget. The overrides schedule and targetBox read that owner
 * afterwards. targetBox combines the owner with App::datePickerRow to find the string the chosen
 * date is written into.
 */
#include "forms/shell/date_picker_form.h"

#include "engine/overtime/overtime_periods.h"
#include "forms/overtime/overtime_form.h"
#include "forms/paysheet/app.h"

#include "forms/payroll/payroll_run_form.h"

namespace qv {

DatePickerForm& App::datePickerForm() { return formIn(datePickerForm_); }

void DatePickerForm::openForTracker() {
    owner_ = Owner::Tracker;
    openOnTarget();
}

void DatePickerForm::openForLeave(LeaveForm::Kind kind) {
    owner_ = Owner::Leave;
    kind_ = kind;
    openOnTarget();
}

void DatePickerForm::openForPayrollRun() {
    owner_ = Owner::PayrollRun;
    openOnTarget();
}

PaySchedule DatePickerForm::schedule() const {
    // Only the tracker follows the open employee's own schedule; leave and the payroll run get a
    // weekly one.
    return owner_ == Owner::Tracker ? scheduleOf(app().profile) : PaySchedule(PayFrequency::Weekly);
}

std::string* DatePickerForm::targetBox() {
    if (owner_ == Owner::PayrollRun) return &app().payrollRunForm().txtDate;
    const int row = app().datePickerRow;
    if (owner_ == Owner::Tracker) {
        // A row outside the schedule's count of overtime rows, such as -1, gives null rather than
        // an index past Text1.
        if (row < 0 || row >= static_cast<int>(otRowsOfSchedule(scheduleOf(app().profile)))) return nullptr;
        return &app().overtimeForm().Text1[static_cast<std::size_t>(row)];
    }
    if (row < 0 || row >= static_cast<int>(kLeaveRows)) return nullptr;
    return &app().leaveForm().dateBoxes(kind_)[static_cast<std::size_t>(row)];
}

}  // namespace qv
