// Days of the calendar as deposits count them: weekdays, the federal legal
// holidays worked out by their rules, and the next business day.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date.h"

namespace qv {

// "2026-04-15".
std::string isoDate(const Date& d);
// "2026-04-15" or "4/15/2026"; nothing when it is no date.
std::optional<Date> parseAnyDate(std::string_view text);

struct Holiday {
    Date day;  // the day it is kept: a Saturday's on the Friday, a Sunday's on the Monday
    std::string name;
};
// The federal legal holidays kept in `year`, by date (a New Year's Day on a
// Saturday is kept on December 31 of the year before, and is listed there).
std::vector<Holiday> federalHolidays(int year);
bool isFederalHoliday(const Date& d);
// Neither a Saturday, a Sunday nor a legal holiday.
bool isBusinessDay(const Date& d);
// `d` itself when it is a business day, else the next one.
Date onOrNextBusinessDay(const Date& d);
// The first business day after `d`.
Date nextBusinessDay(const Date& d);

}  // namespace qv
