// quorvane-cli state-w4: shows the open employee's state certificate, and
// sets it as the certificate window's Save does (the same checks and
// messages, the ".sw4" file written).
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/report.h"
#include "engine/statetax/certificate_file.h"
#include "common/text.h"

namespace qv::cli {
namespace {

using namespace qv::statetax;

// Shows the open employee's state withholding certificate and, when any setting is given, changes
// and saves it as the certificate window would. validate() checks and normalizes the options held
// in the shared StateW4Options instance, turning --field entries into the given map. run() starts
// from the saved certificate or a fresh one, then applies state, clear, locality, rules and fields
// in that order. It canonicalizes the fields against the state's rule file when one is found,
// saves only a changed certificate, and hands the result to print() with the rule file's
// description.
struct StateW4Options {
    std::string state, locality, rules;
    std::vector<std::string> fields;
    bool clear = false, json = false;
    std::map<std::string, std::string> given;  // checked --field values; empty: back to the default
};

// A function-local static, shared by the option binder, validate() and run().
StateW4Options& opts() {
    static StateW4Options o;
    return o;
}

std::string validate() {
    StateW4Options& o = opts();
    // Both values are upper-cased, so "none" in any case is recognized as NONE and state codes
    // compare in one case.
    o.state = upper(o.state);
    o.locality = upper(o.locality);
    if (!o.state.empty() && !isJurisdictionCode(o.state)) return "--state must be a state's two-letter code or DC.";
    if (!o.locality.empty() && o.locality != "NONE" && !isJurisdictionCode(o.locality))
        return "--locality must be NYC, YONKERS or none.";
    if (!o.rules.empty() && o.rules != "state" && o.rules != "table")
        return "--rules must be state (the state's own rules) or table (the bracket table or a built-in method).";
    for (const std::string& f : o.fields) {
        const std::size_t eq = f.find('=');
        if (eq == std::string::npos || eq == 0) return "--field must be NAME=VALUE, such as status=S.";
        const std::string name = f.substr(0, eq);
        bool known = false;
        // A name counts only if it matches one of kCertificateFieldNames exactly; an empty value
        // after '=' is kept and later means back to the default.
        for (std::string_view n : kCertificateFieldNames) known = known || n == name;
        if (!known) return "--field " + name + " is no certificate field.";
        if (!o.given.emplace(name, f.substr(eq + 1)).second) return "--field " + name + " is given twice.";
    }
    return {};
}

// Described fields come first in the description's order, shown as null in JSON or "(default)" in
// text when unset. Saved fields the description does not name follow them, and with no description
// every saved field is listed that way.
void print(const EmployeeStateCertificate& c, const std::optional<StateDescription>& d, int year, bool json) {
    if (json) {
        nlohmann::ordered_json j;
        j["state"] = c.state;
        j["locality"] = c.locality;
        j["rules"] = c.useStateRules ? "state" : "table";
        j["year"] = year;
        j["form"] = d ? d->form : "";
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        if (d)
            for (const FieldDescription& f : d->fields) {
                auto it = c.certificate.fields.find(f.name);
                fields[f.name] =
                    it == c.certificate.fields.end() ? nlohmann::ordered_json() : nlohmann::ordered_json(it->second);
            }
        for (const auto& [name, value] : c.certificate.fields)
            if (!fields.contains(name)) fields[name] = value;
        j["fields"] = fields;
        std::cout << j.dump() << "\n";
        return;
    }
    std::cout << "State: " << c.state << (d ? " (" + d->name + ")" : "") << "\n";
    if (d) std::cout << "Form: " << d->form << " (" << year << ")\n";
    std::cout << "Locality: " << (c.locality.empty() ? "none" : c.locality) << "\n"
              << "Rules: " << (c.useStateRules ? "the state's own rules" : "the bracket table or a built-in method")
              << "\n";
    if (d) {
        for (const FieldDescription& f : d->fields) {
            auto it = c.certificate.fields.find(f.name);
            std::cout << "  " << f.name << ": " << (it == c.certificate.fields.end() ? "(default)" : it->second)
                      << "\n";
        }
        std::cout << d->defaultText << "\n";
    }
    for (const auto& [name, value] : c.certificate.fields)
        if (!d || std::none_of(d->fields.begin(), d->fields.end(), [&n = name](const auto& f) { return f.name == n; }))
            std::cout << "  " << name << ": " << value << "\n";
}

int run(Session& s) {
    App& app = *s.app;
    const StateW4Options& o = opts();
    const std::optional<EmployeeStateCertificate>& saved = s.records.stateCertificate;
    // A new certificate starts with the state's own rules chosen, unlike a default-constructed
    // one.
    EmployeeStateCertificate c = saved.value_or(EmployeeStateCertificate{});
    if (!saved) c.useStateRules = true;
    const bool sets = !o.state.empty() || !o.locality.empty() || !o.rules.empty() || !o.given.empty() || o.clear;
    // Merely showing needs a saved certificate, while any setting may create one.
    if (!saved && !sets) {
        reportError("state-w4", "the employee has no state certificate: give --state XX to make one.");
        return kFailed;
    }
    // Giving the state the certificate already has changes nothing, so its fields and locality
    // survive.
    if (!o.state.empty() && o.state != c.state) {
        // Another state's form: none of the old fields carry over.
        c.state = o.state;
        c.certificate.fields.clear();
        c.locality.clear();
    }
    // Reached when neither the saved certificate nor --state names a state; this returns a usage
    // error rather than a failure.
    if (c.state.empty()) {
        reportError("state-w4", "give --state XX: the employee has no work state yet.");
        return kUsage;
    }
    // Clearing happens before the given fields are applied, so --clear with --field leaves only
    // the given fields.
    if (o.clear) c.certificate.fields.clear();
    if (!o.locality.empty()) c.locality = o.locality == "NONE" ? "" : o.locality;
    if (!o.rules.empty()) c.useStateRules = o.rules == "state";
    for (const auto& [name, value] : o.given) {
        if (value.empty())
            c.certificate.fields.erase(name);
        else
            c.certificate.fields[name] = value;
    }
    // A year of 0 means no rule year was found for the state; the fields then stay as given and
    // print() gets no description.
    const int year = stateRulesYearFor(app.folder(), c.state, payYear(s));
    std::optional<StateDescription> description;
    StateRules rules;
    if (year != 0 && readStateRules(app.folder(), year, c.state, rules, nullptr)) {
        // Canonicalizing before the comparison below means a setting that only respells a saved
        // value does not cause a write.
        c.certificate = canonicalFields(rules, c.certificate);
        description = describe(rules);
    }
    // Without a saved certificate, the comparison with the empty optional is always unequal, so a
    // new certificate is always saved. A refusal is queued as a UI message so it is reported with
    // the others, and nothing is written.
    if (sets && c != saved) {
        std::string refusal = certificateSaveRefusal(app.folder(), payYear(s), c);
        if (!refusal.empty()) s.ui.message(refusal);
        if (!refusal.empty() ||
            !saveFiles(s, {{app.userPath(kStateCertificateExt), stateCertificateFileText(c)}})) {
            reportMessages(s.ui);
            return kFailed;
        }
    }
    // Messages are reported before printing, both after a save and when only showing.
    reportMessages(s.ui);
    print(c, description, year, o.json);
    return kOk;
}

Registrar registrar{Command{
    "state-w4",
    "Show the employee's state certificate, or set it as the state certificate window saves it",
    [](CLI::App& sub) {
        StateW4Options& o = opts();
        sub.add_option("--state", o.state, "The state the employee works in: its two-letter code, or DC");
        sub.add_option("--locality", o.locality, "The locality withholding beside the state: NYC, YONKERS or none");
        sub.add_option("--rules", o.rules,
                       "state: the state's own rules from 2026 on; table: the bracket table or a built-in method");
        sub.add_option("--field", o.fields, "A certificate field, NAME=VALUE (repeatable; NAME= for the default)");
        sub.add_flag("--clear", o.clear, "Every field back to its default first");
        sub.add_flag("--json", o.json, "Print one JSON object");
    },
    validate,
    run,
}};

}  // namespace
}  // namespace qv::cli
