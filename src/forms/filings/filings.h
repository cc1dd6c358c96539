// One filing report made from the working folder: the employer's record, the
// year's periods, the figures and the report laid out from them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/filings/employer.h"
#include "engine/filings/employer_states.h"
#include "engine/filings/filing_figures.h"
#include "forms/filings/filing_report.h"

namespace qv {

enum class FilingKind { Form941, Form940, Sui };

struct FilingRequest {
    FilingKind kind = FilingKind::Form941;
    int year = 0;
    int quarter = 0;  // 1 to 4; 0 for the year's Form 940
};

// "2026Q3" (also "2026q3", "Q3 2026", "2026-Q3") into year and quarter.
bool parseQuarter(std::string_view text, int& year, int& quarter);
// A quarter given as a code: exactly "YYYYQn" (or "YYYYqn"), n 1 to 4.
bool parseQuarterCode(std::string_view text, int& year, int& quarter);

struct Filing {
    EmployerRecord employer;
    Form941Figures f941;
    Form940Figures f940;
    SuiFigures sui;
    // The state unemployment figures a state, where employees worked in
    // more than one; `sui` is then every employee's.
    std::vector<SuiFigures> suiStates;
    FilingReport report;
    int periods = 0;  // pay periods counted
    // The 941's or 940's total tax, the 940's credit reduction, and the
    // deposits recorded for the period.
    Currency totalTax, creditReduction, deposited;
};

// False with the message to show: the employer record missing or damaged
// (naming the window to fill), or a profile or ledger that cannot be read.
bool makeFiling(const std::filesystem::path& folder, const FilingRequest& request, Filing& out, std::string* message);

}  // namespace qv
