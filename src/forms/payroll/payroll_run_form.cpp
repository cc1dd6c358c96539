/*
 * Drives the payroll run window over a PayrollRun model. Controls edit the form's fields, and
 * takeDate carries the shown pay date into the model before nearly every command, so the model
 * never works on an outdated date. Edits that leave the run no longer calculated clear the
 * register `reg`. afterPlacing rebuilds the pay-date list and the status line after a change of
 * schedule, date or roster. Calculate, Post, printing, export and the deposit file each go through
 * the model. Post backs the folder up first, and both Form_Load and finishInterruptedRun settle a
 * Post that a crash cut short.
 */
#include "forms/payroll/payroll_run_form.h"

#include <algorithm>
#include <thread>

#include "common/file_io.h"
#include "common/key_filter.h"
#include "common/messages.h"
#include "common/output_target.h"
#include "engine/employee/employee_list.h"
#include "engine/shell/backup.h"
#include "forms/employee/new_open_save.h"
#include "forms/ledger/year_files.h"
#include "forms/payroll/payroll_run_deposits.h"
#include "forms/payroll/payroll_run_prints.h"
#include "forms/payroll/payroll_run_support.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/printing/document_name.h"
#include "forms/shell/date_picker_form.h"
#include "platform/printer.h"
#include "platform/ui.h"

namespace qv {

PayrollRunForm& App::payrollRunForm() { return formIn(payrollRunForm_); }

namespace {

// Replaces each slash with an underscore, since a slash would be read as a folder separator in the
// file name built from the date.
std::string payDateFilePart(std::string date) {
    for (char& c : date)
        if (c == '/') c = '_';
    return date;
}

}  // namespace

// rows is initialised from the model's lines, which relies on model being declared before rows.
PayrollRunForm::PayrollRunForm(App& app) : Form(app), model(app.folder()), rows(model.lines()) {}

// A Post cut short by a crash is settled before any file is read. The pay sheet's week becomes the
// run's pay date for a fresh model. When openingRunSchedule finds a schedule for the current user
// file, its caption is selected and handled as if clicked, which can move the pay date to one of
// that schedule's.
void PayrollRunForm::Form_Load() {
    finishInterruptedRun(app());
    txtDate = app().paySheetForm().txtWeek;
    model = PayrollRun(app().folder());
    model.setPayDate(txtDate);
    loadEmployees();
    if (const auto s = openingRunSchedule(model, app().UserFile)) {
        cboSchedule = std::string(frequencyCaption(s->frequency()));
        cboSchedule_Click();
    }
}

// Returns the window to its new state. Replacing the model drops any calculation, and leftPaid_
// forgets which former employees were ticked.
void PayrollRunForm::resetControls() {
    Caption = std::string(kCaption);
    txtDate.clear();
    lbStatus.clear();
    cboSchedule.clear();
    cboPayDate.clear();
    payDateItems.clear();
    txtDateVisible = true;
    cboPayDateVisible = false;
    ckShowLeft = 0;
    leftPaid_.clear();
    reg = {};
    model = PayrollRun(app().folder());
}

void PayrollRunForm::showMessages(const RunStep& step) {
    for (const std::string& m : step.messages) app().ui().message(m);
}

// Only a changed date touches the model. The register is then cleared and the window rebuilt,
// because a calculation for the old date no longer applies.
void PayrollRunForm::takeDate() {
    if (model.payDate() == txtDate) return;
    model.setPayDate(txtDate);
    reg = {};
    afterPlacing();
}

// A schedule paid by calendar shows its offered pay dates in a list in place of the text box. The
// list is computed from the folder, the date on screen and today.
void PayrollRunForm::afterPlacing() {
    const std::optional<PaySchedule> s = model.schedule();
    const bool byCalendar = s && s->byCalendar();
    payDateItems.clear();
    if (byCalendar)
        for (const Date& d : offeredPayDates(*s, app().folder(), txtDate, app().clock().today()))
            payDateItems.push_back(shortDate(d));
    cboPayDate = txtDate;
    txtDateVisible = !byCalendar;
    cboPayDateVisible = byCalendar;
    // Showing those who left pays none of them: each is paid once ticked.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].notEmployed.empty()) model.setInclude(i, leftPaid_.count(rows[i].name) != 0);
    // With three rows this reads "3 employees"; with one row, "1 employee".
    lbStatus = std::to_string(rows.size()) + (rows.size() == 1 ? " employee" : " employees");
    // Who is not in the run, and why, where the user looks for the count.
    std::string left;
    // Each left-out employee adds "name (reason)", with commas between them.
    for (const LeftOutEmployee& l : model.leftOut()) left += (left.empty() ? "" : ", ") + l.name + " (" + l.reason + ")";
    if (!left.empty()) lbStatus += "   Not in the run: " + left;
    if (std::string problem = scheduleProblem(); !problem.empty()) lbStatus += "   " + problem;
}

// The date on screen reaches the model before its employees are loaded.
void PayrollRunForm::loadEmployees() {
    takeDate();
    model.loadEmployees();
    reg = {};
    afterPlacing();
}

std::vector<std::string> PayrollRunForm::scheduleItems() {
    std::vector<std::string> out;
    for (PaySchedule s : kPaySchedules) out.emplace_back(frequencyCaption(s.frequency()));
    return out;
}

// A recognised caption picks its schedule's pay date from the date on screen and today. An
// unrecognised caption gives no schedule and keeps the date. The model is told either way.
void PayrollRunForm::cboSchedule_Click() {
    const std::optional<PaySchedule> s = scheduleOfCaption(cboSchedule);
    if (s) txtDate = runPayDateFor(*s, app().folder(), txtDate, app().clock().today());
    model.setSchedule(s);
    model.setPayDate(txtDate);
    reg = {};
    afterPlacing();
}

// An empty choice, or the date already shown, changes nothing.
void PayrollRunForm::cboPayDate_Click() {
    if (cboPayDate.empty() || cboPayDate == txtDate) return;
    txtDate = cboPayDate;
    takeDate();
}

void PayrollRunForm::ckShowLeft_Click() {
    model.setIncludeLeft(ckShowLeft == 1);
    reg = {};
    afterPlacing();
}

// Empty when there is no schedule or the date does not parse; otherwise whatever
// scheduleYearProblem reports for the date's year.
std::string PayrollRunForm::scheduleProblem() const {
    const std::optional<PaySchedule> s = model.schedule();
    const std::optional<Date> date = parseShortDate(txtDate);
    if (!s || !date) return {};
    return scheduleYearProblem(*s, date->year);
}

std::vector<std::string> PayrollRunForm::includeOnly(const std::vector<std::string>& names) {
    reg = {};
    return model.includeOnly(names);
}

// The register is cleared only when the edit changes whether the model is up to date. An edit that
// makes a calculated run stale clears it; further edits while already stale do not.
void PayrollRunForm::setAmount(std::size_t row, std::size_t box, const std::string& text) {
    const bool before = model.upToDate();
    model.setAmount(row, box, text);
    if (before != model.upToDate()) reg = {};
}
// Ticks on the rows of those who have left are remembered by name in leftPaid_, so afterPlacing
// restores them when the window is rebuilt.
void PayrollRunForm::setInclude(std::size_t row, bool include) {
    if (row < rows.size() && !rows[row].notEmployed.empty()) {
        if (include)
            leftPaid_.insert(rows[row].name);
        else
            leftPaid_.erase(rows[row].name);
    }
    const bool before = model.upToDate();
    model.setInclude(row, include);
    if (before != model.upToDate()) reg = {};
}
void PayrollRunForm::setOt2x(std::size_t row, bool ot2x) {
    const bool before = model.upToDate();
    model.setOt2x(row, ot2x);
    if (before != model.upToDate()) reg = {};
}
void PayrollRunForm::setLedgerRow(std::size_t row, const std::string& text) {
    const bool before = model.upToDate();
    model.setLedgerRow(row, text);
    if (before != model.upToDate()) reg = {};
}
void PayrollRunForm::txtDate_Change(const std::string& text) {
    txtDate = text;
    takeDate();
}
void PayrollRunForm::txtDate_Typed() { takeDate(); }

// A key that numericKeyAccepted refuses becomes 0.
char PayrollRunForm::txtAmount_KeyPress(char key) { return numericKeyAccepted(key) ? key : 0; }

void PayrollRunForm::txtDate_Click() {
    // A semi-monthly or monthly run's dates are its schedule's list.
    if (!txtDateVisible) return;
    // takeDate carries whatever date the picker left into the model.
    app().datePickerForm().openForPayrollRun();
    takeDate();
}

std::size_t PayrollRunForm::includedCount() const { return model.paidCount(); }
std::size_t PayrollRunForm::stoppedCount() const { return model.stoppedCount(); }

// The saved amounts replace the calculation, so the register is dropped before the model fills the
// rows.
void PayrollRunForm::cmdFillSaved_Click() {
    takeDate();
    reg = {};
    showMessages(model.fillFromSaved());
}

void PayrollRunForm::cmdImportHours_Click() {
    auto chosen = app().ui().openFile("Import Hours", "Time Clock Files (*.csv)|*.csv", app().folder());
    if (chosen) importHours(*chosen);
}

// The register is dropped only when the import succeeded; its messages show either way.
bool PayrollRunForm::importHours(const std::filesystem::path& file) {
    const RunStep step = model.importHours(file);
    if (step.ok) reg = {};
    showMessages(step);
    return step.ok;
}

// Checks the schedule and that someone is included before any window closes. The year-closing
// question is asked only when the model finds earlier years and askToCloseYear is set; otherwise
// closeEarlierYears decides. The result is c.whole, so false can also mean some employees
// calculated while others stopped.
bool PayrollRunForm::calculate() {
    App& a = app();
    takeDate();
    reg = {};
    if (std::string problem = scheduleProblem(); !problem.empty()) {
        a.ui().message(problem);
        return false;
    }
    if (std::none_of(rows.begin(), rows.end(), [](const PayrollLine& l) { return l.include; })) {
        a.ui().message(kRunNothingIncluded);
        return false;
    }
    // The run takes the pay sheet's place, as Open does, and gives it back
    // with the files as the run left them.
    const SheetBefore before(a);
    closeAllWindows(a);
    PayrollRun::CalculateOptions options;
    options.closeEarlierYears = closeEarlierYears;
    if (const auto earlier = model.earlierYears(); !earlier.empty() && a.askToCloseYear)
        options.closeEarlierYears = a.ui().askYesNo(runCloseYearsQuestion(earlier, txtDate), kCloseYearTitle);
    // The pay sheet's "Louisiana- Prior to July 1" counts for the run too.
    options.louisianaPrior = a.paySheetForm().ckLouisPrior == 1;
    options.threads = std::thread::hardware_concurrency();
    const PayrollRun::Calculation c = model.calculate(options);
    // The pay sheet comes back before any message, whether the run was refused or ran.
    before.restore(a);
    // When the years were refused, a message is shown only if no question was asked, and the
    // status names the years left open.
    if (!c.yearsRefused.empty()) {
        if (!a.askToCloseYear) a.ui().message(runYearsRefusedMessage(c.yearsRefused, txtDate));
        lbStatus = runYearsNotClosedStatus(c.yearsRefused);
        return false;
    }
    for (const std::string& m : c.messages) a.ui().message(m);
    if (!c.ran) return false;
    reg = runRegister(model);
    lbStatus = (c.yearsClosed ? "Years closed: " + std::to_string(c.yearsClosed) + "   " : std::string()) +
               "Calculated: " + std::to_string(reg.lines.size()) +
               "   Stopped: " + std::to_string(model.stoppedCount());
    // Deposit and check totals are added only when some payee has a bank account.
    if (std::string paid = runPaymentTotalsText(runPayments(model)); !paid.empty()) lbStatus += "   " + paid;
    return c.whole;
}

void PayrollRunForm::cmdCalculate_Click() { calculate(); }

bool PayrollRunForm::readyToUse() {
    takeDate();
    if (std::string why = model.notReady(); !why.empty()) {
        app().ui().message(why);
        return false;
    }
    return true;
}

// preparePost's messages show even when it succeeds. Only then are rows that already hold posted
// pay offered for replacement, with No as the default answer.
bool PayrollRunForm::post(bool askBeforeReplacing) {
    App& a = app();
    takeDate();
    const RunStep ready = model.preparePost();
    showMessages(ready);
    if (!ready.ok) return false;
    const std::vector<std::string> held = model.rowsToReplace();
    // Replacing posted pay is never what Enter should do.
    if (askBeforeReplacing && !held.empty() &&
        !a.ui().askYesNo(runReplaceRowsQuestion(held), kCaption, platform::DefaultAnswer::No))
        return false;
    // Posting cannot be undone: the folder is kept as it stood first.
    const RiskBackup backup = backUpFirst(a.folder(), "post");
    // The backup's message is shown whether or not it was taken; without a backup nothing is
    // posted.
    a.ui().message(backup.message, kCaption);
    if (!backup.taken) return false;
    // onPostStep is handed to the model, which calls it during the post.
    const RunStep posted = model.post(onPostStep);
    if (!posted.ok) {
        showMessages(posted);
        return false;
    }
    // The pay sheet's employee sees its new row at once.
    if (std::any_of(rows.begin(), rows.end(), [&](const PayrollLine& l) { return l.paid() && l.name == a.UserFile; }))
        LoadAnnual(a);
    // The count is the model's posted count, not the number of rows.
    lbStatus = "Posted: " + std::to_string(model.postedCount());
    if (std::string paid = runPaymentTotalsText(runPayments(model)); !paid.empty()) lbStatus += "   " + paid;
    showMessages(posted);
    return true;
}

bool PayrollRunForm::cmdPost_Click() { return post(true); }

bool PayrollRunForm::printChecks(platform::Printer& printer) {
    takeDate();
    return printRunChecks(app(), model, printer);
}
bool PayrollRunForm::printStubs(platform::Printer& printer) {
    takeDate();
    return printRunStubs(app(), model, printer);
}
bool PayrollRunForm::printRegisterOn(platform::Printer& printer) {
    takeDate();
    return printRunRegister(app(), model, printer);
}
bool PayrollRunForm::exportCsv(const std::filesystem::path& file) {
    takeDate();
    return exportRunCsv(app(), model, file);
}
bool PayrollRunForm::exportWorkbook(const std::filesystem::path& file) {
    takeDate();
    return exportRunWorkbook(app(), model, file);
}

namespace {

// False when the dialog is cancelled, or when it leaves no printer set. The document is named from
// the run's pay date.
bool choosePrinter(App& a, std::string_view kind) {
    const std::string date = a.payrollRunForm().txtDate;
    if (!a.ui().choosePrinter(documentName("Payroll run", kind, date))) return false;
    if (a.printer == nullptr) {
        a.ui().message(kNoPrinterMessage);
        return false;
    }
    return true;
}

}  // namespace

void PayrollRunForm::cmdPrintChecks_Click() {
    if (readyToUse() && choosePrinter(app(), "checks")) printChecks(*app().printer);
}
void PayrollRunForm::cmdPrintStubs_Click() {
    if (readyToUse() && choosePrinter(app(), "stubs")) printStubs(*app().printer);
}
// The register needs only an up-to-date calculation, not readyToUse, so it can be printed before
// Post.
void PayrollRunForm::cmdPrintRegister_Click() {
    if (!calculatedUpToDate()) {
        app().ui().message(kRunNotCalculated);
        return;
    }
    if (choosePrinter(app(), "register")) printRegisterOn(*app().printer);
}

void PayrollRunForm::cmdExport_Click() {
    if (!calculatedUpToDate()) {
        app().ui().message(kRunNotCalculated);
        return;
    }
    // The base name is checked like an employee name, so a date that makes a bad file name is
    // refused before any path is built.
    const std::string base = "Payroll " + payDateFilePart(txtDate);
    if (std::string problem = employeeNameProblem(base); !problem.empty()) {
        app().ui().message(payDateNotAFileNameMessage(txtDate, problem));
        return;
    }
    const std::filesystem::path csv = app().pathOf(base + ".csv");
    const std::filesystem::path xlsx = app().pathOf(base + ".xlsx");
    // An earlier export of the same date is replaced only when the user says
    // so; what is no regular file is never replaced.
    for (const std::filesystem::path& file : {csv, xlsx}) {
        // Both targets are checked before any question, so a refusal of the workbook never follows
        // a Yes for the CSV.
        if (std::string problem = outputTargetProblem(app().folder(), file, true); !problem.empty()) {
            app().ui().message(problem);
            return;
        }
    }
    for (const std::filesystem::path& file : {csv, xlsx}) {
        // Each existing file asks separately, and a No to either one writes neither.
        if (outputRefusal(app().folder(), file) == OutputRefusal::Exists &&
            !app().ui().askYesNo(replaceFileQuestion(file.string()), {}, platform::DefaultAnswer::No))
            return;
    }
    // The workbook is written only if the CSV was.
    if (!exportCsv(csv) || !exportWorkbook(xlsx)) return;
    app().ui().message(registerExportedMessage(csv.filename().string(), xlsx.filename().string()));
}

bool PayrollRunForm::writeDepositFile(const std::filesystem::path& file) {
    takeDate();
    return saveRunDepositFile(app(), model, file);
}

void PayrollRunForm::cmdDepositFile_Click() {
    // Deposits follow Post. readyToUse runs first, then a run with no posted lines is refused.
    if (!readyToUse()) return;
    if (model.postedCount() == 0) {
        app().ui().message("Post the run before writing its deposit file.");
        return;
    }
    // The run asks about a file that exists, with No as the default and after
    // refusing the program's own files; the dialog does not ask as well.
    const auto file = app().ui().saveFile("Deposit File", "Deposit Files (*.ach)|*.ach",
                                          app().pathOf("Payroll " + payDateFilePart(txtDate) + ".ach"),
                                          platform::ReplaceQuestion::ByCaller);
    if (!file) return;
    // The program's own files and anything that is not a regular file are always refused. An
    // existing file is replaced only on Yes.
    switch (outputRefusal(app().folder(), *file)) {
        case OutputRefusal::ProgramFile:
            app().ui().message("The file " + file->string() + " cannot be replaced: it is one of the program's own files.");
            return;
        case OutputRefusal::NotRegular:
            app().ui().message("The file " + file->string() + " cannot be replaced: it is not a regular file.");
            return;
        case OutputRefusal::Exists:
            if (!app().ui().askYesNo(replaceFileQuestion(file->string()), kCaption, platform::DefaultAnswer::No))
                return;
            break;
        case OutputRefusal::None: break;
    }
    writeDepositFile(*file);
}

void PayrollRunForm::cmdClose_Click() { unload(); }

void finishInterruptedRun(App& app) {
    // Nothing is shown when recoverInterruptedPost has nothing to say.
    if (std::string said = recoverInterruptedPost(app.folder()); !said.empty()) app.ui().message(said);
}

std::span<const Control> PayrollRunForm::controls() {
    using D = PayrollRunForm;
    // Built once as a static table. Each entry binds a named control to a field, a visibility flag
    // or a handler, so each control listed here must be a member of D.
    static constexpr Control kTable[] = {
        control<&D::Caption>("Caption").title(),
        control<&D::txtDate>("txtDate")
            .tip("Click for Date change")
            .visibleBy<&D::txtDateVisible>()
            .onClick<&D::txtDate_Click>()
            .onChange<&D::txtDate_Typed>(),
        control<&D::lbStatus>("lbStatus"),
        control<&D::cboSchedule>("cboSchedule").tip("The pay schedule whose employees are paid"),
        control<&D::cboPayDate>("cboPayDate").tip("The schedule's pay dates").visibleBy<&D::cboPayDateVisible>(),
        control<&D::ckShowLeft>("ckShowLeft").caption(kShowLeftCaption).onClick<&D::ckShowLeft_Click>(),
        command<&D::cmdFillSaved_Click>("cmdFillSaved").caption("Fill From Saved"),
        command<&D::cmdImportHours_Click>("cmdImportHours").caption("Import Hours"),
        command<&D::cmdCalculate_Click>("cmdCalculate").caption("Calculate"),
        command<&D::cmdPost_Click>("cmdPost").caption("Post"),
        command<&D::cmdPrintChecks_Click>("cmdPrintChecks").caption("Print Checks"),
        command<&D::cmdPrintStubs_Click>("cmdPrintStubs").caption("Print Stubs"),
        command<&D::cmdPrintRegister_Click>("cmdPrintRegister").caption("Print Register"),
        command<&D::cmdExport_Click>("cmdExport").caption("Export"),
        command<&D::cmdDepositFile_Click>("cmdDepositFile").caption("Deposit File"),
        command<&D::cmdClose_Click>("cmdClose").caption("Close"),
    };
    return kTable;
}

}  // namespace qv
