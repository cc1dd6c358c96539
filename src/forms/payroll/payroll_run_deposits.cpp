/*
 * Builds a posted run's direct deposits from the model. runPayees turns each paid line into a
 * payee carrying the register's net amount, and runPayments hands those payees and the pay date to
 * planRunPayments. The totals text, the problem check and the bank's file all start from that
 * plan. saveRunDepositFile refuses until the run is ready and has posted lines, then stamps the
 * file with today's date and the current hour and minute.
 */
#include "forms/payroll/payroll_run_deposits.h"

#include <ctime>

#include "common/file_io.h"
#include "common/format.h"
#include "engine/employee/employee_records.h"
#include "forms/filings/filing_report.h"
#include "forms/payroll/payroll_register.h"
#include "forms/paysheet/app.h"
#include "platform/ui.h"

namespace qv {

namespace {

// The net pay is the last of the register's amount columns.
constexpr std::size_t kNetColumn = kRegisterAmounts - 1;

// The hour and minute the file is made, as the bank's header carries them.
int nowHhmm() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // At 14:05 local time this gives 14 * 100 + 5 = 1405.
    return local.tm_hour * 100 + local.tm_min;
}

// True as soon as one payee deposits, has an account to prove, or has a problem. A run with none
// of these has nothing about the bank to show.
bool anyAccounts(const RunPayments& p) {
    for (const PayeePayment& e : p.payees)
        if (e.byDeposit() || !e.prenotes.empty() || !e.problem.empty()) return true;
    return false;
}

}  // namespace

std::vector<RunPayee> runPayees(const PayrollRun& run) {
    std::vector<RunPayee> out;
    for (const PayrollLine& l : run.lines()) {
        if (!l.paid()) continue;
        RunPayee p;
        p.employee = l.name;
        p.net = registerLine(l.name, l.sheet).amounts[kNetColumn];
        // The name goes only into the bank's file: an employee without
        // accounts is not read again.
        EmployeeRecords rec;
        // A failed read leaves the payee's name empty rather than stopping the run.
        if (fileExists(depositFilePath(run.folder(), l.name)) && !readEmployeeRecords(run.folder(), l.name, rec))
            p.name = rec.profile.EmpName;
        out.push_back(std::move(p));
    }
    return out;
}

RunPayments runPayments(const PayrollRun& run) { return planRunPayments(run.folder(), run.payDate(), runPayees(run)); }

std::string runPaymentTotalsText(const RunPayments& p) {
    if (!anyAccounts(p)) return {};
    return "Deposited: " + moneyText(p.deposited) + "   Checks: " + moneyText(p.byCheck);
}

std::string depositFileWrittenMessage(const std::string& file, const RunPayments& p) {
    std::size_t deposits = 0, prenotes = 0;
    for (const PayeePayment& e : p.payees) {
        deposits += e.deposits.size();
        prenotes += e.prenotes.size();
    }
    std::string out = "The deposit file " + file + " was written: " + std::to_string(deposits) + " deposit" +
                      (deposits == 1 ? "" : "s") + " totaling $" + moneyText(p.deposited);
    if (prenotes) out += ", " + std::to_string(prenotes) + " account" + (prenotes == 1 ? "" : "s") + " to prove";
    return out + ".";
}

std::string runDepositFileProblem(const PayrollRun& run) {
    std::string problem;
    // Plans the file with an empty date and time 0 only to collect what would stop it. The file's
    // text itself is thrown away.
    runAchFile(runPayments(run), Date{}, 0, &problem);
    return problem;
}

bool saveRunDepositFile(App& app, const PayrollRun& run, const std::filesystem::path& file) {
    if (std::string why = run.notReady(); !why.empty()) {
        app.ui().message(why);
        return false;
    }
    if (run.postedCount() == 0) {
        app.ui().message("Post the run before writing its deposit file.");
        return false;
    }
    const RunPayments payments = runPayments(run);
    std::string problem;
    if (!writeRunDepositFile(run.folder(), payments, file, app.clock().today(), nowHhmm(), &problem)) {
        app.ui().message(problem);
        return false;
    }
    app.ui().message(depositFileWrittenMessage(file.filename().string(), payments));
    return true;
}

}  // namespace qv
