// The employee's profile files: `UserFile` + ".use", ".and", ".cfe", and the
// overtime rows ".ovw" (weekly) or ".ovb" (bi-weekly). Besides the profile
// they carry the overtime tracker's summary and rows, eight state settings
// (UseWisconApril, SpouseWorks, CalAllow, RoundState, UseUtah, UseWiscon,
// UseAlabama, UseNC), the check-printing offsets and reserved fields, which
// are written back exactly as they were read. The texts and readers are
// here; forms/employee/profile_files.h reads and writes them for the
// employee open in App.
#pragma once

#include <string>
#include <string_view>

#include "engine/federal/form_w4.h"
#include "engine/leave/leave_balances.h"
#include "engine/overtime/overtime_tracker.h"
#include "engine/paysheet/model.h"
#include "engine/state/state_settings.h"

namespace qv {

// Everything the profile files carry, as one value: what LoadProfile reads
// into before it assigns, and what the writers below take.
struct ProfileFileSet {
    EmployeeProfile profile;
    OvertimeTracker overtime;
    // Only the eight state settings named above are carried.
    StateTaxSettings state;
    // The ".fw4" file; the older form when there is none.
    FormW4 w4{};
};

// The text of each file, and the readers of each file's text into a set.
// Readers throw RecordReadError naming the file at the first field that is
// missing or of the wrong type.
std::string useFileText(const ProfileFileSet& s);
std::string andFileText(const ProfileFileSet& s);
std::string cfeFileText(const ProfileFileSet& s);
void readUseFile(std::string_view content, const std::string& fileName, ProfileFileSet& s);
void readAndFile(std::string_view content, const std::string& fileName, ProfileFileSet& s);
void readCfeFile(std::string_view content, const std::string& fileName, ProfileFileSet& s);

// The eight state settings the profile files carry, copied from `from`.
void carryProfileStateFields(const StateTaxSettings& from, StateTaxSettings& to);
// What every save does to the profile first: a profile with neither
// frequency becomes weekly, one with neither K plan kind takes the K plan as
// a percentage.
void mendProfileBeforeSave(EmployeeProfile& p);

}  // namespace qv
