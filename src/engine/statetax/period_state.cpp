/*
 * Builds one pay period's state and local withholding lines from the employee's certificate and
 * the jurisdiction files. loadPeriodRules reads the state's file, and the locality's when the
 * certificate names one. It checks the certificate, then runs one trial calculation per
 * jurisdiction, so incomplete figures are refused before any period is worked out. periodLines
 * runs the state's calculation and the locality's, then sums every local amount into one line with
 * a caption built from their names. A refusal returns nothing and leaves its reason in an optional
 * out-parameter.
 */
#include "engine/statetax/period_state.h"

#include "common/file_io.h"
#include "common/record_line.h"

namespace qv::statetax {

namespace {

// Writes the reason only when the caller gave a place for it, and returns false so call sites can
// return its result.
bool refuse(std::string* refusal, std::string why) {
    if (refusal) *refusal = std::move(why);
    return false;
}

// Refused before any figure is read: a jurisdiction whose figures are incomplete.
bool usable(const StateRules& r, const StateCertificate& c, std::string* refusal) {
    // A trial run on the year's first day with zero wages and zero federal tax; its amounts are
    // discarded, and only whether a result exists matters.
    const StateOutcome probe = stateWithholding(r, Date{r.year, 1, 1}, 52, Currency(), Currency(), c);
    if (!probe.result) return refuse(refusal, probe.refusal);
    return true;
}

std::string captionOf(const std::string& name) {
    if (name == "county") return "County Tax";
    // Any other name gets " Tax" appended, so "Metro" becomes "Metro Tax".
    return name + " Tax";
}

}  // namespace

std::optional<PeriodRules> loadPeriodRules(const std::filesystem::path& folder, int year,
                                           const EmployeeStateCertificate& certificate, std::string* refusal) {
    PeriodRules rules;
    rules.certificate = certificate;
    std::string problem;
    if (!readStateRules(folder, year, certificate.state, rules.state, &problem)) {
        refuse(refusal, problem);
        return std::nullopt;
    }
    if (!certificate.locality.empty()) {
        StateRules local;
        if (!readStateRules(folder, year, certificate.locality, local, &problem)) {
            refuse(refusal, problem);
            return std::nullopt;
        }
        rules.locality = std::move(local);
    }
    // Runs only after both files are read; an empty string means the certificate raises no
    // problem.
    if (std::string why = stateCertificateProblem(folder, year, certificate); !why.empty()) {
        refuse(refusal, why);
        return std::nullopt;
    }
    if (!usable(rules.state, fieldsOfForm(rules.state, certificate.certificate), refusal)) return std::nullopt;
    if (rules.locality && !usable(*rules.locality, fieldsOfForm(*rules.locality, certificate.certificate), refusal))
        return std::nullopt;
    return rules;
}

std::optional<PeriodLines> periodLines(const PeriodRules& rules, const Date& payDate, int periods, Currency wages,
                                       Currency federalWithheld, std::string* refusal) {
    const StateCertificate& given = rules.certificate.certificate;
    const StateOutcome state =
        stateWithholding(rules.state, payDate, periods, wages, federalWithheld, fieldsOfForm(rules.state, given));
    if (!state.result) {
        refuse(refusal, state.refusal);
        return std::nullopt;
    }
    PeriodLines lines;
    lines.state = state.result->state;
    std::vector<LocalLine> local = state.result->local;
    if (rules.locality) {
        const StateOutcome city = stateWithholding(*rules.locality, payDate, periods, wages, federalWithheld,
                                                   fieldsOfForm(*rules.locality, given));
        if (!city.result) {
            refuse(refusal, city.refusal);
            return std::nullopt;
        }
        // The locality's own tax goes first under its file's name, then the state's local lines,
        // then the locality's own local lines.
        local.insert(local.begin(), {rules.locality->name, city.result->state});
        local.insert(local.end(), city.result->local.begin(), city.result->local.end());
    }
    // With no local amounts, the local line stays empty and so does its caption.
    if (!local.empty()) {
        Currency sum;
        for (const LocalLine& l : local) {
            sum = sum + l.amount;
            // Captions are joined with " + ", for example "County Tax + Metro Tax".
            lines.localCaption += (lines.localCaption.empty() ? "" : " + ") + captionOf(l.name);
        }
        lines.local = sum;
    }
    return lines;
}

std::string localityNameOf(const std::filesystem::path& folder, int year, const EmployeeStateCertificate& c) {
    StateRules rules;
    if (!c.locality.empty()) return readStateRules(folder, year, c.locality, rules, nullptr) ? rules.name : c.locality;
    // The state's file must be readable, not PARTIAL, and hold at least one dated set; otherwise
    // the name is empty.
    if (!readStateRules(folder, year, c.state, rules, nullptr) || rules.isPartial() || rules.sets.empty()) return {};
    if (auto county = c.certificate.fields.find("county"); county != c.certificate.fields.end())
        for (const Choice& choice : rules.counties)
            if (choice.code == county->second) return choice.label;
    // A declared county code that matches no county falls through to the first "Wage tax" line of
    // the latest set.
    if (const auto* taxes = rules.sets.back().lines("Wage tax"); taxes && !taxes->empty())
        return taxes->front().values[0].text;
    return {};
}

bool readCertificateFile(const std::filesystem::path& folder, const std::string& name,
                         std::optional<EmployeeStateCertificate>& out, std::string* problem) {
    // Cleared first, so a missing or damaged file leaves no certificate behind.
    out.reset();
    const std::string fileName = name + std::string(kStateCertificateExt);
    const std::filesystem::path path = folder / fileName;
    // A missing file is not an error: the result is true and out stays empty.
    if (!fileExists(path)) return true;
    try {
        auto content = readWholeFile(path);
        // An unreadable file is thrown like a damaged one, so both produce the same message.
        if (!content) throw RecordReadError(fileName, "cannot be read");
        out = readStateCertificateFileText(*content, fileName);
    } catch (const RecordReadError& e) {
        if (problem) *problem = "\"" + fileName + "\" is damaged: " + e.what() + ".";
        return false;
    }
    return true;
}

}  // namespace qv::statetax
