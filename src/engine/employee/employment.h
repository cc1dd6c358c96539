// When an employee worked for the company: the hire and end dates, kept in a
// file of their own, NAME.emp, so the profile files keep their layout. A
// rehire starts a new spell and keeps the earlier ones below it.
//
// NAME.emp, record lines: the current spell first, then each earlier spell,
// latest first; each line "HIRED","ENDED" as M/D/YYYY, empty when not known
// (no end date: still employed).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date.h"

namespace qv {

inline constexpr std::string_view kEmploymentExt = ".emp";

struct EmploymentSpell {
    std::optional<Date> hired;
    std::optional<Date> ended;
    friend bool operator==(const EmploymentSpell&, const EmploymentSpell&) = default;
};

struct Employment {
    EmploymentSpell current;
    std::vector<EmploymentSpell> earlier;  // latest first
    friend bool operator==(const Employment&, const Employment&) = default;
    bool empty() const { return !current.hired && !current.ended && earlier.empty(); }
};

// Days are compared as dates: negative, zero or positive.
int compareDates(const Date& a, const Date& b);

std::string employmentFileText(const Employment& e);
// Throws RecordReadError naming the file when a field is not a date.
Employment readEmploymentText(std::string_view content, const std::string& fileName);

// The employee's dates: empty when there is no file. False, with `problem`,
// when the file is there but cannot be read.
bool readEmployment(const std::filesystem::path& folder, const std::string& name, Employment& out,
                    std::string* problem = nullptr);

// Writes NAME.emp (replaceFile). False, with `error`, when it cannot.
bool writeEmployment(const std::filesystem::path& folder, const std::string& name, const Employment& e,
                     std::string* error = nullptr);

// Why the employee is not paid on `payDate`: "left on M/D/YYYY" when the end
// date is before it, "hired on M/D/YYYY" when the hire date is after it;
// empty when employed then.
std::string notEmployedOn(const Employment& e, const Date& payDate);

// An employee of the folder as the lists of employees show them on a date.
struct RosterEntry {
    std::string name;
    Employment dates;     // none when NAME.emp cannot be read
    std::string away;     // notEmployedOn the date; empty when employed
    bool left = false;    // the end date is before the date: hidden unless asked
    std::string problem;  // why NAME.emp cannot be read (naming it); empty when fine
    // "Baker (left on 9/11/2026)", "Dunn (dates unreadable: ...)", "Adams".
    std::string label() const;
};

// Every employee of `folder` (employeesOfFolder's order) with their standing
// on `on`. Only those who left are marked `left`: one hired later is staff
// already, and one whose dates cannot be read is shown with the problem.
std::vector<RosterEntry> employeeRoster(const std::filesystem::path& folder, const Date& on);

// Why `e` cannot be kept (an end date before the hire date); empty when fine.
std::string employmentProblem(const Employment& e);

// A rehire on `hired` (none: not known): the current spell goes to the
// earlier ones and a new spell begins without an end date.
void rehire(Employment& e, std::optional<Date> hired);

}  // namespace qv
