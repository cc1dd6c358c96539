// The run's Export writes "Payroll DATE.csv" and ".xlsx" into the working
// folder: an earlier export of the same date is replaced only after the user
// said Yes (No is the default), and what is not a regular file never is.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_io.h"
#include "common/messages.h"
#include "forms/employee/new_open_save.h"
#include "forms/payroll/payroll_run_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "platform/headless/recording_spreadsheet.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessApp;

// The export names carry the pay date with underscores in place of slashes; the run's date is set
// to 6/15/2018 below.
constexpr const char* kCsv = "Payroll 6_15_2018.csv";
constexpr const char* kXlsx = "Payroll 6_15_2018.xlsx";

// One employee paid in a calculated run, ready to export.
struct ExportSession : HeadlessApp {
    // Each session has its own folder and federal tables, plus a new employee Adams paid 40 in the
    // first amount column. This gives Export a calculated run, and the messages from set-up are
    // cleared afterwards.
    ExportSession() : HeadlessApp(Date{2018, 6, 15}, "qv_export_") {
        copyShippedFederalTables();
        // Workbook writes go to the recording spreadsheet, so each test can see whether any were
        // made.
        app.spreadsheet = &sheet;
        app.paySheetForm();
        ui.answerInput("Adams");
        EXPECT_TRUE(NewUser(app));
        PayrollRunForm& r = run();
        r.txtDate_Change("6/15/2018");
        r.setAmount(0, 0, "40");
        EXPECT_TRUE(r.calculate());
        ui.clearShown();
    }
    PayrollRunForm& run() {
        PayrollRunForm& r = app.payrollRunForm();
        r.show();
        return r;
    }
    // Takes the workbook's cells; the file itself is the desktop's to write.
    platform::RecordingSpreadsheet sheet;
};

TEST(PayrollExport, AnEarlierExportIsReplacedOnlyAfterYes) {
    struct Case {
        const char* name;
        bool csvThere, xlsxThere;
        std::vector<bool> answers;
        std::size_t questions;
        bool written;
    };
    // One question is asked per existing file, register first, and the answers are queued before
    // Export. Any No leaves both files untouched, even after a Yes, so nothing is written until
    // every question is answered Yes.
    const Case cases[] = {
        {"a first export asks nothing", false, false, {}, 0, true},
        {"No to the register keeps both", true, true, {false}, 1, false},
        {"Yes to both replaces both", true, true, {true, true}, 2, true},
        {"Yes then No keeps both", true, true, {true, false}, 2, false},
        {"only the workbook there: one question", false, true, {true}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExportSession s;
        if (c.csvThere) s.dir.write(kCsv, "an earlier register");
        if (c.xlsxThere) s.dir.write(kXlsx, "an earlier workbook");
        for (bool yes : c.answers) yes ? s.ui.answerYes() : s.ui.answerNo();
        s.run().cmdExport_Click();

        const auto questions = s.ui.questions();
        ASSERT_EQ(questions.size(), c.questions);
        for (const auto& shown : s.ui.shown()) {
            if (shown.kind != platform::ScriptedUi::Kind::Question) continue;
            // Every replace question defaults to No.
            EXPECT_EQ(shown.byDefault, platform::DefaultAnswer::No) << shown.text;
        }
        // The first question names the register by its full path in the folder.
        if (c.csvThere && c.questions > 0) EXPECT_EQ(questions[0], replaceFileQuestion((s.dir / kCsv).string()));
        if (c.written) {
            EXPECT_NE(s.dir.read(kCsv), "an earlier register");
            EXPECT_NE(s.dir.read(kCsv), "<missing>");
            EXPECT_FALSE(s.sheet.calls().empty()) << "no workbook written";
            // A written export ends with one message naming both files.
            EXPECT_EQ(s.ui.messages(), std::vector<std::string>{registerExportedMessage(kCsv, kXlsx)});
        } else {
            EXPECT_EQ(s.dir.read(kCsv), "an earlier register");
            EXPECT_EQ(s.dir.read(kXlsx), "an earlier workbook");
            EXPECT_TRUE(s.sheet.calls().empty());
            EXPECT_TRUE(s.ui.messages().empty());
        }
    }
}

TEST(PayrollExport, WhatIsNoRegularFileIsRefusedWithNothingWritten) {
    ExportSession s;
    // A folder at the workbook's name is refused before any question is asked, and the register is
    // not written either.
    fs::create_directory(s.dir / kXlsx);
    s.run().cmdExport_Click();
    EXPECT_TRUE(s.ui.questions().empty());
    ASSERT_EQ(s.ui.messages().size(), 1u);
    EXPECT_NE(s.ui.messages()[0].find("is not a regular file"), std::string::npos) << s.ui.messages()[0];
    EXPECT_FALSE(fileExists(s.dir / kCsv));
    EXPECT_TRUE(fs::is_directory(s.dir / kXlsx));
    EXPECT_TRUE(s.sheet.calls().empty());
}

}  // namespace
}  // namespace qv
