// The employer's own record for the quarterly and yearly filings: legal and
// trade names, EIN, address, the state account, the deposit schedule, the
// state unemployment rate and base, and the contact for the year-end files.
// Its file "Employer.sav" is one per working folder; the print heading
// (Header.sav) is a different thing and stays as it is.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

struct EmployerRecord {
    std::string name, tradeName, ein /*9 digits*/, address, cityStateZip, state /*2 letters*/, stateId,
        schedule /*"Monthly"|"Semiweekly"*/, contact, phone, email, bsoUserId;
    double suiRate /*percent*/ = 0;
    double suiBase = 0;

    friend bool operator==(const EmployerRecord&, const EmployerRecord&) = default;
};

inline constexpr const char* kEmployerFileName = "Employer.sav";
inline constexpr std::string_view kScheduleMonthly = "Monthly";
inline constexpr std::string_view kScheduleSemiweekly = "Semiweekly";

// The nine digits of an EIN typed as "123456789" or "12-3456789" (blanks
// around it ignored); an empty string when it is anything else.
std::string einDigits(std::string_view typed);
// True when nine digits can be an EIN the IRS assigns: not all zeros, and
// not beginning with a prefix it never uses.
bool einAssignable(std::string_view digits);
// Nine digits shown as NN-NNNNNNN; anything else is shown as it is.
std::string formatEin(std::string_view digits);
// "Monthly" or "Semiweekly" for any case of either word; empty otherwise.
std::string scheduleName(std::string_view typed);

// What is wrong with a record before it is saved or used, or an empty string:
// the legal name is required, the EIN is nine digits, the state two letters
// (or empty), the schedule one of the two, the rate 0 to 100 and the base not
// negative.
std::string employerProblem(const EmployerRecord& record);

// False when the file is missing or damaged; `problem` says which, naming the
// file. A damaged file leaves `out` untouched.
bool loadEmployer(const std::filesystem::path& folder, EmployerRecord& out, std::string* problem);
// Refuses a record employerProblem finds fault with; otherwise replaces the
// file atomically. False with `problem` when refused or not written.
bool saveEmployer(const std::filesystem::path& folder, const EmployerRecord& record, std::string* problem);

}  // namespace qv
