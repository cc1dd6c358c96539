#include "forms/shell/date_picker.h"

#include <algorithm>
#include <tuple>

#include "engine/federal/tax_year_file.h"
#include "forms/paysheet/app.h"

namespace qv {

namespace {
auto key(const Date& d) { return std::tie(d.year, d.month, d.day); }
}  // namespace

bool DatePicker::inRange(const Date& d) { return isValidDate(d) && key(kMinDate) <= key(d) && key(d) <= key(kMaxDate); }

Date DatePicker::lastDate() const {
    if (!offersPayDates()) return kAnyLastDate;
    int latest = kMaxDate.year - 1;
    for (int year : taxYearsInFolder(app().folder())) latest = std::max(latest, year);
    return Date{latest + 1, 1, 31};
}

bool DatePicker::offers(const Date& d) const {
    return isValidDate(d) && key(firstDate()) <= key(d) && key(d) <= key(lastDate());
}

void DatePicker::openOnTarget() {
    std::string* box = targetBox();
    if (!box) return;
    ensureLoaded();
    const auto shown = parseShortDate(*box);
    if (shown && offers(*shown)) {
        DTPicker1 = *shown;
    } else if (!offersPayDates()) {
        DTPicker1 = app().clock().today();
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
    if (!offers(d)) return;
    DTPicker1 = d;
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
