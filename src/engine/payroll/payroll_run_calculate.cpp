// The run's Calculate: the earlier years closed first when the caller said
// so, then every included employee worked out by the pay service.
#include <algorithm>
#include <memory>
#include <thread>

#include "common/file_io.h"
#include "engine/employee/employee_records.h"
#include "engine/federal/tax_year_file.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/year_closing.h"
#include "engine/payroll/payroll_pay.h"
#include "engine/payroll/payroll_run.h"

namespace qv {

namespace {

// One employee's result into its line; the files its save changes are written.
void takeResult(PayrollLine& line, PayrollPay&& paid) {
    line.weekly = paid.weekly;
    if (paid.notPaid) {
        line.notPaid = true;
        line.message = std::string(kRunNotPaid);
        return;
    }
    if (!paidInRun(paid)) {
        line.message = paid.message.empty() ? std::string(kRunCalculationStopped) : paid.message;
        return;
    }
    // The save after the calculation, as ADD makes it: only what changed.
    for (const FileWrite& f : paid.changedFiles) {
        std::string error;
        if (!replaceFile(f.path, f.bytes, &error)) {
            line.message = cannotSaveFileMessage(f.path.filename().string(), error);
            return;
        }
    }
    line.sheet = std::move(paid.pay.sheet);
    line.period = std::move(paid.pay.period);
    line.heldDate = paid.heldDate;
    line.ledgerAfter = std::move(paid.ledgerAfter);
    line.ledgerPath = paid.ledgerPath;
    line.ledgerBefore = std::move(paid.ledgerBefore);
    line.statesPath = paid.statesPath;
    line.statesBefore = std::move(paid.statesBefore);
    line.statesAfter = std::move(paid.statesAfter);
    line.calculated = true;
}

}  // namespace

std::vector<EarlierYearLedger> PayrollRun::earlierYears() const {
    std::vector<EarlierYearLedger> earlier;
    const int payYear = payDateYear(payDate_);
    TaxYear tables;
    if (payYear == 0 || !readTaxYearFile(folder_, payYear, tables, nullptr)) return earlier;
    const std::optional<Date> paid = parseShortDate(payDate_);
    std::vector<const PayrollLine*> included;
    for (const auto& l : lines_)
        if (l.include) included.push_back(&l);
    // Every employee's ledger is read before anyone is calculated: side by
    // side, the years found kept in the lines' order.
    std::vector<std::optional<EarlierYearLedger>> found(included.size());
    eachSideBySide(included.size(), std::thread::hardware_concurrency(), [&](std::size_t i) {
        const std::string& name = included[i]->name;
        const PaySchedule schedule = readSchedule(folder_, name);
        const auto ledger = readOpenLedger(folder_, name, schedule);
        const int year = ledger ? ledgerYear(*ledger) : 0;
        if (year == 0 || year >= payYear) return;
        // The pay date is past that year's end: what may be missing are the
        // year's own pay dates the schedule gives after the last one posted.
        const std::optional<EarlyClose> soon = paid ? earlyClose(*ledger, schedule, *paid) : std::nullopt;
        found[i] = EarlierYearLedger{name, year, soon ? shortDate(soon->date) : std::string()};
    });
    for (auto& f : found)
        if (f) earlier.push_back(std::move(*f));
    return earlier;
}

// Closes the year the employee's ledger holds, as the ledger's Close Year
// closes it, from the files alone. False, with the line's message, when it
// cannot be closed.
bool PayrollRun::closeYearOf(PayrollLine& line) {
    std::string why;
    auto stop = [&] {
        line.message = why.empty() ? std::string(kRunCalculationStopped) : messagesOnOneLine({why});
        return false;
    };
    EmployeeRecords rec;
    if (auto bad = readEmployeeRecords(folder_, line.name, rec)) {
        why = corruptFileMessage(*bad);
        return stop();
    }
    if (!rec.ledgerFileBytes) return stop();
    const std::optional<YearClose> plan =
        planYearClose(folder_, line.name, scheduleOf(rec.profile), rec.ledger, *rec.ledgerFileBytes, &why);
    if (!plan || plan->year == 0) return stop();
    std::string error;
    if (!plan->closedFileThere && !replaceFile(plan->closedPath, plan->closedText, &error)) {
        why = cannotWriteMessage(plan->closedPath.filename().string(), error);
        return stop();
    }
    if (std::string file; plan->states && !writePeriodStatesClose(*plan->states, &file, &error)) {
        why = cannotWriteMessage(file, error);
        return stop();
    }
    if (!replaceFile(plan->openPath, plan->emptiedText, &error)) {
        why = cannotWriteMessage(plan->openPath.filename().string(), error);
        return stop();
    }
    return true;
}

PayrollRun::Calculation PayrollRun::calculate(const CalculateOptions& options) {
    Calculation out;
    changed();
    if (std::none_of(lines_.begin(), lines_.end(), [](const PayrollLine& l) { return l.include; })) {
        out.messages.push_back(std::string(kRunNothingIncluded));
        return out;
    }
    if (const std::vector<EarlierYearLedger> earlier = earlierYears(); !earlier.empty()) {
        // The years come in the lines' order: each line is found from the
        // one before, not from the top (a year-end run holds them all).
        std::vector<PayrollLine*> held;
        auto from = lines_.begin();
        for (const EarlierYearLedger& e : earlier) {
            from = std::find_if(from, lines_.end(),
                                [&](const PayrollLine& l) { return l.include && l.name == e.employee; });
            held.push_back(&*from);
        }
        if (!options.closeEarlierYears) {
            for (std::size_t i = 0; i < held.size(); ++i)
                held[i]->message = runYearNotClosedRow(earlier[i].year, payDate_);
            out.yearsRefused = earlier;
            return out;
        }
        // One that cannot be closed (its closed-year file exists) stops only
        // that employee.
        for (PayrollLine* l : held) {
            if (!closeYearOf(*l)) continue;
            ++out.yearsClosed;
            // The emptied ledger's first row, in place of the old year's.
            proposeRow(*l);
        }
    }
    // Every employee's files are read once and worked out by the pay
    // service, the employees side by side.
    std::string refusal;
    std::optional<PayYear> year = loadPayYear(folder_, payDate_, &refusal);
    // The folder is listed once for everybody's closed years, after the
    // earlier years above were closed.
    if (year) year->closedYears = std::make_shared<const ClosedYearFiles>(folder_);
    std::vector<PayrollRequest> requests;
    std::vector<PayrollLine*> asked;
    for (auto& l : lines_) {
        if (!l.include || !l.message.empty()) continue;
        if (!year) {
            l.message = refusal;
            continue;
        }
        requests.push_back({l.name, {l.amounts, l.ot2x, payDate_, options.louisianaPrior}, l.ledgerRow});
        asked.push_back(&l);
    }
    if (year) {
        std::vector<PayrollPay> paid = payAllForRun(folder_, *year, requests, options.threads);
        for (std::size_t i = 0; i < asked.size(); ++i) takeResult(*asked[i], std::move(paid[i]));
    }
    calculated_ = true;
    calculatedDate_ = payDate_;
    out.ran = true;
    out.whole = stoppedCount() == 0;
    return out;
}

}  // namespace qv
