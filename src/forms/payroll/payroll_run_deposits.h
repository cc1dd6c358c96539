// A run's direct deposits as the window and the command line see them: who
// is paid by deposit and who by check, the run's totals of each, and the
// bank's file, written after Post.
#pragma once

#include <filesystem>
#include <string>

#include "engine/deposit/run_deposits.h"
#include "engine/payroll/payroll_run.h"

namespace qv {

class App;

// The paid employees of the run with the net pay the register shows.
std::vector<RunPayee> runPayees(const PayrollRun& run);
RunPayments runPayments(const PayrollRun& run);
// "Deposited: 2,568.35   Checks: 1,234.00"; empty when nobody of the run
// has a bank account, so a run paid all by check reads as it always did.
std::string runPaymentTotalsText(const RunPayments& payments);

// What would stop the run's deposit file (an account, the employer's bank);
// empty when it can be written. Asked before a run is posted that must
// write one.
std::string runDepositFileProblem(const PayrollRun& run);

// The run's file for the bank, once the run is posted. The caller has
// settled that `file` may be written. Each refusal is shown through the Ui;
// false when nothing was written.
bool saveRunDepositFile(App& app, const PayrollRun& run, const std::filesystem::path& file);

// Said when the file is written.
std::string depositFileWrittenMessage(const std::string& file, const RunPayments& payments);

}  // namespace qv
