// quorvane-cli w2: the year's W-2s and W-3 totals of the working folder:
// shown, as JSON, printed (the employee's copies), written as the SSA's EFW2
// file, or a written EFW2 file checked against them.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "cli/print_target.h"
#include "cli/report.h"
#include "common/file_io.h"
#include "engine/filings/efw2.h"
#include "engine/filings/employer.h"
#include "engine/filings/w2.h"
#include "forms/filings/w2_print.h"

namespace qv::cli {
namespace {

// Builds the year's W-2 figures for the working folder, optionally for one employee. It then shows
// them as a table or JSON, prints them, writes them as an EFW2 file, or checks an EFW2 file
// against them. setup() binds every option into the shared W2Options instance, and validate()
// checks the year, the employee name and the print target. run() loads the year through w2Year and
// performs each requested action in turn, loading the employer's record once for the actions that
// need it.
struct W2Options {
    int year = 0;
    std::string employee;
    bool json = false;
    std::string efw2;
    std::string check;
    PrintTarget target;

    // A print is requested when either an output file or a printer name is given.
    bool printing() const { return !target.out.empty() || !target.printerName.empty(); }
};

W2Options& opts() {
    static W2Options o;
    return o;
}

void setup(CLI::App& sub) {
    W2Options& o = opts();
    sub.add_option("--year", o.year, "The tax year, such as 2026")->required();
    sub.add_option("--employee", o.employee, "Only this employee (base name)");
    sub.add_flag("--json", o.json, "Print the boxes as JSON, keyed by employee, with the W-3 totals");
    sub.add_option("--efw2", o.efw2, "Write the SSA's electronic W-2 file (EFW2) here");
    sub.add_option("--check", o.check, "Check an EFW2 file against the year's W-2s");
    addPrintTargetOptions(sub, o.target);
}

std::string validate() {
    const W2Options& o = opts();
    if (o.year < 1900 || o.year > 9999) return "--year must be a year, such as 2026.";
    if (!o.employee.empty()) {
        if (std::string p = fileNameProblem(o.employee); !p.empty()) return "--employee: " + p;
    }
    // The print target is checked only when printing, so its options are otherwise ignored.
    if (o.printing()) return printTargetProblem(o.target);
    return {};
}

// Box amounts are held in cents, keyed by the box's number text and written in dollars: 123456
// becomes 1234.56.
nlohmann::ordered_json boxesJson(const W2Amounts& a) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const W2BoxInfo& b : kW2Boxes)
        j[std::string(b.number)] = static_cast<double>(a[static_cast<std::size_t>(b.box)]) / 100.0;
    return j;
}

void printTable(const W2Year& y) {
    for (const W2Figures& f : y.employees) {
        std::cout << f.base << "  " << f.name << "  SSN " << f.ssn << "\n";
        for (const W2BoxInfo& b : kW2Boxes) {
            // The employee's own state, where a certificate names it; each
            // state with its own wages and tax where the year was paid in several.
            if (b.box == W2Box::StateWages && f.states.size() > 1) {
                for (const W2StateLine& l : f.states) {
                    std::cout << "  15\t" << l.state << "\tState\n";
                    if (!l.stateId.empty()) std::cout << "  15\t" << l.stateId << "\tEmployer's state ID number\n";
                    std::cout << "  16\t" << centsText(l.wages) << "\tState wages, tips, etc. (" << l.state << ")\n";
                    std::cout << "  17\t" << centsText(l.tax) << "\tState income tax (" << l.state << ")\n";
                }
            } else if (b.box == W2Box::StateWages && !f.state.empty()) {
                // With state lines the first one's state is used, otherwise the employee's state,
                // which then has no ID number shown.
                const std::string& state = f.states.empty() ? f.state : f.states.front().state;
                std::cout << "  15\t" << state << "\tState\n";
                for (const W2StateLine& l : f.states)
                    if (l.state == state && !l.stateId.empty())
                        std::cout << "  15\t" << l.stateId << "\tEmployer's state ID number\n";
            }
            std::cout << "  " << b.number << "\t" << centsText(f.amounts[static_cast<std::size_t>(b.box)]) << "\t"
                      << b.words << "\n";
        }
        if (!f.locality.empty()) std::cout << "  20\t" << f.locality << "\tLocality name\n";
    }
    // The W-3 lines total the same boxes over every listed employee, so with --employee they cover
    // only that one.
    const W2Amounts w3 = w3Totals(y.employees);
    std::cout << "W-3  " << y.employees.size() << " W-2s\n";
    for (const W2BoxInfo& b : kW2Boxes)
        std::cout << "  " << b.number << "\t" << centsText(w3[static_cast<std::size_t>(b.box)]) << "\t" << b.words
                  << "\n";
}

bool employerOf(Session& s, EmployerRecord& er) {
    std::string problem;
    if (loadEmployer(s.options.folder, er, &problem)) return true;
    reportError("w2", problem + " The W-2s need the employer's record: enter it under Options > Employer.");
    return false;
}

int run(Session& s) {
    const W2Options& o = opts();
    W2Year y;
    std::string problem;
    const std::optional<std::string> only = o.employee.empty() ? std::nullopt : std::optional(o.employee);
    if (!w2Year(s.options.folder, o.year, only, y, &problem)) {
        reportError("w2", problem);
        return kFailed;
    }
    for (const std::string& note : y.notes) reportMessage(note);

    // The plain table appears only when no other output was asked for; --json can be combined with
    // printing, --efw2 and --check.
    const bool anyAction = o.json || o.printing() || !o.efw2.empty() || !o.check.empty();
    if (!anyAction) printTable(y);
    if (o.json) {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        for (const W2Figures& f : y.employees) j[f.base] = boxesJson(f.amounts);
        j["W-3"] = boxesJson(w3Totals(y.employees));
        std::cout << j.dump(2) << "\n";
    }
    // Only printing, writing and checking need the employer's record, so show and --json finish
    // here without it.
    if (!o.printing() && o.efw2.empty() && o.check.empty()) return kOk;

    EmployerRecord er;
    if (!employerOf(s, er)) return kFailed;
    int status = kOk;
    if (o.printing()) {
        if (y.employees.empty()) {
            reportError("w2", "nobody was paid in " + std::to_string(o.year) + ": there is no W-2 to print.");
            return kFailed;
        }
        auto printer = OpenedPrinter::open(s, o.target);
        if (!printer) return kFailed;
        printW2s(*s.app->printer, er, y);
        // A failed finish marks the result failed but still lets --efw2 and --check run.
        if (printer->finish() != kOk) status = kFailed;
    }
    if (!o.efw2.empty()) {
        // Writing first goes through outputAllowed, given the print target's force flag.
        if (!outputAllowed(s, o.efw2, o.target.force)) return kFailed;
        if (!writeEfw2(o.efw2, er, o.year, y.employees, &problem)) {
            reportError("w2", problem);
            return kFailed;
        }
        std::cout << "Wrote " << o.efw2 << ": " << y.employees.size() << " W-2s of " << o.year << ".\n";
    }
    if (!o.check.empty()) {
        auto text = readWholeFile(o.check);
        if (!text) {
            reportError("w2", "\"" + o.check + "\" cannot be read.");
            return kFailed;
        }
        const std::vector<std::string> problems = checkEfw2(*text, er, o.year, y.employees);
        // Each problem is reported with the file name before the command fails.
        for (const std::string& p : problems) reportError("w2", o.check + ": " + p);
        if (!problems.empty()) return kFailed;
        std::cout << o.check << ": sound, and it agrees with the " << y.employees.size() << " W-2s of " << o.year
                  << ".\n";
    }
    return status;
}

// The printer availability check is made only when printing was requested.
const Registrar registrar{Command{
    "w2",
    "The year's W-2s and W-3 totals: show, --json, print (--out/--printer), --efw2 FILE, --check FILE",
    setup,
    validate,
    run,
    false,
    [] { return opts().printing() ? printTargetUnavailable(opts().target) : std::string(); },
}};

}  // namespace
}  // namespace qv::cli
