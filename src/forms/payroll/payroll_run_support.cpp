#include "forms/payroll/payroll_run_support.h"

#include "forms/employee/new_open_save.h"
#include "forms/paysheet/pay_sheet_form.h"

namespace qv {

SheetBefore::SheetBefore(App& app) : user(app.UserFile), folder(app.folder()) {
    PaySheetForm& s = app.paySheetForm();
    boxes = s.txtAmount;
    week = s.txtWeek;
    caption = s.Caption;
    label = s.lbUser;
    opt1x = s.opt1x;
    opt2x = s.opt2x;
}

void SheetBefore::restore(App& app) const {
    openEmployee(app, folder, user);
    PaySheetForm& s = app.paySheetForm();
    s.txtAmount = boxes;
    s.txtWeek = week;
    s.opt1x = opt1x;
    s.opt2x = opt2x;
    // Without an employee open the sheet keeps its designed title.
    s.Caption = caption;
    s.lbUser = label;
}

}  // namespace qv
