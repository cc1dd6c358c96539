// quorvane-cli state-tax: one pay period's state (and local) withholding by
// the state files of the working folder, for the fields of the employee's
// state certificate; or, with --describe, the certificate's form and fields.
#include <nlohmann/json.hpp>

#include <cctype>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/report.h"
#include "common/date.h"
#include "common/numbers.h"
#include "engine/paysheet/pay_schedule.h"
#include "engine/statetax/state_withholding.h"

namespace qv::cli {
namespace {

using namespace qv::statetax;

// Computes one pay period's state and local withholding from the year's state rule files, or with
// --describe prints what the state's certificate asks for. The command-line setup binds every
// option into the single StateTaxOptions instance that opts() returns. validate() then checks the
// raw strings, upper-cases the state in place, and fills in the checked amounts, pay date and
// certificate fields. run() reads the state rules and either describes them or passes the checked
// values to stateWithholding, so it relies on validate() having passed first.
struct StateTaxOptions {
    int year = 0;
    std::string state;
    bool weekly = false, biWeekly = false, semiMonthly = false, monthly = false;
    std::string wages, federal, date;
    std::vector<std::string> fields;
    bool describe = false, json = false;
    // Checked values.
    Currency wageAmount, federalAmount;
    Date payDate;
    StateCertificate certificate;
};

// A function-local static, so the option binder, validate() and run() all share one instance for
// the process.
StateTaxOptions& opts() {
    static StateTaxOptions o;
    return o;
}

// Accepts only a non-negative amount with at most two decimals and no more than 99,999,999. For
// example, "1234.56" passes, while "1234.567", "-5", "100000000" and any text Exact::parse rejects
// give nullopt.
std::optional<Currency> amountOf(const std::string& text) {
    auto v = Exact::parse(text);
    if (!v || v->negative() || v->decimals() > 2 || *v > Exact::whole(99999999)) return std::nullopt;
    return v->toCurrency();
}

std::string validate() {
    StateTaxOptions& o = opts();
    if (o.year < 2026 || o.year > 9999) return "--year must be 2026 or later: the state files begin with 2026.";
    // Upper-cased in place, so "ny" is checked here and later read by readStateRules as "NY".
    for (char& c : o.state) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Only letters and a length of two to seven are checked here; whether rules exist for the code
    // is left to readStateRules in run().
    if (o.state.size() < 2 || o.state.size() > 7 ||
        o.state.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
        return "--state must be a state's two-letter code, DC, NYC or YONKERS.";
    // Describe mode returns before the frequency, wage, date and field checks, so none of those
    // options are required for it.
    if (o.describe) {
        if (!o.wages.empty() || !o.fields.empty() || o.weekly || o.biWeekly || o.semiMonthly || o.monthly ||
            !o.federal.empty())
            return "--describe takes only --year, --state and --json.";
        return {};
    }
    // The flags add as 0 or 1, so the sum is 1 only for exactly one frequency; when none is given,
    // the shorter message naming weekly and biweekly is returned.
    if (o.weekly + o.biWeekly + o.semiMonthly + o.monthly != 1)
        return o.semiMonthly || o.monthly ? "give exactly one of --weekly, --biweekly, --semimonthly and --monthly."
                                          : "give exactly one of --weekly and --biweekly.";
    auto w = amountOf(o.wages);
    if (!w) return "--wages must be an amount such as 800 or 1234.56.";
    o.wageAmount = *w;
    // --federal-withheld is optional; when it is absent, federalAmount stays default-constructed.
    if (!o.federal.empty()) {
        auto f = amountOf(o.federal);
        if (!f) return "--federal-withheld must be an amount such as 156.15.";
        o.federalAmount = *f;
    }
    // Without --date the pay date is December 31 of --year; a given date must parse and fall in
    // that same year.
    if (o.date.empty()) {
        o.payDate = Date{o.year, 12, 31};
    } else {
        auto d = parseShortDate(o.date);
        if (!d || d->year != o.year) return "--date must be a date of " + std::to_string(o.year) + " (M/D/YYYY).";
        o.payDate = *d;
    }
    // Each entry is split at its first '=', so "note=a=b" stores "a=b". An empty value is kept, a
    // missing or leading '=' is refused, and a repeated name is refused because emplace does not
    // overwrite.
    for (const std::string& f : o.fields) {
        const std::size_t eq = f.find('=');
        if (eq == std::string::npos || eq == 0) return "--field must be NAME=VALUE, such as status=S.";
        if (!o.certificate.fields.emplace(f.substr(0, eq), f.substr(eq + 1)).second)
            return "--field " + f.substr(0, eq) + " is given twice.";
    }
    return {};
}

// Formats an amount with two decimals, treating units()/100 as whole cents (truncated toward
// zero). For example, cents 5 pads to "005" and becomes "0.05", and cents -123456 becomes
// "-1234.56".
std::string money(Currency c) {
    const auto cents = c.units() / 100;
    std::string digits = std::to_string(cents < 0 ? -cents : cents);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    digits.insert(digits.size() - 2, ".");
    return (cents < 0 ? "-" : "") + digits;
}

// In JSON, each field carries either its list of values (when it has no type) or its type. The
// text form prints the type and then each value with the label at the same index.
void printDescription(const StateDescription& d, bool json) {
    if (json) {
        nlohmann::ordered_json j;
        j["form"] = d.form;
        j["verdict"] = d.verdict;
        j["fields"] = nlohmann::json::array();
        for (const FieldDescription& f : d.fields) {
            nlohmann::ordered_json fj;
            fj["name"] = f.name;
            if (f.type.empty())
                fj["values"] = f.values;
            else
                fj["type"] = f.type;
            j["fields"].push_back(fj);
        }
        std::cout << j.dump() << "\n";
        return;
    }
    std::cout << d.name << " (" << d.code << "): " << d.form << "\nVerdict: " << d.verdict << "\n";
    for (const FieldDescription& f : d.fields) {
        std::cout << "  " << f.name << ": ";
        if (!f.type.empty()) std::cout << f.type;
        for (std::size_t i = 0; i < f.values.size(); ++i)
            std::cout << (i ? ", " : "") << f.values[i] << " (" << f.labels[i] << ")";
        std::cout << "\n";
    }
    std::cout << d.defaultText << "\n";
}

// Maps the chosen flag to a PaySchedule and returns its periods per year; weekly is the fallback
// when no other flag is set, which after validate() means --weekly was given.
int periodsPerYear() {
    const StateTaxOptions& o = opts();
    return PaySchedule(o.semiMonthly ? PayFrequency::SemiMonthly
                       : o.monthly   ? PayFrequency::Monthly
                       : o.biWeekly  ? PayFrequency::BiWeekly
                                     : PayFrequency::Weekly)
        .periods();
}

int run(Session& s) {
    const StateTaxOptions& o = opts();
    StateRules rules;
    std::string problem;
    // Both modes need the rule file, so a missing or unreadable file fails before anything is
    // printed.
    if (!readStateRules(s.options.folder, o.year, o.state, rules, &problem)) {
        reportError("state-tax", problem);
        return kFailed;
    }
    if (o.describe) {
        printDescription(describe(rules), o.json);
        return kOk;
    }
    const StateOutcome out =
        stateWithholding(rules, o.payDate, periodsPerYear(), o.wageAmount, o.federalAmount, o.certificate);
    // No result means stateWithholding refused the inputs; its refusal text is reported and the
    // command fails.
    if (!out.result) {
        reportError("state-tax", out.refusal);
        return kFailed;
    }
    const StateResult& r = *out.result;
    if (o.json) {
        // The JSON is assembled by hand so each amount is written as money()'s exact two-decimal
        // text rather than through a double. Local names go through nlohmann's dump to get quoting
        // and escaping.
        std::string text = "{\"state\": " + money(r.state) + ", \"local\": {";
        for (std::size_t i = 0; i < r.local.size(); ++i)
            text += (i ? ", " : "") + nlohmann::json(r.local[i].name).dump() + ": " + money(r.local[i].amount);
        std::cout << text << "}}\n";
        return kOk;
    }
    std::cout << rules.name << ": " << money(r.state);
    if (!r.note.empty()) std::cout << " (" << r.note << ")";
    std::cout << "\n";
    for (const LocalLine& l : r.local) std::cout << l.name << ": " << money(l.amount) << "\n";
    // The rules' default text follows only when the result was defaulted and the rules' shape is
    // other than "none".
    if (r.defaulted && rules.shape != "none") std::cout << describe(rules).defaultText << "\n";
    return kOk;
}

Registrar registrar{Command{
    "state-tax",
    "State and local withholding of one pay period by the year's state files (or --describe the certificate)",
    [](CLI::App& sub) {
        StateTaxOptions& o = opts();
        sub.add_option("--year", o.year, "The tax year (2026 or later)")->required();
        sub.add_option("--state", o.state, "The state's two-letter code, DC, NYC or YONKERS")->required();
        auto* weekly = sub.add_flag("--weekly", o.weekly, "Weekly pay");
        auto* biWeekly = sub.add_flag("--biweekly", o.biWeekly, "Bi-weekly pay");
        auto* semiMonthly = sub.add_flag("--semimonthly", o.semiMonthly, "Semi-monthly pay (24 periods)");
        auto* monthly = sub.add_flag("--monthly", o.monthly, "Monthly pay (12 periods)");
        // These three calls make every pair of the four frequency flags mutually exclusive for the
        // parser.
        weekly->excludes(biWeekly);
        for (auto* f : {weekly, biWeekly, semiMonthly}) f->excludes(monthly);
        for (auto* f : {weekly, biWeekly}) f->excludes(semiMonthly);
        sub.add_option("--wages", o.wages, "The period's state taxable wages");
        sub.add_option("--field", o.fields, "A certificate field, NAME=VALUE (repeatable)");
        sub.add_option("--federal-withheld", o.federal, "The period's federal income tax withheld");
        sub.add_option("--date", o.date, "The pay date, M/D/YYYY (default: the year's last day)");
        sub.add_flag("--describe", o.describe, "Describe the state's certificate instead");
        sub.add_flag("--json", o.json, "Print one JSON object");
    },
    validate,
    run,
    false,
}};

}  // namespace
}  // namespace qv::cli
