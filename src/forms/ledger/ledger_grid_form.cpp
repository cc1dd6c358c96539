/*
 * The ledger grid keeps one text column per amount of the year record and one row per pay slot,
 * and moves values between those cells and app().ledger. Update copies the active rows and the
 * totals boxes into the record, while fillBoxes and showRecord go the other way. PasteMe posts a
 * pay sheet snapshot into a row after checks on the year and the date. DeleteRow, ClearAll and
 * clearWholeYear empty rows. Every edit ends with Update followed by AddAnnual, so the record and
 * its sums follow the cells.
 */
#include "forms/ledger/ledger_grid_form.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "common/date.h"
#include "common/format.h"
#include "common/key_filter.h"
#include "common/messages.h"
#include "engine/federal/tax_year.h"
#include "engine/ledger/ledger_posting.h"
#include "engine/ledger/year_edges.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/year_close.h"
#include "forms/ledger/year_files.h"
#include "forms/ledger/year_totals_form.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_snapshot.h"
#include "platform/spreadsheet.h"

namespace qv {

LedgerGridForm& App::ledgerGridForm() { return formIn(ledgerGridForm_); }

namespace {

// Heading 0 becomes "Week" or "Period" in showRecord, and headings 6 to 10 become the profile's
// deduction names.
constexpr std::array<const char*, 16> kHeadings = {"Week", "Federal", "SS",   "Medi",    "State", "City",
                                                   "MCU",  "Bond",    "Dues", "Pension", "H.I.",  "K-Plan",
                                                   "Tips", "OT",      "Net",  "Gross"};
// Index of "MCU", the first of the five headings that the deduction names replace.
constexpr int kFirstDedHeading = 6;

// What a row is: a week's (or two weeks') pay, or a calendar period's.
struct RowWords {
    const char* heading;
    const char* hint;
    const char* caption;
};
constexpr RowWords kWeekRows{"Week", "Click on a week number to paste in data.",
                             "LEFT CLICK ON WEEK NUMBER TO PASTE IN DATA.     RIGHT CLICK TO DELETE ROW"};
constexpr RowWords kPeriodRows{"Period", "Click on a period number to paste in data.",
                               "LEFT CLICK ON PERIOD NUMBER TO PASTE IN DATA.     RIGHT CLICK TO DELETE ROW"};

// A semi-monthly (`halfMonth`) or monthly pay date clicked into a row other
// than its own, `row` (1-based).
std::string payDateRowMessage(const std::string& payDate, int row, bool halfMonth) {
    // Example: row 3 with halfMonth gives "... belongs in period 3, its half month: click period 3
    // to post it. Nothing was posted."
    return "The pay date " + payDate + " belongs in period " + std::to_string(row) + ", " +
           (halfMonth ? "its half month" : "its month") + ": click period " + std::to_string(row) +
           " to post it. Nothing was posted.";
}

// Every amount column of the record with a cell on the grid.
constexpr const auto& kCellColumns = kLedgerCellColumns;

}  // namespace

LedgerGridForm::LedgerGridForm(App& app) : Form(app) {
    // The row labels are 1-based: the label of slot 0 reads "1".
    for (int i = 0; i < kLedgerSlots; ++i) Label2[static_cast<std::size_t>(i)] = std::to_string(i + 1);
    for (std::size_t k = 0; k < kHeadings.size(); ++k) {
        lbHeading[k] = kHeadings[k];
        lbHeading2[k] = kHeadings[k];
    }
    lbHint = kWeekRows.hint;
    lbCaption = kWeekRows.caption;
    cmdBack = "&Close";
}

std::span<const Control> LedgerGridForm::controls() {
    using D = LedgerGridForm;
    static constexpr Control kTable[] = {
        control<&D::lbHeading>("lbHeading"),
        control<&D::lbHeading2>("lbHeading2"),
        control<&D::lbHint>("lbHint"),
        control<&D::Label2>("Label2").enabledBy<&D::cellsEnabled>(),
        control<&D::txtDate>("txtDate"),
        control<&D::txtFed>("txtFed"),
        control<&D::txtSS>("txtSS"),
        control<&D::txtMedi>("txtMedi"),
        control<&D::txtState>("txtState"),
        control<&D::txtCity>("txtCity"),
        control<&D::txtMuni>("txtMuni"),
        control<&D::txtBond>("txtBond"),
        control<&D::txtDues>("txtDues"),
        control<&D::txtPen>("txtPen"),
        control<&D::txtMisc>("txtMisc"),
        control<&D::txtKplan>("txtKplan"),
        control<&D::txtTips>("txtTips").enabledBy<&D::cellsEnabled>(),
        control<&D::txtOT>("txtOT"),
        control<&D::txtNet>("txtNet").onKeyPress<&D::txtNet_KeyPress>().enabledBy<&D::cellsEnabled>(),
        control<&D::txtGross>("txtGross").onKeyPress<&D::txtGross_KeyPress>().enabledBy<&D::cellsEnabled>(),
        control<&D::lbCaption>("lbCaption"),
        control<&D::cmdBack>("cmdBack").onClick<&D::cmdBack_Click>(),
    };
    return kTable;
}

void LedgerGridForm::resetControls() {
    resetToDesign(*this, app());
    Top = 0;
    Left = 0;
    Height = kWeeklyHeight;
    Width = kDesignedWidth;
}

int LedgerGridForm::activeRows() const { return activeSlots(scheduleOf(app().profile)); }

LedgerGridForm::Column& LedgerGridForm::cell(float LedgerRow::*field) {
    // The writable lookup reuses the const one and casts the result back.
    return const_cast<Column&>(static_cast<const LedgerGridForm*>(this)->cell(field));
}

const LedgerGridForm::Column& LedgerGridForm::cell(float LedgerRow::*field) const {
    if (field == &LedgerRow::YrFed) return txtFed;
    if (field == &LedgerRow::YrSS) return txtSS;
    if (field == &LedgerRow::YrMedi) return txtMedi;
    if (field == &LedgerRow::YrState) return txtState;
    if (field == &LedgerRow::YrCity) return txtCity;
    if (field == &LedgerRow::YrMuni) return txtMuni;
    if (field == &LedgerRow::YrBond) return txtBond;
    if (field == &LedgerRow::YrDues) return txtDues;
    if (field == &LedgerRow::YrPen) return txtPen;
    // Health insurance is shown in the txtMisc column.
    if (field == &LedgerRow::YrHealthIns) return txtMisc;
    if (field == &LedgerRow::YrKplan) return txtKplan;
    if (field == &LedgerRow::YrOT) return txtOT;
    if (field == &LedgerRow::YrTips) return txtTips;
    if (field == &LedgerRow::YrGross) return txtGross;
    if (field == &LedgerRow::YrNet) return txtNet;
    // Columns with no cell, such as SDI, SUI and cafeteria, which live only in the record, end up
    // here.
    throw std::logic_error("the ledger grid has no cell for this column");
}

void LedgerGridForm::Form_Load() {
    Top = 0;
    Left = 0;
    Height = scheduleOf(app().profile).weekly() ? kWeeklyHeight : kBiWeeklyLoadHeight;
    // The result of reading the year file is kept in loadReadFile_.
    loadReadFile_ = LoadAnnual(app());
}

// A year later than kFirstTaxYear shows an empty row as blank cells; an earlier year or
// kFirstTaxYear itself shows "0".
std::string LedgerGridForm::emptyCellText() { return shownLedgerYear(app()) > kFirstTaxYear ? "" : "0"; }

void LedgerGridForm::showRecord() {
    const int n = activeRows();
    const std::string empty = emptyCellText();
    for (int i = 0; i < n; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const LedgerRow& row = app().ledger.rows[s];
        txtDate[s] = row.YrDate;
        // A row counts as empty only when its date is blank or all spaces and every cell amount is
        // 0.
        const bool nothing =
            row.YrDate.find_first_not_of(' ') == std::string::npos &&
            std::all_of(std::begin(kCellColumns), std::end(kCellColumns), [&](auto f) { return row.*f == 0; });
        for (auto f : kCellColumns) cell(f)[s] = nothing ? empty : plainNumber(row.*f);
    }
    const EmployeeProfile& p = app().profile;
    const RowWords& words = scheduleOf(p).byCalendar() ? kPeriodRows : kWeekRows;
    lbHeading[0] = lbHeading2[0] = words.heading;
    lbHint = words.hint;
    lbCaption = words.caption;
    const std::array<const std::string*, 5> names = {&p.DedName5, &p.DedName6, &p.DedName7, &p.DedName8, &p.DedName9};
    for (std::size_t k = 0; k < names.size(); ++k) {
        lbHeading[kFirstDedHeading + k] = *names[k];
        // The second heading row takes the deduction names only on a weekly schedule.
        if (scheduleOf(p).weekly()) lbHeading2[kFirstDedHeading + k] = *names[k];
    }
}

void LedgerGridForm::Label2_MouseDown(int index, MouseButton button) {
    // A left click posts into the row and a right click empties it; other buttons do nothing.
    if (button == MouseButton::Left)
        PasteMe(index);
    else if (button == MouseButton::Right)
        DeleteRow(index);
}

void LedgerGridForm::txtGross_KeyPress(int, char& KeyAscii) {
    // Setting the key to 0 drops a refused key.
    if (!numericKeyAccepted(KeyAscii)) KeyAscii = 0;
}

void LedgerGridForm::txtNet_KeyPress(int, char& KeyAscii) {
    if (!numericKeyAccepted(KeyAscii)) KeyAscii = 0;
}

// The pay sheet is captured at the moment of the click.
void LedgerGridForm::PasteMe(int i) { PasteMe(i, snapshotPaySheet(app())); }

void LedgerGridForm::PasteMe(int i, const PaySheetSnapshot& sheet) {
    ensureLoaded();
    // Indexes outside the schedule's active rows are ignored.
    if (i < 0 || i >= activeRows()) return;
    if (refuseClosedYearChange(app())) return;
    // A pay date of a later year closes the ledger's year first, or posts
    // nothing.
    if (!closeYearBeforePayDate(app(), sheet.txtWeek)) return;
    // A period goes only into the ledger of its own year, and each pay date
    // into one row.
    App& a = app();
    // A non-empty message means the pay date cannot go into this ledger; it is shown and nothing
    // is posted.
    if (std::string past = payDateYearProblem(a.folder(), a.UserFile, scheduleOf(a.profile), a.ledger, sheet.txtWeek);
        !past.empty()) {
        a.ui().message(past);
        return;
    }
    // A semi-monthly or monthly period has its own row, as the payroll run
    // posts it: its half month or its month.
    const PaySchedule schedule = scheduleOf(a.profile);
    // A date that does not parse skips this check. The row number shown in the message is 1-based.
    if (const auto date = parseShortDate(sheet.txtWeek); date && schedule.byCalendar())
        if (const auto own = calendarRowOfDate(schedule, *date); own && *own != i) {
            a.ui().message(payDateRowMessage(sheet.txtWeek, *own + 1, schedule.frequency() == PayFrequency::SemiMonthly));
            return;
        }
    // The duplicate check runs only when yearEdgesApply holds. It compares the grid's date cells,
    // typed edits included, not the record.
    for (int other = 0; other < activeRows() && yearEdgesApply(a.ledger, sheet.txtWeek); ++other) {
        if (other == i || !samePayDate(txtDate[static_cast<std::size_t>(other)], sheet.txtWeek)) continue;
        a.ui().message(payDatePostedAlreadyMessage(sheet.txtWeek, other + 1));
        return;
    }
    const auto s = static_cast<std::size_t>(i);
    txtDate[s] = sheet.txtWeek;
    // The line columns take the pay sheet's tax and deduction labels as ledger text, while OT,
    // tips, gross and net are formatted from the sheet's amounts.
    for (std::size_t k = 0; k < kLineColumns.size(); ++k) cell(kLineColumns[k])[s] = ledgerTextOf(sheet.lbTaxDed[k]);
    txtOT[s] = formatNumber(sheet.TotalOt, kFmtLedger);
    txtTips[s] = formatNumber(sheet.TotalTips, kFmtLedger);
    txtGross[s] = formatNumber(sheet.GrossPay, kFmtLedger);
    txtNet[s] = formatNumber(sheet.NetPay, kFmtLedger);
    LedgerRow& row = app().ledger.rows[s];
    // SDI, SUI and cafeteria have no cells, so they go straight into the record.
    row.YrSdi = shownLedgerAmount(sheet.lbSDI);
    row.YrSui = shownLedgerAmount(sheet.lbSUI);
    row.YrCafe = shownLedgerAmount(sheet.lbCafe);
    Update();
    AddAnnual(app());
}

void LedgerGridForm::DeleteRow(int i) {
    ensureLoaded();
    if (i < 0 || i >= activeRows()) return;
    if (refuseClosedYearChange(app())) return;
    const auto s = static_cast<std::size_t>(i);
    // The date becomes empty and the cells take the year's empty text; the three amounts without
    // cells are zeroed in the record.
    txtDate[s].clear();
    const std::string empty = emptyCellText();
    for (auto f : kCellColumns) cell(f)[s] = empty;
    LedgerRow& row = app().ledger.rows[s];
    row.YrSdi = 0;
    row.YrSui = 0;
    row.YrCafe = 0;
    Update();
    AddAnnual(app());
}

void LedgerGridForm::ClearAll() {
    if (refuseClosedYearChange(app())) return;
    // Only the active rows are cleared, whereas clearWholeYear clears every slot whatever the
    // schedule.
    clearRows(activeRows());
}

void LedgerGridForm::clearWholeYear() { clearRows(kLedgerSlots); }

void LedgerGridForm::clearRows(int n) {
    ensureLoaded();
    const std::string empty = emptyCellText();
    for (int i = 0; i < n; ++i) {
        const auto s = static_cast<std::size_t>(i);
        txtDate[s].clear();
        for (auto f : kCellColumns) cell(f)[s] = empty;
    }
    // The record is cleared for the same n rows. Of the four boxes set to "0" next, Update reads
    // back only txtTotTips.
    clearLedgerRecord(app().ledger, n);
    YearTotalsForm& tot = app().yearTotalsForm();
    tot.ensureLoaded();
    tot.txtTotSdi = "0";
    tot.txtTotSui = "0";
    tot.txtTotCafe = "0";
    tot.txtTotTips = "0";
    Update();
    AddAnnual(app());
}

void LedgerGridForm::Update() {
    ensureLoaded();
    YearLedger& ledger = app().ledger;
    const int n = activeRows();
    // Only the active rows are read back; slots past them keep whatever the record held.
    for (int i = 0; i < n; ++i) {
        const auto s = static_cast<std::size_t>(i);
        LedgerRow& row = ledger.rows[s];
        row.YrDate = txtDate[s];
        // Each cell's text goes through ledgerCellValue and ledgerCellSingle to become the row's
        // float.
        for (auto f : kCellColumns) row.*f = ledgerCellSingle(ledgerCellValue(cell(f)[s]));
    }
    YearTotalsForm& tot = app().yearTotalsForm();
    tot.ensureLoaded();
    const std::array<const std::string*, 11> boxes = {
        &tot.txtTotFed,  &tot.txtTotSS,   &tot.txtTotMedi, &tot.txtTotState, &tot.txtTotCity, &tot.txtTotMuni,
        &tot.txtTotBond, &tot.txtTotDues, &tot.txtTotPen,  &tot.txtTotMisc,  &tot.txtTotKplan};
    // Eleven line sums are taken from the totals boxes as floats, and OT, tips, gross and net as
    // Currency.
    for (std::size_t k = 0; k < boxes.size(); ++k) ledger.*kLineSums[k] = ledgerCellSingle(valueOf(*boxes[k]));
    ledger.TotOT = Currency::fromDouble(valueOf(tot.txtTotOT));
    ledger.TotTips = Currency::fromDouble(valueOf(tot.txtTotTips));
    ledger.TotGross = Currency::fromDouble(valueOf(tot.txtTotGross));
    ledger.TotNet = Currency::fromDouble(valueOf(tot.txtTotNet));
}

void LedgerGridForm::fillBoxes() {
    ensureLoaded();
    // Reloads the file, then writes every active row as "#####.00", zeros included, unlike
    // showRecord, which leaves empty rows blank.
    LoadAnnual(app());
    const int n = activeRows();
    for (int i = 0; i < n; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const LedgerRow& row = app().ledger.rows[s];
        txtDate[s] = row.YrDate;
        for (auto f : kCellColumns) cell(f)[s] = formatNumber(row.*f, kFmtLedger);
    }
}

void LedgerGridForm::cmdBack_Click() { closeLedger(app()); }

void LedgerGridForm::Form_Unload() {
    // Any spreadsheet application is released before the grid unloads.
    if (app().spreadsheet && app().spreadsheet->hasApplication()) app().spreadsheet->release();
    unload();
}

}  // namespace qv
