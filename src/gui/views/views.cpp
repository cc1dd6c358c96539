/*
 * Registers every form type with the view class that shows it. Each line names a form type and a
 * view type as template arguments to Desktop::addView, one call per window. The pairing is made by
 * type, not by name, so several views carry names unlike their form's, such as SaveUserView for
 * SaveEmployeeForm and VacView for LeaveForm. To add a window, include its form and view headers
 * and add one line here.
 */
#include "gui/views/views.h"

#include "forms/books/deposits_form.h"
#include "forms/employee/deposit_accounts_form.h"
#include "forms/employee/profile_form.h"
#include "forms/employee/save_employee_form.h"
#include "forms/employee/w4_form.h"
#include "forms/filings/employer_form.h"
#include "forms/filings/filing_report_form.h"
#include "forms/federal/tax_years_form.h"
#include "forms/filings/w2_form.h"
#include "forms/leave/leave_form.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/opening_balances_form.h"
#include "forms/ledger/year_totals_form.h"
#include "forms/local/city_form.h"
#include "forms/local/non_city_form.h"
#include "forms/overtime/overtime_form.h"
#include "forms/payroll/payroll_run_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/printing/check_form.h"
#include "forms/printing/print_heading.h"
#include "forms/printing/print_offset_form.h"
#include "forms/shell/about_form.h"
#include "forms/shell/date_picker_form.h"
#include "forms/shell/pay_date_picker_form.h"
#include "forms/state/state_certificate_form.h"
#include "forms/state/state_form.h"
#include "gui/desktop.h"
#include "gui/views/about_view.h"
#include "gui/views/check_view.h"
#include "gui/views/city_view.h"
#include "gui/views/date_picker_view.h"
#include "gui/views/deposit_accounts_view.h"
#include "gui/views/deposits_view.h"
#include "gui/views/employer_view.h"
#include "gui/views/filing_report_view.h"
#include "gui/views/heading_view.h"
#include "gui/views/leave_view.h"
#include "gui/views/ledger_grid_view.h"
#include "gui/views/ledger_view.h"
#include "gui/views/non_city_view.h"
#include "gui/views/opening_balances_view.h"
#include "gui/views/overtime_view.h"
#include "gui/views/pay_sheet_view.h"
#include "gui/views/payroll_run_view.h"
#include "gui/views/print_offset_view.h"
#include "gui/views/profile_view.h"
#include "gui/views/save_employee_view.h"
#include "gui/views/state_certificate_view.h"
#include "gui/views/state_view.h"
#include "gui/views/tax_years_view.h"
#include "gui/views/w2_view.h"
#include "gui/views/w4_view.h"
#include "gui/views/year_totals_view.h"

namespace qv::gui {

// One line a view.
void addAllViews(Desktop& desktop) {
    // The pay sheet's view is added first, and the windows opened beside it follow.
    desktop.addView<PaySheetForm, PaySheetView>();
    desktop.addView<TaxYearsForm, TaxYearsView>();
    desktop.addView<SaveEmployeeForm, SaveUserView>();
    // LedgerForm's view is added before YearTotalsForm's. YearTotalsView's constructor calls
    // LedgerFrameView::of(desktop), so keep that order when moving lines.
    desktop.addView<LedgerForm, LedgerFrameView>();
    desktop.addView<LedgerGridForm, LedgerGridView>();
    desktop.addView<YearTotalsForm, YearTotalsView>();
    desktop.addView<CheckForm, CheckView>();
    desktop.addView<PrintOffsetForm, PrintOffsetView>();
    desktop.addView<OvertimeForm, OvertimeView>();
    desktop.addView<PayDatePickerForm, PayDatePickerView>();
    // DatePickerForm is shown by WeekDatePickerView, and PayDatePickerForm above has a view of its
    // own.
    desktop.addView<DatePickerForm, WeekDatePickerView>();
    desktop.addView<AboutForm, AboutView>();
    // ProfileForm is shown by TaxInfoView.
    desktop.addView<ProfileForm, TaxInfoView>();
    desktop.addView<StateForm, StateView>();
    desktop.addView<CityForm, CityView>();
    desktop.addView<NonCityForm, NonCityView>();
    desktop.addView<HeadingForm, HeaderView>();
    desktop.addView<LeaveForm, VacView>();
    desktop.addView<OpeningBalancesForm, OpeningView>();
    desktop.addView<W4Form, W4View>();
    // The certificate window is added after StateForm's view, and that view's cmdStateCertificate
    // button sits in its state-rules frame.
    desktop.addView<StateCertificateForm, StateCertificateView>();
    desktop.addView<DepositAccountsForm, DepositAccountsView>();
    desktop.addView<PayrollRunForm, PayrollRunView>();
    desktop.addView<EmployerForm, EmployerView>();
    desktop.addView<FilingReportForm, FilingReportView>();
    desktop.addView<W2Form, W2View>();
    desktop.addView<DepositsForm, DepositsView>();
}

}  // namespace qv::gui
