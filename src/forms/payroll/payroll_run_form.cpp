#include "forms/payroll/payroll_run_form.h"

#include <algorithm>
#include <set>

#include "common/file_io.h"
#include "common/format.h"
#include "common/key_filter.h"
#include "common/messages.h"
#include "engine/employee/employee_list.h"
#include "engine/payroll/time_clock.h"
#include "forms/employee/saved_period.h"
#include "forms/payroll/payroll_run_support.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/shell/date_picker_form.h"
#include "platform/spreadsheet.h"

namespace qv {

PayrollRunForm& App::payrollRunForm() { return formIn(payrollRunForm_); }

namespace {

std::string payDateFilePart(std::string date) {
    for (char& c : date)
        if (c == '/') c = '_';
    return date;
}

}  // namespace

void PayrollRunForm::Form_Load() {
    finishInterruptedRun(app());
    txtDate = app().paySheetForm().txtWeek;
    loadEmployees();
}

void PayrollRunForm::resetControls() {
    Caption = std::string(kCaption);
    txtDate.clear();
    rows.clear();
    lbStatus.clear();
    reg = {};
    calculated_ = false;
}

void PayrollRunForm::loadEmployees() {
    rows.clear();
    for (const std::string& name : employeesOfFolder(app().folder())) {
        PayrollRow row;
        row.name = name;
        readRowDefaults(app().folder(), app(), row, txtDate);
        rows.push_back(std::move(row));
    }
    changed();
    lbStatus = std::to_string(rows.size()) + (rows.size() == 1 ? " employee" : " employees");
}

std::vector<std::string> PayrollRunForm::includeOnly(const std::vector<std::string>& names) {
    std::set<std::string> wanted(names.begin(), names.end());
    std::vector<std::string> unknown;
    for (const auto& n : names)
        if (std::none_of(rows.begin(), rows.end(), [&](const PayrollRow& r) { return r.name == n; }))
            unknown.push_back(n);
    for (auto& r : rows) r.ckInclude = wanted.count(r.name) ? 1 : 0;
    changed();
    return unknown;
}

void PayrollRunForm::changed() {
    calculated_ = false;
    reg = {};
    for (auto& r : rows) {
        r.calculated = false;
        r.notPaid = false;
        r.lbMessage.clear();
    }
}

void PayrollRunForm::setAmount(std::size_t row, std::size_t box, const std::string& text) {
    if (row >= rows.size() || box >= 8 || rows[row].txtAmount[box] == text) return;
    rows[row].txtAmount[box] = text;
    changed();
}
void PayrollRunForm::setInclude(std::size_t row, bool include) {
    if (row >= rows.size() || (rows[row].ckInclude != 0) == include) return;
    rows[row].ckInclude = include ? 1 : 0;
    changed();
}
void PayrollRunForm::setOt2x(std::size_t row, bool ot2x) {
    if (row >= rows.size() || rows[row].opt2x == ot2x) return;
    rows[row].opt2x = ot2x;
    changed();
}
void PayrollRunForm::setLedgerRow(std::size_t row, const std::string& text) {
    if (row >= rows.size() || rows[row].txtRow == text) return;
    rows[row].txtRow = text;
    changed();
}
void PayrollRunForm::txtDate_Change(const std::string& text) {
    if (txtDate == text) return;
    txtDate = text;
    proposeRows();
    changed();
}

char PayrollRunForm::txtAmount_KeyPress(char key) { return numericKeyAccepted(key) ? key : 0; }

void PayrollRunForm::txtDate_Click() {
    const std::string before = txtDate;
    app().datePickerForm().openForPayrollRun();
    if (txtDate == before) return;
    proposeRows();
    changed();
}

void PayrollRunForm::proposeRows() {
    // Each employee's row follows the date: the row holding it, or the next.
    for (PayrollRow& row : rows) readRowDefaults(app().folder(), app(), row, txtDate);
}

std::size_t PayrollRunForm::includedCount() const {
    return static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [](const PayrollRow& r) { return r.ckInclude && r.calculated; }));
}
std::size_t PayrollRunForm::stoppedCount() const {
    return static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [](const PayrollRow& r) { return r.stopped(); }));
}

void PayrollRunForm::cmdFillSaved_Click() {
    std::size_t filled = 0;
    std::vector<std::string> missing;
    for (auto& r : rows) {
        if (!r.ckInclude) continue;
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

void PayrollRunForm::cmdImportHours_Click() {
    auto chosen = app().ui().openFile("Import Hours", "Time Clock Files (*.csv)|*.csv", app().folder());
    if (chosen) importHours(*chosen);
}

bool PayrollRunForm::importHours(const std::filesystem::path& file) {
    auto content = readWholeFile(file);
    std::string problem = "The file cannot be read.";
    std::vector<std::string> names;
    for (const auto& r : rows) names.push_back(r.name);
    auto lines = content ? readTimeClock(*content, names, &problem) : std::nullopt;
    if (!lines) {
        app().ui().message(hoursNotImportedMessage(file.filename().string(), problem));
        return false;
    }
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

bool PayrollRunForm::exportCsv(const std::filesystem::path& file) {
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

bool PayrollRunForm::exportWorkbook(const std::filesystem::path& file) {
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

void PayrollRunForm::cmdExport_Click() {
    if (!calculatedUpToDate()) {
        app().ui().message(kRunNotCalculated);
        return;
    }
    const std::string base = "Payroll " + payDateFilePart(txtDate);
    if (std::string problem = fileNameProblem(base); !problem.empty()) {
        app().ui().message(payDateNotAFileNameMessage(txtDate, problem));
        return;
    }
    const std::filesystem::path csv = app().pathOf(base + ".csv");
    const std::filesystem::path xlsx = app().pathOf(base + ".xlsx");
    if (!exportCsv(csv) || !exportWorkbook(xlsx)) return;
    app().ui().message(registerExportedMessage(csv.filename().string(), xlsx.filename().string()));
}

void PayrollRunForm::cmdClose_Click() { unload(); }

std::span<const Control> PayrollRunForm::controls() {
    using D = PayrollRunForm;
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

}  // namespace qv
