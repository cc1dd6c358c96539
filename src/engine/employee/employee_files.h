// Every kind of file the program keeps for one employee, in one list: what
// the output guard protects, what a save under another name takes along and
// what deleting an employee moves aside. A new kind of employee file is added
// here, and nowhere else needs to learn its name.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// How a kind's file is named from the employee's base name NAME.
enum class EmployeeFileShape {
    Plain,     // NAME.ext
    OfAYear,   // NAME.YYYY.ext: a closed year, a year's opening balances
    DatedCopy, // DATE  NAME.ext: a saved pay period, one per pay date
};

struct EmployeeFileKind {
    std::string_view extension;
    EmployeeFileShape shape;
    // Kept only in its own file (no save writes it from the pay sheet's
    // records): a save under another name copies it to the new name.
    bool copiedWhenSavedAs;
    std::string_view what;
};

// New kinds go here (and their extension on the output guard's list, which a
// test holds to this one).
inline constexpr std::array<EmployeeFileKind, 25> kEmployeeFileKinds{{
    {".use", EmployeeFileShape::Plain, false, "profile"},
    {".and", EmployeeFileShape::Plain, false, "profile: address and check offsets"},
    {".cfe", EmployeeFileShape::Plain, false, "profile: cafeteria plan"},
    {".ovw", EmployeeFileShape::Plain, false, "overtime rows, weekly"},
    {".ovb", EmployeeFileShape::Plain, false, "overtime rows, bi-weekly"},
    {".fw4", EmployeeFileShape::Plain, false, "Form W-4"},
    {".hol", EmployeeFileShape::Plain, false, "leave balances"},
    {".sta", EmployeeFileShape::Plain, false, "state settings"},
    {".cti", EmployeeFileShape::Plain, false, "city tables"},
    {".nci", EmployeeFileShape::Plain, false, "non-resident city table"},
    {".sw4", EmployeeFileShape::Plain, true, "state certificate"},
    {".emp", EmployeeFileShape::Plain, true, "hire and end dates"},
    {".pay", EmployeeFileShape::Plain, false, "pay schedule and salary"},
    {".dep", EmployeeFileShape::Plain, true, "direct deposit accounts"},
    {".yrw", EmployeeFileShape::Plain, false, "open year ledger, weekly"},
    {".yrb", EmployeeFileShape::Plain, false, "open year ledger, bi-weekly"},
    {".yrs", EmployeeFileShape::Plain, false, "open year ledger, semi-monthly"},
    {".yrm", EmployeeFileShape::Plain, false, "open year ledger, monthly"},
    {".yrw", EmployeeFileShape::OfAYear, false, "closed year ledger, weekly"},
    {".yrb", EmployeeFileShape::OfAYear, false, "closed year ledger, bi-weekly"},
    {".yrs", EmployeeFileShape::OfAYear, false, "closed year ledger, semi-monthly"},
    {".yrm", EmployeeFileShape::OfAYear, false, "closed year ledger, monthly"},
    {".opn", EmployeeFileShape::OfAYear, false, "opening balances of a year"},
    {".yst", EmployeeFileShape::Plain, true, "state of each posted period, open year"},
    {".yst", EmployeeFileShape::OfAYear, false, "state of each posted period, closed year"},
}};
// (".prv", a saved pay period, is named "DATE  NAME.prv" and listed below.)
inline constexpr EmployeeFileKind kSavedPeriodKind{".prv", EmployeeFileShape::DatedCopy, false, "saved pay period"};

// The kind `fileName` (a name in the folder, no directory) is of for the
// employee `name`; null when it is none of the employee's files. A copy kept
// aside as damaged ("NAME.use.damaged", "NAME.use.damaged.2") counts as its
// file's kind.
const EmployeeFileKind* employeeFileKindOf(const std::string& name, std::string_view fileName);

// Every file of the employee `name` in `folder` (regular files only), sorted
// by file name. An unreadable folder gives an empty list.
std::vector<std::filesystem::path> employeeFilesOnDisk(const std::filesystem::path& folder, const std::string& name);

}  // namespace qv
