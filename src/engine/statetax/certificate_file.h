// The employee's state certificate, `UserFile` + ".sw4": the state the
// employee works in, the locality that withholds beside it (New York City or
// Yonkers; empty for none), whether the pay sheet works the state line out by
// the state's own rules (the 2026-and-later files) rather than the bracket
// table or a built-in method, and the fields the employee gave on the form:
//   "OR","",#TRUE#
//   "allowances","2"
//   "status","S"
// Fields are written by name; a field the employee left blank is not written
// and its default applies. Every other file of the employee keeps its bytes:
// the file is written only by the certificate window, its command and the
// new-employee preset.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/statetax/state_rules.h"
#include "engine/statetax/state_withholding.h"

namespace qv::statetax {

inline constexpr std::string_view kStateCertificateExt = ".sw4";

// The field names a certificate may hold, in the order a form lists them.
inline constexpr std::string_view kCertificateFieldNames[] = {"status",     "allowances",       "additional_allowances",
                                                              "dependents", "exemption_amount", "extra",
                                                              "exempt",     "county",           "resident"};

struct EmployeeStateCertificate {
    std::string state;     // "OR", "DC", ...
    std::string locality;  // "NYC", "YONKERS" or empty
    bool useStateRules = false;
    StateCertificate certificate;

    friend bool operator==(const EmployeeStateCertificate&, const EmployeeStateCertificate&) = default;
};

std::string stateCertificateFileText(const EmployeeStateCertificate& c);

// Throws RecordReadError naming the file when a line is cut short or has the
// wrong number of fields, the state or locality is no jurisdiction code, a
// field name is unknown or given twice, or a value is empty.
EmployeeStateCertificate readStateCertificateFileText(std::string_view content, const std::string& fileName);

// True for a code a state file may carry: two to seven capital letters.
bool isJurisdictionCode(std::string_view code);

// Why the certificate cannot be used with `year`'s files of the working
// folder (a missing or damaged file, a field value the form does not allow),
// or empty. A field the locality's form has but the state's has not (Yonkers'
// "resident") is checked against the locality's form alone.
std::string stateCertificateProblem(const std::filesystem::path& folder, int year, const EmployeeStateCertificate& c);

// The fields as the window keeps them: a choice by its code (a label or a
// code in another case given), a flag as 1 or 0; other values as given.
StateCertificate canonicalFields(const StateRules& rules, const StateCertificate& c);

// The fields of `c` that `rules`' form has.
StateCertificate fieldsOfForm(const StateRules& rules, const StateCertificate& c);

// The newest year whose files hold the jurisdiction, no later than `year`
// when one is (else the earliest after it); 0 when none.
int stateRulesYearFor(const std::filesystem::path& folder, std::string_view code, int year);

// Why `c` cannot be saved for a pay date of `payYear`: no state files hold
// its state, or stateCertificateProblem against the year that does; empty
// when it can.
std::string certificateSaveRefusal(const std::filesystem::path& folder, int payYear, const EmployeeStateCertificate& c);

}  // namespace qv::statetax
