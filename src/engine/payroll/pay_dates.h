// The employer's rule for semi-monthly and monthly pay dates that fall on a
// weekend, in the folder's file "PayDates.sav" (one record line, #TRUE# when
// such a date moves back to the Friday before); without the file the dates
// stay where they fall. Kept apart from the employer record, whose format
// stays as it is.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/date.h"
#include "engine/paysheet/pay_schedule.h"

namespace qv {

inline constexpr std::string_view kPayDatesFileName = "PayDates.sav";

std::string payDatesFileText(bool weekendToFriday);
// Throws RecordReadError naming `fileName` when the text is not one flag.
bool readPayDatesFileText(std::string_view content, const std::string& fileName);

// The folder's rule; false without the file. Nothing, with `problem`, when
// the file is damaged.
std::optional<bool> weekendPayDatesMoveBack(const std::filesystem::path& folder, std::string* problem = nullptr);

// The schedule's first pay date on or after `day` (into the next year when
// the year's are past); nothing for weekly and bi-weekly pay, which follow
// no calendar date.
std::optional<Date> nextCalendarPayDate(PaySchedule s, const Date& day, bool weekendToFriday);
// The schedule's last pay date on or before `day` (into the year before when
// none of the year's is); nothing for weekly and bi-weekly pay.
std::optional<Date> previousCalendarPayDate(PaySchedule s, const Date& day, bool weekendToFriday);

}  // namespace qv
