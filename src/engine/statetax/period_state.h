// The pay sheet's state and local lines by the state's own rules: the
// employee's certificate, the state's file (and the locality's) of the pay
// date's year, one period's wages and federal withholding.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/date.h"
#include "common/numbers.h"
#include "engine/statetax/certificate_file.h"

namespace qv::statetax {

// The files a certificate is worked out by, read once for the period.
struct PeriodRules {
    StateRules state;
    std::optional<StateRules> locality;
    EmployeeStateCertificate certificate;
};

// Reads the state's (and locality's) file of `year`; nothing, with why in
// `refusal` (the file missing or damaged, a PARTIAL jurisdiction, a field
// value the form does not allow), when the period cannot be worked out.
std::optional<PeriodRules> loadPeriodRules(const std::filesystem::path& folder, int year,
                                           const EmployeeStateCertificate& certificate, std::string* refusal);

struct PeriodLines {
    Currency state;
    // The local line: the county, the locality or the transit tax; none when
    // the state has no local tax, and the city tables then keep the line.
    std::optional<Currency> local;
    std::string localCaption;  // what the sheet's local line says it is
};

// The period's lines; nothing, with why in `refusal`, when refused.
std::optional<PeriodLines> periodLines(const PeriodRules& rules, const Date& payDate, int periodsPerYear,
                                       Currency wages, Currency federalWithheld, std::string* refusal);

// The W-2's box 20 for an employee on the state's own rules: the locality's
// name, the county's, or the local tax's own ("OR-STT"); empty when the
// state has none or its file cannot be read.
std::string localityNameOf(const std::filesystem::path& folder, int year, const EmployeeStateCertificate& c);

// The employee's certificate file `name` + ".sw4" in `folder`: none when
// there is no file; false, with the file named in `problem`, when damaged.
bool readCertificateFile(const std::filesystem::path& folder, const std::string& name,
                         std::optional<EmployeeStateCertificate>& out, std::string* problem);

}  // namespace qv::statetax
