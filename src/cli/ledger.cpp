// quorvane-cli ledger: the current employee's year ledger - its rows and
// totals, with an optional row deletion or clearing saved as "&Close" with
// Yes saves it.
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

#include "cli/ledger_post.h"
#include "cli/ledger_year.h"
#include "cli/report.h"
#include "cli/sheet_output.h"
#include "common/file_io.h"
#include "common/format.h"
#include "common/messages.h"
#include "engine/ledger/ledger_posting.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/period_states.h"
#include "engine/ledger/opening_balances.h"
#include "engine/ledger/year_ledger.h"
#include "forms/paysheet/app.h"

namespace qv::cli {
namespace {

struct LedgerOptions {
    std::optional<int> year;
    std::optional<int> deleteRow;
    bool clear = false;
    bool json = false;
};

LedgerOptions& opts() {
    static LedgerOptions o;
    return o;
}

// The grid's columns by record field name, in the grid's order.
struct GridColumn {
    const char* field;
    const char* heading;
    float LedgerRow::*cells;  // none for the date
};
const std::array<GridColumn, 16> kGrid = {{
    {"YrDate", "Date", nullptr},
    {"YrFed", "Federal", &LedgerRow::YrFed},
    {"YrSS", "SS", &LedgerRow::YrSS},
    {"YrMedi", "Medi", &LedgerRow::YrMedi},
    {"YrState", "State", &LedgerRow::YrState},
    {"YrCity", "City", &LedgerRow::YrCity},
    {"YrMuni", "", &LedgerRow::YrMuni},
    {"YrBond", "", &LedgerRow::YrBond},
    {"YrDues", "", &LedgerRow::YrDues},
    {"YrPen", "", &LedgerRow::YrPen},
    {"YrMisc", "", &LedgerRow::YrHealthIns},
    {"YrKplan", "K-Plan", &LedgerRow::YrKplan},
    {"YrTips", "Tips", &LedgerRow::YrTips},
    {"YrOT", "OT", &LedgerRow::YrOT},
    {"YrNet", "Net", &LedgerRow::YrNet},
    {"YrGross", "Gross", &LedgerRow::YrGross},
}};

// The ledger as the ledger screen shows it: the grid's texts, the year's sums
// with the opening balances, and the deduction names over their columns.
// Unlike the printed ledger (cli/ledger_record.h), a damaged open ledger file
// is told and the ledger held in memory shown, as the screen does.
struct LedgerOnScreen {
    PaySchedule weekly = PayFrequency::Weekly;
    int closedYear = 0;  // the closed year shown read only; 0 for the open ledger
    YearLedger ledger;
    LedgerCells cells;
    YearLedger totals;
    std::array<std::string, 5> dedNames{};
    std::string fileText;  // what saving the open ledger writes
};

const std::string& cellText(const LedgerOnScreen& l, const GridColumn& c, int slot) {
    if (!c.cells) return l.cells.date[static_cast<std::size_t>(slot)];
    return l.cells.cell(slot, c.cells);
}

// The totals boxes by sum name, with the amount each shows.
std::vector<std::pair<const char*, std::string>> totalBoxes(const YearLedger& t) {
    return {
        {"TotFed", formatNumber(t.TotFed, kFmtLedger)},     {"TotSS", formatNumber(t.TotSS, kFmtLedger)},
        {"TotMedi", formatNumber(t.TotMedi, kFmtLedger)},   {"TotState", formatNumber(t.TotState, kFmtLedger)},
        {"TotCity", formatNumber(t.TotCity, kFmtLedger)},   {"TotMuni", formatNumber(t.TotMuni, kFmtLedger)},
        {"TotBond", formatNumber(t.TotBond, kFmtLedger)},   {"TotDues", formatNumber(t.TotDues, kFmtLedger)},
        {"TotPen", formatNumber(t.TotPen, kFmtLedger)},     {"TotMisc", formatNumber(t.TotHealthIns, kFmtLedger)},
        {"TotKplan", formatNumber(t.TotKplan, kFmtLedger)}, {"TotTips", formatNumber(t.TotTips, kFmtLedger)},
        {"TotOT", formatNumber(t.TotOT, kFmtLedger)},       {"TotNet", formatNumber(t.TotNet, kFmtLedger)},
        {"TotGross", formatNumber(t.TotGross, kFmtLedger)}, {"TotSdi", formatNumber(t.TotSdi, kFmtLedger)},
        {"TotSui", formatNumber(t.TotSui, kFmtLedger)},     {"TotCafe", formatNumber(t.TotCafe, kFmtLedger)},
    };
}

void printJson(const LedgerOnScreen& l) {
    nlohmann::ordered_json out;
    out["rows"] = nlohmann::ordered_json::array();
    const int n = activeSlots(l.weekly);
    for (int i = 0; i < n; ++i) {
        nlohmann::ordered_json row;
        for (const auto& c : kGrid) row[c.field] = cellText(l, c, i);
        out["rows"].push_back(row);
    }
    nlohmann::ordered_json totals;
    for (const auto& [sum, text] : totalBoxes(l.totals)) totals[sum] = text;
    out["totals"] = totals;
    std::cout << jsonText(std::move(out)) << "\n";
}

void printText(const LedgerOnScreen& l) {
    const auto boxes = totalBoxes(l.totals);
    constexpr int kWidth = 11;
    // A calendar schedule's rows are periods, not weeks.
    const bool periods = PaySchedule(l.weekly).byCalendar();
    const int numberWidth = periods ? 7 : 5;
    std::ostringstream line;
    line << std::left << std::setw(numberWidth) << (periods ? "Period" : "Week");
    for (std::size_t k = 0; k < kGrid.size(); ++k) {
        std::string heading = kGrid[k].heading;
        if (k >= 6 && k <= 10) heading = l.dedNames[k - 6];
        line << std::setw(kWidth) << heading;
    }
    std::cout << line.str() << "\n";
    const int n = activeSlots(l.weekly);
    for (int i = 0; i < n; ++i) {
        std::ostringstream row;
        row << std::left << std::setw(numberWidth) << (i + 1);
        for (const auto& c : kGrid) row << std::setw(kWidth) << cellText(l, c, i);
        std::cout << row.str() << "\n";
    }
    std::ostringstream sums;
    sums << std::left << std::setw(numberWidth + kWidth) << "TOTALS:";
    for (std::size_t k = 0; k < 15; ++k) sums << std::setw(kWidth) << boxes[k].second;
    std::cout << sums.str() << "\n";
    std::cout << "SDI: " << boxes[15].second << "   SUI: " << boxes[16].second
              << "   Cafeteria Plan: " << boxes[17].second << "   Tips: " << boxes[11].second << "\n";
}

// The open ledger as opening it reads it: the file over the ledger held in
// memory (a damaged file is told and the held ledger shown).
YearLedger openLedgerOf(Session& s) {
    App& app = *s.app;
    YearLedger ledger = app.ledger;
    const std::filesystem::path path = openLedgerPath(app.folder(), app.UserFile, scheduleOf(app.profile));
    std::string damaged;
    if (!readLedgerFile(path, scheduleOf(app.profile), ledger, &damaged)) {
        app.fileDamaged(path);
        s.ui.message(corruptFileMessage(damaged));
    }
    return ledger;
}

// The year of the open ledger: the year of its rows; without a dated row,
// the pay date's year; without a pay date, this year.
int openYearOf(Session& s, const YearLedger& ledger) {
    if (int year = ledgerYear(ledger)) return year;
    if (s.options.date)
        if (int year = payDateYear(*s.options.date)) return year;
    return s.app->clock().today().year;
}

// The year's sums as the totals window shows them: with the year's opening
// balances (none when their file is damaged).
void showTotals(Session& s, LedgerOnScreen& l, const YearLedger& sums) {
    const int year = l.closedYear != 0 ? l.closedYear : openYearOf(s, l.ledger);
    OpeningBalances opening;
    loadOpeningBalances(s.app->folder(), s.app->UserFile, year, opening, nullptr);
    l.totals = withOpening(sums, opening);
}

// The grid's cells into the record again and the sums recomputed.
bool openedLedgerFromCells(LedgerOnScreen& l) {
    ledgerCellsIntoRecord(l.cells, l.weekly, l.ledger);
    return recomputeYearSums(l.ledger, l.weekly);
}

// The ledger of the year asked for (the open one without --year). False when
// the employee has no ledger of that year or its closed file is damaged
// (told).
bool readShownLedger(Session& s, const std::optional<int>& year, LedgerOnScreen& out) {
    App& app = *s.app;
    const EmployeeProfile& p = app.profile;
    out.weekly = scheduleOf(p);
    out.dedNames = {p.DedName5, p.DedName6, p.DedName7, p.DedName8, p.DedName9};
    if (year && fileExists(closedYearPath(app.folder(), app.UserFile, scheduleOf(p), *year))) {
        const std::filesystem::path path = closedYearPath(app.folder(), app.UserFile, scheduleOf(p), *year);
        std::string problem;
        if (!readLedgerOfYear(app.folder(), app.UserFile, scheduleOf(p), *year, out.ledger, nullptr, &problem)) {
            app.fileDamaged(path);
            s.ui.message(corruptFileMessage(path.filename().string()));
            return false;
        }
        out.closedYear = *year;
    } else {
        out.ledger = openLedgerOf(s);
    }
    // Sums that cannot be recomputed leave the totals as the file gave them.
    const YearLedger read = out.ledger;
    const bool summed = openedLedger(out.ledger, out.weekly, &out.cells);
    if (!summed) s.ui.message(kLedgerNonNumber);
    if (out.closedYear == 0 && year && openYearOf(s, out.ledger) != *year) {
        s.ui.message(noLedgerOfYearMessage(*year));
        return false;
    }
    showTotals(s, out, summed ? out.ledger : read);
    return true;
}

// Closing the ledger with Yes: the grid into the record, the sums again and
// the file written. False when it could not be written (told).
bool saveShownLedger(Session& s, LedgerOnScreen& l) {
    App& app = *s.app;
    if (!s.ui.askYesNo(kSaveYtd, "Save?")) return true;
    // The grid is copied and summed once on closing and once more on saving.
    for (int pass = 0; pass < 2; ++pass)
        if (!openedLedgerFromCells(l)) s.ui.message(kLedgerNonNumber);
    const std::filesystem::path path = openLedgerPath(app.folder(), app.UserFile, l.weekly);
    const std::string text = yearLedgerFileText(
        l.ledger, l.weekly,
        [&l](int slot, float LedgerRow::*field) -> const std::string& { return l.cells.cell(slot, field); });
    // A period taken out takes its state's line with it, in the same write.
    YearLedger onDisk;
    readOpenLedgerFile(app.folder(), app.UserFile, l.weekly, onDisk, nullptr);
    std::vector<FileReplacement> files;
    std::string error;
    if (!ledgerChangeFiles(app.folder(), app.UserFile, l.weekly, onDisk, l.ledger, text, std::nullopt, files,
                           &error) ||
        !app.saveFilesTogether(files, &error)) {
        s.ui.message(cannotWriteMessage(path.filename().string(), error));
        return false;
    }
    return true;
}

int run(Session& s) {
    const LedgerOptions& o = opts();
    App& app = *s.app;
    if (o.deleteRow) {
        if (std::string problem = postPeriodProblem(scheduleOf(app.profile), *o.deleteRow); !problem.empty()) {
            reportError("ledger", "--delete: " + problem);
            return kUsage;
        }
    }
    LedgerOnScreen shown;
    if (!readShownLedger(s, o.year, shown)) {
        reportMessages(s.ui);
        return kFailed;
    }
    const bool edit = o.deleteRow || o.clear;
    // A closed year is shown, never changed.
    if (edit && shown.closedYear != 0) {
        s.ui.message(closedYearReadOnlyMessage(shown.closedYear), kCloseYearTitle);
        reportMessages(s.ui);
        return kFailed;
    }
    bool summed = true;
    if (o.deleteRow) summed = deleteLedgerRow(shown.ledger, shown.weekly, *o.deleteRow - 1, nullptr, &shown.cells);
    if (o.clear) summed = clearLedgerRows(shown.ledger, shown.weekly, nullptr, &shown.cells);
    if (!summed)
        s.ui.message(kLedgerNonNumber);
    else if (edit)
        showTotals(s, shown, shown.ledger);
    if (o.json)
        printJson(shown);
    else
        printText(shown);
    bool ok = true;
    if (edit) {
        s.ui.answerYes();
        ok = saveShownLedger(s, shown);
    }
    reportMessages(s.ui);
    return ok ? kOk : kFailed;
}

Registrar registrar{Command{
    "ledger",
    "The year ledger's rows and totals; optionally delete a row or clear the year and save",
    [](CLI::App& sub) {
        LedgerOptions& o = opts();
        addLedgerYearOption(sub, o.year);
        sub.add_option("--delete", o.deleteRow, "Delete the row of this period (1 to 53, 1 to 27 bi-weekly)");
        sub.add_flag("--clear", o.clear, "Clear every row of the year");
        sub.add_flag("--json", o.json, "Print the rows and totals as JSON");
    },
    [] {
        const LedgerOptions& o = opts();
        if (std::string problem = ledgerYearProblem(o.year); !problem.empty()) return problem;
        if (o.deleteRow && (*o.deleteRow < 1 || *o.deleteRow > kLedgerSlots))
            return std::string("--delete must be a period from 1 to 53.");
        return std::string();
    },
    run,
}};

}  // namespace
}  // namespace qv::cli
