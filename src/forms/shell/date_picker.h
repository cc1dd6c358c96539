// What the two date pickers share: a drop-down date picker and one button.
// The picker fills one date box of another window. A pay date picker writes
// every change into the box at once, so closing it by its frame keeps what
// was chosen; a picker of any date writes only the date the user picks (a
// click on a day, or the button), and leaves a typed date alone otherwise.
//
// A view binds:
//   DTPicker1            the picker's date (firstDate() to lastDate())
//   cmdOKCaption()       the button's caption
// and calls:
//   DTPicker1_Change(d)  the user chose another date in the picker
//   DTPicker1_Click()    a click on the picker
//   cmdOK_Click()        the button
//   Form_QueryUnload()   the window closed by its frame
// The window is modal: the desktop shows it while `visible` is set.
#pragma once

#include <string>
#include <string_view>

#include "common/date.h"
#include "engine/federal/tax_year.h"
#include "engine/paysheet/pay_schedule.h"
#include "forms/paysheet/controls.h"
#include "forms/paysheet/form.h"

namespace qv {

class DatePicker : public Form {
public:
    // The dates the picker offers: the pay dates of the shipped tax years,
    // from the December before the first to the January after the last.
    static constexpr Date kMinDate{kFirstTaxYear - 1, 12, 1};
    static constexpr Date kMaxDate{kLastShippedTaxYear + 1, 1, 31};
    // Where the picker starts when today lies outside its range.
    static constexpr Date kOutOfRangeStart{kFirstTaxYear, 1, 1};

    static bool inRange(const Date& d);
    // Any date a leave log may hold.
    static constexpr Date kAnyFirstDate{1900, 1, 1};
    static constexpr Date kAnyLastDate{9999, 12, 31};

    // The dates this picker offers now: the pay dates, or any date. The pay
    // dates reach the January after the latest year the working folder has
    // figures for (at least kMaxDate): a year a user added is offered too.
    Date firstDate() const { return offersPayDates() ? kMinDate : kAnyFirstDate; }
    Date lastDate() const;
    bool offers(const Date& d) const;
    // True while the picker offers only a semi-monthly or monthly
    // employee's pay dates: the 15th and the month's last day, or the last
    // day, moved as the folder's weekend rule says.
    bool offersCalendarPayDates() const { return offersPayDates() && schedule().byCalendar(); }

    // The picker's date.
    Date DTPicker1 = kOutOfRangeStart;

    virtual std::string_view cmdOKCaption() const = 0;

    // The controls both pickers have: the picker (a click on it runs
    // DTPicker1_Click; its changes go through DTPicker1_Change) and the
    // button, captioned by each picker's kOKCaption.
    template <class Picker>
    static std::span<const Control> pickerControls() {
        static constexpr Control kTable[] = {
            control<&DatePicker::DTPicker1>("DTPicker1").onClick<&DatePicker::DTPicker1_Click>(),
            command<&DatePicker::cmdOK_Click>("cmdOK").caption(Picker::kOKCaption),
        };
        return kTable;
    }

    // A date chosen in the picker: becomes the picker's date and, for a pay
    // date, is written into the box. A date not offered is ignored.
    void DTPicker1_Change(const Date& d);
    // A click on a day of the picker writes its date into the box.
    void DTPicker1_Click();
    // The button writes the date once more and closes the picker.
    void cmdOK_Click();
    // Closing by the frame keeps what the changes already wrote.
    void Form_QueryUnload();

protected:
    using Form::Form;
    void resetControls() override;
    // The box the picker fills; null when the window that owns it has no
    // such box (the picker then does not open).
    virtual std::string* targetBox() = 0;
    // Run after every write into the box.
    virtual void dateWritten() {}
    // True while the picker fills a pay date: it offers the pay dates of the
    // shipped tax years and writes every change. False for a date of any
    // kind (a leave day), which the user may as well type.
    virtual bool offersPayDates() const { return true; }
    // The schedule whose pay dates are offered: any day serves weekly and
    // bi-weekly pay.
    virtual PaySchedule schedule() const { return PayFrequency::Weekly; }
    // Starts the picker on the box's date and shows it. For a pay date, a
    // box that holds no date, or a date outside the range, is set to today's
    // date; the picker then starts on today when today lies in the range,
    // else on January 1 of the first tax year. A semi-monthly or monthly
    // employee's box takes the first pay date from today on instead. For
    // any other date the box is left as it is and the picker starts on today.
    void openOnTarget();

private:
    void writeDate();
    // The folder's weekend rule, read when the picker opens.
    bool weekendToFriday_ = false;
};

}  // namespace qv
