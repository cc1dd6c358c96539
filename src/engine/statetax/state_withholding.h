// The state (and county, locality or transit) withholding of one pay
// period, by the rules of a state file, for what the employee declared on
// the state's certificate.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/date.h"
#include "common/numbers.h"
#include "engine/statetax/state_rules.h"

namespace qv::statetax {

// The fields of the state's certificate, by name ("status", "allowances",
// "additional_allowances", "dependents", "exemption_amount", "extra",
// "exempt", "county", "resident"), each as the employee gave it. Empty: the
// employee gave no certificate, and the state's default applies.
struct StateCertificate {
    std::map<std::string, std::string> fields;
    bool empty() const { return fields.empty(); }
    friend bool operator==(const StateCertificate&, const StateCertificate&) = default;
};

struct LocalLine {
    std::string name;  // "county", or the tax's own name ("OR-STT")
    Currency amount;
};

struct StateResult {
    Currency state;                // the period's state withholding
    std::vector<LocalLine> local;  // each local line, in the file's order
    // Why nothing is withheld when that is the rule itself ("no wage income
    // tax"); empty otherwise.
    std::string note;
    // True when the employee gave no certificate and the default applied.
    bool defaulted = false;
};

// What the computation answers: a result, or why it refuses (a PARTIAL
// jurisdiction, a field value the form does not allow, amounts too large).
struct StateOutcome {
    std::optional<StateResult> result;
    std::string refusal;
};

// `periodsPerYear`: 52, 26, 24 or 12. `federalWithheld` is the period's
// federal income tax withheld (read by states that subtract it).
StateOutcome stateWithholding(const StateRules& rules, const Date& payDate, int periodsPerYear,
                              Currency periodWages, Currency federalWithheld, const StateCertificate& certificate);

// Why the form does not allow the certificate's fields (an unknown field, a
// value not among the form's), as the computation would refuse it; empty
// when it allows them.
std::string certificateRefusal(const StateRules& rules, const StateCertificate& certificate);

// What the certificate window and `state-tax --describe` show.
struct FieldDescription {
    std::string name;
    std::string type;                 // "count", "dollars", "flag"; empty for a choice
    std::vector<std::string> values;  // a choice's codes
    std::vector<std::string> labels;  // and what each means
};
struct StateDescription {
    std::string code, name, form, verdict;
    std::vector<FieldDescription> fields;
    // What applies when the employee gives no certificate.
    std::string defaultText;
};
StateDescription describe(const StateRules& rules);

}  // namespace qv::statetax
