// How often the employer deposits the state income tax it withholds, kept in
// "StateDeposit.sav": the frequency and the day of the month it is due after
// the period ("Monthly",15 is the 15th of the next month; "Quarterly",30 the
// 30th, or the month's last day, of the month after the quarter).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qv {

inline constexpr const char* kStateScheduleFileName = "StateDeposit.sav";

enum class StateFrequency { Monthly, Quarterly, Semiweekly, Annual };

struct StateSchedule {
    StateFrequency frequency = StateFrequency::Monthly;
    int dueDay = 15;  // 1 to 31; unused for semiweekly
    friend bool operator==(const StateSchedule&, const StateSchedule&) = default;
};

// "Monthly", "Quarterly", "Semiweekly", "Annual".
std::string_view stateFrequencyName(StateFrequency f);
bool stateFrequencyOfName(std::string_view name, StateFrequency& out);

std::string stateScheduleText(const StateSchedule& s);
bool parseStateSchedule(std::string_view text, StateSchedule& out, std::string* problem);
// The default (monthly, the 15th) when the file is missing.
bool loadStateSchedule(const std::filesystem::path& folder, StateSchedule& out, std::string* problem);
bool saveStateSchedule(const std::filesystem::path& folder, const StateSchedule& s, std::string* problem);

}  // namespace qv
