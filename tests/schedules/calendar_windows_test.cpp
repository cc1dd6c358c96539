// The windows of a semi-monthly or monthly employee: the pay date picker
// offers the schedule's dates (under the folder's weekend rule), the pay
// sheet starts on the next of them, the ledger grid calls its rows periods
// and posts each into its own half month or month, and the overtime tracker
// keeps a year of the schedule's periods. Weekly pay is the control case.
#include <gtest/gtest.h>

#include "common/file_io.h"
#include "engine/overtime/overtime_periods.h"
#include "engine/payroll/pay_dates.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/overtime/overtime_form.h"
#include "forms/paysheet/calculate.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/shell/date_picker_form.h"
#include "forms/shell/pay_date_picker_form.h"
#include "platform/headless/scripted_ui.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

class CalendarWindows : public testing::AppTest {
protected:
    CalendarWindows() : AppTest(Date{2026, 1, 16}, "qv_calendar_") {}
    void SetUp() override {
        copyShippedTaxYears();
        app.paySheetForm();
        app.UserFile = "Dana";
        ui.clearShown();
    }
    void pay(PayFrequency f, bool weekendToFriday) {
        app.profile.Weekly = f != PayFrequency::BiWeekly;
        app.profile.BiWeekly = f == PayFrequency::BiWeekly;
        PayPlan plan;
        plan.frequency = f;
        app.profile.Pay = plan;
        ASSERT_TRUE(replaceFile(dir / std::string(kPayDatesFileName), payDatesFileText(weekendToFriday)));
    }
};

TEST_F(CalendarWindows, PayDatePickerStepsFromPayDateToPayDate) {
    struct Case {
        const char* what;
        PayFrequency frequency;
        bool weekendToFriday;
        const char* box;     // the pay date box when the picker opens
        Date chosen;         // the day the user moves the picker to
        const char* result;  // the box afterwards
    };
    const Case cases[] = {
        {"semi-monthly: a day after the 15th goes on to the month's end", PayFrequency::SemiMonthly, false,
         "1/15/2026", {2026, 1, 20}, "1/31/2026"},
        {"January 31 is a Saturday: paid on the Friday before", PayFrequency::SemiMonthly, true, "1/15/2026",
         {2026, 1, 20}, "1/30/2026"},
        {"moving back goes back to the pay date before", PayFrequency::SemiMonthly, true, "1/30/2026",
         {2026, 1, 29}, "1/15/2026"},
        {"back across the new year", PayFrequency::SemiMonthly, false, "1/15/2026", {2026, 1, 14}, "12/31/2025"},
        {"March 15 is a Sunday: the 13th", PayFrequency::SemiMonthly, true, "2/27/2026", {2026, 3, 2}, "3/13/2026"},
        {"a pay date chosen stays", PayFrequency::SemiMonthly, false, "1/15/2026", {2026, 2, 15}, "2/15/2026"},
        {"monthly: any day goes on to the month's last", PayFrequency::Monthly, false, "1/31/2026",
         {2026, 3, 2}, "3/31/2026"},
        {"May 31 is a Sunday: the 29th", PayFrequency::Monthly, true, "4/30/2026", {2026, 5, 4}, "5/29/2026"},
        {"weekly pay takes any day", PayFrequency::Weekly, true, "1/16/2026", {2026, 1, 20}, "1/20/2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pay(c.frequency, c.weekendToFriday);
        PaySheetForm& sheet = app.paySheetForm();
        sheet.txtWeek = c.box;
        sheet.txtWeek_Click();
        PayDatePickerForm& picker = app.payDatePickerForm();
        ASSERT_TRUE(picker.visible);
        EXPECT_EQ(shortDate(picker.DTPicker1), c.box);
        picker.DTPicker1_Change(c.chosen);
        EXPECT_EQ(sheet.txtWeek, c.result);
        EXPECT_EQ(shortDate(picker.DTPicker1), c.result);
        picker.cmdOK_Click();
        EXPECT_EQ(sheet.txtWeek, c.result);
    }
}

TEST_F(CalendarWindows, WhatThePickerOffersAndWhereItStarts) {
    pay(PayFrequency::SemiMonthly, true);
    PaySheetForm& sheet = app.paySheetForm();
    // A box without one of the schedule's dates starts on the next from
    // today (January 16): the 31st is a Saturday.
    sheet.txtWeek = "1/20/2026";
    sheet.txtWeek_Click();
    PayDatePickerForm& picker = app.payDatePickerForm();
    EXPECT_EQ(sheet.txtWeek, "1/30/2026");
    EXPECT_TRUE(picker.offersCalendarPayDates());
    EXPECT_TRUE(picker.offers({2026, 1, 30}));
    EXPECT_FALSE(picker.offers({2026, 1, 31}));
    EXPECT_FALSE(picker.offers({2026, 1, 16}));
    EXPECT_TRUE(picker.offers({2026, 12, 15}));
    picker.cmdOK_Click();

    // The overtime tracker's dates are the employee's pay dates too; a leave
    // day is any day.
    openOvertimeTracker(app);
    app.datePickerRow = 0;
    app.overtimeForm().Text1_Click(0);
    DatePickerForm& week = app.datePickerForm();
    EXPECT_EQ(app.overtimeForm().Text1[0], "1/30/2026");
    week.DTPicker1_Change({2026, 2, 2});
    EXPECT_EQ(app.overtimeForm().Text1[0], "2/13/2026");
    week.cmdOK_Click();
}

TEST_F(CalendarWindows, ClearPutsTheNextPayDateOfTheSchedule) {
    const std::pair<PayFrequency, const char*> cases[] = {
        {PayFrequency::Weekly, "1/16/2026"},       // today
        {PayFrequency::SemiMonthly, "1/30/2026"},  // the 31st is a Saturday
        {PayFrequency::Monthly, "1/30/2026"},
    };
    for (const auto& [frequency, date] : cases) {
        pay(frequency, true);
        Clear_All(app);
        EXPECT_EQ(app.paySheetForm().txtWeek, date) << frequencyWord(frequency);
    }
}

PaySheetSnapshot period(std::string date) {
    PaySheetSnapshot f;
    f.txtWeek = std::move(date);
    f.GrossPay = 2500;
    f.NetPay = 2000;
    return f;
}

TEST_F(CalendarWindows, LedgerRowsArePeriodsEachPostedInItsOwn) {
    pay(PayFrequency::SemiMonthly, true);
    openYearLedger(app);
    LedgerGridForm& grid = app.ledgerGridForm();
    EXPECT_EQ(grid.lbHeading[0], "Period");
    EXPECT_EQ(grid.lbHint, "Click on a period number to paste in data.");
    EXPECT_EQ(grid.lbCaption, "LEFT CLICK ON PERIOD NUMBER TO PASTE IN DATA.     RIGHT CLICK TO DELETE ROW");

    // February 13 pays February's first half: period 3, not 4.
    ui.clearShown();
    grid.PasteMe(3, period("2/13/2026"));
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].text,
              "The pay date 2/13/2026 belongs in period 3, its half month: click period 3 to post it. "
              "Nothing was posted.");
    EXPECT_EQ(grid.txtDate[3], "");
    EXPECT_EQ(app.ledger.rows[3].YrGross, 0);
    grid.PasteMe(2, period("2/13/2026"));
    EXPECT_EQ(grid.txtDate[2], "2/13/2026");
    EXPECT_FLOAT_EQ(app.ledger.rows[2].YrGross, 2500);

    // Weekly rows stay weeks, posted where the user clicks.
    closeLedgerWindows(app);
    pay(PayFrequency::Weekly, false);
    app.profile.Pay.reset();
    openYearLedger(app);
    EXPECT_EQ(grid.lbHeading[0], "Week");
    EXPECT_EQ(grid.lbHint, "Click on a week number to paste in data.");
}

TEST_F(CalendarWindows, OvertimeTrackerKeepsAYearOfTheSchedulesPeriods) {
    struct Case {
        PayFrequency frequency;
        int rowsShown;
        const char* salary;
        const char* percent;
        const char* periodShare;  // empty: not shown
    };
    const Case cases[] = {
        {PayFrequency::SemiMonthly, 24, "50000", "7", "$145.83"},  // 3,500 / 24
        {PayFrequency::Monthly, 12, "50000", "7", "$291.67"},      // 3,500 / 12, not 3,500 x 4 / 52
        {PayFrequency::Weekly, 53, "50000", "7", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(frequencyWord(c.frequency)));
        pay(c.frequency, false);
        openOvertimeTracker(app);
        OvertimeForm& f = app.overtimeForm();
        EXPECT_EQ(f.rowsShown, c.rowsShown);
        EXPECT_EQ(f.periodRows, PaySchedule(c.frequency).byCalendar());
        f.txtAnnual = c.salary;
        f.txtApPercent = c.percent;
        for (auto& amount : f.txtOT) amount = "0";
        f.txtOT[0] = "100";
        f.txtOT[static_cast<std::size_t>(c.rowsShown) - 1] = "50";
        // A row beyond the schedule's year (left from weekly pay) is not counted.
        if (c.rowsShown < 53) f.txtOT[static_cast<std::size_t>(c.rowsShown)] = "1000";
        f.cmdADD_Click();
        EXPECT_FLOAT_EQ(app.overtime.OtEarned, 150);
        EXPECT_EQ(f.lbPeriodMax, c.periodShare);
        // New Period drops the oldest row and empties the last of the year.
        f.cmdAdvance_Click();
        EXPECT_EQ(f.txtOT[static_cast<std::size_t>(c.rowsShown) - 2], "50");
        EXPECT_EQ(f.txtOT[static_cast<std::size_t>(c.rowsShown) - 1], "0");
        if (c.rowsShown < 53) {
            EXPECT_EQ(f.txtOT[static_cast<std::size_t>(c.rowsShown)], "1000");
        }
        f.cmdClose_Click();
    }
}

TEST(OvertimeAllowance, APeriodsShareInCents) {
    struct Case {
        float yearMax;
        PayFrequency frequency;
        double share;
    };
    const Case cases[] = {
        {3000, PayFrequency::SemiMonthly, 125.00},   {3000, PayFrequency::Monthly, 250.00},
        {3500, PayFrequency::SemiMonthly, 145.83},   {3500, PayFrequency::Monthly, 291.67},
        {1000.30f, PayFrequency::Monthly, 83.36},    // 83.358.. rounds up
        {0.06f, PayFrequency::SemiMonthly, 0.00},    // a quarter cent
        {0.12f, PayFrequency::SemiMonthly, 0.01},    // half a cent, away from zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(overtimePeriodAllowance(c.yearMax, c.frequency), Currency::fromDouble(c.share))
            << c.yearMax << " " << frequencyWord(c.frequency);
    EXPECT_EQ(otRowsOfSchedule(PayFrequency::BiWeekly), 27u);
    EXPECT_EQ(otRowsShown(PayFrequency::BiWeekly), 26u);
    EXPECT_EQ(otRowsOfSchedule(PayFrequency::SemiMonthly), 24u);
    EXPECT_EQ(otRowsShown(PayFrequency::Monthly), 12u);
}

}  // namespace
}  // namespace qv
