/*
 * Binds the pay date picker to the pay sheet's txtWeek box and the open employee's schedule. Once
 * a date is written, the sheet's shown edition is refreshed from it.
 */
#include "forms/shell/pay_date_picker_form.h"

#include "forms/paysheet/app.h"
#include "forms/paysheet/calculate.h"
#include "forms/paysheet/pay_sheet_form.h"

namespace qv {

PayDatePickerForm& App::payDatePickerForm() { return formIn(payDatePickerForm_); }

std::string* PayDatePickerForm::targetBox() { return &app().paySheetForm().txtWeek; }

void PayDatePickerForm::dateWritten() { showPayDateEdition(app()); }

PaySchedule PayDatePickerForm::schedule() const { return scheduleOf(app().profile); }

}  // namespace qv
