// The payroll run's prints: every check or stub as one print job, and the register.
#include "payroll/frm_payroll_run.h"

#include <string>
#include <vector>

#include "common/date.h"
#include "common/messages.h"
#include "employee/new_open_save.h"
#include "paysheet/app.h"
#include "paysheet/form1.h"
#include "payroll/payroll_run_support.h"
#include "platform/printer.h"
#include "printing/check_print.h"
#include "printing/dlg_print_set.h"
#include "printing/document_name.h"
#include "printing/frm_checks.h"
#include "printing/pay_stub.h"
#include "printing/print_heading.h"

namespace qv {

namespace {

// Every check (or stub) of the run as one print job: each employee's print
// ends its document as it always does, which here only turns the page.
class OneJobPrinter : public platform::Printer {
public:
    // Every call is forwarded to the wrapped printer, which must outlive this wrapper. Only the
    // output calls go through before(), so font, orientation and window-image calls never start a
    // page.
    explicit OneJobPrinter(platform::Printer& to) : to_(to) {}
    void setFontName(std::string_view name) override { to_.setFontName(name); }
    void setFontSize(double points) override { to_.setFontSize(points); }
    void printAt(int column, std::string_view text) override {
        before();
        to_.printAt(column, text);
    }
    void print(std::string_view text) override {
        before();
        to_.print(text);
    }
    void endLine() override {
        before();
        to_.endLine();
    }
    // The real document is not ended here. A page end is only marked, and only once something has
    // printed, so an employee whose print ends its document without drawing anything leaves no
    // blank page.
    void endDocument() override { pageEnded_ = started_; }
    void newPage() override {
        before();
        to_.newPage();
    }
    void setLandscape(bool landscape) override { to_.setLandscape(landscape); }
    void printWindowImage(std::string_view windowName) override { to_.printWindowImage(windowName); }
    // Ends the one document; false when nothing was printed.
    bool finish() {
        if (started_) to_.endDocument();
        return started_;
    }

private:
    // A marked page end becomes a real newPage just before the next output. This way the last
    // employee's end never adds a trailing blank page; finish() ends the job instead.
    void before() {
        if (pageEnded_) to_.newPage();
        pageEnded_ = false;
        started_ = true;
    }
    platform::Printer& to_;
    bool started_ = false;
    bool pageEnded_ = false;
};

}  // namespace

// Opens the row's employee, then overwrites the pay sheet and period with the figures the run
// saved, so the print shows the run's figures. Returns false with the sheet untouched when the
// employee cannot be opened.
bool FrmPayrollRun::bringBack(const PayrollRow& row) {
    App& a = app();
    if (!openEmployee(a, a.folder(), row.name)) return false;
    Form1& s = a.form1();
    const PaySheetSnapshot& p = row.sheet;
    s.txtAmount = p.txtAmount;
    s.txtWeek = p.txtWeek;
    s.opt1x = p.opt1x;
    s.opt2x = !p.opt1x;
    s.lbTaxDed = p.lbTaxDed;
    s.lbSDI = p.lbSDI;
    s.lbSUI = p.lbSUI;
    s.lbCafe = p.lbCafe;
    s.lbGross = p.lbGross;
    s.lbTaxes = p.lbTaxes;
    s.lbDeduct = p.lbDeduct;
    s.lbNet = p.lbNet;
    a.period = row.period;
    return true;
}

bool FrmPayrollRun::printEach(platform::Printer& printer, bool checks) {
    App& a = app();
    if (!readyToUse()) return false;
    // Holds the sheet the user had open; it is restored inside the quiet scope once every row is
    // printed.
    const SheetBefore before(a);
    closeAllWindows(a);
    OneJobPrinter job(printer);
    platform::Printer* previous = a.printer;
    // PrintCheck and PrintText draw on a.printer, so the wrapper is put in its place for the loop
    // and the previous printer is put back before the job is finished.
    a.printer = &job;
    std::vector<std::string> problems;
    {
        QuietUi quiet(a);
        for (const auto& r : rows) {
            // Rows left out of the run or not yet calculated are skipped silently and are not
            // reported as problems.
            if (!r.ckInclude || !r.calculated) continue;
            bool printed = bringBack(r);
            if (printed && checks) {
                // The check window fills itself from the sheet on opening;
                // the offsets are the employee's own.
                a.frmChecks().unload();
                a.dlgPrintSet().unload();
                a.frmChecks().ensureLoaded();
                printed = PrintCheck(a);
            } else if (printed) {
                printed = PrintText(a);
            }
            // Any message shown while a row printed makes that row a problem, even when its print
            // reported success.
            std::string shown = quiet.takeShown();
            // A row that failed without showing anything is reported with the run's
            // calculation-stopped text.
            if (!printed || !shown.empty())
                problems.push_back(r.name + ": " + (shown.empty() ? std::string(kRunCalculationStopped) : shown));
        }
        // Unloaded again so the last employee's check window and offsets do not stay loaded after
        // the run.
        a.frmChecks().unload();
        a.dlgPrintSet().unload();
        before.restore(a);
    }
    a.printer = previous;
    const bool any = job.finish();
    if (!problems.empty()) a.ui().message(runPrintProblemsMessage(problems));
    // True only when at least one row printed and no row had a problem.
    return any && problems.empty();
}

bool FrmPayrollRun::printChecks(platform::Printer& printer) { return printEach(printer, true); }
bool FrmPayrollRun::printStubs(platform::Printer& printer) { return printEach(printer, false); }

bool FrmPayrollRun::printRegisterOn(platform::Printer& printer) {
    if (!calculatedUpToDate()) {
        app().ui().message(kRunNotCalculated);
        return false;
    }
    LoadHeading(app());
    // The register is dated with today's date, not the run's date box.
    printRegister(printer, reg, app().heading, shortDate(app().clock().today()));
    return true;
}

namespace {
// The document name is built from the run's date box. Returns false when the user cancels the
// dialog or when no printer has been set after it.
bool choosePrinter(App& a, std::string_view kind) {
    const std::string date = a.frmPayrollRun().txtDate;
    if (!a.ui().choosePrinter(documentName("Payroll run", kind, date))) return false;
    if (a.printer == nullptr) {
        a.ui().message(kNoPrinterMessage);
        return false;
    }
    return true;
}
}  // namespace

void FrmPayrollRun::cmdPrintChecks_Click() {
    if (readyToUse() && choosePrinter(app(), "checks")) printChecks(*app().printer);
}
void FrmPayrollRun::cmdPrintStubs_Click() {
    if (readyToUse() && choosePrinter(app(), "stubs")) printStubs(*app().printer);
}
void FrmPayrollRun::cmdPrintRegister_Click() {
    // Checked before the printer dialog, so the user is never asked for a printer for a register
    // that would be refused.
    if (!calculatedUpToDate()) {
        app().ui().message(kRunNotCalculated);
        return;
    }
    if (choosePrinter(app(), "register")) printRegisterOn(*app().printer);
}

}  // namespace qv
