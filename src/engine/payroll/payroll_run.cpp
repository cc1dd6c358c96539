/*
 * Holds a payroll run's lines and carries out every step except Calculate: loading employees with
 * their schedules and proposed rows, and splitting them among the run, the left-out list and the
 * other schedules. It also takes edits, fills boxes from saved periods or a time clock, and posts.
 * Each edit or fill goes through changed, which clears the calculation, so notReady refuses a post
 * until Calculate runs again. Posting takes two calls: preparePost checks the ledgers against what
 * was read, then post writes every paid line's files in one batch.
 */
#include "engine/payroll/payroll_run.h"

#include <algorithm>
#include <set>
#include <utility>

#include "common/file_batch.h"
#include "common/file_io.h"
#include "common/format.h"
#include "common/record_line.h"
#include "engine/employee/employee_list.h"
#include "engine/employee/employee_records.h"
#include "engine/employee/employment.h"
#include "engine/employee/pay_plan_file.h"
#include "engine/employee/profile_files.h"
#include "engine/ledger/year_edges.h"
#include "engine/payroll/time_clock.h"
#include "engine/paysheet/saved_period_file.h"
#include "engine/paysheet/sheet_opening.h"

namespace qv {

namespace {

// The profile's frequency flags and the pay file, each read as far as it
// can be: without a profile read whole the employee is taken as weekly.
EmployeeProfile scheduleProfile(const std::filesystem::path& folder, const std::string& name) {
    EmployeeRecords rec;
    std::vector<std::filesystem::path> damaged;
    // Only the profile and the pay file are read. Damaged files are collected and ignored, so
    // whatever the profile received is used.
    readEmployeeFiles(folder, name, {EmployeeFile::Use, EmployeeFile::PayPlan}, rec, damaged);
    // Without .use bytes there is no profile at all, so weekly is forced instead of the default
    // flag.
    if (!rec.fileBytes.contains(name + ".use")) rec.profile.Weekly = true;
    return rec.profile;
}

}  // namespace

PaySchedule readSchedule(const std::filesystem::path& folder, const std::string& name) {
    return scheduleOf(scheduleProfile(folder, name));
}

std::optional<YearLedger> readOpenLedger(const std::filesystem::path& folder, const std::string& name,
                                         PaySchedule weekly) {
    const std::string ledgerName = ledgerFileName(name, weekly);
    // A missing file, an unreadable one and one that fails to parse all give nothing; the parse
    // error is dropped.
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

void PayrollRun::proposeRow(PayrollLine& line) const {
    const EmployeeProfile profile = scheduleProfile(folder_, line.name);
    line.weekly = scheduleOf(profile);
    // A salaried employee's period pay is proposed in the additional pay box,
    // where it can be changed for the period.
    if (line.amounts[kSalaryBox].empty()) line.amounts[kSalaryBox] = proposedSalaryText(profile);
    line.ledgerRow = "1";
    const auto ledger = readOpenLedger(folder_, line.name, line.weekly);
    if (!ledger) {
        // A first semi-monthly or monthly period, too, goes in its date's
        // row: the half month or the month it pays.
        if (const auto date = parseShortDate(payDate_); date && line.weekly.byCalendar())
            if (const auto row = calendarRowOfDate(line.weekly, *date)) line.ledgerRow = std::to_string(*row + 1);
        return;
    }
    // The run moves on: the row after the last one posted.
    const std::optional<int> next = proposedLedgerRow(*ledger, line.weekly, payDate_);
    // Without a proposal the row box is left empty, which payForRun reports as no empty row.
    line.ledgerRow = next ? std::to_string(*next + 1) : std::string();
}

void PayrollRun::loadEmployees() {
    // All three lists are rebuilt from the folder, and placeByEmployment then splits the fresh
    // lines.
    lines_.clear();
    leftOut_.clear();
    otherSchedules_.clear();
    for (const std::string& name : employeesOfFolder(folder_)) {
        PayrollLine line;
        line.name = name;
        proposeRow(line);
        lines_.push_back(std::move(line));
    }
    placeByEmployment();
    changed();
}

// Moves each employee between the run and the left-out list by the pay date,
// and aside when paid on another schedule than the run's; a line that stays
// keeps what was typed in it. A pay date that is no date leaves everyone in
// (Calculate refuses it). Dates that cannot be read leave the employee out,
// the file named: paying someone who may have left, or not saying why they
// were not paid, are both worse than asking for the mend.
void PayrollRun::placeByEmployment() {
    // Lines in the run keep their typed boxes. Names that were set aside come back as fresh lines
    // with proposed rows.
    std::vector<PayrollLine> all = std::move(lines_);
    lines_.clear();
    std::vector<std::string> aside;
    for (const LeftOutEmployee& l : leftOut_) aside.push_back(l.name);
    aside.insert(aside.end(), otherSchedules_.begin(), otherSchedules_.end());
    for (const std::string& name : aside) {
        PayrollLine line;
        line.name = name;
        proposeRow(line);
        all.push_back(std::move(line));
    }
    leftOut_.clear();
    otherSchedules_.clear();
    std::sort(all.begin(), all.end(), [](const PayrollLine& a, const PayrollLine& b) { return a.name < b.name; });
    const std::optional<Date> date = parseShortDate(payDate_);
    for (PayrollLine& line : all) {
        // The schedule filter comes first, so an employee of another schedule is never reported as
        // left out.
        if (schedule_ && !(line.weekly == *schedule_)) {
            otherSchedules_.push_back(line.name);
            continue;
        }
        Employment e;
        std::string problem;
        // Dates are read only when the pay date parses. If they cannot be read, the line goes to
        // leftOut flagged unreadable, whatever includeLeft says.
        if (date && !readEmployment(folder_, line.name, e, &problem)) {
            leftOut_.push_back({line.name, "dates unreadable: " + problem, true});
            continue;
        }
        line.notEmployed = date ? notEmployedOn(e, *date) : std::string();
        // With includeLeft the line stays in the run and keeps its notEmployed reason.
        if (!line.notEmployed.empty() && !includeLeft_)
            leftOut_.push_back({line.name, line.notEmployed});
        else
            lines_.push_back(std::move(line));
    }
}

void PayrollRun::setIncludeLeft(bool include) {
    // The same value again does nothing, so it does not throw away a calculation.
    if (includeLeft_ == include) return;
    includeLeft_ = include;
    placeByEmployment();
    changed();
}

void PayrollRun::setSchedule(std::optional<PaySchedule> schedule) {
    if (schedule_ == schedule) return;
    schedule_ = schedule;
    placeByEmployment();
    changed();
}

void PayrollRun::setPayDate(const std::string& date) {
    if (payDate_ == date) return;
    payDate_ = date;
    // Rows are proposed again before sorting, so each line already in the run follows the new
    // date; lines set aside get theirs in placeByEmployment.
    for (PayrollLine& line : lines_) proposeRow(line);
    placeByEmployment();
    changed();
}

// With calculated_ false, upToDate is false, so notReady asks for a new Calculate.
void PayrollRun::changed() {
    calculated_ = false;
    for (auto& l : lines_) {
        l.calculated = false;
        l.notPaid = false;
        l.message.clear();
    }
}

void PayrollRun::setAmount(std::size_t line, std::size_t box, const std::string& text) {
    // A line or box index out of range, or unchanged text, is ignored; eight is the pay sheet's
    // box count.
    if (line >= lines_.size() || box >= 8 || lines_[line].amounts[box] == text) return;
    lines_[line].amounts[box] = text;
    changed();
}
void PayrollRun::setInclude(std::size_t line, bool include) {
    if (line >= lines_.size() || lines_[line].include == include) return;
    lines_[line].include = include;
    changed();
}
void PayrollRun::setOt2x(std::size_t line, bool ot2x) {
    if (line >= lines_.size() || lines_[line].ot2x == ot2x) return;
    lines_[line].ot2x = ot2x;
    changed();
}
void PayrollRun::setLedgerRow(std::size_t line, const std::string& text) {
    if (line >= lines_.size() || lines_[line].ledgerRow == text) return;
    lines_[line].ledgerRow = text;
    changed();
}

void PayrollRun::includeOnlySchedule(PaySchedule schedule) {
    for (auto& l : lines_)
        if (!(l.weekly == schedule)) l.include = false;
    changed();
}

std::vector<std::string> PayrollRun::includeOnly(const std::vector<std::string>& names) {
    std::set<std::string> wanted(names.begin(), names.end());
    std::vector<std::string> unknown;
    // Names are checked only against lines of the run, so a left-out or other-schedule employee
    // counts as unknown. A repeated name is reported once for each time it appears.
    for (const auto& n : names)
        if (std::none_of(lines_.begin(), lines_.end(), [&](const PayrollLine& l) { return l.name == n; }))
            unknown.push_back(n);
    for (auto& l : lines_) l.include = wanted.count(l.name) != 0;
    changed();
    return unknown;
}

RunStep PayrollRun::fillFromSaved() {
    std::size_t filled = 0;
    std::vector<std::string> missing;
    for (auto& l : lines_) {
        if (!l.include) continue;
        // An empty file name counts the employee as missing, as does a file readSavedPeriod cannot
        // read.
        const std::string file = savedPeriodFileName(payDate_, l.name, nullptr);
        auto values = file.empty() ? std::nullopt : readSavedPeriod(folder_ / file);
        if (!values) {
            missing.push_back(l.name);
            continue;
        }
        // As "Get Pay Period" shows them: each number as plain text.
        for (std::size_t i = 0; i < 8; ++i) l.amounts[i] = plainNumber((*values)[i]);
        ++filled;
    }
    changed();
    // The step always goes through; employees with no saved period are only listed in the message.
    return {true, {savedPeriodsFilledMessage(filled, missing)}};
}

RunStep PayrollRun::importHours(const std::filesystem::path& file) {
    auto content = readWholeFile(file);
    // This is the problem text when the file itself cannot be read; otherwise readTimeClock may
    // set its own.
    std::string problem = "The file cannot be read.";
    std::vector<std::string> names;
    for (const auto& l : lines_) names.push_back(l.name);
    auto read = content ? readTimeClock(*content, names, &problem) : std::nullopt;
    if (!read) return {false, {hoursNotImportedMessage(file.filename().string(), problem)}};
    for (const TimeClockLine& t : *read) {
        auto it =
            std::find_if(lines_.begin(), lines_.end(), [&](const PayrollLine& l) { return l.name == t.employee; });
        // Only boxes the time clock gives a value for are overwritten, and ot2x only when given;
        // the rest keep what was typed.
        for (std::size_t b = 0; b < 8; ++b)
            if (t.amounts[b]) it->amounts[b] = *t.amounts[b];
        if (t.ot2x) it->ot2x = *t.ot2x;
    }
    changed();
    return {true, {hoursImportedMessage(read->size())}};
}

std::size_t PayrollRun::paidCount() const {
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [](const PayrollLine& l) { return l.paid(); }));
}
std::size_t PayrollRun::stoppedCount() const {
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [](const PayrollLine& l) { return l.stopped(); }));
}

// The checks run in order: a stale calculation is reported before stopped lines, and those before
// an empty run.
std::string PayrollRun::notReady() const {
    if (!upToDate()) return std::string(kRunNotCalculated);
    if (const std::size_t stopped = stoppedCount(); stopped > 0) return runStoppedMessage(stopped);
    if (paidCount() == 0) return std::string(kRunNothingIncluded);
    return {};
}

std::string recoverInterruptedPost(const std::filesystem::path& folder) {
    return batchRecoveryMessage(recoverUnfinishedBatch(folder));
}

RunStep PayrollRun::preparePost() {
    RunStep out;
    if (std::string why = notReady(); !why.empty()) {
        out.messages.push_back(std::move(why));
        return out;
    }
    // A crash of an earlier run is settled before this one writes.
    if (std::string recovered = recoverInterruptedPost(folder_); !recovered.empty())
        out.messages.push_back(std::move(recovered));
    for (const auto& l : lines_) {
        if (!l.paid()) continue;
        // Each paid line's ledger must still hold the bytes Calculate read, and its states file
        // too when the post changes it. The first difference stops the step and names that
        // employee.
        if (readWholeFile(l.ledgerPath) != l.ledgerBefore ||
            (l.statesAfter && readWholeFile(l.statesPath) != l.statesBefore)) {
            out.messages.push_back(runLedgerChangedMessage(l.name));
            return out;
        }
    }
    out.ok = true;
    return out;
}

std::vector<std::string> PayrollRun::rowsToReplace() const {
    std::vector<std::string> held;
    for (const auto& l : lines_)
        if (l.paid() && !l.heldDate.empty()) held.push_back(l.name + ": row " + l.ledgerRow + " (" + l.heldDate + ")");
    return held;
}

RunStep PayrollRun::post(const std::function<void(BatchStep)>& onStep) {
    std::vector<FileReplacement> files;
    std::size_t ledgers = 0;
    for (const auto& l : lines_) {
        if (!l.paid()) continue;
        // The ledger is always written; the states file only when its text changes.
        files.push_back({l.ledgerPath, l.ledgerAfter});
        if (l.statesAfter) files.push_back({l.statesPath, *l.statesAfter});
        ++ledgers;
    }
    std::string error;
    // On failure the lines are left as they were, and the batch's error goes into the message.
    if (!commitFileBatch(folder_, files, &error, onStep)) return {false, {runNotPostedMessage(error)}};
    for (auto& l : lines_) {
        if (!l.paid()) continue;
        // The after-bytes become the before-bytes, so a later preparePost finds the disk matching.
        // heldDate now shows the pay date as what the row holds.
        l.ledgerBefore = l.ledgerAfter;
        if (l.statesAfter) l.statesBefore = std::exchange(l.statesAfter, std::nullopt);
        l.heldDate = payDate_;
    }
    posted_ = ledgers;
    return {true, {runPostedMessage(ledgers)}};
}

}  // namespace qv
