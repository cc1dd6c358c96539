/*
 * A date picker shared by three owners. Each openFor call records which window opened it, and for
 * leave which kind of dates, before opening on the target. targetBox then uses that owner and the
 * app's datePickerRow to find the box that receives the picked date.
 */
#include "shell/frm_date.h"

#include "overtime/form2.h"
#include "overtime/overtime_tracker.h"
#include "paysheet/app.h"

#include "payroll/frm_payroll_run.h"

namespace qv {

FrmDate& App::frmDate() { return formIn(frmDate_); }

void FrmDate::openForTracker() {
    owner_ = Owner::Tracker;
    openOnTarget();
}

void FrmDate::openForLeave(DialogVac::Kind kind) {
    owner_ = Owner::Leave;
    kind_ = kind;
    openOnTarget();
}

void FrmDate::openForPayrollRun() {
    owner_ = Owner::PayrollRun;
    openOnTarget();
}

std::string* FrmDate::targetBox() {
    if (owner_ == Owner::PayrollRun) return &app().frmPayrollRun().txtDate;
    const int row = app().datePickerRow;
    if (owner_ == Owner::Tracker) {
        // A negative row, or one at or past the rows in use for the employee's pay frequency,
        // gives nullptr.
        if (row < 0 || row >= static_cast<int>(otRowsInUse(app().profile.Weekly))) return nullptr;
        return &app().form2().Text1[static_cast<std::size_t>(row)];
    }
    if (row < 0 || row >= static_cast<int>(kLeaveRows)) return nullptr;
    return &app().dialogVac().dateBoxes(kind_)[static_cast<std::size_t>(row)];
}

}  // namespace qv
