// The payroll run's prints: every check or stub as one print job, made from
// the run's values (no employee is brought back onto the pay sheet), and the
// register.
#include "forms/payroll/payroll_run_prints.h"

#include <optional>
#include <string>
#include <vector>

#include "common/date.h"
#include "common/messages.h"
#include "engine/books/run_employer_taxes.h"
#include "engine/employee/employee_records.h"
#include "engine/federal/tax_year.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/opening_balances.h"
#include "forms/payroll/payroll_run_deposits.h"
#include "forms/paysheet/app.h"
#include "forms/printing/check_amount.h"
#include "forms/printing/check_print.h"
#include "forms/printing/deposit_advice.h"
#include "forms/printing/pay_stub.h"
#include "forms/printing/print_heading.h"
#include "forms/printing/print_sources.h"
#include "platform/printer.h"
#include "platform/spreadsheet.h"

namespace qv {

namespace {

// Every check (or stub) of the run as one print job: each employee's print
// ends its document as it always does, which here only turns the page.
class OneJobPrinter : public platform::Printer {
public:
    explicit OneJobPrinter(platform::Printer& to) : to_(to) {}
    void setFontName(std::string_view name) override { to_.setFontName(name); }
    void setFontSize(double points) override { to_.setFontSize(points); }
    void printAt(int column, std::string_view text) override {
        before();
        to_.printAt(column, text);
    }
    void print(std::string_view text) override {
        before();
        to_.print(text);
    }
    void endLine() override {
        before();
        to_.endLine();
    }
    void endDocument() override { pageEnded_ = started_; }
    void newPage() override {
        before();
        to_.newPage();
    }
    void setLandscape(bool landscape) override { to_.setLandscape(landscape); }
    void printWindowImage(std::string_view windowName) override { to_.printWindowImage(windowName); }
    // Ends the one document; false when nothing was printed.
    bool finish() {
        if (started_) to_.endDocument();
        return started_;
    }

private:
    void before() {
        if (pageEnded_) to_.newPage();
        pageEnded_ = false;
        started_ = true;
    }
    platform::Printer& to_;
    bool started_ = false;
    bool pageEnded_ = false;
};

// What one paid line prints, from the run's values and the employee's files
// as they lie now (the year to date counts a period once it is posted).
// Nothing, with `problem`, when the employee's files cannot be read or an
// amount is too large to print.
std::optional<StubData> stubDataOf(App& a, const PayrollLine& line, const PrintHeading& heading, std::string& problem) {
    EmployeeRecords rec;
    if (auto bad = readEmployeeRecords(a.folder(), line.name, rec)) {
        problem = corruptFileMessage(*bad);
        return std::nullopt;
    }
    StubData d;
    d.heading = heading;
    d.userFile = line.name;
    d.today = shortDate(a.clock().today());
    d.profile = rec.profile;
    d.ssnBox = rec.profile.EmpSsn;
    d.period = line.period;
    d.sheet = line.sheet;
    d.sheet.txtAmount = printedAmountBoxes(line.sheet.txtAmount);
    int year = ledgerYear(rec.ledger);
    if (year == 0) year = payDateYear(line.sheet.txtWeek);
    if (year == 0) year = a.clock().today().year;
    OpeningBalances opening;
    loadOpeningBalances(a.folder(), line.name, year, opening, nullptr);
    d.ytd = yearToDateOf(withOpening(rec.ledger, opening));
    if (!completeStubData(d, a.DefaultRate)) {
        problem = std::string(kStubAmountTooLarge);
        return std::nullopt;
    }
    return d;
}

std::vector<AdviceDeposit> adviceDeposits(const PayeePayment& p) {
    std::vector<AdviceDeposit> out;
    for (const DepositPart& d : p.deposits) out.push_back({d.account.savings, lastFour(d.account.account), d.amount});
    return out;
}

bool printEach(App& a, const PayrollRun& run, platform::Printer& printer, bool checks) {
    if (std::string why = run.notReady(); !why.empty()) {
        a.ui().message(why);
        return false;
    }
    LoadHeading(a);
    const PrintHeading heading = a.heading;
    OneJobPrinter job(printer);
    std::vector<std::string> problems;
    const RunPayments payments = checks ? runPayments(run) : RunPayments{};
    for (const auto& line : run.lines()) {
        if (!line.paid()) continue;
        std::string problem;
        const std::optional<StubData> d = stubDataOf(a, line, heading, problem);
        if (!d) {
            problems.push_back(line.name + ": " + problem);
            continue;
        }
        if (checks) {
            // The check as its window fills itself from the sheet, with the
            // employee's own offsets; an employee paid by deposit gets the
            // advice in its place.
            const CheckFace face = checkFaceOf(d->profile, d->period.NetPay, line.sheet.txtWeek);
            const int horz = offsetChoice(std::to_string(profileOffset(d->profile.CheckHorz)));
            const int vert = offsetChoice(std::to_string(profileOffset(d->profile.CheckVert))) + 3;
            const PayeePayment* paid = payments.find(line.name);
            if (paid && paid->byDeposit())
                printDepositAdviceLayout(job, face, *d, adviceDeposits(*paid), horz, vert);
            else
                printCheckLayout(job, face, *d, horz, vert);
        } else {
            printPayStubLayout(job, *d);
        }
        job.endDocument();
    }
    const bool any = job.finish();
    if (!problems.empty()) a.ui().message(runPrintProblemsMessage(problems));
    return any && problems.empty();
}

// The employer's taxes of each line, from 2019 on. A folder file the books
// cannot read leaves them off the register; the books and the returns say why.
void addEmployerTaxes(const PayrollRun& run, PayrollRegister& reg) {
    const std::optional<Date> payDate = parseShortDate(run.payDate());
    if (!payDate || payDate->year <= kFirstTaxYear) return;
    std::vector<RunLedger> ledgers;
    for (const auto& l : run.lines())
        if (l.paid()) ledgers.push_back({l.name, l.weekly, l.ledgerAfter});
    std::vector<EmployeePeriodTaxes> taxes;
    if (!runEmployerTaxes(run.folder(), *payDate, ledgers, taxes, nullptr)) return;
    reg.showsEmployerTaxes = true;
    for (std::size_t i = 0; i < reg.lines.size() && i < taxes.size(); ++i)
        reg.lines[i].employerTaxes = {taxes[i].ssMatch, taxes[i].medicareMatch, taxes[i].futa, taxes[i].sui};
}

}  // namespace

PayrollRegister runRegister(const PayrollRun& run) {
    PayrollRegister reg;
    reg.payDate = run.payDate();
    for (const auto& l : run.lines())
        if (l.paid()) reg.lines.push_back(registerLine(l.name, l.sheet));
    addEmployerTaxes(run, reg);
    totalRegister(reg);
    const RunPayments payments = runPayments(run);
    if (runPaymentTotalsText(payments).empty()) return reg;
    reg.showsPayment = true;
    reg.deposited = payments.deposited;
    reg.byCheck = payments.byCheck;
    for (RegisterLine& l : reg.lines)
        if (const PayeePayment* p = payments.find(l.employee)) l.paidBy = paidByText(*p);
    return reg;
}

bool printRunChecks(App& app, const PayrollRun& run, platform::Printer& printer) {
    return printEach(app, run, printer, true);
}
bool printRunStubs(App& app, const PayrollRun& run, platform::Printer& printer) {
    return printEach(app, run, printer, false);
}

bool printRunRegister(App& app, const PayrollRun& run, platform::Printer& printer) {
    if (!run.upToDate()) {
        app.ui().message(kRunNotCalculated);
        return false;
    }
    LoadHeading(app);
    printRegister(printer, runRegister(run), app.heading, shortDate(app.clock().today()));
    return true;
}

bool exportRunCsv(App& app, const PayrollRun& run, const std::filesystem::path& file) {
    if (!run.upToDate()) {
        app.ui().message(kRunNotCalculated);
        return false;
    }
    std::string error;
    if (!app.saveFile(file, registerCsv(runRegister(run)), &error)) {
        app.ui().message(cannotWriteMessage(file.filename().string(), error));
        return false;
    }
    return true;
}

bool exportRunWorkbook(App& app, const PayrollRun& run, const std::filesystem::path& file) {
    if (!run.upToDate()) {
        app.ui().message(kRunNotCalculated);
        return false;
    }
    platform::Spreadsheet* sheet = app.spreadsheet;
    if (!sheet) {
        app.ui().message(kNoSpreadsheet);
        return false;
    }
    try {
        writeRegisterWorkbook(*sheet, runRegister(run), file);
    } catch (const platform::SpreadsheetError& e) {
        app.ui().message(exportFailedMessage(file.filename().string(), e.what()));
        return false;
    }
    return true;
}

}  // namespace qv
