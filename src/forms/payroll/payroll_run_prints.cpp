// The payroll run's prints: every check or stub as one print job, and the register.
#include "forms/payroll/payroll_run_prints.h"

#include <string>
#include <vector>

#include "common/date.h"
#include "common/messages.h"
#include "forms/employee/new_open_save.h"
#include "forms/payroll/payroll_run_form.h"
#include "forms/payroll/payroll_run_support.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/printing/check_form.h"
#include "forms/printing/check_print.h"
#include "forms/printing/document_name.h"
#include "forms/printing/pay_stub.h"
#include "forms/printing/print_heading.h"
#include "forms/printing/print_offset_form.h"
#include "platform/printer.h"
#include "platform/spreadsheet.h"

namespace qv {

namespace {

// Every check (or stub) of the run as one print job: each employee's print
// ends its document as it always does, which here only turns the page.
class OneJobPrinter : public platform::Printer {
public:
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
    void before() {
        if (pageEnded_) to_.newPage();
        pageEnded_ = false;
        started_ = true;
    }
    platform::Printer& to_;
    bool started_ = false;
    bool pageEnded_ = false;
};

// Makes the line's employee the current one with its calculated sheet, as
// the pay sheet holds it after ADD.
bool bringBack(App& a, const PayrollLine& row) {
    if (!openEmployee(a, a.folder(), row.name)) return false;
    PaySheetForm& s = a.paySheetForm();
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

bool printEach(App& a, const PayrollRun& run, platform::Printer& printer, bool checks) {
    if (std::string why = run.notReady(); !why.empty()) {
        a.ui().message(why);
        return false;
    }
    const SheetBefore before(a);
    closeAllWindows(a);
    OneJobPrinter job(printer);
    platform::Printer* previous = a.printer;
    a.printer = &job;
    std::vector<std::string> problems;
    {
        QuietUi quiet(a);
        for (const auto& r : run.lines()) {
            if (!r.paid()) continue;
            bool printed = bringBack(a, r);
            if (printed && checks) {
                // The check window fills itself from the sheet on opening;
                // the offsets are the employee's own.
                a.checkForm().unload();
                a.printOffsetForm().unload();
                a.checkForm().ensureLoaded();
                printed = PrintCheck(a);
            } else if (printed) {
                printed = PrintText(a);
            }
            std::string shown = quiet.takeShown();
            if (!printed || !shown.empty())
                problems.push_back(r.name + ": " + (shown.empty() ? std::string(kRunCalculationStopped) : shown));
        }
        a.checkForm().unload();
        a.printOffsetForm().unload();
        before.restore(a);
    }
    a.printer = previous;
    const bool any = job.finish();
    if (!problems.empty()) a.ui().message(runPrintProblemsMessage(problems));
    return any && problems.empty();
}

}  // namespace

PayrollRegister runRegister(const PayrollRun& run) {
    PayrollRegister reg;
    reg.payDate = run.payDate();
    for (const auto& l : run.lines())
        if (l.paid()) reg.lines.push_back(registerLine(l.name, l.sheet));
    totalRegister(reg);
    return reg;
}

bool printRunChecks(App& app, const PayrollRun& run, platform::Printer& printer) {
    return printEach(app, run, printer, true);
}
bool printRunStubs(App& app, const PayrollRun& run, platform::Printer& printer) {
    return printEach(app, run, printer, false);
}

bool printRunRegister(App& app, const PayrollRun& run, platform::Printer& printer) {
    if (!run.upToDate()) {
        app.ui().message(kRunNotCalculated);
        return false;
    }
    LoadHeading(app);
    printRegister(printer, runRegister(run), app.heading, shortDate(app.clock().today()));
    return true;
}

bool exportRunCsv(App& app, const PayrollRun& run, const std::filesystem::path& file) {
    if (!run.upToDate()) {
        app.ui().message(kRunNotCalculated);
        return false;
    }
    std::string error;
    if (!app.saveFile(file, registerCsv(runRegister(run)), &error)) {
        app.ui().message(cannotWriteMessage(file.filename().string(), error));
        return false;
    }
    return true;
}

bool exportRunWorkbook(App& app, const PayrollRun& run, const std::filesystem::path& file) {
    if (!run.upToDate()) {
        app.ui().message(kRunNotCalculated);
        return false;
    }
    platform::Spreadsheet* sheet = app.spreadsheet;
    if (!sheet) {
        app.ui().message(kNoSpreadsheet);
        return false;
    }
    try {
        writeRegisterWorkbook(*sheet, runRegister(run), file);
    } catch (const platform::SpreadsheetError& e) {
        app.ui().message(exportFailedMessage(file.filename().string(), e.what()));
        return false;
    }
    return true;
}

}  // namespace qv
