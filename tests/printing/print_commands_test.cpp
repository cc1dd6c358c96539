#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/file_io.h"
#include "engine/ledger/year_ledger.h"
#include "forms/ledger/ledger_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/printing/document_name.h"
#include "forms/printing/ledger_print.h"
#include "forms/printing/pay_stub.h"
#include "forms/printing/print_offset_form.h"
#include "platform/headless/scripted_ui.h"
#include "platform/headless/text_printer.h"
#include "printing/golden.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

// The print commands as the user runs them, on an App whose pay sheet shows
// a calculated week.
class PrintCommands : public testing::AppTest {
protected:
    PrintCommands() : AppTest(Date{2018, 12, 7}, "qv_printcmd_") {}
    void SetUp() override {
        app.printer = &printer;
        PaySheetForm& f = app.paySheetForm();
        f.ensureLoaded();
        ui.clearShown();
        app.UserFile = "JSMITH";
        app.profile.Weekly = true;
        app.profile.HourRate = 15.5f;
        app.profile.DedName5 = "CrUnion";
        app.period.PayRate = 15.5f;
        app.period.StrHrs = 40;
        app.period.StrPay = 620;
        app.period.GrossPay = 620;
        app.period.NetPay = 480.25f;
        f.txtAmount = {"40", "", "", "", "", "", "", ""};
        f.txtWeek = "12/7/2018";
        f.lbTaxDed = {"50.00", "38.44", "8.99", "20.00", "5.00", ".00", ".00", ".00", ".00", ".00", "17.32"};
        f.lbGross = "$620.00";
        f.lbTaxes = "$122.43";
        f.lbDeduct = "$17.32";
        f.lbNet = "$480.25";
    }

    // The line of the last printed page that begins with `start` (after blanks).
    std::string lineStarting(const std::string& start) {
        for (const auto& l : printer.documents().back().pages.at(0).lines)
            if (auto at = l.find_first_not_of(' '); at != std::string::npos && l.compare(at, start.size(), start) == 0)
                return l;
        return {};
    }
    platform::TextPrinter printer;
};

// Printing reloads the year file, and the YTD figures are the file's: gross
// and net through the totals window, the taxes, deductions and the SDI line
// from the sums. Whatever the memory held before (nothing in a fresh run, an
// unsaved posting in a running one) must not show through either source.
TEST_F(PrintCommands, YtdFiguresAreTheReloadedYearFile) {
    YearLedger saved;
    saved.rows[0] = LedgerRow{"11/30/2018", 40, 30, 7, 15, 4, 0, 0, 0, 0, 0, 10, 0, 0, 500, 400, 2.5f, 0, 0};
    ASSERT_TRUE(recomputeYearSums(saved, true));
    ASSERT_TRUE(replaceFile(dir / "JSMITH.yrw", yearLedgerFileText(saved, true)));
    const LedgerRow unsaved{"12/7/2018", 50, 38, 9, 20, 5, 0, 0, 0, 0, 0, 17, 0, 0, 620, 480, 4, 0, 0};

    for (bool postedButNotSaved : {false, true}) {
        SCOPED_TRACE(postedButNotSaved ? "an unsaved posting in memory" : "nothing in memory");
        app.ledger = YearLedger{};
        if (postedButNotSaved) {
            app.ledger.rows[0] = saved.rows[0];
            app.ledger.rows[1] = unsaved;
        }
        ASSERT_TRUE(PrintText(app));
        const std::string ytd = lineStarting("YTD  ");
        // Columns 30, 50, 65 and 85: gross, taxes (SDI among them), deductions, net.
        EXPECT_EQ(ytd.substr(29, 7), "500.00 ") << ytd;
        EXPECT_EQ(ytd.substr(49, 6), "98.50 ") << ytd;
        EXPECT_EQ(ytd.substr(64, 6), "10.00 ") << ytd;
        EXPECT_EQ(ytd.substr(84, 6), "400.00") << ytd;
        EXPECT_EQ(lineStarting("State Disability Ins").substr(114, 4), "2.50") << lineStarting("State Disability Ins");
    }
    // Empty amount boxes were filled with "0" and print as ".00".
    EXPECT_EQ(app.paySheetForm().txtAmount[1], "0");
    EXPECT_EQ(lineStarting("Regular2 Earning").substr(49, 3), ".00");
}

TEST_F(PrintCommands, CancelledPrinterChoicePrintsNothing) {
    ui.answerPrinter(false);
    printPayStubCommand(app);
    EXPECT_TRUE(printer.documents().empty());
    EXPECT_TRUE(ui.messages().empty());
}

// One stub, one printer dialog: the user is never asked twice.
TEST_F(PrintCommands, StubAsksForThePrinterOnce) {
    ui.answerPrinter(true).answerPrinter(false);
    printPayStubCommand(app);
    EXPECT_EQ(printer.documents().size(), 1u);
    const auto asked = std::count_if(ui.shown().begin(), ui.shown().end(),
                                     [](const auto& s) { return s.kind == platform::ScriptedUi::Kind::Printer; });
    EXPECT_EQ(asked, 1);
}

// Each print command names its document when it asks for the printer: a
// print to a file suggests that name, so no document takes another's file.
TEST_F(PrintCommands, EachDocumentAsksForThePrinterByItsOwnName) {
    struct Case {
        const char* what;
        void (*run)(App&);
        const char* name;
    };
    const Case cases[] = {
        {"stub", [](App& a) { printPayStubCommand(a); }, "JSMITH stub 12-7-2018"},
        {"check", [](App& a) { a.printOffsetForm().cmdPrint_Click(); }, "JSMITH check 12-7-2018"},
        {"pay sheet picture", [](App& a) { a.paySheetForm().mnuPrintImage_Click(); }, "JSMITH pay sheet 12-7-2018"},
        {"ledger", [](App& a) { a.ledgerForm().mnuPrint_Click(); }, "JSMITH ledger 12-7-2018"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.clearShown();
        ui.answerPrinter(false);
        c.run(app);
        std::vector<std::string> asked;
        for (const auto& shown : ui.shown())
            if (shown.kind == platform::ScriptedUi::Kind::Printer) asked.push_back(shown.text);
        EXPECT_EQ(asked, std::vector<std::string>{c.name});
    }
    // Cancelled every time: nothing printed.
    EXPECT_TRUE(printer.documents().empty());
}

TEST(DocumentName, OneFileNameOfWhoKindAndDate) {
    struct Case {
        const char* who;
        const char* kind;
        const char* date;
        const char* name;
    };
    const Case cases[] = {
        {"Smith", "check", "12/11/2026", "Smith check 12-11-2026"},
        {"", "stub", "6/1/2018", "stub 6-1-2018"},
        {"Payroll run", "register", "", "Payroll run register"},
        {"A/B\\C:D", "stub", "1/2/2026", "A-B-C-D stub 1-2-2026"},
        {"  Jones ", "ledger", "2026", "Jones ledger 2026"},
        {"Tab\there?", "check", "<1/2/2026>", "Tab-here- check -1-2-2026-"},
    };
    for (const auto& c : cases) EXPECT_EQ(documentName(c.who, c.kind, c.date), c.name) << c.who;
}

// Absurd inputs that overflow a stub value: a clear message, no page.
TEST_F(PrintCommands, OverflowReportsAndPrintsNothing) {
    app.profile.HourRate = 3e38f;
    app.period.Avas = 10;
    EXPECT_FALSE(PrintText(app));
    EXPECT_TRUE(printer.documents().empty());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find("too large"), std::string::npos);
}

TEST_F(PrintCommands, LedgerPrintLandscape) {
    app.heading = {"Acme Widgets, Inc.", "100 Commerce Way", "Salem, OR 97301", "93-1234567"};
    app.ledger.rows[0] =
        LedgerRow{"11/30/2018", 40, 30, 7, 15, 4, 25, 0, 12, 0, 0, 10, 0, 46.5f, 500, 356.25f, 1.5f, 0.5f, 0};
    app.ledger.rows[1] =
        LedgerRow{"12/7/2018", 50, 38.44f, 8.99f, 20, 5, 25, 0, 12, 0, 0, 17.32f, 0, 0, 620, 443.25f, 0, 0, 0};
    app.ledger.rows[2].YrFed = -0.5f;  // a correction, printed with its sign
    ASSERT_TRUE(recomputeYearSums(app.ledger, true));
    PrintYr(app);
    ASSERT_EQ(printer.documents().size(), 1u);
    EXPECT_TRUE(printer.documents()[0].landscape);
    const auto& page = printer.documents()[0].pages.at(0);
    EXPECT_EQ(page.lines.size(), 5u + 53u + 4u);
    testing::expectGolden("ledger.txt", printer.text());
    EXPECT_EQ(ledgerPrintNumber(12.5f), " 12.5 ");
    EXPECT_EQ(ledgerPrintNumber(0.5f), " .5 ");
    EXPECT_EQ(ledgerPrintNumber(-3), "-3 ");
}

// Straight after a start nothing has read "Header.sav" yet: the ledger print
// reads it itself, so the company heading is on the page.
TEST_F(PrintCommands, LedgerPrintReadsTheSavedHeading) {
    ASSERT_TRUE(replaceFile(dir / "Header.sav",
                            "\"Acme Widgets, Inc.\",\"100 Commerce Way\",\"Salem, OR 97301\",\"93-1234567\"\r\n"));
    app.heading = {};
    app.ledgerForm().mnuPrint_Click();
    ASSERT_EQ(printer.documents().size(), 1u);
    const auto& lines = printer.documents()[0].pages.at(0).lines;
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(lines[0].find_first_not_of(' ')), "Acme Widgets, Inc.");
    EXPECT_NE(lines[2].find("93-1234567"), std::string::npos) << lines[2];
}

}  // namespace
}  // namespace qv
