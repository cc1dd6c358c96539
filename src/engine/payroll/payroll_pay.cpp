/*
 * Works out one employee's part of a payroll run and runs many employees side by side. payForRun
 * reads the records, checks the typed row, calls the pay service, posts into a copy of the ledger
 * and prepares the period-states text. It keeps the file bytes from before and after, so the post
 * can check the disk later. Any stop leaves a one-line message. payAllForRun spreads payForRun
 * over threads, each result in its request's slot.
 */
#include "engine/payroll/payroll_pay.h"

#include <algorithm>
#include <thread>

#include "common/file_io.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "engine/ledger/ledger_posting.h"
#include "engine/ledger/period_states.h"
#include "engine/ledger/year_edges.h"

namespace qv {

namespace {

// A calendar schedule's message names its own row count; weekly and bi-weekly pay use the run's
// message.
std::string scheduleRowProblem(PaySchedule s) {
    if (!s.byCalendar()) return runRowProblem(s.weekly());
    return "The ledger row must be a number from 1 to " + std::to_string(s.ledgerRows()) + " (" +
           (s.frequency() == PayFrequency::SemiMonthly ? "semi-monthly" : "monthly") + ").";
}

}  // namespace

bool paidInRun(const PayrollPay& p) { return !p.notPaid && p.message.empty() && p.pay.outcome == PayOutcome::Done; }

std::optional<int> runLedgerSlot(const std::string& text, PaySchedule weekly) {
    // Trailing spaces are cut first. For an all-space text find_last_not_of gives npos, and npos +
    // 1 wraps to 0, leaving an empty string.
    const std::string t = text.substr(0, text.find_last_not_of(' ') + 1);
    // At most two digits, so stoi cannot overflow; "27 " becomes 27 and slot 26 when the schedule
    // allows 27 rows.
    if (t.empty() || t.size() > 2 || t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int n = std::stoi(t);
    if (n < 1 || n > activeSlots(weekly)) return std::nullopt;
    return n - 1;
}

PayrollPay payForRun(const std::filesystem::path& folder, const PayYear& year, const PayrollRequest& request) {
    PayrollPay out;
    out.name = request.name;
    // The grid shows a message box's lines as one line.
    auto stop = [&out](std::string why) {
        out.message = why.empty() ? std::string(kRunCalculationStopped) : messagesOnOneLine({std::move(why)});
        return out;
    };
    EmployeeRecords rec;
    if (auto bad = readEmployeeRecords(folder, request.name, rec)) return stop(corruptFileMessage(*bad));
    out.weekly = scheduleOf(rec.profile);
    const auto slot = runLedgerSlot(request.ledgerRow, out.weekly);
    if (!slot) return stop(request.ledgerRow.empty() ? std::string(kRunNoEmptyRow) : scheduleRowProblem(out.weekly));
    out.slot = *slot;
    // When every box's value is zero the employee is marked not paid, with no message, and nothing
    // is calculated or posted.
    if (std::all_of(request.input.amounts.begin(), request.input.amounts.end(),
                    [](const std::string& box) { return valueOf(box) == 0; })) {
        out.notPaid = true;
        return out;
    }
    out.pay = payEmployee(folder, rec, year, request.input);
    if (out.pay.outcome != PayOutcome::Done || !out.pay.messages.empty())
        return stop(messagesOnOneLine(out.pay.messages));
    // The held row comes back 0-based, so the message shows it plus one.
    if (auto held = rowHoldingPayDate(rec.ledger, out.weekly, request.input.payDate, *slot))
        return stop(payDatePostedAlreadyMessage(request.input.payDate, *held + 1));
    // The row posted into the ledger as it lies on disk.
    YearLedger ledger = rec.ledger;
    out.heldDate = ledger.rows[static_cast<std::size_t>(*slot)].YrDate;
    out.ledgerPath = folder / ledgerFileName(request.name, out.weekly);
    out.ledgerBefore = rec.ledgerFileBytes;
    // Only the copy is posted. rec.ledger stays as read, and periodStatesAfter compares the two
    // ledgers.
    if (!postPeriod(ledger, out.weekly, *slot, out.pay.sheet, &out.ledgerAfter))
        return stop(std::string(kLedgerNonNumber));
    {
        PeriodStates states;
        std::string problem;
        out.statesPath = periodStatesPath(folder, request.name);
        if (!readPeriodStatesFile(out.statesPath, states, &problem, &out.statesBefore)) return stop(problem);
        out.statesAfter = periodStatesWrite(
            out.statesBefore, periodStatesAfter(std::move(states), rec.ledger, ledger, out.weekly, out.pay.periodState));
    }
    // Only files whose bytes differ from what was read are kept; a file that was not read counts
    // as changed.
    for (const FileWrite& f : out.pay.files) {
        const auto it = rec.fileBytes.find(f.path.filename().string());
        if (it == rec.fileBytes.end() || it->second != f.bytes) out.changedFiles.push_back(f);
    }
    return out;
}

void eachSideBySide(std::size_t n, unsigned threads, const std::function<void(std::size_t)>& job) {
    // The thread count is clamped to 1..n, and n of 0 gives 1 with no calls. With n=5 and
    // threads=2, the caller takes 0, 2, 4 and one new thread takes 1, 3.
    threads = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(n)));
    auto work = [&](unsigned first) {
        for (std::size_t i = first; i < n; i += threads) job(i);
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work, t);
    work(0);
    for (std::thread& t : pool) t.join();
}

std::vector<PayrollPay> payAllForRun(const std::filesystem::path& folder, const PayYear& year,
                                     const std::vector<PayrollRequest>& requests, unsigned threads) {
    std::vector<PayrollPay> out(requests.size());
    // Nothing is shared but the year's tables, which nobody changes.
    eachSideBySide(requests.size(), threads, [&](std::size_t i) { out[i] = payForRun(folder, year, requests[i]); });
    return out;
}

}  // namespace qv
