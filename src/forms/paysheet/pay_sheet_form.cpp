/*
 * Runs the pay sheet, the main window. A static table of control descriptors ties each box, label,
 * button and menu item to its member and to its event method. The first call to App::paySheetForm
 * runs Form_Load, which takes the start-up steps in a fixed order. Most event methods pass control
 * to free functions or open other windows through App. The amount boxes keep their focus in
 * amountFocus and amountTextSelected, and resetControls puts those back when the window unloads.
 */
#include "forms/paysheet/pay_sheet_form.h"

#include "forms/payroll/payroll_run_form.h"

#include "common/date.h"
#include "common/key_filter.h"
#include "engine/federal/federal_tables.h"
#include "engine/paysheet/deduction_kinds.h"
#include "engine/paysheet/sheet_opening.h"
#include "forms/books/deposits_form.h"
#include "forms/employee/new_open_save.h"
#include "forms/employee/profile_form.h"
#include "forms/employee/save_employee_form.h"
#include "forms/employee/saved_period.h"
#include "forms/employee/staff_menu.h"
#include "forms/employee/w4_form.h"
#include "forms/federal/federal_files.h"
#include "forms/filings/employer_form.h"
#include "forms/filings/filing_report_form.h"
#include "forms/filings/w2_form.h"
#include "forms/leave/leave_form.h"
#include "forms/ledger/ledger_form.h"
#include "forms/local/city_form.h"
#include "forms/local/non_city_form.h"
#include "forms/overtime/overtime_form.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/calculate.h"
#include "forms/printing/check_form.h"
#include "forms/printing/document_name.h"
#include "forms/printing/pay_stub.h"
#include "forms/printing/print_heading.h"
#include "forms/federal/tax_years_form.h"
#include "forms/shell/about_form.h"
#include "forms/shell/company_folder.h"
#include "forms/shell/help.h"
#include "forms/shell/pay_date_picker_form.h"
#include "forms/state/state_form.h"
#include "platform/printer.h"

namespace qv {

namespace {
void startUpFederal(App& app) { LoadFederalTables(app); }
// The state settings are prepared as their dialog does when it opens,
// without showing it.
void startUpSettings(App& app, PaySheetForm& sheet) {
    // ensureLoaded runs the dialog's load only while it is not yet loaded, and it leaves the
    // dialog's visible flag false, so nothing appears.
    app.stateForm().ensureLoaded();
    // This only sets the flag to true; nothing here hides the box again for a state that does not
    // ask.
    if (asksPriorTax(app.state)) sheet.ckLouisPriorVisible = true;
}
// The profile screen is prepared hidden: its opening fills in the defaults a
// profile lacks (weekly, single, the deduction captions) and writes the
// profile files back, and the sheet takes its deduction captions.
void startUpProfile(App& app) {
    ProfileForm& screen = app.profileForm();
    screen.ensureLoaded();
    // Runs after the load, so the captions come from the profile as its opening left it.
    screen.showDeductionCaptions();
}
}  // namespace

// Every caller that reaches the pay sheet through App gets it already loaded, so Form_Load runs at
// the first such call and not at construction.
PaySheetForm& App::paySheetForm() {
    PaySheetForm& f = formIn(paySheetForm_);
    // The pay sheet is the first window: touching it runs its start-up.
    f.ensureLoaded();
    return f;
}

// lbTaxTag and kTaxTagCaptions both hold 18 entries, so the loop copies each designed caption to
// the same index.
PaySheetForm::PaySheetForm(App& app) : Form(app), lbDedKind(deductionKindTexts()) {
    for (std::size_t i = 0; i < lbTaxTag.size(); ++i) lbTaxTag[i] = std::string(kTaxTagCaptions[i]);
}

std::span<const Control> PaySheetForm::controls() {
    static constexpr Control kTable[] = {
        control<&PaySheetForm::Caption>("Caption").title(),
        // Hours
        control<&PaySheetForm::txtAmount>("txtAmount")
            .tip("Enter")
            .onKeyPress<&PaySheetForm::txtAmount_KeyPress>()
            .onKeyDown<&PaySheetForm::txtAmount_KeyDown>()
            .onGotFocus<&PaySheetForm::txtAmount_GotFocus>()
            .selectsAll(),
        control<&PaySheetForm::opt1x>("opt1x").caption(kOpt1xCaption),
        control<&PaySheetForm::opt2x>("opt2x").caption(kOpt2xCaption),
        // CLEAR, ADD
        command<&PaySheetForm::cmdClear_Click>("cmdClear").tip("Clear"),
        command<&PaySheetForm::cmdCal_Click>("cmdCal"),
        control<&PaySheetForm::lbOverT>("lbOverT"),
        control<&PaySheetForm::lbTips>("lbTips"),
        // Results
        control<&PaySheetForm::lbGross>("lbGross"),
        control<&PaySheetForm::lbTaxes>("lbTaxes"),
        control<&PaySheetForm::lbDeduct>("lbDeduct"),
        control<&PaySheetForm::lbNet>("lbNet"),
        // Taxes/Deductions
        control<&PaySheetForm::lbTaxDed>("lbTaxDed"),
        control<&PaySheetForm::lbTaxTag>("lbTaxTag"),
        control<&PaySheetForm::lbDedKind>("lbDedKind").without({0, 1, 2, 3, 4}),
        control<&PaySheetForm::lbSDI>("lbSDI"),
        control<&PaySheetForm::lbSUI>("lbSUI"),
        control<&PaySheetForm::lbCafe>("lbCafe"),
        // The button frame
        command<&PaySheetForm::Command1_Click>("Command1").tip("Vacation"),
        command<&PaySheetForm::cmdYear_Click>("cmdYear").tip("Year to Date"),
        command<&PaySheetForm::cmdPrint_Click>("cmdPrint").tip("Print"),
        command<&PaySheetForm::cmdOT_Click>("cmdOT").tip("OverTime"),
        // Pay date, employee, federal tables
        control<&PaySheetForm::txtWeek>("txtWeek").tip("Click for Date change").onClick<&PaySheetForm::txtWeek_Click>(),
        control<&PaySheetForm::lbUser>("lbUser"),
        control<&PaySheetForm::lbTaxVerCaption>("lbTaxVerCaption").tip("Latest Fed tax rate"),
        control<&PaySheetForm::lbTaxVer>("lbTaxVer"),
        control<&PaySheetForm::lbTableNotice>("lbTableNotice"),
        // Saved periods, the state option
        command<&PaySheetForm::cmdSavePrev_Click>("cmdSavePrev").caption(kSavePrevCaption),
        command<&PaySheetForm::cmdPeriod_Click>("cmdPeriod").caption(kPeriodCaption),
        control<&PaySheetForm::ckLouisPrior>("ckLouisPrior")
            .caption(kLouisPriorCaption)
            .tip("Check if calculating prior to April 1st 2005")
            .visibleBy<&PaySheetForm::ckLouisPriorVisible>(),
        // Menus
        command<&PaySheetForm::mnuNew_Click>("mnuNew").caption("&New").inMenu("File"),
        command<&PaySheetForm::mnuOpen_Click>("mnuOpen").caption("&Open").inMenu("File"),
        command<&PaySheetForm::mnuOpenFromList_Click>("mnuOpenFromList")
            .caption("Open from Employee List…")
            .inMenu("File"),
        command<&PaySheetForm::mnuSave_Click>("mnuSave").caption("&Save").inMenu("File"),
        command<&PaySheetForm::mnuDeleteEmployee_Click>("mnuDeleteEmployee").caption("Delete Employee…").inMenu("File"),
        command<&PaySheetForm::mnuImportEmployees_Click>("mnuImportEmployees")
            .caption("Import Employees…")
            .inMenu("File"),
        rule("File"),
        command<&PaySheetForm::mnuOpenCompany_Click>("mnuOpenCompany").caption("Open Company Folder…").inMenu("File"),
        command<&PaySheetForm::mnuNewCompany_Click>("mnuNewCompany").caption("New Company Folder…").inMenu("File"),
        command<&PaySheetForm::mnuBackUp_Click>("mnuBackUp").caption("Back Up…").inMenu("File"),
        command<&PaySheetForm::mnuRestore_Click>("mnuRestore").caption("Restore…").inMenu("File"),
        rule("File"),
        command<&PaySheetForm::mnuChecks_Click>("mnuChecks").caption("C&hecks").inMenu("File"),
        command<&PaySheetForm::mnuPayrollRun_Click>("mnuPayrollRun").caption("Payroll Run").inMenu("File"),
        rule("File"),
        command<&PaySheetForm::mnuPrintSheet_Click>("mnuPrintSheet").caption("Print Sheet").inMenu("File"),
        command<&PaySheetForm::mnuPrintImage_Click>("mnuPrintImage").caption("&Print Image").inMenu("File"),
        rule("File"),
        command<&PaySheetForm::mnuClear_Click>("mnuClear").caption("&Clear").inMenu("File"),
        command<&PaySheetForm::mnuExitItem_Click>("mnuExitItem").caption("E&xit").inMenu("File"),
        command<&PaySheetForm::mnuVacation_Click>("mnuVacation").caption("&Vacation").inMenu("Forms"),
        command<&PaySheetForm::mnuOT_Click>("mnuOT").caption("OT %").inMenu("Forms"),
        command<&PaySheetForm::mnuYear_Click>("mnuYear").caption("&Year to Date").inMenu("Forms"),
        command<&PaySheetForm::mnuHeader_Click>("mnuHeader").caption("H&eader").inMenu("Options"),
        rule("Options"),
        command<&PaySheetForm::mnuUserInfo_Click>("mnuUserInfo").caption("&User Info").inMenu("Options"),
        command<&PaySheetForm::mnuW4_Click>("mnuW4").caption("Form &W-4").inMenu("Options"),
        rule("Options"),
        command<&PaySheetForm::mnuStateTax_Click>("mnuState").caption("S&tate Tax").inMenu("Options"),
        command<&PaySheetForm::mnuCityTax_Click>("mnuCityTax").caption("C&ity Tax").inMenu("Options"),
        command<&PaySheetForm::mnuNonCity_Click>("mnuNonCity").caption("Non City Tax").inMenu("Options"),
        command<&PaySheetForm::mnuEmployer_Click>("mnuEmployer").caption("E&mployer").inMenu("Options"),
        command<&PaySheetForm::mnuTaxYears_Click>("mnuTaxYears").caption("Ta&x Years").inMenu("Options"),
        command<&PaySheetForm::mnuReport941_Click>("mnuReport941").caption("Form &941 Figures").inMenu("Reports"),
        command<&PaySheetForm::mnuReport940_Click>("mnuReport940").caption("Form 9&40 Figures").inMenu("Reports"),
        command<&PaySheetForm::mnuReportSui_Click>("mnuReportSui")
            .caption("&State Unemployment Wages")
            .inMenu("Reports"),
        command<&PaySheetForm::mnuReportW2_Click>("mnuReportW2").caption("&W-2 and W-3").inMenu("Reports"),
        command<&PaySheetForm::mnuDeposits_Click>("mnuDeposits").caption("Tax &Deposits").inMenu("Reports"),
        command<&PaySheetForm::mnuHelp_Click>("mnuHelp").caption("He&lp").inMenu("Help"),
        rule("Help"),
        command<&PaySheetForm::mnuAbout_Click>("mnuAbout").caption("&About").inMenu("Help"),
    };
    // The span points at a static array, so it stays valid after the call returns.
    return kTable;
}

// Form::unload calls this before clearing loaded. Besides what resetToDesign restores, the focus
// pair and programEnded return to their initial values, so after a reload the focus is on box 0,
// nothing is selected and the program is not marked as ending.
void PaySheetForm::resetControls() {
    resetToDesign(*this, app());
    amountFocus = 0;
    amountTextSelected = false;
    programEnded = false;
}

// Only the six summary labels are emptied; the tax and deduction lines and the SDI, SUI and
// cafeteria labels keep their text.
void PaySheetForm::clearResultLabels() {
    lbGross.clear();
    lbNet.clear();
    lbTaxes.clear();
    lbDeduct.clear();
    lbOverT.clear();
    lbTips.clear();
}

// lbGross, lbOverT, lbTips, the pay date and opt1x are left unchanged, although snapshotPaySheet
// records lbGross, txtWeek and opt1x.
void PaySheetForm::showLines(const PaySheetSnapshot& shown) {
    txtAmount = shown.txtAmount;
    lbTaxDed = shown.lbTaxDed;
    lbSDI = shown.lbSDI;
    lbSUI = shown.lbSUI;
    lbCafe = shown.lbCafe;
    lbTaxes = shown.lbTaxes;
    lbDeduct = shown.lbDeduct;
    lbNet = shown.lbNet;
}

void PaySheetForm::Form_Load() {
    // The order matters: the federal tables load before lbTaxVer reads their edition, and the
    // state and profile windows are prepared last, after the sheet's own fields are set.
    App& a = app();
    // A payroll run a crash cut short is settled before anything is read.
    finishInterruptedRun(a);
    // 1.
    startUpFederal(a);
    // 2.
    txtWeek = shortDate(a.clock().today());
    // 3.
    a.DefaultRate = 7.5f;
    // The period's stored results are cleared along with the result labels below, so the sheet and
    // the period start empty together.
    a.period.clearResults();
    // 4.
    clearResultLabels();
    // 5.
    lbTaxVer = a.federal.FedTableVer;
    // Runs after startUpFederal has loaded the tables and after lbTaxVer holds their edition.
    showPayDateEdition(a);
    // 6.
    startUpSettings(a, *this);
    // 7.
    startUpProfile(a);
}

// Enter moves to the next box and wraps: Enter in box 3 moves to box 4, and Enter in box 7, the
// last of the eight, goes to box 0. Any other key reaches the box only if numericKeyAccepted
// passes it; a returned 0 discards the key.
char PaySheetForm::txtAmount_KeyPress(int index, char key) {
    if (key == kKeyEnter) {
        moveAmountFocus(index == 7 ? 0 : index + 1);
        return 0;
    }
    return numericKeyAccepted(key) ? key : 0;
}

// Unlike Enter, the arrows do not wrap: Down in box 7 and Up in box 0 do nothing.
void PaySheetForm::txtAmount_KeyDown(int index, int keyCode) {
    if (keyCode == kKeyDown && index < 7) moveAmountFocus(index + 1);
    if (keyCode == kKeyUp && index > 0) moveAmountFocus(index - 1);
}

// Every move between boxes comes through here, so the box that gains focus is always marked as
// fully selected.
void PaySheetForm::txtAmount_GotFocus(int index) {
    amountFocus = index;
    amountTextSelected = true;
}

// Moving focus only updates the focus pair through txtAmount_GotFocus; the index passed in is
// already within 0 to 7.
void PaySheetForm::moveAmountFocus(int index) { txtAmount_GotFocus(index); }

// Focus returns to box 0 whatever the calculation's outcome, and the outcome is passed back to the
// caller unchanged.
CalcOutcome PaySheetForm::cmdCal_Click() {
    const CalcOutcome outcome = Calcu_late(app());
    txtAmount_GotFocus(0);
    return outcome;
}

// The Clear button and the Clear menu item both run Clear_All.
void PaySheetForm::cmdClear_Click() { Clear_All(app()); }
void PaySheetForm::mnuClear_Click() { Clear_All(app()); }

void PaySheetForm::mnuNew_Click() { NewUser(app()); }
void PaySheetForm::mnuOpen_Click() { OpenUser(app()); }
void PaySheetForm::mnuOpenFromList_Click() { OpenFromEmployeeList(app()); }
void PaySheetForm::mnuSave_Click() { SaveUser(app()); }
// Exit and closing the window by its frame, in Form_Unload, both end through ExitProgram.
void PaySheetForm::mnuExitItem_Click() { ExitProgram(app()); }
void PaySheetForm::mnuOpenCompany_Click() { openCompanyFolder(app()); }
void PaySheetForm::mnuNewCompany_Click() { newCompanyFolder(app()); }
void PaySheetForm::mnuBackUp_Click() { backUpCompany(app()); }
void PaySheetForm::mnuDeleteEmployee_Click() { DeleteEmployeeChosen(app()); }
void PaySheetForm::mnuImportEmployees_Click() { ImportEmployeesChosen(app()); }
void PaySheetForm::mnuRestore_Click() { restoreCompany(app()); }
void PaySheetForm::mnuTaxYears_Click() { app().taxYearsForm().open(); }
void PaySheetForm::Form_Unload() { ExitProgram(app()); }

bool PaySheetForm::cmdSavePrev_Click() { return SavePayPeriod(app()); }
bool PaySheetForm::cmdPeriod_Click() { return GetPayPeriod(app()); }

// Form::show loads the check window on first use and only sets it visible; this method does not
// wait for it.
void PaySheetForm::mnuChecks_Click() { app().checkForm().show(); }
void PaySheetForm::mnuPayrollRun_Click() { app().payrollRunForm().show(); }
// The print button and Print Sheet both print the pay stub the same way.
void PaySheetForm::cmdPrint_Click() { printPayStubCommand(app()); }
void PaySheetForm::mnuPrintSheet_Click() { printPayStubCommand(app()); }

// choosePrinter runs first and a.printer is tested after it. If the choice is cancelled, or no
// printer is set once it returns, nothing prints.
void PaySheetForm::mnuPrintImage_Click() {
    App& a = app();
    if (!a.ui().choosePrinter(employeeDocumentName(a, "pay sheet")) || !a.printer) return;
    a.printer->printWindowImage("Form1");
}

// The button and the Vacation menu item both open the leave window; the OT and Year pairs below
// work the same way.
void PaySheetForm::Command1_Click() { app().leaveForm().open(); }
void PaySheetForm::mnuVacation_Click() { app().leaveForm().open(); }
void PaySheetForm::cmdOT_Click() { openOvertimeTracker(app()); }
void PaySheetForm::mnuOT_Click() { openOvertimeTracker(app()); }
void PaySheetForm::cmdYear_Click() { openYearLedger(app()); }
void PaySheetForm::mnuYear_Click() { openYearLedger(app()); }
void PaySheetForm::mnuHeader_Click() { app().headingForm().show(); }
void PaySheetForm::mnuUserInfo_Click() { app().profileForm().open(); }
void PaySheetForm::mnuW4_Click() { app().w4Form().open(); }
void PaySheetForm::mnuEmployer_Click() { app().employerForm().show(); }
// The three filing reports share one window and differ only in the FilingKind they pass.
void PaySheetForm::mnuReport941_Click() { app().filingReportForm().open(FilingKind::Form941); }
void PaySheetForm::mnuReport940_Click() { app().filingReportForm().open(FilingKind::Form940); }
void PaySheetForm::mnuReportSui_Click() { app().filingReportForm().open(FilingKind::Sui); }
void PaySheetForm::mnuStateTax_Click() { app().stateForm().ShowFromMenu(); }
void PaySheetForm::mnuCityTax_Click() { app().cityForm().show(); }
void PaySheetForm::mnuNonCity_Click() { app().nonCityForm().show(); }
void PaySheetForm::mnuReportW2_Click() { app().w2Form().open(); }
void PaySheetForm::mnuDeposits_Click() { app().depositsForm().open(); }

void PaySheetForm::txtWeek_Click() { app().payDatePickerForm().open(); }
void PaySheetForm::mnuHelp_Click() { showHelp(app(), platform::HelpTopic::Default); }
void PaySheetForm::mnuAbout_Click() { app().aboutForm().open(); }

}  // namespace qv
