// The File menu's company folders, backup and restore on the headless
// program: a new company made ready and opened, a folder with files refused
// as new, a busy folder refused, a backup restored into a new folder that is
// then opened.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_io.h"
#include "employee/employee_session.h"
#include "engine/shell/backup.h"
#include "engine/shell/shipped_files.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/shell/company_folder.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class CompanyFolder : public testing::EmployeeSession {
protected:
    CompanyFolder() { app.dataFolder = QUORVANE_DATA; }
    testing::TempFolder elsewhere{"qv_company_"};
};

TEST_F(CompanyFolder, ANewCompanyIsMadeReadyAndOpened) {
    const fs::path acme = elsewhere / "Acme";
    ui.answerFile(acme);
    ui.answerNo();  // the save question of the employee open now
    app.paySheetForm().mnuNewCompany_Click();
    for (const char* name : {"Federal18.dtt", "TaxYear2018.txt", "TaxYear2026.txt", "state/2026/OR.txt"})
        EXPECT_TRUE(fileExists(acme / name)) << name;
    EXPECT_EQ(app.nextFolder, acme);
    EXPECT_TRUE(app.paySheetForm().programEnded);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().front(), newCompanyFolderMessage(acme));
}

TEST_F(CompanyFolder, AFolderThatIsNoNewCompanyOrIsBusyIsNotOpened) {
    struct Case {
        const char* what;
        void (PaySheetForm::*command)();
        const char* says;
    };
    const fs::path full = elsewhere / "full";
    fs::create_directories(full);
    elsewhere.write("full/Smith.use", "x");
    FolderLock other(full);  // another Quorvane works there
    ASSERT_TRUE(other.locked());
    const Case cases[] = {
        {"new, holding files", &PaySheetForm::mnuNewCompany_Click, "already holds files"},
        {"open, busy", &PaySheetForm::mnuOpenCompany_Click, "in use by another Quorvane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.clearShown();
        ui.answerFile(full);
        (app.paySheetForm().*c.command)();
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_NE(ui.messages()[0].find(c.says), std::string::npos) << ui.messages()[0];
        EXPECT_TRUE(app.nextFolder.empty());
        EXPECT_FALSE(app.paySheetForm().programEnded);
        EXPECT_FALSE(fileExists(full / "Federal18.dtt"));
    }
}

TEST_F(CompanyFolder, BackUpThenRestoreIntoANewFolderWhichIsOpened) {
    dir.write("Smith.use", "\"Smith\"\r\n");
    const fs::path archive = elsewhere / "acme.qvb";
    ui.answerFile(archive);
    app.paySheetForm().mnuBackUp_Click();
    ASSERT_TRUE(fileExists(archive)) << (ui.messages().empty() ? "" : ui.messages().back());
    // A folder that holds files is never restored over.
    ui.clearShown();
    ui.answerFile(archive).answerFile(dir.path());
    app.paySheetForm().mnuRestore_Click();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find("already exists"), std::string::npos) << ui.messages()[0];
    EXPECT_TRUE(app.nextFolder.empty());
    // Into a new folder: every file, then opened.
    const fs::path restored = elsewhere / "restored";
    ui.answerFile(archive).answerFile(restored).answerNo();
    app.paySheetForm().mnuRestore_Click();
    EXPECT_EQ(readWholeFile(restored / "Smith.use"), readWholeFile(dir / "Smith.use"));
    EXPECT_EQ(readWholeFile(restored / "Federal18.dtt"), readWholeFile(dir / "Federal18.dtt"));
    EXPECT_EQ(app.nextFolder, restored);
}

}  // namespace
}  // namespace qv
