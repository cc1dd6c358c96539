// quorvane-cli payroll: every employee of the folder paid in one run, as the
// "Payroll Run" window does: the hours from a time clock or the saved pay
// periods, Calculate, the register, then optionally Post and the prints.
// Ledgers that still hold an earlier year than the pay date refuse the run
// unless --close-year closes them first.
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "cli/command.h"
#include "cli/print_target.h"
#include "cli/report.h"
#include "cli/sheet_output.h"
#include "engine/payroll/payroll_run.h"
#include "engine/shell/backup.h"
#include "forms/payroll/payroll_run_deposits.h"
#include "forms/payroll/payroll_run_prints.h"
#include "forms/paysheet/app.h"
#include "platform/xlsx_spreadsheet.h"

namespace qv::cli {
namespace {

// Parsed options of the payroll command; an empty output path means that output was not asked for.
struct PayrollOptions {
    std::string date;
    std::string hours;
    bool fromSaved = false;
    std::string employees;
    std::string frequency;
    bool post = false;
    bool closeYear = false;
    bool includeLeft = false;
    std::string checks, stubs, registerFile, ach;
    bool force = false;
    bool json = false;
};

PayrollOptions& opts() {
    static PayrollOptions o;
    return o;
}

// The match is case-sensitive: "a.PDF" does not end in ".pdf".
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Splits on commas and drops empty parts, with no trimming: "Ann,,Bo," gives {"Ann", "Bo"}, while
// "Ann, Bo" keeps " Bo" with its space.
std::vector<std::string> splitNames(const std::string& list) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(list);
    while (std::getline(in, part, ','))
        if (!part.empty()) out.push_back(part);
    return out;
}

// Checks run in order and only the first problem is returned.
std::string validate() {
    const PayrollOptions& o = opts();
    if (o.date.empty()) return "--date is required.";
    if (!o.frequency.empty() && !frequencyOfWord(o.frequency))
        return "--frequency must be weekly, biweekly, semimonthly or monthly.";
    if (!o.hours.empty() && o.fromSaved) return "give --hours or --from-saved, not both.";
    for (const std::string* f : {&o.checks, &o.stubs})
        if (!f->empty() && !endsWith(*f, ".pdf") && !endsWith(*f, ".txt"))
            return "--checks and --stubs must name a \".pdf\" or a \".txt\" file.";
    // The deposit file is only written after a post, so --ach without --post is a usage error.
    if (!o.ach.empty() && !o.post) return "--ach writes the deposit file of a posted run: give --post too.";
    if (!o.registerFile.empty() && !endsWith(o.registerFile, ".pdf") && !endsWith(o.registerFile, ".txt") &&
        !endsWith(o.registerFile, ".csv") && !endsWith(o.registerFile, ".xlsx"))
        return "--register must name a \".pdf\", \".txt\", \".csv\" or \".xlsx\" file.";
    return {};
}

// Only ".pdf" outputs are checked here: ".txt", ".csv" and ".xlsx" need no desktop printing.
std::string unavailable() {
    const PayrollOptions& o = opts();
    for (const std::string* f : {&o.checks, &o.stubs, &o.registerFile}) {
        if (!endsWith(*f, ".pdf")) continue;
        if (std::string why = printTargetUnavailable(PrintTarget{*f, {}}); !why.empty()) return why;
    }
    return {};
}

// Prints one object: the pay date, an entry for each included line, the totals, and employer
// taxes, the left-out employees and the payment split when the register has them.
void printJson(const PayrollRun& run, const PayrollRegister& reg) {
    nlohmann::ordered_json out;
    out["payDate"] = run.payDate();
    auto amounts = [](const RegisterLine& l) {
        nlohmann::ordered_json a;
        for (std::size_t c = 0; c < kRegisterAmounts; ++c)
            a[std::string(kRegisterHeadings[c])] = registerNumber(l.amounts[c]);
        return a;
    };
    auto employerTaxes = [](const RegisterLine& l) {
        nlohmann::ordered_json a;
        for (std::size_t c = 0; c < kEmployerTaxColumns; ++c)
            a[std::string(kEmployerTaxHeadings[c])] = registerNumber(l.employerTaxes[c]);
        return a;
    };
    out["employees"] = nlohmann::ordered_json::array();
    for (const PayrollLine& r : run.lines()) {
        if (!r.include) continue;
        nlohmann::ordered_json e;
        e["employee"] = r.name;
        e["ledgerRow"] = r.ledgerRow;
        // Lines are matched to register lines by name; if two register lines share a name, the
        // later one's values win.
        if (r.calculated && reg.showsPayment)
            for (const RegisterLine& l : reg.lines)
                if (l.employee == r.name) e["paidBy"] = l.paidBy;
        if (r.calculated && reg.showsEmployerTaxes)
            for (const RegisterLine& l : reg.lines)
                if (l.employee == r.name) e["employerTaxes"] = employerTaxes(l);
        // A calculated line's amounts come from registerLine on its own sheet. A line that was not
        // calculated shows its message as notPaid or, otherwise, as stopped.
        if (r.calculated)
            e["amounts"] = amounts(registerLine(r.name, r.sheet));
        else if (r.notPaid)
            e["notPaid"] = r.message;
        else
            e["stopped"] = r.message;
        out["employees"].push_back(e);
    }
    out["totals"] = amounts(reg.totals);
    if (reg.showsEmployerTaxes) out["employerTaxes"] = employerTaxes(reg.totals);
    if (!run.leftOut().empty()) {
        out["leftOut"] = nlohmann::ordered_json::array();
        for (const LeftOutEmployee& l : run.leftOut()) {
            nlohmann::ordered_json left{{"employee", l.name}, {"reason", l.reason}};
            if (l.unreadable) left["unreadable"] = true;
            out["leftOut"].push_back(std::move(left));
        }
    }
    if (reg.showsPayment) {
        out["deposited"] = registerNumber(reg.deposited);
        out["checks"] = registerNumber(reg.byCheck);
    }
    std::cout << jsonText(std::move(out)) << "\n";
}

void printText(const PayrollRun& run, const PayrollRegister& reg) {
    std::cout << registerText(reg);
    // A stopped line is printed whether or not it was included; a not-paid line only when it was
    // included.
    for (const PayrollLine& r : run.lines())
        if (r.stopped())
            std::cout << "STOPPED " << r.name << ": " << r.message << "\n";
        else if (r.include && r.notPaid)
            std::cout << "NOT PAID " << r.name << ": " << r.message << "\n";
    for (const LeftOutEmployee& l : run.leftOut()) std::cout << "NOT IN THE RUN " << l.name << ": " << l.reason << "\n";
}

// The run's messages go where the command's other messages go, in order.
void show(Session& s, const std::vector<std::string>& messages) {
    // Messages are only queued on s.ui here; reportMessages writes them out later, after anything
    // queued before them.
    for (const std::string& m : messages) s.ui.message(m);
}

// A print of the run to a file; an exit status.
int printTo(Session& s, const std::string& file, const std::function<bool(platform::Printer&)>& print) {
    // The callback gets the printer that open() installed. finish() runs even when printing
    // failed, so the failure is reported, and app->printer is cleared because the opened printer
    // is destroyed on return.
    auto printer = OpenedPrinter::open(s, PrintTarget{file, {}, opts().force});
    if (!printer) return kFailed;
    const bool ok = print(*s.app->printer);
    const int status = printer->finish();
    s.app->printer = nullptr;
    return ok ? status : kFailed;
}

int run(Session& s) {
    const PayrollOptions& o = opts();
    App& app = *s.app;
    // Every output is checked before anything is posted: a run must not post
    // and then find it cannot write what it was asked for.
    for (const std::string* f : {&o.checks, &o.stubs, &o.registerFile, &o.ach})
        if (!f->empty() && !outputAllowed(s, *f, o.force)) return kFailed;
    // The pay date and the include-left choice are set before loadEmployees, and the left-out list
    // is read after the load.
    PayrollRun run(app.folder());
    run.setPayDate(o.date);
    run.setIncludeLeft(o.includeLeft);
    run.loadEmployees();
    // Left-out names are checked before includeOnly, so a named employee who is left out gets the
    // reason instead of "no employee". Unreadable files fail; any other reason is a usage error
    // that suggests --include-left.
    if (!o.employees.empty()) {
        for (const std::string& name : splitNames(o.employees))
            for (const LeftOutEmployee& l : run.leftOut())
                if (l.name == name) {
                    reportError("payroll", l.unreadable ? "--employees: \"" + name + "\" cannot be paid, " + l.reason
                                                        : "--employees: \"" + name + "\" " + l.reason +
                                                              ": give --include-left to pay them.");
                    return l.unreadable ? kFailed : kUsage;
                }
        // includeOnly returns the names it could not find; only the first one is reported.
        const auto unknown = run.includeOnly(splitNames(o.employees));
        if (!unknown.empty()) {
            reportError("payroll", "--employees: there is no employee \"" + unknown.front() + "\" in the folder.");
            return kUsage;
        }
    }
    // An empty --frequency gives no value and keeps every schedule; validate has already refused
    // unknown words.
    if (const auto f = frequencyOfWord(o.frequency)) run.includeOnlySchedule(*f);
    if (!o.hours.empty()) {
        // A failed time-clock import stops the run before Calculate, after flushing its messages.
        const RunStep imported = run.importHours(o.hours);
        show(s, imported.messages);
        if (!imported.ok) {
            reportMessages(s.ui);
            return kFailed;
        }
    }
    // Messages from filling the saved periods are shown, but they do not stop the run.
    if (o.fromSaved) show(s, run.fillFromSaved().messages);
    // Nobody can be asked here: --close-year is the answer.
    PayrollRun::CalculateOptions options;
    options.closeEarlierYears = o.closeYear;
    options.threads = std::thread::hardware_concurrency();
    const PayrollRun::Calculation calculation = run.calculate(options);
    show(s, calculation.messages);
    // The refused years are reported whether or not the calculation ran.
    if (!calculation.yearsRefused.empty()) s.ui.message(runYearsRefusedMessage(calculation.yearsRefused, o.date));
    if (!calculation.ran) {
        // Refused before anything was calculated: there is no register.
        reportMessages(s.ui);
        return kFailed;
    }
    const PayrollRegister reg = runRegister(run);
    // The register is printed even when the calculation is not whole, so the stopped lines are
    // visible before the run fails.
    if (o.json)
        printJson(run, reg);
    else
        printText(run, reg);
    // An incomplete calculation fails before anything is posted, written or printed.
    if (!calculation.whole) {
        reportMessages(s.ui);
        return kFailed;
    }
    // The deposit file is made after Post; what would stop it stops the run
    // before anything is posted.
    if (!o.ach.empty()) {
        // The deposit file's problems are checked here, before posting, so a run that cannot
        // produce its --ach file posts nothing.
        if (std::string why = runDepositFileProblem(run); !why.empty()) {
            s.ui.message(why);
            reportMessages(s.ui);
            return kFailed;
        }
    }
    int status = kOk;
    if (o.post) {
        // The command line asked to post: rows that hold a period are
        // replaced.
        const RunStep ready = run.preparePost();
        show(s, ready.messages);
        // Posting cannot be undone: the folder is kept as it stood first.
        const RiskBackup backup = ready.ok ? backUpFirst(app.folder(), "post") : RiskBackup{};
        if (ready.ok) s.ui.message(backup.message);
        const RunStep posted = backup.taken ? run.post() : RunStep{};
        show(s, posted.messages);
        if (!posted.ok) status = kFailed;
    }
    // The outputs follow in a fixed order (deposit file, checks, stubs, register), each only while
    // status is still kOk, so the first failure skips the rest.
    if (status == kOk && !o.ach.empty() && !saveRunDepositFile(app, run, o.ach)) status = kFailed;
    if (status == kOk && !o.checks.empty())
        status = printTo(s, o.checks, [&](platform::Printer& p) { return printRunChecks(app, run, p); });
    if (status == kOk && !o.stubs.empty())
        status = printTo(s, o.stubs, [&](platform::Printer& p) { return printRunStubs(app, run, p); });
    if (status == kOk && !o.registerFile.empty()) {
        const std::string& f = o.registerFile;
        if (endsWith(f, ".csv")) {
            if (!exportRunCsv(app, run, f)) status = kFailed;
        } else if (endsWith(f, ".xlsx")) {
            // The workbook writer lives only for this export; app.spreadsheet is cleared before it
            // goes out of scope.
            platform::XlsxSpreadsheet sheet(s.ui);
            app.spreadsheet = &sheet;
            if (!exportRunWorkbook(app, run, f)) status = kFailed;
            app.spreadsheet = nullptr;
        } else {
            // The remaining extensions, ".pdf" or ".txt" as validate allows, go through a printer.
            status = printTo(s, f, [&](platform::Printer& p) { return printRunRegister(app, run, p); });
        }
    }
    reportMessages(s.ui);
    return status;
}

Registrar registrar{Command{
    "payroll",
    "Pay every employee of the folder in one run: calculate, print the register, optionally post and print",
    [](CLI::App& sub) {
        PayrollOptions& o = opts();
        // --date is not marked required here; validate refuses an empty one.
        sub.add_option("--date", o.date, "The run's pay date (as typed in the pay date box)");
        sub.add_option("--hours", o.hours, "Fill the hours from this time-clock CSV file");
        sub.add_flag("--from-saved", o.fromSaved, "Fill each employee's saved pay period of the date");
        sub.add_option("--employees", o.employees, "Only these employees, separated by commas");
        sub.add_flag("--include-left", o.includeLeft,
                     "Also pay those whose end date is before the pay date or whose hire date is after it");
        sub.add_option("--frequency", o.frequency,
                       "Pay only the employees of this schedule: weekly, biweekly, semimonthly or monthly");
        sub.add_flag("--post", o.post, "Post every period into its ledger row (all or nothing)");
        sub.add_flag("--close-year", o.closeYear,
                     "First close the year of every ledger that still holds a year before the pay date");
        sub.add_option("--checks", o.checks, "Print every check to this file (.pdf or .txt)");
        sub.add_option("--stubs", o.stubs, "Print every pay stub to this file (.pdf or .txt)");
        sub.add_option("--register", o.registerFile, "Write the register to this file (.pdf, .txt, .csv or .xlsx)");
        sub.add_flag("--json", o.json, "Print the register as one JSON object");
        sub.add_option("--ach", o.ach, "After --post, write the run's direct deposit file for the bank");
        sub.add_flag("--force", o.force, "Replace existing --checks, --stubs, --register and --ach files");
    },
    validate,
    run,
    true,
    unavailable,
}};

}  // namespace
}  // namespace qv::cli
