// Closing a year and opening balances, as a user meets them: a year of weekly
// periods posted through the pay sheet and the ledger, then a pay date in the
// next year.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

#include "common/date.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/opening_balances.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/opening_balances_form.h"
#include "forms/ledger/year_close.h"
#include "forms/ledger/year_files.h"
#include "forms/ledger/year_totals_form.h"
#include "forms/paysheet/pay_sheet_snapshot.h"
#include "forms/printing/ledger_print.h"
#include "forms/printing/pay_stub.h"
#include "forms/printing/print_sources.h"
#include "paysheet/paysheet_fixture.h"
#include "platform/headless/text_printer.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The pay date `weeks` weeks after the first Friday of 2026.
std::string friday(int weeks) {
    using namespace std::chrono;
    const year_month_day d{sys_days{2026y / January / 2} + days{7 * weeks}};
    return shortDate(Date{static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                          static_cast<int>(static_cast<unsigned>(d.day()))});
}

class YearClose : public testing::PaySheetSession {
protected:
    void SetUp() override {
        copyShippedTaxYears({2027});
        app.UserFile = "Smith";
        // 40 hours at 100: 4,000 a week, 208,000 a year, well past every
        // Social Security wage base.
        editProfile([](EmployeeProfile& p) {
            p.HourRate = 100;
            p.Weekly = true;
            p.BiWeekly = false;
        });
    }

    fs::path ledgerFile() const { return dir / "Smith.yrw"; }
    fs::path closedFile() const { return dir / "Smith.2026.yrw"; }

    // ADD on the pay sheet for a pay date, then the period posted into a row
    // of the ledger and the ledger closed with Yes.
    void calculateAndPost(const std::string& date, int row) {
        sheet().txtWeek = date;
        calculate({"40"});
        openYearLedger(app);
        app.ledgerGridForm().PasteMe(row);
        ui.answerYes();
        ASSERT_TRUE(closeLedger(app));
    }

    void postYear2026() {
        for (int week = 0; week < 52; ++week) calculateAndPost(friday(week), week);
        ui.clearShown();
    }

    std::string questionAsked() const {
        for (const auto& s : ui.shown())
            if (s.kind == platform::ScriptedUi::Kind::Question && s.title == kCloseYearTitle) return s.text;
        return {};
    }
};

TEST_F(YearClose, ANewYearsPayDateClosesTheYearAfterAskingAndTheNewYearIsTaxedFromZero) {
    postYear2026();
    const std::string year2026 = readWholeFile(ledgerFile()).value();
    ASSERT_EQ(ledgerYear(app.ledger), 2026);
    ASSERT_EQ(app.ledger.TotGross, Currency::fromDouble(208000));

    // No: nothing is calculated or saved, the ledger stays as it was.
    sheet().txtWeek = "1/8/2027";
    const std::string sheetBefore = sheet().lbNet;
    ui.answerNo();
    calculate({"40"});
    EXPECT_EQ(questionAsked(), closeYearBeforeQuestion(2026, 2027, "Smith.2026.yrw"));
    EXPECT_EQ(sheet().lbNet, sheetBefore);
    EXPECT_EQ(readWholeFile(ledgerFile()), year2026);
    EXPECT_FALSE(fs::exists(closedFile()));
    EXPECT_EQ(ledgerYear(app.ledger), 2026);

    // Yes: the year is kept byte for byte, the ledger starts empty and the
    // first period of 2027 pays Social Security on all of its 4,000.
    ui.clearShown();
    ui.answerYes();
    calculate({"40"});
    EXPECT_EQ(readWholeFile(closedFile()), year2026);
    EXPECT_EQ(readWholeFile(ledgerFile()), yearLedgerFileText(YearLedger{}, true));
    EXPECT_EQ(ledgerYear(app.ledger), 0);
    EXPECT_EQ(app.period.SocSec, 248.0f);
    EXPECT_EQ(sheet().lbTaxDed[1], "248.00");
    EXPECT_EQ(ui.messages().back(), yearClosedMessage(2026, "Smith.2026.yrw"));

    // The closed year reads back whole.
    YearLedger read;
    bool closed = false;
    ASSERT_TRUE(readLedgerOfYear(dir, "Smith", true, 2026, read, &closed, nullptr));
    EXPECT_TRUE(closed);
    EXPECT_EQ(read.TotGross, Currency::fromDouble(208000));
    EXPECT_EQ(read.rows[51].YrDate, friday(51));
}

// The ledger window's Close Year on December 13 with the 12/18 and 12/25
// weeks still to come names the last of them; after the year it asks only
// the ordinary question.
TEST_F(YearClose, TheLedgersCloseYearBeforeTheYearIsOverNamesTheDateItWaitsFor) {
    clock.set(Date{2026, 12, 13});
    calculateAndPost("12/4/2026", 0);
    calculateAndPost("12/11/2026", 1);
    const std::string before = readWholeFile(ledgerFile()).value();
    openYearLedger(app);
    ui.clearShown();
    ui.answerNo();
    app.ledgerForm().mnuCloseYear_Click();
    EXPECT_EQ(questionAsked(),
              closeYearEarlyQuestion(2026, "12/25/2026", true, "Smith.2026.yrw"));
    EXPECT_NE(questionAsked().find("12/25/2026"), std::string::npos);
    EXPECT_FALSE(fs::exists(closedFile()));
    EXPECT_EQ(readWholeFile(ledgerFile()), before);

    // With every Friday posted, a close after Christmas still waits for the
    // year's last day.
    calculateAndPost("12/18/2026", 2);
    calculateAndPost("12/25/2026", 3);
    clock.set(Date{2026, 12, 28});
    openYearLedger(app);
    ui.clearShown();
    ui.answerNo();
    app.ledgerForm().mnuCloseYear_Click();
    EXPECT_NE(questionAsked().find("until 12/31/2026"), std::string::npos) << questionAsked();

    clock.set(Date{2027, 1, 2});
    ui.clearShown();
    ui.answerYes();
    app.ledgerForm().mnuCloseYear_Click();
    EXPECT_EQ(questionAsked(), closeYearQuestion(2026, "Smith.2026.yrw"));
    EXPECT_TRUE(fs::exists(closedFile()));
    // The emptied ledger reads as empty, not as rows of zeros.
    const LedgerGridForm& grid = app.ledgerGridForm();
    ASSERT_TRUE(grid.loaded);
    for (std::size_t row : {0u, 3u, 52u}) {
        EXPECT_EQ(grid.txtDate[row], "") << row;
        EXPECT_EQ(grid.txtFed[row], "") << row;
        EXPECT_EQ(grid.txtGross[row], "") << row;
        EXPECT_EQ(grid.txtNet[row], "") << row;
    }
    // So do the year's totals under it, shown afresh or summed again.
    YearTotalsForm& totals = app.yearTotalsForm();
    totals.ensureLoaded();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "loaded" : "summed");
        for (const std::string* box : {&totals.txtTotGross, &totals.txtTotFed, &totals.txtTotSS, &totals.txtTotNet,
                                       &totals.txtTotOT, &totals.txtTotSui})
            EXPECT_EQ(*box, "");
        totals.showSums();
    }
    EXPECT_EQ(readWholeFile(ledgerFile()), yearLedgerFileText(YearLedger{}, true));
}

// A January pay date typed while December's last Fridays were never posted:
// the question names the last of them, as the ledger's own Close Year does.
TEST_F(YearClose, ALaterYearsPayDateNamesThePayDatesStillDueInTheYearItCloses) {
    calculateAndPost("12/4/2026", 0);
    calculateAndPost("12/11/2026", 1);
    const std::string before = readWholeFile(ledgerFile()).value();
    ui.clearShown();
    sheet().txtWeek = "1/8/2027";
    ui.answerNo();
    calculate({"40"});
    EXPECT_EQ(questionAsked(), closeYearBeforeEarlyQuestion(2026, 2027, "12/25/2026", "Smith.2026.yrw"));
    EXPECT_NE(questionAsked().find("pay dates up to 12/25/2026"), std::string::npos) << questionAsked();
    EXPECT_EQ(readWholeFile(ledgerFile()), before);
    EXPECT_FALSE(fs::exists(closedFile()));
}

TEST_F(YearClose, PostingALaterYearsPeriodAsksTooAndNoPostsNothing) {
    calculateAndPost("12/25/2026", 0);
    const std::string year2026 = readWholeFile(ledgerFile()).value();
    openYearLedger(app);
    PaySheetSnapshot next = snapshotPaySheet(app);
    next.txtWeek = "1/1/2027";
    ui.answerNo();
    app.ledgerGridForm().PasteMe(1, next);
    EXPECT_EQ(app.ledgerGridForm().txtDate[1], "");
    EXPECT_FALSE(fs::exists(closedFile()));
    // Yes closes the year the window shows, then posts into the empty year.
    ui.answerYes();
    app.ledgerGridForm().PasteMe(1, next);
    EXPECT_EQ(readWholeFile(closedFile()), year2026);
    EXPECT_EQ(app.ledgerGridForm().txtDate[0], "");
    EXPECT_EQ(app.ledgerGridForm().txtDate[1], "1/1/2027");
    EXPECT_EQ(ledgerYear(app.ledger), 2027);
}

TEST_F(YearClose, AClosedYearIsNeverReplacedAndAnEmptyLedgerHasNothingToClose) {
    struct Case {
        const char* what;
        const char* existing;  // the closed-year file before, or nullptr
        bool closes;
        const char* message;
    };
    calculateAndPost("6/5/2026", 0);
    const std::string year2026 = readWholeFile(ledgerFile()).value();
    const Case cases[] = {
        // What a close stopped after its first step left: the close goes on.
        {"interrupted close", year2026.c_str(), true, nullptr},
        {"closed before", "other bytes\r\n", false, nullptr},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(replaceFile(ledgerFile(), year2026));
        ASSERT_TRUE(replaceFile(closedFile(), c.existing));
        app.ledger = YearLedger{};
        LoadAnnual(app);
        ui.clearShown();
        EXPECT_EQ(closeLedgerYear(app), c.closes) << c.what;
        EXPECT_EQ(readWholeFile(closedFile()), c.existing) << c.what;
        if (c.closes) {
            EXPECT_EQ(readWholeFile(ledgerFile()), yearLedgerFileText(YearLedger{}, true)) << c.what;
        } else {
            EXPECT_EQ(readWholeFile(ledgerFile()), year2026) << c.what;
            EXPECT_EQ(ui.messages().back(), closedYearExistsMessage(2026, "Smith.2026.yrw")) << c.what;
        }
    }
    ASSERT_TRUE(replaceFile(ledgerFile(), yearLedgerFileText(YearLedger{}, true)));
    LoadAnnual(app);
    ui.clearShown();
    EXPECT_FALSE(closeLedgerYear(app));
    EXPECT_EQ(ui.messages().back(), kNothingToClose);
}

// A close stopped by the process dying after each of its steps: the folder
// holds the old ledger whole, or both the closed year and the emptied
// ledger; the next calculation of the new year finishes the close.
TEST_F(YearClose, KilledBetweenTheStepsNoRowIsLost) {
    for (int week = 0; week < 3; ++week) calculateAndPost(friday(week), week);
    const std::string year2026 = readWholeFile(ledgerFile()).value();
    const std::string empty = yearLedgerFileText(YearLedger{}, true);
    for (CloseStep stop : {CloseStep::ClosedFileWritten, CloseStep::LedgerEmptied}) {
        ASSERT_TRUE(replaceFile(ledgerFile(), year2026));
        fs::remove(closedFile());
        app.ledger = YearLedger{};
        LoadAnnual(app);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            closeLedgerYear(app, [stop](CloseStep step) {
                if (step == stop) ::raise(SIGKILL);
            });
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_EQ(readWholeFile(closedFile()), year2026);
        const auto open = readWholeFile(ledgerFile());
        if (stop == CloseStep::ClosedFileWritten)
            EXPECT_EQ(open, year2026);
        else
            EXPECT_EQ(open, empty);

        // The program starts again: the new year's calculation closes (or
        // finds closed) the year and nothing of it is lost.
        ui.clearShown();
        sheet().txtWeek = "1/8/2027";
        if (stop == CloseStep::ClosedFileWritten) ui.answerYes();
        calculate({"40"});
        EXPECT_EQ(readWholeFile(closedFile()), year2026);
        EXPECT_EQ(readWholeFile(ledgerFile()), empty);
        EXPECT_EQ(app.period.SocSec, 248.0f);
    }
    // No temporary file of the killed runs is left over once the folder is
    // taken again.
    { FolderLock lock(dir); }
    for (const auto& e : fs::directory_iterator(dir)) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

TEST_F(YearClose, AClosedYearInTheLedgerWindowIsReadOnly) {
    for (int week = 0; week < 2; ++week) calculateAndPost(friday(week), week);
    ASSERT_TRUE(closeLedgerYear(app));
    calculateAndPost("1/1/2027", 0);
    const std::string closedBytes = readWholeFile(closedFile()).value();
    const std::string openBytes = readWholeFile(ledgerFile()).value();
    const YearLedger openRecord = app.ledger;

    ASSERT_TRUE(openLedgerOfYear(app, 2026));
    LedgerForm& frame = app.ledgerForm();
    LedgerGridForm& grid = app.ledgerGridForm();
    EXPECT_EQ(frame.Caption, "Year To Date 2026 (closed year, read only)");
    EXPECT_FALSE(frame.changesAllowed);
    EXPECT_FALSE(grid.cellsEnabled);
    EXPECT_EQ(grid.txtDate[1], friday(1));
    EXPECT_EQ(app.yearTotalsForm().txtTotGross, "8000.00");

    // Every command that changes a ledger is refused with the same words.
    const std::function<void()> commands[] = {
        [&] { grid.Label2_MouseDown(5, MouseButton::Left); },
        [&] { grid.Label2_MouseDown(0, MouseButton::Right); },
        [&] { frame.mnuClearAll_Click(); },
        [&] { frame.mnuAdd_Click(); },
        [&] { frame.mnuCloseYear_Click(); },
        [&] { EXPECT_FALSE(SaveAnnual(app)); },
    };
    for (const auto& command : commands) {
        ui.clearShown();
        command();
        EXPECT_EQ(ui.messages(), std::vector<std::string>{closedYearReadOnlyMessage(2026)});
    }
    EXPECT_EQ(grid.txtDate[0], friday(0));
    // Its opening balances are shown, not changed.
    frame.mnuOpening_Click();
    EXPECT_FALSE(app.openingBalancesForm().changesAllowed);
    app.openingBalancesForm().txtOpening[0] = "5";
    EXPECT_FALSE(app.openingBalancesForm().cmdSave_Click());
    EXPECT_FALSE(fs::exists(dir / "Smith.2026.opn"));

    // Closing asks nothing and brings the open year back.
    ui.clearShown();
    grid.cmdBack_Click();
    EXPECT_TRUE(ui.questions().empty());
    EXPECT_EQ(app.ledger, openRecord);
    EXPECT_EQ(app.ledgerShownYear, 0);
    EXPECT_EQ(readWholeFile(closedFile()), closedBytes);
    EXPECT_EQ(readWholeFile(ledgerFile()), openBytes);

    // A year that has no ledger is told.
    ui.clearShown();
    EXPECT_FALSE(openLedgerOfYear(app, 2019));
    EXPECT_EQ(ui.messages().back(), noLedgerOfYearMessage(2019));
}

TEST_F(YearClose, OpeningBalancesCountInEveryYearTotal) {
    sheet().txtWeek = "6/5/2026";
    openYearLedger(app);
    app.ledgerForm().mnuOpening_Click();
    OpeningBalancesForm& w = app.openingBalancesForm();
    EXPECT_EQ(w.year(), 2026);
    w.txtOpening[0] = "50,000";       // gross
    w.txtOpening[1] = "6000";         // federal
    w.txtOpening[2] = "3100";         // Social Security
    w.txtOpening[17] = "$39,000.00";  // net
    // A box that holds no amount saves nothing.
    w.txtOpening[3] = "12x";
    ui.clearShown();
    EXPECT_FALSE(w.cmdSave_Click());
    EXPECT_EQ(ui.messages(), std::vector<std::string>{std::string(kNonNumeric)});
    EXPECT_FALSE(fs::exists(dir / "Smith.2026.opn"));
    w.txtOpening[3] = "725";
    ASSERT_TRUE(w.cmdSave_Click());
    EXPECT_FALSE(w.loaded);
    EXPECT_EQ(app.yearTotalsForm().txtTotGross, "50000.00");
    EXPECT_EQ(app.yearTotalsForm().txtTotFed, "6000.00");
    ui.answerYes();
    closeLedger(app);

    OpeningBalances b;
    ASSERT_TRUE(loadOpeningBalances(dir, "Smith", 2026, b, nullptr));
    EXPECT_EQ(b.Gross, Currency::fromDouble(50000));
    EXPECT_EQ(b.Medi, Currency::fromDouble(725));
    EXPECT_EQ(b.Net, Currency::fromDouble(39000));

    // The stub's year-to-date figures and the wage-base tests count them.
    calculateAndPost("6/5/2026", 0);
    reloadEmployeeForPrint(app);
    const YearToDate ytd = readYearToDate(app);
    EXPECT_EQ(ytd.TotGross, Currency::fromDouble(54000));
    EXPECT_EQ(ytd.grossBox, "54000.00");
    EXPECT_EQ(ytd.TotFed, 6000 + app.ledger.TotFed);
    EXPECT_EQ(yearGrossBeforePeriod(app), Currency::fromDouble(54000));

    // A damaged file counts as nothing and is told once at the calculation.
    ASSERT_TRUE(replaceFile(dir / "Smith.2026.opn", "1,2\r\n"));
    ui.clearShown();
    calculate({"40"});
    EXPECT_EQ(ui.messages().front(), "You have corupted a file.\r\nFind file,\r\nSmith.2026.opn\r\nand delete it.");
}

// An employer who starts in the autumn: 180,000 paid before, then a period of
// 5,000 that crosses the 2026 Social Security wage base of 184,500 and is
// taxed only on the 4,500 left. The stub and the ledger print show the year
// with the opening amounts.
TEST_F(YearClose, OpeningGrossCrossesThe2026SocialSecurityBase) {
    editProfile([](EmployeeProfile& p) { p.HourRate = 125; });
    OpeningBalances opening;
    opening.Gross = Currency::fromDouble(180000);
    opening.SS = Currency::fromDouble(11160);
    opening.Net = Currency::fromDouble(140000);
    ASSERT_TRUE(saveOpeningBalances(app, 2026, opening));
    calculateAndPost("10/2/2026", 0);
    EXPECT_EQ(app.period.GrossPay, 5000.0f);
    EXPECT_EQ(app.period.SocSec, 279.0f);

    platform::TextPrinter printer;
    app.printer = &printer;
    ASSERT_TRUE(PrintText(app));
    std::string ytd;
    for (const auto& l : printer.documents().back().pages.at(0).lines)
        if (l.find("YTD  ") != std::string::npos) ytd = l;
    EXPECT_NE(ytd.find(" 185000.00 "), std::string::npos) << ytd;

    PrintYr(app);
    const auto& lines = printer.documents().back().pages.at(0).lines;
    auto before = std::find_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.find("Before 10/2/2026") != std::string::npos; });
    ASSERT_NE(before, lines.end());
    EXPECT_NE((before + 1)->find(" 11160 "), std::string::npos) << *(before + 1);
}

TEST(OpeningAmounts, TextsAreReadAsTheSheetsAmounts) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {{"", true, 0},    {"  ", true, 0},   {"1234.567", true, 1234.57}, {"$1,234.50", true, 1234.5},
                          {"-5", true, -5}, {"12x", false, 0}, {"1e12", false, 0},          {"--5", false, 0}};
    for (const Case& c : cases) {
        std::array<std::string, 18> texts{};
        texts[4] = c.text;
        auto b = openingFromTexts(texts);
        ASSERT_EQ(b.has_value(), c.ok) << c.text;
        if (b) {
            EXPECT_EQ(b->State, Currency::fromDouble(c.value)) << c.text;
        }
    }
}

}  // namespace
}  // namespace qv
