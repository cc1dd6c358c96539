/*
 * Shows the employee's OvertimeTracker in boxes and totals it. Text1 and txtOT hold the
 * week-ending dates and amounts as text: FillInOT or Undo copy them from the record, and
 * boxesIntoRecord copies them back. openOvertimeTracker loads the form once, then at each opening
 * copies the pay sheet's figures and shapes the window by pay schedule. total runs from TOTAL and
 * from every repaint: it sums the amounts, derives the percentage, the allowance and what is left,
 * shows them and calls SaveOT, so the results and the files change together. The arrow and Enter
 * keys only move the focus fields, within rows set by rowsInUse, lastShownRow and sideRows.
 */
#include "forms/overtime/overtime_form.h"

#include <cmath>

#include "common/date.h"
#include "common/format.h"
#include "common/key_filter.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "engine/employee/profile_files.h"
#include "engine/overtime/overtime_periods.h"
#include "forms/employee/profile_files.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/printing/document_name.h"
#include "forms/shell/date_picker_form.h"
#include "platform/printer.h"

namespace qv {

OvertimeForm& App::overtimeForm() { return formIn(overtimeForm_); }

namespace {

// The salary the tracker suggests when none is known, and the one a new
// employee starts with.
constexpr const char* kSuggestedSalary = "25600";
// The text goes into the salary box and the value into the record; ClearAll uses the first for the
// box and the second for the record.
constexpr const char* kNewEmployeeSalary = "11440";
constexpr float kNewEmployeeSalaryValue = 11440;

// A box's text as a whole number when it is one, else its leading number
// (the boxes take only digits, blanks, "-" and ".", so "1-2" can be typed).
double boxNumber(const std::string& text) {
    if (auto v = convertNumber(text)) return *v;
    return valueOf(text);
}

// A value that singleOf cannot give as a single comes out as 0 here instead of failing.
float toSingle(double v) { return singleOf(v).value_or(0.0f); }

}  // namespace

OvertimeForm::OvertimeForm(App& app) : Form(app) { Caption = "OverTime Percentage"; }

std::span<const Control> OvertimeForm::controls() {
    using D = OvertimeForm;
    static constexpr Control kTable[] = {
        control<&D::Caption>("Caption").title(),
        control<&D::txtAnnual>("txtAnnual").onKeyPress<&D::txtAnnual_KeyPress>().selectsAll(),
        control<&D::txtApPercent>("txtApPercent").onKeyPress<&D::txtApPercent_KeyPress>().selectsAll(),
        control<&D::txtPercent>("txtPercent"),
        control<&D::lbEarned>("lbEarned"),
        control<&D::lbMax>("lbMax"),
        control<&D::lbAvail>("lbAvail"),
        control<&D::lbPeriodMax>("lbPeriodMax"),
        control<&D::lbWk>("lbWk"),
        control<&D::lb_OT>("lb_OT"),
        control<&D::Text1>("Text1")
            .onKeyPress<&D::Text1_KeyPress>()
            .onKeyDown<&D::Text1_KeyDown>()
            .onClick<&D::Text1_Click>()
            .selectsAll(),
        control<&D::txtOT>("txtOT").onKeyPress<&D::txtOT_KeyPress>().onKeyDown<&D::txtOT_KeyDown>().selectsAll(),
        command<&D::cmdADD_Click>("cmdADD").caption("TOTAL"),
        command<&D::cmdAdvance_Click>("cmdAdvance").caption("New Week"),
        command<&D::cmdUndo_Click>("cmdUndo"),
        command<&D::cmdClose_Click>("cmdClose").caption("Back"),
        command<&D::cmdPrint_Click>("cmdPrint"),
    };
    return kTable;
}

void OvertimeForm::resetControls() {
    // Back to the design, then the weekly shape with no box focused; openOvertimeTracker reshapes
    // the window for other schedules at each opening.
    resetToDesign(*this, app());
    Width = kWeeklyWidth;
    secondColumnVisible = true;
    focusBox = Box::None;
    focusRow = 0;
    focusTextSelected = false;
}

// The rows the schedule uses, which can be more than the rows shown; the loops that copy, total,
// shift and fill go this far.
int OvertimeForm::rowsInUse() const { return static_cast<int>(otRowsOfSchedule(scheduleOf(app().profile))); }

// Bi-weekly, row 26 is in use but out of sight, the next to come into view.
int OvertimeForm::lastShownRow() const { return static_cast<int>(otRowsShown(scheduleOf(app().profile))) - 1; }

void OvertimeForm::FillInOT() {
    const OvertimeTracker& ot = app().overtime;
    txtAnnual = plainNumber(ot.AnnualSalary);
    txtApPercent = plainNumber(ot.ApPercent);
    // A blank or zero salary shows the suggested salary in the box only; the record keeps its own
    // value until the next total.
    if (txtAnnual.empty() || valueOf(txtAnnual) == 0) txtAnnual = kSuggestedSalary;
    const int n = rowsInUse();
    for (int i = 0; i < n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        Text1[r] = ot.OtWeekEnd[r];
        txtOT[r] = ot.OtAmount[r];
    }
}

void openOvertimeTracker(App& app) {
    OvertimeForm& f = app.overtimeForm();
    // Only the first opening fills the boxes, so a reopening keeps unsaved edits. Amount boxes
    // still empty after FillInOT show "0", across every row and not just those in use.
    if (!f.loaded) {
        f.ensureLoaded();
        f.FillInOT();
        for (auto& amount : f.txtOT)
            if (amount.empty()) amount = "0";
    }
    PaySheetForm& sheet = app.paySheetForm();
    // The pay sheet is loaded first so that its overtime pay and pay date can be copied; they are
    // copied again at every opening.
    sheet.ensureLoaded();
    f.lb_OT = sheet.lbOverT;
    f.lbWk = sheet.txtWeek;
    const PaySchedule schedule = scheduleOf(app.profile);
    // Weekly pay shows both columns at the wide width; any other schedule hides the second column
    // and narrows the window, and a calendar schedule labels the rows as pay periods.
    f.secondColumnVisible = schedule.weekly();
    f.Width = schedule.weekly() ? OvertimeForm::kWeeklyWidth : OvertimeForm::kBiWeeklyWidth;
    f.periodRows = schedule.byCalendar();
    f.rowsShown = static_cast<int>(otRowsShown(schedule));
    f.show();
}

void OvertimeForm::showResults() {
    const OvertimeTracker& ot = app().overtime;
    lbEarned = formatNumber(ot.OtEarned, kFmtDollarOpt);
    txtPercent = formatNumber(ot.OtPercent, kFmtPercent);
    lbMax = formatNumber(ot.OtMax, kFmtDollarOpt);
    lbAvail = formatNumber(ot.OtAvail, kFmtDollarOpt);
    const PaySchedule schedule = scheduleOf(app().profile);
    // The period share appears only for calendar schedules; otherwise the label is blanked so that
    // no earlier figure remains.
    lbPeriodMax =
        schedule.byCalendar() ? formatNumber(overtimePeriodAllowance(ot.OtMax, schedule), kFmtDollarOpt) : "";
}

// Only the rows in use are copied, and an empty amount turns into "0" in the box as well as in the
// record.
void OvertimeForm::boxesIntoRecord() {
    OvertimeTracker& ot = app().overtime;
    const int n = rowsInUse();
    for (int i = 0; i < n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        if (txtOT[r].empty()) txtOT[r] = "0";
        ot.OtWeekEnd[r] = Text1[r];
        ot.OtAmount[r] = txtOT[r];
    }
}

void OvertimeForm::total(bool remind) {
    ensureLoaded();
    // Nothing is computed or saved when either box is empty or both read 0; TOTAL shows the
    // reminder and a repaint stays silent. A salary of 0 with a nonzero percentage gets through,
    // and the division below handles that case.
    if (txtAnnual.empty() || txtApPercent.empty() || (valueOf(txtAnnual) == 0 && valueOf(txtApPercent) == 0)) {
        if (remind) app().ui().message(kOvertimeReminder, "Attention");
        return;
    }
    OvertimeTracker& ot = app().overtime;
    const int n = rowsInUse();
    // Empty amount boxes in use become "0" before the sum, so they are saved that way as well.
    for (int i = 0; i < n; ++i)
        if (txtOT[static_cast<std::size_t>(i)].empty()) txtOT[static_cast<std::size_t>(i)] = "0";
    float earned = 0;
    // Each addition is rounded to a single, the type the record holds: amounts 100 and 250.50 give
    // 350.5 earned.
    for (int i = 0; i < n; ++i)
        earned = toSingle(static_cast<double>(ext(earned) + valueOf(txtOT[static_cast<std::size_t>(i)])));
    ot.OtEarned = earned;
    // A salary of 0 with a percentage leaves nothing to divide by: the share
    // is 0 rather than an infinity in the files.
    const double annual = valueOf(txtAnnual);
    ot.OtPercent = annual == 0 ? 0.0f : toSingle(static_cast<double>(ext(earned)) / annual);
    // The record keeps the salary and percentage as read by boxNumber, while the allowance below
    // uses valueOf of the same text.
    ot.AnnualSalary = toSingle(boxNumber(txtAnnual));
    ot.ApPercent = toSingle(boxNumber(txtApPercent));
    // With a salary of 25600 and 5 percent: share 350.5 / 25600 ≈ 0.0137, allowance 5 × 0.01 ×
    // 25600 = 1280, and 1280 − 350.5 = 929.5 left.
    ot.OtMax = toSingle(valueOf(txtApPercent) * 0.01 * annual);
    ot.OtAvail = toSingle(static_cast<double>(ext(ot.OtMax) - ext(ot.OtEarned)));
    showResults();
    // The save takes the rows from the boxes.
    SaveOT(app());
}

void OvertimeForm::cmdADD_Click() { total(true); }

// Every redraw totals and saves again, so the files follow the boxes each time the window is
// painted; with a box missing, nothing happens.
void OvertimeForm::Form_Paint() { total(false); }

void OvertimeForm::cmdAdvance_Click() {
    ensureLoaded();
    const int n = rowsInUse();
    // Each row takes the next row's date and amount, so row 0 drops out. With 53 rows in use, rows
    // 1 to 52 move up to 0 to 51, and row 52 is left blank with an amount of "0". Only the boxes
    // change here.
    for (int i = 0; i + 1 < n; ++i) {
        Text1[static_cast<std::size_t>(i)] = Text1[static_cast<std::size_t>(i + 1)];
        txtOT[static_cast<std::size_t>(i)] = txtOT[static_cast<std::size_t>(i + 1)];
    }
    Text1[static_cast<std::size_t>(n - 1)].clear();
    txtOT[static_cast<std::size_t>(n - 1)] = "0";
}

void OvertimeForm::cmdUndo_Click() {
    ensureLoaded();
    // LoadProfile reads the employee's files again, so the record drops anything not saved. The
    // boxes are then refilled from it, without the suggested salary that FillInOT puts into a zero
    // salary box.
    LoadProfile(app());
    const OvertimeTracker& ot = app().overtime;
    const int n = rowsInUse();
    for (int i = 0; i < n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        Text1[r] = ot.OtWeekEnd[r];
        txtOT[r] = ot.OtAmount[r];
    }
    txtAnnual = plainNumber(ot.AnnualSalary);
    txtApPercent = plainNumber(ot.ApPercent);
}

void OvertimeForm::cmdClose_Click() {
    ensureLoaded();
    // Back saves from the boxes before the form is unloaded.
    SaveOT(app());
    unload();
}

void OvertimeForm::cmdPrint_Click() {
    ensureLoaded();
    // If the printer choice is cancelled, nothing is printed; if there is no printer object,
    // nothing is printed either.
    if (!app().ui().choosePrinter(employeeDocumentName(app(), "overtime"))) return;
    // The picture is a document of its own.
    if (app().printer) app().printer->printWindowImage("Form2");
}

void OvertimeForm::ClearAll() {
    ensureLoaded();
    OvertimeTracker& ot = app().overtime;
    // Every row the file holds, beyond those a calendar schedule counts.
    const int n = static_cast<int>(otRowsInUse(app().profile.Weekly));
    for (int i = 0; i < n; ++i) {
        const auto r = static_cast<std::size_t>(i);
        txtOT[r] = "0";
        ot.OtAmount[r] = "0";
        Text1[r].clear();
        ot.OtWeekEnd[r].clear();
    }
    // A salary already in the box stays; only a zero or blank one becomes the new-employee salary,
    // while the record's salary is set to it in every case. With the percentage box at "0", the
    // maximum is 0 × 0.01 × salary = 0 and the amount left is 0 − 0 = 0.
    if (valueOf(txtAnnual) == 0) txtAnnual = kNewEmployeeSalary;
    txtApPercent = "0";
    ot.OtEarned = 0;
    ot.OtPercent = 0;
    ot.AnnualSalary = kNewEmployeeSalaryValue;
    ot.ApPercent = 0;
    ot.OtMax = toSingle(valueOf(txtApPercent) * 0.01 * valueOf(txtAnnual));
    ot.OtAvail = toSingle(static_cast<double>(ext(ot.OtMax) - ext(ot.OtEarned)));
    showResults();
}

void OvertimeForm::Text1_Click(int row) {
    // Clicks outside the rows in use are ignored; datePickerRow tells the picker which row's date
    // to set.
    if (row < 0 || row >= rowsInUse()) return;
    app().datePickerRow = row;
    app().datePickerForm().openForTracker();
}

void OvertimeForm::gotFocus(Box box, int row) {
    focusBox = box;
    focusRow = row;
    focusTextSelected = true;
}

void OvertimeForm::txtOT_KeyPress(int row, char& KeyAscii) {
    if (KeyAscii == '\r') {
        KeyAscii = 0;
        // Enter moves to the next row's amount box and wraps to row 0 after the last row shown.
        // Bi-weekly shows 26 rows, so Enter in row 25 goes to row 0.
        gotFocus(Box::Amount, row >= lastShownRow() ? 0 : row + 1);
        return;
    }
    if (!numericKeyAccepted(KeyAscii)) KeyAscii = 0;
}

void OvertimeForm::Text1_KeyPress(int row, char& KeyAscii) {
    if (KeyAscii == '\r') {
        // Date boxes filter no typed character; only Enter is handled, moving down as in the
        // amount column.
        KeyAscii = 0;
        gotFocus(Box::WeekEnd, row >= lastShownRow() ? 0 : row + 1);
    }
}

void OvertimeForm::txtAnnual_KeyPress(char& KeyAscii) {
    if (!numericKeyAccepted(KeyAscii)) KeyAscii = 0;
}

void OvertimeForm::txtApPercent_KeyPress(char& KeyAscii) {
    if (!numericKeyAccepted(KeyAscii)) KeyAscii = 0;
}

// The rows whose boxes Left and Right move between.
int OvertimeForm::sideRows() const {
    const PaySchedule schedule = scheduleOf(app().profile);
    // A calendar schedule allows sideways moves up to the last shown row. Weekly stops at 51, so
    // row 52 of the 53 shown cannot move sideways. Bi-weekly allows rows 0 to 26, counting the row
    // that is in use but out of sight.
    if (schedule.byCalendar()) return lastShownRow();
    return schedule.weekly() ? 51 : 26;
}

void OvertimeForm::txtOT_KeyDown(int row, int KeyCode) {
    const int sideRows = this->sideRows();
    // Down stops at the last shown row and Up stops at row 0, with no wrapping; Left goes to the
    // same row's date box.
    if (KeyCode == kKeyDown && row < lastShownRow())
        gotFocus(Box::Amount, row + 1);
    else if (KeyCode == kKeyUp && row >= 1)
        gotFocus(Box::Amount, row - 1);
    else if (KeyCode == kKeyLeft && row >= 0 && row <= sideRows)
        gotFocus(Box::WeekEnd, row);
}

void OvertimeForm::Text1_KeyDown(int row, int KeyCode) {
    const int sideRows = this->sideRows();
    if (KeyCode == kKeyDown && row < lastShownRow())
        gotFocus(Box::WeekEnd, row + 1);
    else if (KeyCode == kKeyUp && row >= 1)
        gotFocus(Box::WeekEnd, row - 1);
    else if (KeyCode == kKeyRight && row >= 0 && row <= sideRows)
        gotFocus(Box::Amount, row);
}

}  // namespace qv
