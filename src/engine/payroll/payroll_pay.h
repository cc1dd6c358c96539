// The payroll run's work on each employee, apart from its window: the
// period worked out by the pay service, the row posted into a copy of the
// ledger, and the one rule that says who is paid. Employees are independent,
// so the run works them out on several threads.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/paysheet/pay_service.h"

namespace qv {

// One employee's line of the run as typed.
struct PayrollRequest {
    std::string name;
    PayInput input;
    std::string ledgerRow;  // 1 to 53 (27 bi-weekly), as typed
};

// What the run made of it.
struct PayrollPay {
    std::string name;
    PaySchedule weekly = PayFrequency::Weekly;  // the employee's schedule
    PayResult pay;
    // Why the employee is not paid; empty when paid.
    std::string message;
    // Nothing was typed for the employee (no hours, no pay): nothing is
    // worked out or posted, and the employee counts nowhere in the run.
    bool notPaid = false;
    int slot = -1;
    std::filesystem::path ledgerPath;
    std::optional<std::string> ledgerBefore;  // the ledger file as it was read
    std::string ledgerAfter;                  // the file with the period posted
    std::string heldDate;                     // what the chosen row held before
    // The state of each posted period beside the ledger: the file as read,
    // and its text after the post when the post changes it.
    std::filesystem::path statesPath;
    std::optional<std::string> statesBefore, statesAfter;
    // The employee files the calculation's save changes (the unchanged ones
    // are left alone).
    std::vector<FileWrite> changedFiles;
};

// The one rule of the run: an employee is paid when something was typed for
// the period, the calculation ran whole and the period could be posted into
// the chosen row (a row of the pay date's year, and the only one holding the
// pay date).
bool paidInRun(const PayrollPay& p);

// The ledger row typed into the grid as a 0-based slot of the frequency.
std::optional<int> runLedgerSlot(const std::string& text, PaySchedule weekly);

// Works one employee out for the run's pay date.
PayrollPay payForRun(const std::filesystem::path& folder, const PayYear& year, const PayrollRequest& request);

// Calls `job` with every index below `n`, on up to `threads` threads, each
// thread taking every n-th index. The jobs share nothing they change.
void eachSideBySide(std::size_t n, unsigned threads, const std::function<void(std::size_t)>& job);

// Every request, on up to `threads` threads; the results in request order.
std::vector<PayrollPay> payAllForRun(const std::filesystem::path& folder, const PayYear& year,
                                     const std::vector<PayrollRequest>& requests, unsigned threads);

}  // namespace qv
