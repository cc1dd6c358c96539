/*
 * Keeps what the pay sheet showed, with the open employee and folder, so the run window can use
 * the sheet and give it back, and settles the run's schedule and pay dates. The run's schedule
 * list names schedules by caption, and its opening schedule comes from the lines' schedules;
 * calendar schedules get their offered dates and moved-to pay date from the folder's weekend rule.
 */
#include "forms/payroll/payroll_run_support.h"

#include <algorithm>

#include "engine/federal/tax_year.h"
#include "engine/payroll/pay_dates.h"
#include "forms/employee/new_open_save.h"
#include "forms/paysheet/pay_sheet_form.h"

namespace qv {

SheetBefore::SheetBefore(App& app) : user(app.UserFile), folder(app.folder()) {
    PaySheetForm& s = app.paySheetForm();
    boxes = s.txtAmount;
    week = s.txtWeek;
    caption = s.Caption;
    label = s.lbUser;
    opt1x = s.opt1x;
    opt2x = s.opt2x;
}

// The employee is reopened first, so the saved boxes, week, options and titles are written after
// the open and are what the sheet shows last.
void SheetBefore::restore(App& app) const {
    openEmployee(app, folder, user);
    PaySheetForm& s = app.paySheetForm();
    s.txtAmount = boxes;
    s.txtWeek = week;
    s.opt1x = opt1x;
    s.opt2x = opt2x;
    // Without an employee open the sheet keeps its designed title.
    s.Caption = caption;
    s.lbUser = label;
}

std::optional<PaySchedule> scheduleOfCaption(std::string_view caption) {
    for (PaySchedule s : kPaySchedules)
        if (frequencyCaption(s.frequency()) == caption) return s;
    return std::nullopt;
}

std::optional<PaySchedule> openingRunSchedule(const PayrollRun& run, const std::string& openEmployee) {
    const std::optional<Date> date = parseShortDate(run.payDate());
    // A date that does not parse, or one in the first tax year or before, opens on no schedule.
    if (!date || date->year <= kFirstTaxYear) return std::nullopt;
    const auto& lines = run.lines();
    for (const PayrollLine& l : lines)
        if (l.name == openEmployee) return l.weekly;
    // Fallback in kPaySchedules order: the first schedule any line is paid on; Weekly only when
    // the run has no lines.
    for (PaySchedule s : kPaySchedules)
        if (std::any_of(lines.begin(), lines.end(), [&](const PayrollLine& l) { return l.weekly == s; })) return s;
    return PayFrequency::Weekly;
}

namespace {

bool weekendToFriday(const std::filesystem::path& folder) {
    // A damaged file of the rule leaves the dates where they fall; the
    // employer window says what is wrong with it.
    return weekendPayDatesMoveBack(folder).value_or(false);
}

}  // namespace

std::vector<Date> offeredPayDates(PaySchedule s, const std::filesystem::path& folder, const std::string& payDate,
                                  const Date& today) {
    if (!s.byCalendar()) return {};
    const int year = parseShortDate(payDate).value_or(today).year;
    const bool moves = weekendToFriday(folder);
    // The list runs from the year before's last date through the whole year to the next year's
    // first date, so a pay date at a year's edge still has a neighbour on each side.
    std::vector<Date> out{calendarPayDates(s, year - 1, moves).back()};
    for (const Date& d : calendarPayDates(s, year, moves)) out.push_back(d);
    out.push_back(calendarPayDates(s, year + 1, moves).front());
    return out;
}

std::string runPayDateFor(PaySchedule s, const std::filesystem::path& folder, const std::string& payDate,
                          const Date& today) {
    if (!s.byCalendar()) return payDate;
    const std::optional<Date> from = parseShortDate(payDate);
    // A pay date that does not parse is searched from today; when no next date is found, the date
    // is kept as typed.
    const std::optional<Date> next = nextCalendarPayDate(s, from.value_or(today), weekendToFriday(folder));
    return next ? shortDate(*next) : payDate;
}

}  // namespace qv
