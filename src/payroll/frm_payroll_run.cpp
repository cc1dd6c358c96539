/*
 * Runs one pay period for every employee of the folder at once. Rows come from the folder's
 * employees, with each one's frequency and next empty ledger row. Any edit goes through changed(),
 * which drops the calculation. calculate closes earlier ledger years if needed, works out pay for
 * all included rows side by side, saves each row's changed files and builds the register. post
 * then writes every ledger in one batch after checking none changed on disk. Printing brings each
 * employee back onto the pay sheet under a QuietUi and one print job. SheetBefore keeps the pay
 * sheet's own content and puts it back after each step that opens other employees.
 */
#include "payroll/frm_payroll_run.h"

#include <algorithm>
#include <set>
#include <thread>

#include "common/date.h"
#include "common/file_batch.h"
#include "common/format.h"
#include "common/record_line.h"
#include "common/file_io.h"
#include "common/key_filter.h"
#include "common/messages.h"
#include "employee/employee_list.h"
#include "employee/new_open_save.h"
#include "employee/profile_files.h"
#include "employee/saved_period.h"
#include "federal/tax_year_file.h"
#include "ledger/frm_year.h"
#include "ledger/ledger_years.h"
#include "ledger/year_close.h"
#include "ledger/mdi_form1.h"
#include "ledger/year_files.h"
#include "ledger/year_ledger.h"
#include "paysheet/app.h"
#include "paysheet/form1.h"
#include "payroll/payroll_pay.h"
#include "payroll/time_clock.h"
#include "platform/headless/scripted_ui.h"
#include "platform/printer.h"
#include "platform/spreadsheet.h"
#include "printing/check_print.h"
#include "printing/dlg_print_set.h"
#include "printing/frm_checks.h"
#include "printing/pay_stub.h"
#include "printing/print_heading.h"
#include "shell/frm_date.h"
#include "printing/document_name.h"

namespace qv {

FrmPayrollRun& App::frmPayrollRun() { return formIn(frmPayrollRun_); }

namespace {

// While the run works through its employees the program answers for the
// user: every message is kept for the employee's row, every question is
// answered No (and counts as a stop), the printer choice was made once.
class QuietUi {
public:
    // The constructor puts the scripted UI in place and the destructor puts the real one back, so
    // the swap lasts exactly as long as the object. Copying is deleted so the real UI is restored
    // only once.
    explicit QuietUi(App& app) : app_(app), real_(app.swapUi(ui_)) {}
    ~QuietUi() { app_.swapUi(real_); }
    QuietUi(const QuietUi&) = delete;
    QuietUi& operator=(const QuietUi&) = delete;

    // What was shown since the last call, one text.
    std::string takeShown() {
        // Only messages and questions are kept, joined by single spaces. Line breaks become spaces
        // and each run of spaces shrinks to one, so "Line1\r\nLine2" becomes "Line1 Line2". The
        // list is cleared, so the next employee's texts start empty.
        std::string out;
        for (const auto& s : ui_.shown()) {
            if (s.kind != platform::ScriptedUi::Kind::Message && s.kind != platform::ScriptedUi::Kind::Question)
                continue;
            if (!out.empty()) out += " ";
            out += s.text;
        }
        ui_.clearShown();
        // A message box's lines read as one line in the grid.
        for (char& c : out)
            if (c == '\r' || c == '\n') c = ' ';
        out.erase(std::unique(out.begin(), out.end(), [](char a, char b) { return a == ' ' && b == ' '; }), out.end());
        return out;
    }
    platform::Ui& real() { return real_; }

private:
    App& app_;
    platform::ScriptedUi ui_;
    platform::Ui& real_;
};

// Every check (or stub) of the run as one print job: each employee's print
// ends its document as it always does, which here only turns the page.
class OneJobPrinter : public platform::Printer {
public:
    // Font and orientation changes pass straight through without before(), so they never start a
    // page. Only printed output can.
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
    // The document is not ended here. This only marks that the next output needs a new page, and
    // only if something was printed. For example, after employee A's check, B's first print calls
    // newPage first.
    void endDocument() override { pageEnded_ = started_; }
    void newPage() override {
        before();
        to_.newPage();
    }
    void setLandscape(bool landscape) override { to_.setLandscape(landscape); }
    void printWindowImage(std::string_view windowName) override { to_.printWindowImage(windowName); }
    // Ends the one document; false when nothing was printed.
    bool finish() {
        // Ends the shared document exactly once, and only when something was printed.
        if (started_) to_.endDocument();
        return started_;
    }

private:
    void before() {
        // pageEnded_ is cleared so an employee's second and later lines stay on the same page.
        if (pageEnded_) to_.newPage();
        pageEnded_ = false;
        started_ = true;
    }
    platform::Printer& to_;
    bool started_ = false;
    bool pageEnded_ = false;
};

// What the pay sheet held before the run took it over, given back after.
struct SheetBefore {
    // Keeps the user file, the folder, the eight amount boxes, the week text, caption, user label
    // and overtime options.
    std::string user;
    std::filesystem::path folder;
    std::array<std::string, 8> boxes;
    std::string week, caption, label;
    bool opt1x = true, opt2x = false;

    explicit SheetBefore(App& app) : user(app.UserFile), folder(app.folder()) {
        Form1& s = app.form1();
        boxes = s.txtAmount;
        week = s.txtWeek;
        caption = s.Caption;
        label = s.lbUser;
        opt1x = s.opt1x;
        opt2x = s.opt2x;
    }
    void restore(App& app) const {
        // The employee is reopened first and the texts are put back afterwards, so the saved texts
        // replace whatever opening the employee leaves on the sheet.
        openEmployee(app, folder, user);
        Form1& s = app.form1();
        s.txtAmount = boxes;
        s.txtWeek = week;
        s.opt1x = opt1x;
        s.opt2x = opt2x;
        // Without an employee open the sheet keeps its designed title.
        s.Caption = caption;
        s.lbUser = label;
    }
};

// The employee's pay frequency from its profile, read without touching the
// current employee; weekly when the profile cannot be read (Calculate
// reports that, with the employee's own message).
bool readWeekly(const std::filesystem::path& folder, App& app, const std::string& name) {
    // Any file that is missing or cannot be parsed falls through to weekly.
    ProfileFileSet set{app.profile, app.overtime, app.state};
    if (auto use = readWholeFile(folder / (name + ".use"))) {
        try {
            readUseFile(*use, name + ".use", set);
            return set.profile.Weekly;
        } catch (const RecordReadError&) {
        }
    }
    return true;
}

// The employee's open ledger as it lies on disk; none when there is no file
// or it is damaged (Calculate reports that).
std::optional<YearLedger> readOpenLedger(const std::filesystem::path& folder, const std::string& name, bool weekly) {
    // The ledger's file name depends on the frequency, so the frequency must be known before
    // reading it.
    const std::string ledgerName = ledgerFileName(name, weekly);
    auto content = readWholeFile(folder / ledgerName);
    if (!content) return std::nullopt;
    YearLedger ledger;
    try {
        readYearLedgerText(*content, ledgerName, weekly, ledger);
    } catch (const RecordReadError&) {
        return std::nullopt;
    }
    return ledger;
}

// The pay frequency and the ledger's first row without a date.
void readRowDefaults(const std::filesystem::path& folder, App& app, PayrollRow& row) {
    row.weekly = readWeekly(folder, app, row.name);
    // Without a ledger the row is "1". With a ledger it is the first of the active slots with no
    // date, counted from 1: rows 1 to 3 dated and row 4 empty give "4". A full ledger leaves it
    // empty.
    row.txtRow = "1";
    const auto ledger = readOpenLedger(folder, row.name, row.weekly);
    if (!ledger) return;
    row.txtRow.clear();
    for (int i = 0; i < activeSlots(row.weekly); ++i)
        if (ledger->rows[static_cast<std::size_t>(i)].YrDate.empty()) {
            row.txtRow = std::to_string(i + 1);
            return;
        }
}

std::string payDateFilePart(std::string date) {
    // "a/b/c" becomes "a_b_c", so a pay date can be part of a file name.
    for (char& c : date)
        if (c == '/') c = '_';
    return date;
}

}  // namespace

void FrmPayrollRun::Form_Load() {
    // An interrupted batch is settled before the employee rows read their ledgers, so the rows
    // show the ledgers as they are after that.
    finishInterruptedRun(app());
    txtDate = app().form1().txtWeek;
    loadEmployees();
}

void FrmPayrollRun::resetControls() {
    Caption = std::string(kCaption);
    txtDate.clear();
    rows.clear();
    lbStatus.clear();
    reg = {};
    calculated_ = false;
}

void FrmPayrollRun::loadEmployees() {
    rows.clear();
    for (const std::string& name : employeesOfFolder(app().folder())) {
        PayrollRow row;
        row.name = name;
        readRowDefaults(app().folder(), app(), row);
        rows.push_back(std::move(row));
    }
    changed();
    // One employee reads "1 employee"; any other count uses "employees".
    lbStatus = std::to_string(rows.size()) + (rows.size() == 1 ? " employee" : " employees");
}

// A row is included only if its name is in names. The names that match no row are returned, and no
// row is added for them.
std::vector<std::string> FrmPayrollRun::includeOnly(const std::vector<std::string>& names) {
    std::set<std::string> wanted(names.begin(), names.end());
    std::vector<std::string> unknown;
    for (const auto& n : names)
        if (std::none_of(rows.begin(), rows.end(), [&](const PayrollRow& r) { return r.name == n; }))
            unknown.push_back(n);
    for (auto& r : rows) r.ckInclude = wanted.count(r.name) ? 1 : 0;
    changed();
    return unknown;
}

void FrmPayrollRun::changed() {
    // Every setter calls this only when its value really changes, so retyping the same text keeps
    // the calculation.
    calculated_ = false;
    reg = {};
    for (auto& r : rows) {
        r.calculated = false;
        r.lbMessage.clear();
    }
}

void FrmPayrollRun::setAmount(std::size_t row, std::size_t box, const std::string& text) {
    // A row or box out of range is ignored.
    if (row >= rows.size() || box >= 8 || rows[row].txtAmount[box] == text) return;
    rows[row].txtAmount[box] = text;
    changed();
}
void FrmPayrollRun::setInclude(std::size_t row, bool include) {
    if (row >= rows.size() || (rows[row].ckInclude != 0) == include) return;
    rows[row].ckInclude = include ? 1 : 0;
    changed();
}
void FrmPayrollRun::setOt2x(std::size_t row, bool ot2x) {
    if (row >= rows.size() || rows[row].opt2x == ot2x) return;
    rows[row].opt2x = ot2x;
    changed();
}
void FrmPayrollRun::setLedgerRow(std::size_t row, const std::string& text) {
    if (row >= rows.size() || rows[row].txtRow == text) return;
    rows[row].txtRow = text;
    changed();
}
void FrmPayrollRun::txtDate_Change(const std::string& text) {
    if (txtDate == text) return;
    txtDate = text;
    changed();
}

// A refused key comes back as 0, which drops it.
char FrmPayrollRun::txtAmount_KeyPress(char key) { return numericKeyAccepted(key) ? key : 0; }

void FrmPayrollRun::txtDate_Click() {
    // The date window may change txtDate itself, so the calculation is dropped by comparing the
    // date before and after.
    const std::string before = txtDate;
    app().frmDate().openForPayrollRun();
    if (txtDate != before) changed();
}

std::size_t FrmPayrollRun::includedCount() const {
    // A row counts only when it is included and its calculation finished.
    return static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [](const PayrollRow& r) { return r.ckInclude && r.calculated; }));
}
std::size_t FrmPayrollRun::stoppedCount() const {
    return static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [](const PayrollRow& r) { return r.stopped(); }));
}

void FrmPayrollRun::cmdFillSaved_Click() {
    std::size_t filled = 0;
    std::vector<std::string> missing;
    for (auto& r : rows) {
        if (!r.ckInclude) continue;
        // Rows whose saved-period file has no name or cannot be read are listed as missing and
        // keep their boxes.
        const std::string file = savedPeriodFileName(txtDate, r.name, nullptr);
        auto values = file.empty() ? std::nullopt : readSavedPeriod(app().pathOf(file));
        if (!values) {
            missing.push_back(r.name);
            continue;
        }
        // As "Get Pay Period" shows them: each number as plain text.
        for (std::size_t i = 0; i < 8; ++i) r.txtAmount[i] = plainNumber((*values)[i]);
        ++filled;
    }
    changed();
    app().ui().message(savedPeriodsFilledMessage(filled, missing));
}

void FrmPayrollRun::cmdImportHours_Click() {
    auto chosen = app().ui().openFile("Import Hours", "Time Clock Files (*.csv)|*.csv", app().folder());
    if (chosen) importHours(*chosen);
}

bool FrmPayrollRun::importHours(const std::filesystem::path& file) {
    // The default problem text is what the user sees when the file itself cannot be read.
    auto content = readWholeFile(file);
    std::string problem = "The file cannot be read.";
    std::vector<std::string> names;
    for (const auto& r : rows) names.push_back(r.name);
    auto lines = content ? readTimeClock(*content, names, &problem) : std::nullopt;
    if (!lines) {
        app().ui().message(hoursNotImportedMessage(file.filename().string(), problem));
        return false;
    }
    // Each line names an employee from the list given to readTimeClock. Only the amounts present
    // in the line overwrite boxes, and the 2x choice changes only when the line gives one.
    for (const TimeClockLine& l : *lines) {
        auto it = std::find_if(rows.begin(), rows.end(), [&](const PayrollRow& r) { return r.name == l.employee; });
        for (std::size_t b = 0; b < 8; ++b)
            if (l.amounts[b]) it->txtAmount[b] = *l.amounts[b];
        if (l.ot2x) it->opt2x = *l.ot2x;
    }
    changed();
    app().ui().message(hoursImportedMessage(lines->size()));
    return true;
}

void FrmPayrollRun::takeResult(PayrollRow& row, PayrollPay&& paid) {
    row.weekly = paid.weekly;
    // A row the pay service did not pay keeps its message, or a general stop text, and stays
    // uncalculated.
    if (!paidInRun(paid)) {
        row.lbMessage = paid.message.empty() ? std::string(kRunCalculationStopped) : paid.message;
        return;
    }
    // The save after the calculation, as ADD makes it: only what changed.
    for (const FileWrite& f : paid.changedFiles) {
        std::string error;
        if (!app().saveFile(f.path, f.bytes, &error)) {
            row.lbMessage = cannotSaveFileMessage(f.path.filename().string(), error);
            return;
        }
    }
    // The row keeps the sheet, period and ledger before and after, for post and for printing.
    row.sheet = paid.pay.sheet;
    row.period = paid.pay.period;
    row.heldDate = paid.heldDate;
    row.ledgerAfter = std::move(paid.ledgerAfter);
    row.ledgerPath = paid.ledgerPath;
    row.ledgerBefore = std::move(paid.ledgerBefore);
    row.line = registerLine(row.name, row.sheet);
    row.calculated = true;
}

bool FrmPayrollRun::closeEarlierYearsFirst() {
    App& a = app();
    yearsClosed_ = 0;
    // yearsClosed_ starts at 0 on every call and counts only the years closed in this call.
    const int payYear = payDateYear(txtDate);
    // A pay date that is not a date, or of a year without its tax tables,
    // stops each employee's calculation before a ledger is touched, as ADD
    // stops before it asks to close a year.
    TaxYear tables;
    // The run goes on with true here; each row's own calculation then reports the bad date or
    // missing tables.
    if (payYear == 0 || !readTaxYearFile(a.folder(), payYear, tables, nullptr)) return true;
    std::vector<EarlierYearLedger> earlier;
    std::vector<PayrollRow*> held;
    for (auto& r : rows) {
        if (!r.ckInclude) continue;
        const auto ledger = readOpenLedger(a.folder(), r.name, readWeekly(a.folder(), a, r.name));
        const int year = ledger ? ledgerYear(*ledger) : 0;
        // Only ledgers of a year before the pay date's year are held. A ledger with year 0 (none
        // or unreadable) is left out.
        if (year == 0 || year >= payYear) continue;
        earlier.push_back({r.name, year});
        held.push_back(&r);
    }
    if (earlier.empty()) return true;
    // askToCloseYear chooses between asking the user and the stored closeEarlierYears answer.
    // held[i] and earlier[i] stay aligned by index.
    const bool close = a.askToCloseYear ? a.ui().askYesNo(runCloseYearsQuestion(earlier, txtDate), kCloseYearTitle)
                                        : closeEarlierYears;
    if (!close) {
        if (!a.askToCloseYear) a.ui().message(runYearsRefusedMessage(earlier, txtDate));
        // On refusal each held row gets its own message, and false stops the whole calculation.
        for (std::size_t i = 0; i < held.size(); ++i) held[i]->lbMessage = runYearNotClosedRow(earlier[i].year, txtDate);
        lbStatus = runYearsNotClosedStatus(earlier);
        return false;
    }
    // Each year is closed as the ledger's Close Year closes it; one that
    // cannot be (its closed-year file exists) stops only that employee.
    for (PayrollRow* r : held) {
        // Each close runs under its own QuietUi, so whatever it shows lands on that employee's row
        // only.
        QuietUi quiet(a);
        const bool closed = openEmployee(a, a.folder(), r->name) && closeLedgerYear(a);
        std::string shown = quiet.takeShown();
        if (!closed) {
            r->lbMessage = shown.empty() ? std::string(kRunCalculationStopped) : std::move(shown);
            continue;
        }
        ++yearsClosed_;
        // The emptied ledger's first row, in place of the old year's.
        readRowDefaults(a.folder(), a, *r);
    }
    return true;
}

bool FrmPayrollRun::calculate() {
    App& a = app();
    // changed() clears every earlier result and message before any row is worked out.
    changed();
    if (std::none_of(rows.begin(), rows.end(), [](const PayrollRow& r) { return r.ckInclude != 0; })) {
        a.ui().message(kRunNothingIncluded);
        return false;
    }
    // The pay sheet's content is captured before closeAllWindows and put back on both paths.
    const SheetBefore before(a);
    // The run takes the pay sheet's place, as Open does.
    closeAllWindows(a);
    if (!closeEarlierYearsFirst()) {
        before.restore(a);
        return false;
    }
    before.restore(a);
    // Every employee's files are read once and worked out by the pay
    // service, the employees side by side; nothing goes through the pay sheet.
    std::string refusal;
    const std::optional<PayYear> year = loadPayYear(a.folder(), txtDate, &refusal);
    // The pay sheet's "Louisiana- Prior to July 1" counts for the run too.
    const bool louisianaPrior = a.form1().ckLouisPrior == 1;
    std::vector<PayrollRequest> requests;
    std::vector<PayrollRow*> asked;
    for (auto& r : rows) {
        // Rows stopped while closing years (they carry a message) are not sent to the pay service.
        if (!r.ckInclude || !r.lbMessage.empty()) continue;
        // Without a pay year every included row gets the same refusal, and no pay is worked out.
        if (!year) {
            r.lbMessage = refusal;
            continue;
        }
        PayrollRequest q{r.name, {r.txtAmount, r.opt2x, txtDate, louisianaPrior}, r.txtRow};
        requests.push_back(std::move(q));
        asked.push_back(&r);
    }
    if (year) {
        // paid[i] is taken as the result for asked[i].
        std::vector<PayrollPay> paid = payAllForRun(a.folder(), *year, requests, std::thread::hardware_concurrency());
        for (std::size_t i = 0; i < asked.size(); ++i) takeResult(*asked[i], std::move(paid[i]));
    }
    // The register lists only rows that are included and calculated, in row order.
    reg = {};
    reg.payDate = txtDate;
    for (const auto& r : rows)
        if (r.ckInclude && r.calculated) reg.lines.push_back(r.line);
    totalRegister(reg);
    calculated_ = true;
    calculatedDate_ = txtDate;
    const std::size_t stopped = stoppedCount();
    lbStatus = (yearsClosed_ ? "Years closed: " + std::to_string(yearsClosed_) + "   " : std::string()) +
               "Calculated: " + std::to_string(reg.lines.size()) + "   Stopped: " + std::to_string(stopped);
    // true only when no row is stopped; the register still holds every row that was calculated.
    return stopped == 0;
}

void FrmPayrollRun::cmdCalculate_Click() { calculate(); }

bool FrmPayrollRun::readyToUse() {
    // Checked in this order: an up-to-date calculation, no stopped rows, then at least one usable
    // row.
    if (!calculatedUpToDate()) {
        app().ui().message(kRunNotCalculated);
        return false;
    }
    if (const std::size_t stopped = stoppedCount(); stopped > 0) {
        app().ui().message(runStoppedMessage(stopped));
        return false;
    }
    if (includedCount() == 0) {
        app().ui().message(kRunNothingIncluded);
        return false;
    }
    return true;
}

bool FrmPayrollRun::post(bool askBeforeReplacing) {
    App& a = app();
    if (!readyToUse()) return false;
    // A crash of an earlier run is settled before this one writes.
    finishInterruptedRun(a);
    std::vector<FileReplacement> files;
    std::vector<std::string> held;
    for (const auto& r : rows) {
        if (!r.ckInclude || !r.calculated) continue;
        // Every ledger is compared with what the calculation read. One difference stops the whole
        // post before any file is written.
        if (readWholeFile(r.ledgerPath) != r.ledgerBefore) {
            a.ui().message(runLedgerChangedMessage(r.name));
            return false;
        }
        if (!r.heldDate.empty()) held.push_back(r.name + ": row " + r.txtRow + " (" + r.heldDate + ")");
        files.push_back({r.ledgerPath, r.ledgerAfter});
    }
    // A caller passing false posts without the question; the click always asks when rows would be
    // replaced.
    if (askBeforeReplacing && !held.empty() && !a.ui().askYesNo(runReplaceRowsQuestion(held), kCaption)) return false;
    std::string error;
    if (!commitFileBatch(a.folder(), files, &error, onPostStep)) {
        a.ui().message(runNotPostedMessage(error));
        return false;
    }
    for (auto& r : rows) {
        if (!r.ckInclude || !r.calculated) continue;
        // After posting, ledgerBefore matches disk, so a second post passes the check. heldDate
        // set to the pay date makes that second post ask about replacing.
        r.ledgerBefore = r.ledgerAfter;
        r.heldDate = txtDate;
    }
    // The pay sheet's employee sees its new row at once.
    if (std::any_of(rows.begin(), rows.end(), [&](const PayrollRow& r) { return r.calculated && r.name == a.UserFile; }))
        LoadAnnual(a);
    lbStatus = "Posted: " + std::to_string(files.size());
    a.ui().message(runPostedMessage(files.size()));
    return true;
}

bool FrmPayrollRun::cmdPost_Click() { return post(true); }

bool FrmPayrollRun::bringBack(const PayrollRow& row) {
    App& a = app();
    if (!openEmployee(a, a.folder(), row.name)) return false;
    Form1& s = a.form1();
    const PaySheetSnapshot& p = row.sheet;
    // opt2x is set as the opposite of opt1x, so exactly one is on.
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
    const SheetBefore before(a);
    // Every employee's output goes to the one job. The app's printer is swapped for it and given
    // back afterwards.
    closeAllWindows(a);
    OneJobPrinter job(printer);
    platform::Printer* previous = a.printer;
    a.printer = &job;
    std::vector<std::string> problems;
    {
        QuietUi quiet(a);
        for (const auto& r : rows) {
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
            std::string shown = quiet.takeShown();
            // Any message shown counts as a problem even when printing succeeded.
            if (!printed || !shown.empty())
                problems.push_back(r.name + ": " + (shown.empty() ? std::string(kRunCalculationStopped) : shown));
        }
        a.frmChecks().unload();
        a.dlgPrintSet().unload();
        // The QuietUi scope ends after the sheet is restored, so the problems summary below
        // reaches the real UI.
        before.restore(a);
    }
    a.printer = previous;
    const bool any = job.finish();
    if (!problems.empty()) a.ui().message(runPrintProblemsMessage(problems));
    // true only when something was printed and no employee reported a problem.
    return any && problems.empty();
}

bool FrmPayrollRun::printChecks(platform::Printer& printer) { return printEach(printer, true); }
bool FrmPayrollRun::printStubs(platform::Printer& printer) { return printEach(printer, false); }

bool FrmPayrollRun::printRegisterOn(platform::Printer& printer) {
    if (!calculatedUpToDate()) {
        app().ui().message(kRunNotCalculated);
        return false;
    }
    // The heading is loaded before each register print, and the register is dated with today's
    // date.
    LoadHeading(app());
    printRegister(printer, reg, app().heading, shortDate(app().clock().today()));
    return true;
}

namespace {
bool choosePrinter(App& a, std::string_view kind) {
    const std::string date = a.frmPayrollRun().txtDate;
    if (!a.ui().choosePrinter(documentName("Payroll run", kind, date))) return false;
    // A chosen printer that leaves app.printer null is reported instead of printed on.
    if (a.printer == nullptr) {
        a.ui().message(kNoPrinterMessage);
        return false;
    }
    return true;
}
}  // namespace

void FrmPayrollRun::cmdPrintChecks_Click() {
    // readyToUse runs before the printer is chosen so the user is not asked for one in vain;
    // printEach checks it again.
    if (readyToUse() && choosePrinter(app(), "checks")) printChecks(*app().printer);
}
void FrmPayrollRun::cmdPrintStubs_Click() {
    if (readyToUse() && choosePrinter(app(), "stubs")) printStubs(*app().printer);
}
void FrmPayrollRun::cmdPrintRegister_Click() {
    if (!calculatedUpToDate()) {
        app().ui().message(kRunNotCalculated);
        return;
    }
    if (choosePrinter(app(), "register")) printRegisterOn(*app().printer);
}

bool FrmPayrollRun::exportCsv(const std::filesystem::path& file) {
    if (!calculatedUpToDate()) {
        app().ui().message(kRunNotCalculated);
        return false;
    }
    std::string error;
    if (!app().saveFile(file, registerCsv(reg), &error)) {
        app().ui().message(cannotWriteMessage(file.filename().string(), error));
        return false;
    }
    return true;
}

bool FrmPayrollRun::exportWorkbook(const std::filesystem::path& file) {
    if (!calculatedUpToDate()) {
        app().ui().message(kRunNotCalculated);
        return false;
    }
    platform::Spreadsheet* sheet = app().spreadsheet;
    if (!sheet) {
        app().ui().message(kNoSpreadsheet);
        return false;
    }
    try {
        writeRegisterWorkbook(*sheet, reg, file);
    } catch (const platform::SpreadsheetError& e) {
        app().ui().message(exportFailedMessage(file.filename().string(), e.what()));
        return false;
    }
    return true;
}

void FrmPayrollRun::cmdExport_Click() {
    if (!calculatedUpToDate()) {
        app().ui().message(kRunNotCalculated);
        return;
    }
    const std::string base = "Payroll " + payDateFilePart(txtDate);
    // The base name is "Payroll " plus the date with '/' turned into '_'. A date still unfit for a
    // file name stops the export before anything is written.
    if (std::string problem = fileNameProblem(base); !problem.empty()) {
        app().ui().message(payDateNotAFileNameMessage(txtDate, problem));
        return;
    }
    const std::filesystem::path csv = app().pathOf(base + ".csv");
    const std::filesystem::path xlsx = app().pathOf(base + ".xlsx");
    // The workbook is tried only after the CSV was written; each step shows its own failure
    // message.
    if (!exportCsv(csv) || !exportWorkbook(xlsx)) return;
    app().ui().message(registerExportedMessage(csv.filename().string(), xlsx.filename().string()));
}

void FrmPayrollRun::cmdClose_Click() { unload(); }

std::span<const Control> FrmPayrollRun::controls() {
    using D = FrmPayrollRun;
    static constexpr Control kTable[] = {
        control<&D::Caption>("Caption").title(),
        control<&D::txtDate>("txtDate").tip("Click for Date change").onClick<&D::txtDate_Click>(),
        control<&D::lbStatus>("lbStatus"),
        command<&D::cmdFillSaved_Click>("cmdFillSaved").caption("Fill From Saved"),
        command<&D::cmdImportHours_Click>("cmdImportHours").caption("Import Hours"),
        command<&D::cmdCalculate_Click>("cmdCalculate").caption("Calculate"),
        command<&D::cmdPost_Click>("cmdPost").caption("Post"),
        command<&D::cmdPrintChecks_Click>("cmdPrintChecks").caption("Print Checks"),
        command<&D::cmdPrintStubs_Click>("cmdPrintStubs").caption("Print Stubs"),
        command<&D::cmdPrintRegister_Click>("cmdPrintRegister").caption("Print Register"),
        command<&D::cmdExport_Click>("cmdExport").caption("Export"),
        command<&D::cmdClose_Click>("cmdClose").caption("Close"),
    };
    return kTable;
}

void finishInterruptedRun(App& app) {
    // None says nothing. Finished and Discarded each tell the user how the earlier interrupted
    // batch was settled.
    switch (finishUnfinishedBatch(app.folder())) {
    case UnfinishedBatch::None:
        return;
    case UnfinishedBatch::Finished:
        app.ui().message(kRunInterruptedFinished);
        return;
    case UnfinishedBatch::Discarded:
        app.ui().message(kRunInterruptedDiscarded);
        return;
    }
}

}  // namespace qv
