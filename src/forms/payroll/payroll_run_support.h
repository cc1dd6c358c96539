// The pay sheet as it was before the payroll run's window took it over, given
// back after; and the run's schedule and the pay dates it offers.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/payroll/payroll_run.h"
#include "engine/paysheet/pay_schedule.h"
#include "forms/paysheet/app.h"

namespace qv {

// What the pay sheet held before the run took it over, given back after.
struct SheetBefore {
    std::string user;
    std::filesystem::path folder;
    std::array<std::string, 8> boxes;
    std::string week, caption, label;
    bool opt1x = true, opt2x = false;

    explicit SheetBefore(App& app);
    void restore(App& app) const;
};

// The schedule a caption of the run's list names ("Semi-Monthly"); none for
// any other text.
std::optional<PaySchedule> scheduleOfCaption(std::string_view caption);

// The schedule a run opens on: none (every employee, weekly and bi-weekly
// alike, as the first tax year's runs pay them) for a pay date of that year
// or no date; else the open employee's schedule when the run lists it, else
// the first schedule, in the list's order, that any employee of the run is
// paid on.
std::optional<PaySchedule> openingRunSchedule(const PayrollRun& run, const std::string& openEmployee);

// The pay dates a calendar schedule offers around `payDate` (today when it
// is no date): the last of the year before, every one of its year and the
// first of the year after, with the folder's weekend rule. Empty for weekly
// and bi-weekly pay, whose dates are any day.
std::vector<Date> offeredPayDates(PaySchedule s, const std::filesystem::path& folder, const std::string& payDate,
                                  const Date& today);
// The schedule's pay date the run moves to when the schedule is chosen: the
// date itself when it is one of the schedule's, else its next one; the date
// as it is for weekly and bi-weekly pay.
std::string runPayDateFor(PaySchedule s, const std::filesystem::path& folder, const std::string& payDate,
                          const Date& today);

}  // namespace qv
