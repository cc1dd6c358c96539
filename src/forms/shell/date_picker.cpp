/*
 * Holds the logic both date pickers share: which dates are offered, how the picker opens on its
 * target box, and how changes are snapped and written back. Pay-date pickers offer kMinDate up to
 * January 31 after the latest tax year in the folder. Calendar schedules offer only their pay
 * dates; other pickers offer any date from kAnyFirstDate to kAnyLastDate. openOnTarget must run
 * before the change handlers, since it reads the folder's weekend rule that offers and
 * DTPicker1_Change use.
 */
#include "forms/shell/date_picker.h"

#include <algorithm>
#include <tuple>

#include "engine/federal/tax_year_file.h"
#include "engine/payroll/pay_dates.h"
#include "engine/paysheet/sheet_opening.h"
#include "forms/paysheet/app.h"

namespace qv {

namespace {
// std::tie gives a lexicographic comparison: year first, then month, then day.
auto key(const Date& d) { return std::tie(d.year, d.month, d.day); }
}  // namespace

bool DatePicker::inRange(const Date& d) { return isValidDate(d) && key(kMinDate) <= key(d) && key(d) <= key(kMaxDate); }

Date DatePicker::lastDate() const {
    if (!offersPayDates()) return kAnyLastDate;
    // Starting at kMaxDate's year minus one keeps lastDate from ever falling before kMaxDate. A
    // folder year two past kLastShippedTaxYear moves the end to January 31 three years past it.
    int latest = kMaxDate.year - 1;
    for (int year : taxYearsInFolder(app().folder())) latest = std::max(latest, year);
    return Date{latest + 1, 1, 31};
}

bool DatePicker::offers(const Date& d) const {
    if (!isValidDate(d) || key(d) < key(firstDate()) || key(lastDate()) < key(d)) return false;
    if (!offersCalendarPayDates()) return true;
    // On a calendar schedule a date is offered only when it is its own next pay date, that is, a
    // pay date itself.
    const auto due = nextCalendarPayDate(schedule(), d, weekendToFriday_);
    return due && key(*due) == key(d);
}

void DatePicker::openOnTarget() {
    std::string* box = targetBox();
    if (!box) return;
    ensureLoaded();
    // A folder without a weekend rule is treated as moving nothing to Friday.
    weekendToFriday_ = weekendPayDatesMoveBack(app().folder()).value_or(false);
    const auto shown = parseShortDate(*box);
    if (shown && offers(*shown)) {
        DTPicker1 = *shown;
    } else if (!offersPayDates()) {
        DTPicker1 = app().clock().today();
    } else if (offersCalendarPayDates()) {
        const Date next = payDateOnOrAfter(app().folder(), schedule(), app().clock().today());
        *box = shortDate(next);
        // The box keeps the pay date even when the picker cannot show it; the picker then starts
        // on kOutOfRangeStart.
        DTPicker1 = offers(next) ? next : kOutOfRangeStart;
    } else {
        const Date today = app().clock().today();
        *box = shortDate(today);
        DTPicker1 = offers(today) ? today : kOutOfRangeStart;
    }
    show();
}

void DatePicker::writeDate() {
    if (std::string* box = targetBox()) {
        *box = shortDate(DTPicker1);
        dateWritten();
    }
}

void DatePicker::DTPicker1_Change(const Date& d) {
    Date chosen = d;
    // A day between two pay dates of a calendar schedule goes on to the
    // next pay date, or back to the one before when the user moved back, so
    // the arrow keys step from pay date to pay date.
    if (offersCalendarPayDates() && isValidDate(d) && !offers(d)) {
        // The direction is found by comparing with the picker's current date: an earlier day snaps
        // back to the previous pay date, any other day forward.
        const auto moved = key(d) < key(DTPicker1) ? previousCalendarPayDate(schedule(), d, weekendToFriday_)
                                                   : nextCalendarPayDate(schedule(), d, weekendToFriday_);
        if (moved) chosen = *moved;
    }
    // When no pay date was found, or the result is out of range, the change is ignored and the
    // picker keeps its old date.
    if (!offers(chosen)) return;
    DTPicker1 = chosen;
    // Pickers of any date write only on a click or the button, so a date typed into the box
    // survives browsing.
    if (offersPayDates()) writeDate();
}

void DatePicker::DTPicker1_Click() { writeDate(); }

void DatePicker::cmdOK_Click() {
    writeDate();
    unload();
}

void DatePicker::Form_QueryUnload() { unload(); }

// The designed picker starts where an out-of-range day would.
void DatePicker::resetControls() { DTPicker1 = kOutOfRangeStart; }

}  // namespace qv
