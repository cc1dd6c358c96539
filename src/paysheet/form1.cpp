/*
 * The pay sheet window: a control table binds each box, label, button and menu item to a Form1
 * member and its handlers, and nearly every handler just forwards to an App routine or opens
 * another window through App's accessors. Loading runs in a fixed order: it settles an interrupted
 * payroll run, loads the federal tables, sets the pay date to today, clears the results, shows the
 * table edition, and then prepares the state settings and the profile screen without showing them.
 * The amount boxes, indexes 0 to 7, share one focus record (amountFocus) that Enter and the arrow
 * keys move and that a calculation resets to 0.
 */
#include "paysheet/form1.h"

#include "payroll/frm_payroll_run.h"

#include "common/date.h"
#include "common/key_filter.h"
#include "employee/frm_save_user.h"
#include "employee/new_open_save.h"
#include "federal/federal_files.h"
#include "federal/federal_tables.h"
#include "state/dialog_state.h"
#include "employee/saved_period.h"
#include "paysheet/app.h"
#include "paysheet/calculate.h"
#include "employee/frm_tax_info.h"
#include "employee/frm_w4.h"
#include "leave/dialog_vac.h"
#include "ledger/mdi_form1.h"
#include "local/dialog_city.h"
#include "local/dialog_non_city.h"
#include "overtime/form2.h"
#include "platform/printer.h"
#include "printing/frm_checks.h"
#include "filings/frm_w2.h"
#include "printing/pay_stub.h"
#include "printing/print_heading.h"
#include "filings/dialog_employer.h"
#include "filings/frm_filing_report.h"
#include "shell/frm_about_spcl.h"
#include "shell/frm_date_main.h"
#include "shell/help.h"
#include "printing/document_name.h"

namespace qv {

namespace {
// This must run before Form_Load reads FedTableVer, because the edition shown comes from the
// tables loaded here.
void startUpFederal(App& app) { LoadFederalTables(app); }
// The state settings are prepared as their dialog does when it opens,
// without showing it.
void startUpSettings(App& app, Form1& sheet) {
    app.dialogState().ensureLoaded();
    // UseLouis is read only after the settings are loaded. Only a value of exactly 1 shows the
    // prior-period box, through visibleBy in the control table; nothing here hides it again.
    if (app.state.UseLouis == 1) sheet.ckLouisPriorVisible = true;
}
// The profile screen is prepared hidden: its opening fills in the defaults a
// profile lacks (weekly, single, the deduction captions) and writes the
// profile files back, and the sheet takes its deduction captions.
void startUpProfile(App& app) {
    FrmTaxInfo& screen = app.frmTaxInfo();
    screen.ensureLoaded();
    // This must follow ensureLoaded, since the captions come from the profile the load has just
    // filled in.
    screen.showDeductionCaptions();
}
}  // namespace

Form1& App::form1() {
    Form1& f = formIn(form1_);
    // The pay sheet is the first window: touching it runs its start-up.
    f.ensureLoaded();
    return f;
}

Form1::Form1(App& app) : Form(app) {
    // Each tax tag label takes the caption at the same index, so kTaxTagCaptions must have at
    // least as many entries as lbTaxTag.
    for (std::size_t i = 0; i < lbTaxTag.size(); ++i) lbTaxTag[i] = std::string(kTaxTagCaptions[i]);
}

std::span<const Control> Form1::controls() {
    // The table is built once and shared by every Form1. Each entry ties a control name to a
    // member pointer, its handlers and tip, and for commands the menu it sits in; a rule entry
    // puts a separator in the named menu.
    static constexpr Control kTable[] = {
        control<&Form1::Caption>("Caption").title(),
        // Hours
        control<&Form1::txtAmount>("txtAmount")
            .tip("Enter")
            .onKeyPress<&Form1::txtAmount_KeyPress>()
            .onKeyDown<&Form1::txtAmount_KeyDown>()
            .onGotFocus<&Form1::txtAmount_GotFocus>()
            .selectsAll(),
        control<&Form1::opt1x>("opt1x").caption(kOpt1xCaption),
        control<&Form1::opt2x>("opt2x").caption(kOpt2xCaption),
        // CLEAR, ADD
        command<&Form1::cmdClear_Click>("cmdClear").tip("Clear"),
        command<&Form1::cmdCal_Click>("cmdCal"),
        control<&Form1::lbOverT>("lbOverT"),
        control<&Form1::lbTips>("lbTips"),
        // Results
        control<&Form1::lbGross>("lbGross"),
        control<&Form1::lbTaxes>("lbTaxes"),
        control<&Form1::lbDeduct>("lbDeduct"),
        control<&Form1::lbNet>("lbNet"),
        // Taxes/Deductions
        control<&Form1::lbTaxDed>("lbTaxDed"),
        control<&Form1::lbTaxTag>("lbTaxTag"),
        control<&Form1::lbSDI>("lbSDI"),
        control<&Form1::lbSUI>("lbSUI"),
        control<&Form1::lbCafe>("lbCafe"),
        // The button frame
        command<&Form1::Command1_Click>("Command1").tip("Vacation"),
        command<&Form1::cmdYear_Click>("cmdYear").tip("Year to Date"),
        command<&Form1::cmdPrint_Click>("cmdPrint").tip("Print"),
        command<&Form1::cmdOT_Click>("cmdOT").tip("OverTime"),
        // Pay date, employee, federal tables
        control<&Form1::txtWeek>("txtWeek").tip("Click for Date change").onClick<&Form1::txtWeek_Click>(),
        control<&Form1::lbUser>("lbUser"),
        control<&Form1::lbTaxVer>("lbTaxVer"),
        control<&Form1::lbTableNotice>("lbTableNotice"),
        // Saved periods, the state option
        command<&Form1::cmdSavePrev_Click>("cmdSavePrev").caption(kSavePrevCaption),
        command<&Form1::cmdPeriod_Click>("cmdPeriod").caption(kPeriodCaption),
        control<&Form1::ckLouisPrior>("ckLouisPrior")
            .caption(kLouisPriorCaption)
            .tip("Check if calculating prior to April 1st 2005")
            .visibleBy<&Form1::ckLouisPriorVisible>(),
        // Menus
        command<&Form1::mnuNew_Click>("mnuNew").caption("&New").inMenu("File"),
        command<&Form1::mnuOpen_Click>("mnuOpen").caption("&Open").inMenu("File"),
        command<&Form1::mnuSave_Click>("mnuSave").caption("&Save").inMenu("File"),
        rule("File"),
        command<&Form1::mnuChecks_Click>("mnuChecks").caption("C&hecks").inMenu("File"),
        command<&Form1::mnuPayrollRun_Click>("mnuPayrollRun").caption("Payroll Run").inMenu("File"),
        rule("File"),
        command<&Form1::mnuPrintSheet_Click>("mnuPrintSheet").caption("Print Sheet").inMenu("File"),
        command<&Form1::mnuPrintImage_Click>("mnuPrintImage").caption("&Print Image").inMenu("File"),
        rule("File"),
        command<&Form1::mnuClear_Click>("mnuClear").caption("&Clear").inMenu("File"),
        command<&Form1::mnuExitItem_Click>("mnuExitItem").caption("E&xit").inMenu("File"),
        command<&Form1::mnuVacation_Click>("mnuVacation").caption("&Vacation").inMenu("Forms"),
        command<&Form1::mnuOT_Click>("mnuOT").caption("OT %").inMenu("Forms"),
        command<&Form1::mnuYear_Click>("mnuYear").caption("&Year to Date").inMenu("Forms"),
        command<&Form1::mnuHeader_Click>("mnuHeader").caption("H&eader").inMenu("Options"),
        rule("Options"),
        command<&Form1::mnuUserInfo_Click>("mnuUserInfo").caption("&User Info").inMenu("Options"),
        command<&Form1::mnuW4_Click>("mnuW4").caption("Form &W-4").inMenu("Options"),
        rule("Options"),
        command<&Form1::mnuStateTax_Click>("mnuState").caption("S&tate Tax").inMenu("Options"),
        command<&Form1::mnuCityTax_Click>("mnuCityTax").caption("C&ity Tax").inMenu("Options"),
        command<&Form1::mnuNonCity_Click>("mnuNonCity").caption("Non City Tax").inMenu("Options"),
        command<&Form1::mnuEmployer_Click>("mnuEmployer").caption("E&mployer").inMenu("Options"),
        command<&Form1::mnuReport941_Click>("mnuReport941").caption("Form &941 Figures").inMenu("Reports"),
        command<&Form1::mnuReport940_Click>("mnuReport940").caption("Form 9&40 Figures").inMenu("Reports"),
        command<&Form1::mnuReportSui_Click>("mnuReportSui").caption("&State Unemployment Wages").inMenu("Reports"),
        command<&Form1::mnuReportW2_Click>("mnuReportW2").caption("&W-2 and W-3").inMenu("Reports"),
        command<&Form1::mnuHelp_Click>("mnuHelp").caption("He&lp").inMenu("Help"),
        rule("Help"),
        command<&Form1::mnuAbout_Click>("mnuAbout").caption("&About").inMenu("Help"),
    };
    return kTable;
}

void Form1::resetControls() {
    // Once the controls are back to their design state, focus returns to the first amount box with
    // nothing selected, and the ended flag is cleared.
    resetToDesign(*this, app());
    amountFocus = 0;
    amountTextSelected = false;
    programEnded = false;
}

void Form1::clearResultLabels() {
    // Only the result labels are cleared; the tax and deduction labels (lbTaxDed, lbTaxTag, lbSDI,
    // lbSUI, lbCafe) keep their text.
    lbGross.clear();
    lbNet.clear();
    lbTaxes.clear();
    lbDeduct.clear();
    lbOverT.clear();
    lbTips.clear();
}

void Form1::Form_Load() {
    App& a = app();
    // A payroll run a crash cut short is settled before anything is read.
    finishInterruptedRun(a);
    // 1.
    startUpFederal(a);
    // 2.
    txtWeek = shortDate(a.clock().today());
    // 3.
    a.DefaultRate = 7.5f;
    a.period.clearResults();
    // 4.
    clearResultLabels();
    // 5.
    lbTaxVer = a.federal.FedTableVer;
    showPayDateEdition(a);
    // 6.
    startUpSettings(a, *this);
    // 7.
    startUpProfile(a);
}

// Enter moves to the next amount box and wraps from the last box to the first: Enter in box 3 goes
// to 4, and in box 7 back to 0. A 0 return drops the key; any other key passes only when
// numericKeyAccepted allows it.
char Form1::txtAmount_KeyPress(int index, char key) {
    if (key == kKeyEnter) {
        moveAmountFocus(index == 7 ? 0 : index + 1);
        return 0;
    }
    return numericKeyAccepted(key) ? key : 0;
}

// The arrows do not wrap: Down in box 7 and Up in box 0 do nothing.
void Form1::txtAmount_KeyDown(int index, int keyCode) {
    if (keyCode == kKeyDown && index < 7) moveAmountFocus(index + 1);
    if (keyCode == kKeyUp && index > 0) moveAmountFocus(index - 1);
}

// Every move, whether by the user or by code, records the box and marks its text for selection,
// which matches selectsAll in the table.
void Form1::txtAmount_GotFocus(int index) {
    amountFocus = index;
    amountTextSelected = true;
}

// Moving focus goes through the GotFocus handler, so it leaves the same state a user's click
// would.
void Form1::moveAmountFocus(int index) { txtAmount_GotFocus(index); }

// The outcome is saved before focus goes back to box 0 and is then returned unchanged, so callers
// see the calculation's own result.
CalcOutcome Form1::cmdCal_Click() {
    const CalcOutcome outcome = Calcu_late(app());
    txtAmount_GotFocus(0);
    return outcome;
}

// The Clear button and the File menu's Clear both run Clear_All.
void Form1::cmdClear_Click() { Clear_All(app()); }
void Form1::mnuClear_Click() { Clear_All(app()); }

void Form1::mnuNew_Click() { NewUser(app()); }
void Form1::mnuOpen_Click() { OpenUser(app()); }
void Form1::mnuSave_Click() { SaveUser(app()); }
// Exit from the menu and closing the window both end in ExitProgram.
void Form1::mnuExitItem_Click() { ExitProgram(app()); }
void Form1::Form_Unload() { ExitProgram(app()); }

// Both return the saving or loading routine's own success flag.
bool Form1::cmdSavePrev_Click() { return SavePayPeriod(app()); }
bool Form1::cmdPeriod_Click() { return GetPayPeriod(app()); }

void Form1::mnuChecks_Click() { app().frmChecks().show(); }
void Form1::mnuPayrollRun_Click() { app().frmPayrollRun().show(); }
// The Print button and Print Sheet share one routine.
void Form1::cmdPrint_Click() { printPayStubCommand(app()); }
void Form1::mnuPrintSheet_Click() { printPayStubCommand(app()); }

void Form1::mnuPrintImage_Click() {
    App& a = app();
    // Nothing prints if the printer choice is cancelled or the app has no printer. The choice is
    // named after the employee and "pay sheet", and the window is printed by its control name.
    if (!a.ui().choosePrinter(employeeDocumentName(a, "pay sheet")) || !a.printer) return;
    a.printer->printWindowImage("Form1");
}

// Each button here has a menu twin that calls the same routine.
void Form1::Command1_Click() { app().dialogVac().open(); }
void Form1::mnuVacation_Click() { app().dialogVac().open(); }
void Form1::cmdOT_Click() { openOvertimeTracker(app()); }
void Form1::mnuOT_Click() { openOvertimeTracker(app()); }
void Form1::cmdYear_Click() { openYearLedger(app()); }
void Form1::mnuYear_Click() { openYearLedger(app()); }
void Form1::mnuHeader_Click() { app().dialogHeader().show(); }
void Form1::mnuUserInfo_Click() { app().frmTaxInfo().open(); }
void Form1::mnuW4_Click() { app().frmW4().open(); }
void Form1::mnuEmployer_Click() { app().dialogEmployer().show(); }
// The three filing reports share one window, opened for a different filing kind each time.
void Form1::mnuReport941_Click() { app().frmFilingReport().open(FilingKind::Form941); }
void Form1::mnuReport940_Click() { app().frmFilingReport().open(FilingKind::Form940); }
void Form1::mnuReportSui_Click() { app().frmFilingReport().open(FilingKind::Sui); }
// From the menu the state dialog is opened with ShowFromMenu, whereas at start-up it is only
// loaded.
void Form1::mnuStateTax_Click() { app().dialogState().ShowFromMenu(); }
void Form1::mnuCityTax_Click() { app().dialogCity().show(); }
void Form1::mnuNonCity_Click() { app().dialogNonCity().show(); }
void Form1::mnuReportW2_Click() { app().frmW2().open(); }

// Clicking the pay date opens the date window.
void Form1::txtWeek_Click() { app().frmDateMain().open(); }
void Form1::mnuHelp_Click() { showHelp(app(), platform::HelpTopic::Default); }
void Form1::mnuAbout_Click() { app().frmAboutSpcl().open(); }

}  // namespace qv
