// A new employee's files: the records a new employee starts with (the
// presets of the year, or from the first year with state files on the
// employer's state by its own rules and no city tax) and the first
// calculation on an empty sheet, as values. Nothing here asks, shows or
// writes: File New on the desktop and `new` on the command line ask their
// question, show the messages and write the files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/employee/employee_records.h"
#include "engine/overtime/overtime_tracker.h"
#include "engine/paysheet/model.h"
#include "engine/paysheet/pay_service.h"

namespace qv {

// The annual salary the overtime allowance of a new employee starts from.
inline constexpr float kNewEmployeeAnnualSalary = 11440;

// The profile of a new employee made while `before` was open: everything the
// profile screen shows starts afresh (rates and deductions 0, Single, weekly,
// the placeholders, the deduction captions of `year`); the check offsets and
// the reserved fields stay as they were.
EmployeeProfile newEmployeeProfile(const EmployeeProfile& before, int year);

// The overtime allowance of a new employee: no rows, nothing earned, the
// starting salary and no allowance.
OvertimeTracker newEmployeeOvertime();

// How a new employee's state was settled.
enum class NewEmployeeState {
    Presets,     // the pay date's year has no state files: the earlier presets
    StateRules,  // the state's own rules, no city tax
    NoState,     // neither the employer record nor the answer named a usable state
};

// True when the new employee's state must be asked for: the pay date's year
// (`payDate`, else today's `year`) has state files and the employer record
// names no state.
bool newEmployeeAsksState(const std::filesystem::path& folder, const std::string& payDate, int todayYear);

// The question asked then.
inline constexpr const char* kAskEmployeeState =
    "The employer record names no state. Which state does the new employee work in (its two-letter code)?";

struct NewEmployeeRequest {
    std::string name;
    // The pay date the first calculation is made for (the sheet's date).
    std::string payDate;
    // The year of today, for a pay date that is no date.
    int todayYear = 0;
    // The answer to the state question, when it was asked.
    std::string stateAnswer;
    // The profile open before: its check offsets and reserved fields carry on.
    EmployeeProfile before;
    float defaultRate = kDefaultHourRate;
};

struct NewEmployeeFiles {
    // Empty when the employee may be made; else the message that refuses it
    // (a name that cannot be a file name, an employee already there).
    std::string refusal;
    NewEmployeeState state = NewEmployeeState::Presets;
    // Why no state could be had (with NewEmployeeState::NoState): shown before
    // the first calculation, which then goes on with the presets.
    std::string stateMessage;
    // The records the first calculation worked on.
    EmployeeRecords records;
    // The pay date's year; none when the calculation was refused before it.
    std::optional<PayYear> year;
    // The first calculation; its refusal message when it was refused.
    PayResult first;
    // The state certificate and the city tables without tax, written before
    // the first calculation (and kept when it is refused); its own files are
    // `first.files`, written after them.
    std::vector<FileWrite> settingsFiles;
};

// Makes the new employee `request.name` in `folder`.
NewEmployeeFiles newEmployeeFiles(const std::filesystem::path& folder, const NewEmployeeRequest& request);

}  // namespace qv
