// quorvane-cli report: the employer's filing figures from the ledgers of the
// working folder: Form 941 for a quarter, Form 940 for a year, the state
// unemployment wage report for a quarter. Shown as text, as JSON keyed by the
// form's line numbers, or written to a PDF, an .xlsx workbook, the character
// grid (.txt) or, for the state report, a .csv file.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "cli/print_target.h"
#include "cli/report.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "forms/filings/filings.h"
#include "platform/xlsx_spreadsheet.h"

namespace qv::cli {
namespace {

// CLI11 fills the text options. validate turns them into request, which run passes to makeFiling,
// so validate must succeed first.
struct ReportOptions {
    std::string form;
    std::string quarter;
    int year = 0;
    std::string out;
    bool json = false;
    bool force = false;
    FilingRequest request;
};

ReportOptions& opts() {
    static ReportOptions o;
    return o;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Divides units by 100 in integer arithmetic, dropping the last two digits (truncating toward
// zero), then divides by 100.0. For example, 123456 units gives 1234 and then 12.34.
double dollars(Currency c) { return static_cast<double>(c.units() / 100) / 100.0; }

// The year, month and day are zero-padded. snprintf truncates rather than overruns the 16-byte
// buffer if a field is wider than expected.
std::string isoDate(const Date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

nlohmann::ordered_json json941(const Form941Figures& f) {
    nlohmann::ordered_json j;
    j["1"] = f.line1;
    j["2"] = dollars(f.line2);
    j["3"] = dollars(f.line3);
    j["5a wages"] = dollars(f.line5aWages);
    j["5a"] = dollars(f.line5a);
    j["5b wages"] = dollars(f.line5bWages);
    j["5b"] = dollars(f.line5b);
    j["5c wages"] = dollars(f.line5cWages);
    j["5c"] = dollars(f.line5c);
    j["5d wages"] = dollars(f.line5dWages);
    j["5d"] = dollars(f.line5d);
    j["5e"] = dollars(f.line5e);
    j["6"] = dollars(f.line6);
    j["7"] = dollars(f.line7);
    j["10"] = dollars(f.line10);
    j["12"] = dollars(f.line12);
    nlohmann::ordered_json line16 = nlohmann::ordered_json::object();
    if (f.semiweekly) {
        for (const DayLiability& d : f.days) line16[isoDate(d.day)] = dollars(d.amount);
    } else {
        line16["month1"] = dollars(f.months[0]);
        line16["month2"] = dollars(f.months[1]);
        line16["month3"] = dollars(f.months[2]);
    }
    j["16"] = line16;
    return j;
}

nlohmann::ordered_json json940(const Form940Figures& f) {
    nlohmann::ordered_json j;
    j["3"] = dollars(f.line3);
    j["4"] = dollars(f.line4);
    j["5"] = dollars(f.line5);
    j["6"] = dollars(f.line6);
    j["7"] = dollars(f.line7);
    j["8"] = dollars(f.line8);
    j["16a"] = dollars(f.quarters[0]);
    j["16b"] = dollars(f.quarters[1]);
    j["16c"] = dollars(f.quarters[2]);
    j["16d"] = dollars(f.quarters[3]);
    j["17"] = dollars(f.line17);
    if (!f.scheduleA.empty()) {
        j["11"] = dollars(f.line11);
        nlohmann::ordered_json a = nlohmann::ordered_json::object();
        for (const Form940Figures::StateShare& st : f.scheduleA)
            a[st.state] = {{"futa wages", dollars(st.futaWages)},
                           {"reduction rate", st.reductionPercent},
                           {"reduction", dollars(st.reduction)}};
        j["schedule A"] = a;
    }
    return j;
}

nlohmann::ordered_json jsonSui(const SuiFigures& f) {
    nlohmann::ordered_json j;
    nlohmann::ordered_json employees = nlohmann::ordered_json::array();
    for (const SuiLine& l : f.employees)
        employees.push_back({{"ssn", l.ssn},
                             {"name", l.name},
                             {"gross", dollars(l.gross)},
                             {"above base", dollars(l.aboveBase)},
                             {"taxable", dollars(l.taxable)}});
    j["employees"] = employees;
    j["gross"] = dollars(f.gross);
    j["above base"] = dollars(f.aboveBase);
    j["taxable"] = dollars(f.taxable);
    j["rate"] = f.rate;
    j["contributions"] = dollars(f.contributions);
    return j;
}

// Employees of more than one state: a report a state, keyed by its code,
// with the totals of all of them.
nlohmann::ordered_json jsonSuiStates(const Filing& f) {
    // With zero or one state, the flat single report is returned, so the "states" shape appears
    // only for two or more states.
    if (f.suiStates.size() <= 1) return jsonSui(f.sui);
    nlohmann::ordered_json j;
    nlohmann::ordered_json states = nlohmann::ordered_json::object();
    // The totals are summed in Currency and converted once at the end, so the truncation in
    // dollars happens once, not for each state. No combined rate is given.
    Currency gross, aboveBase, taxable, contributions;
    for (const SuiFigures& one : f.suiStates) {
        nlohmann::ordered_json s = jsonSui(one);
        s["account"] = one.account;
        s["base"] = one.base;
        states[one.state] = s;
        gross += one.gross;
        aboveBase += one.aboveBase;
        taxable += one.taxable;
        contributions += one.contributions;
    }
    j["states"] = states;
    j["gross"] = dollars(gross);
    j["above base"] = dollars(aboveBase);
    j["taxable"] = dollars(taxable);
    j["contributions"] = dollars(contributions);
    return j;
}

// The deposits recorded and what is left to pay or was paid over.
nlohmann::ordered_json withDeposits(nlohmann::ordered_json j, const Filing& f, const std::string& first) {
    if (first == "11") {
        j["11"] = dollars(f.creditReduction);
        j["12"] = dollars(f.totalTax);
    }
    j["13"] = dollars(f.deposited);
    j["14"] = dollars(f.totalTax > f.deposited ? f.totalTax - f.deposited : Currency());
    j["15"] = dollars(f.deposited > f.totalTax ? f.deposited - f.totalTax : Currency());
    return j;
}

std::string validate() {
    ReportOptions& o = opts();
    FilingRequest& r = o.request;
    // sui is accepted in all lower or all upper case only, so Sui is rejected.
    if (o.form == "941")
        r.kind = FilingKind::Form941;
    else if (o.form == "940")
        r.kind = FilingKind::Form940;
    else if (o.form == "sui" || o.form == "SUI")
        r.kind = FilingKind::Sui;
    else
        return "the report is 941, 940 or sui.";
    // Form 940 needs --year and refuses --quarter. The other reports need --quarter and refuse
    // --year, because the quarter code supplies the year.
    if (r.kind == FilingKind::Form940) {
        if (!o.quarter.empty()) return "Form 940 is for a year: give --year YYYY.";
        if (o.year < 1900 || o.year > 9999) return "give --year YYYY.";
        r.year = o.year;
        r.quarter = 0;
    } else {
        if (o.year != 0) return "this report is for a quarter: give --quarter YYYYQN.";
        if (!parseQuarterCode(o.quarter, r.year, r.quarter)) return "give --quarter as YYYYQN, e.g. 2026Q3.";
    }
    if (o.json && !o.out.empty()) return "give either --json or --out, not both.";
    // The suffix of --out chooses the writer, and .csv is allowed only for the state report.
    if (!o.out.empty() && !endsWith(o.out, ".pdf") && !endsWith(o.out, ".xlsx") && !endsWith(o.out, ".txt") &&
        !(endsWith(o.out, ".csv") && r.kind == FilingKind::Sui))
        return r.kind == FilingKind::Sui ? "--out must name a .pdf, .xlsx, .csv or .txt file."
                                         : "--out must name a .pdf, .xlsx or .txt file.";
    return {};
}

std::string unavailable() {
    const ReportOptions& o = opts();
    // Only a .pdf target is checked here before the run; other suffixes give an empty result.
    if (endsWith(o.out, ".pdf")) return printTargetUnavailable(PrintTarget{o.out, {}});
    return {};
}

int write(Session& s, const Filing& f, const std::string& out) {
    // outputAllowed runs before any format branch, so --force governs replacing the file in every
    // format.
    if (!outputAllowed(s, out, opts().force)) return kFailed;
    if (endsWith(out, ".csv")) {
        std::string error;
        if (!replaceFile(out, filingReportCsv(f.report), &error)) {
            reportError(cannotWriteOutputMessage(out, error));
            return kFailed;
        }
        return kOk;
    }
    if (endsWith(out, ".xlsx")) {
        platform::XlsxSpreadsheet sheet(s.ui);
        try {
            // The path is made absolute before the export. A SpreadsheetError is turned into a
            // reported failure instead of leaving the command.
            exportFilingReport(sheet, f.report, std::filesystem::absolute(out));
        } catch (const platform::SpreadsheetError& e) {
            reportError("report", e.what());
            return kFailed;
        }
        reportMessages(s.ui);
        return kOk;
    }
    // .pdf and .txt both go through the printer target, and finish's result becomes the command's
    // exit code.
    auto printer = OpenedPrinter::open(s, PrintTarget{out, {}, true});
    if (!printer) return kFailed;
    printFilingReport(*s.app->printer, f.report);
    return printer->finish();
}

int run(Session& s) {
    const ReportOptions& o = opts();
    Filing f;
    std::string message;
    if (!makeFiling(s.options.folder, o.request, f, &message)) {
        reportMessage(message);
        return kFailed;
    }
    // Having no paid periods is reported as a message, not an error, and the report is still
    // produced.
    if (f.periods == 0)
        reportMessage(o.request.quarter ? "No pay periods were paid in this quarter."
                                        : "No pay periods were paid in this year.");
    // JSON output skips the report text; only the 941 and 940 objects get the deposit lines.
    if (o.json) {
        switch (o.request.kind) {
        case FilingKind::Form941:
            std::cout << withDeposits(json941(f.f941), f, "13").dump(2) << "\n";
            break;
        case FilingKind::Form940:
            std::cout << withDeposits(json940(f.f940), f, "11").dump(2) << "\n";
            break;
        case FilingKind::Sui:
            std::cout << jsonSuiStates(f).dump(2) << "\n";
            break;
        }
        return kOk;
    }
    // With no --out, the report's text goes to standard output.
    if (o.out.empty()) {
        std::cout << filingReportText(f.report);
        return kOk;
    }
    return write(s, f, o.out);
}

const Registrar registrar{Command{
    "report",
    "The employer's filing figures: report 941 --quarter 2026Q3, report 940 --year 2026, report sui --quarter 2026Q3",
    [](CLI::App& sub) {
        ReportOptions& o = opts();
        sub.add_option("form", o.form, "941, 940 or sui")->required();
        sub.add_option("--quarter", o.quarter, "The quarter, e.g. 2026Q3 (941 and sui)");
        sub.add_option("--year", o.year, "The year (940)");
        sub.add_option("--out", o.out, "Write to a .pdf, .xlsx, .txt (or, for sui, .csv) file");
        sub.add_flag("--force", o.force, "Replace an existing --out file");
        sub.add_flag("--json", o.json, "Print the figures as one JSON object keyed by the form's line numbers");
    },
    validate,
    run,
    false,
    unavailable,
}};

}  // namespace
}  // namespace qv::cli
