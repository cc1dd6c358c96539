// The employer's window and the report window as a user works them: the
// Options and Reports menus of the pay sheet, the printer and the messages.
#include <gtest/gtest.h>

#include "common/date.h"
#include "common/file_io.h"
#include "forms/filings/employer_form.h"
#include "forms/filings/filing_report_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "platform/headless/text_printer.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

// Fixture whose every test starts on 15 April 2026 in a folder holding a copy of each file under
// the fixtures' filings folder plus the shipped tax years. The app prints to the fixture's
// headless TextPrinter, so a test reads what was printed through printer.text() or
// printer.documents().
class FilingWindows : public testing::AppTest {
protected:
    FilingWindows() : AppTest(Date{2026, 4, 15}, "qv_filing_windows_") {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(QUORVANE_FIXTURES) / "filings"))
            std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
        copyShippedTaxYears();
        app.printer = &printer;
    }
    platform::TextPrinter printer;
};

// Each refused OK must leave the window open, keep the user's typing and add a message. The three
// EINs are eight digits, ten digits and a letter S in place of a digit.
TEST_F(FilingWindows, EmployerWindowRefusesABadEinAndKeepsTheTyping) {
    app.paySheetForm().mnuEmployer_Click();
    EmployerForm& d = app.employerForm();
    ASSERT_TRUE(d.visible);
    EXPECT_EQ(d.txtName, "Harbor Lane Bakery LLC");
    EXPECT_EQ(d.txtEin, "12-3456789");
    EXPECT_TRUE(d.optMonthly);
    // Snapshot of the employer file, so the refused OKs below can be shown to have written
    // nothing, byte for byte.
    const auto before = readWholeFile(dir / kEmployerFileName);
    for (const char* ein : {"12-345678", "1234567890", "12-34S6789"}) {
        d.txtEin = ein;
        d.cmdOK_Click();
        EXPECT_TRUE(d.visible) << ein;
        EXPECT_EQ(d.txtEin, ein);
        ASSERT_FALSE(ui.messages().empty());
        EXPECT_NE(ui.messages().back().find("nine digits"), std::string::npos);
    }
    d.txtEin = "12-3456789";
    // A correct EIN with a rate that is not a number is still refused as a whole.
    d.txtSuiRate = "two";
    d.cmdOK_Click();
    EXPECT_TRUE(d.visible);
    EXPECT_EQ(readWholeFile(dir / kEmployerFileName), before);

    d.txtSuiRate = "3.1";
    // Entered without the dash it is accepted. The record keeps the nine digits, and reopening the
    // window shows them as 98-7654321.
    d.txtEin = "987654321";
    d.optMonthly = false;
    d.optSemiweekly = true;
    d.cmdOK_Click();
    EXPECT_FALSE(d.visible);
    EmployerRecord r;
    ASSERT_TRUE(loadEmployer(dir, r, nullptr));
    EXPECT_EQ(r.ein, "987654321");
    EXPECT_EQ(r.schedule, "Semiweekly");
    EXPECT_DOUBLE_EQ(r.suiRate, 3.1);
    app.paySheetForm().mnuEmployer_Click();
    EXPECT_EQ(app.employerForm().txtEin, "98-7654321");
}

// With the clock on 15 April, the window opens on 2026Q1 and its caption names that quarter.
TEST_F(FilingWindows, ReportWindowShowsTheLastQuarterAndPrintsItsHeading) {
    app.paySheetForm().mnuReport941_Click();
    FilingReportForm& f = app.filingReportForm();
    ASSERT_TRUE(f.visible);
    // On April 15 the quarter that ended is the first.
    EXPECT_EQ(f.txtPeriod, "2026Q1");
    EXPECT_EQ(f.Caption, "941 Figures, Q1 2026");
    EXPECT_NE(f.lbReport.find("173,881.68"), std::string::npos);
    // Sets the answer the print prompt will receive, so cmdPrint_Click goes on to print.
    ui.answerPrinter(true);
    f.cmdPrint_Click();
    const std::string printed = printer.text();
    EXPECT_NE(printed.find("941 Figures, Q1 2026"), std::string::npos);
    EXPECT_NE(printed.find("Harbor Lane Bakery LLC    EIN 12-3456789"), std::string::npos);
    EXPECT_NE(printed.find("January 1 to March 31, 2026"), std::string::npos);

    // Q9 names no quarter, so the message quotes the YYYYQN form. 2026Q3 is a valid quarter with
    // no pay in it, so the report says so.
    f.txtPeriod = "2026Q9";
    f.cmdShow_Click();
    EXPECT_NE(ui.messages().back().find("YYYYQN"), std::string::npos);
    f.txtPeriod = "2026Q3";
    f.cmdShow_Click();
    EXPECT_NE(f.lbReport.find("No pay periods were paid in this quarter."), std::string::npos);
}

TEST_F(FilingWindows, WithoutTheEmployerRecordTheReportNamesTheWindow) {
    std::filesystem::remove(dir / kEmployerFileName);
    app.paySheetForm().mnuReportSui_Click();
    FilingReportForm& f = app.filingReportForm();
    // The missing employer record stops the report, and the message tells the user where to enter
    // it.
    EXPECT_FALSE(f.reportShown);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_NE(ui.messages().back().find("\"Employer\" window in the Options menu"), std::string::npos);
    // Print does nothing without a report.
    ui.answerPrinter(true);
    f.cmdPrint_Click();
    EXPECT_TRUE(printer.documents().empty());
}

// The quarterly windows open on the quarter whose return is due in the month
// after it, and on the quarter being paid the rest of the time.
TEST_F(FilingWindows, QuarterlyWindowsOpenOnTheQuarterAUserWorksOn) {
    // Each date sits against the quarter the window must open on. In the month after a quarter
    // ends that quarter is shown (31 October gives Q3, 10 January 2027 gives 2026Q4). From its
    // second month on, the current quarter is shown (2 November gives Q4, 1 May gives Q2).
    struct Case {
        Date today;
        const char* period;
    } cases[] = {
        {{2026, 12, 13}, "2026Q4"}, {{2026, 11, 2}, "2026Q4"}, {{2026, 10, 31}, "2026Q3"},
        {{2026, 4, 15}, "2026Q1"},  {{2026, 5, 1}, "2026Q2"},  {{2027, 1, 10}, "2026Q4"},
        {{2026, 3, 31}, "2026Q1"},  {{2026, 7, 1}, "2026Q2"},
    };
    // Member-function pointers let the same table of dates run through both the 941 menu and the
    // state unemployment menu.
    const std::pair<const char*, void (PaySheetForm::*)()> windows[] = {
        {"941", &PaySheetForm::mnuReport941_Click},
        {"state unemployment", &PaySheetForm::mnuReportSui_Click},
    };
    for (const auto& [name, open] : windows)
        for (const Case& c : cases) {
            // The clock moves before the menu opens the window, and the window is closed after
            // each check, so every case opens it afresh.
            clock.set(c.today);
            (app.paySheetForm().*open)();
            EXPECT_EQ(app.filingReportForm().txtPeriod, c.period) << name << " on " << shortDate(c.today);
            app.filingReportForm().cmdClose_Click();
        }
}

// Words longer than their column go on over the next line, on the screen and
// on paper: none is cut.
TEST_F(FilingWindows, The940sWordsAreWrappedNeverCut) {
    app.paySheetForm().mnuReport940_Click();
    FilingReportForm& f = app.filingReportForm();
    ASSERT_TRUE(f.reportShown);
    // An ellipsis would mean a word was cut. The closing "cafeteria plan)" shows the long phrase
    // arrived whole.
    EXPECT_EQ(f.lbReport.find("..."), std::string::npos) << f.lbReport;
    EXPECT_NE(f.lbReport.find("cafeteria plan)"), std::string::npos) << f.lbReport;
    ui.answerPrinter(true);
    f.cmdPrint_Click();
    const std::string printed = printer.text();
    EXPECT_EQ(printed.find("..."), std::string::npos);
    EXPECT_NE(printed.find("cafeteria plan)"), std::string::npos);
    // The 941's longest words too.
    app.paySheetForm().mnuReport941_Click();
    EXPECT_EQ(f.lbReport.find("..."), std::string::npos) << f.lbReport;
    EXPECT_NE(f.lbReport.find("Additional Medicare"), std::string::npos);
}

}  // namespace
}  // namespace qv
