// The pay date picks the tax year: whole pay sheet sessions on the shipped
// 2018 and 2026 files, and the refusals that change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "common/date.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "forms/employee/new_open_save.h"
#include "forms/employee/profile_form.h"
#include "forms/employee/w4_form.h"
#include "forms/paysheet/calculate.h"
#include "forms/state/state_form.h"
#include "forms/state/state_method_table.h"
#include "paysheet_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class TaxYearSession : public testing::PaySheetSession {
protected:
    TaxYearSession() {
        for (const char* name : {"TaxYear2018.txt", "TaxYear2026.txt"})
            fs::copy_file(fs::path(QUORVANE_DATA) / name, dir / name);
    }

    // A weekly employee at 25.00 an hour, married with 3 allowances on a
    // Form W-4 from 2019 or earlier.
    void weeklyEmployee() {
        editProfile([](EmployeeProfile& p) {
            p.HourRate = 25;
            p.Weekly = true;
            p.BiWeekly = false;
            p.FedStatus = "Married";
            p.FedExemptions = "3";
        });
    }

    CalcOutcome add(const std::string& payDate, const char* hours = "40") {
        sheet().txtWeek = payDate;
        for (auto& box : sheet().txtAmount) box.clear();
        sheet().txtAmount[0] = hours;
        return sheet().cmdCal_Click();
    }

    std::vector<std::string> lines() {
        std::vector<std::string> l(sheet().lbTaxDed.begin(), sheet().lbTaxDed.end());
        l.push_back(sheet().lbGross);
        l.push_back(sheet().lbNet);
        l.push_back(sheet().lbTaxVer);
        return l;
    }

    std::map<std::string, std::string> folderContents() {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(dir.path()))
            files[e.path().filename().string()] = readWholeFile(e.path()).value_or("?");
        return files;
    }
};

TEST_F(TaxYearSession, A2026PayDateTakesThe2026Figures) {
    weeklyEmployee();
    EXPECT_EQ(add("12/11/2026"), CalcOutcome::Done);
    // 52,000 - 3 x 4,300 = 39,100 on the jointly table: 1,980 / 52
    EXPECT_EQ(sheet().lbTaxDed[0], "38.08");
    EXPECT_EQ(sheet().lbTaxDed[1], "62.00");
    EXPECT_EQ(sheet().lbTaxDed[2], "14.50");
    EXPECT_EQ(sheet().lbTaxVer, "2026 Pub 15-T Annual Percentage Method");
    EXPECT_EQ(app.taxYear.year, 2026);
    EXPECT_TRUE(ui.messages().empty());
}

// The caption before the edition says what the edition is: the 2018 tables'
// circular, or the method of a later year, never the one before the other.
TEST_F(TaxYearSession, TheEditionsCaptionFollowsThePayDatesMethod) {
    weeklyEmployee();
    ASSERT_EQ(add("12/11/2026"), CalcOutcome::Done);
    EXPECT_EQ(sheet().lbTaxVerCaption, "Federal withholding:");
    EXPECT_EQ(sheet().lbTaxVer, "2026 Pub 15-T Annual Percentage Method");
    ASSERT_EQ(add("6/1/2018"), CalcOutcome::Done);
    EXPECT_EQ(sheet().lbTaxVerCaption, PaySheetForm::kFederalTableLabel);
    EXPECT_EQ(sheet().lbTaxVerCaption, "Federal Table: Cir E - Pub15");
}

// The Form W-4 window of an employee on the older form starts on the status
// the profile gives, and counts one allowance as one.
TEST_F(TaxYearSession, TheFormW4StartsOnTheProfilesStatus) {
    struct Case {
        const char* status;
        const char* allowances;
        const char* shown;
        const char* told;
    } cases[] = {
        {"Married", "3", "Married filing jointly", "(3 allowances)"},
        {"Single", "1", "Single or Married filing separately", "(1 allowance)"},
        {"Married", "0", "Married filing jointly", "(0 allowances)"},
    };
    for (const Case& c : cases) {
        editProfile([&](EmployeeProfile& p) {
            p.FedStatus = c.status;
            p.FedExemptions = c.allowances;
        });
        sheet().mnuW4_Click();
        W4Form& w4 = app.w4Form();
        ASSERT_TRUE(w4.optForm2019) << c.status;
        EXPECT_EQ(w4.cboFilingStatus, c.shown) << c.status;
        EXPECT_NE(w4.lbOlderForm.find(c.told), std::string::npos) << w4.lbOlderForm;
        // Changing to the form of 2020 keeps it.
        w4.optForm2019 = false;
        w4.optForm2020 = true;
        w4.optForm_Click();
        EXPECT_EQ(w4.cboFilingStatus, c.shown) << c.status;
        w4.cmdCancel_Click();
    }
}

// A new employee's health insurance line, taken before taxes, is called
// so from 2019 on; 2018's new employee keeps "Misc.".
TEST_F(TaxYearSession, ANewEmployeesHealthLineIsCalledSo) {
    struct Case {
        Date today;
        const char* caption;
    } cases[] = {{{2026, 12, 13}, "Health Ins"}, {{2018, 6, 1}, "Misc."}};
    int n = 0;
    for (const Case& c : cases) {
        clock.set(c.today);
        ui.answerInput("New" + std::to_string(++n));
        sheet().mnuNew_Click();
        EXPECT_EQ(app.profile.DedName9, c.caption) << shortDate(c.today);
        EXPECT_EQ(sheet().lbTaxTag[9], c.caption) << shortDate(c.today);
        EXPECT_EQ(sheet().lbDedKind[9], "pre-tax health insurance");
        ui.answerNo();  // the next New's save question
    }
}

TEST_F(TaxYearSession, A2018PayDateIsExactlyWhatItWasWithoutTaxYearFiles) {
    weeklyEmployee();
    ASSERT_EQ(add("6/1/2018"), CalcOutcome::Done);
    const std::vector<std::string> withFiles = lines();
    fs::remove(dir / "TaxYear2018.txt");
    fs::remove(dir / "TaxYear2026.txt");
    ASSERT_EQ(add("6/1/2018"), CalcOutcome::Done);
    EXPECT_EQ(lines(), withFiles);
    EXPECT_EQ(sheet().lbTaxVer, "2018 Percentage Method Tables");
    // A 2026 period in between does not leave its figures behind.
    fs::copy_file(fs::path(QUORVANE_DATA) / "TaxYear2026.txt", dir / "TaxYear2026.txt");
    ASSERT_EQ(add("12/11/2026"), CalcOutcome::Done);
    ASSERT_EQ(add("12/8/2017"), CalcOutcome::Done);
    EXPECT_EQ(lines(), withFiles);
}

// Refused before anything is computed or saved: the sheet and every file
// stay as they were, and the message says why.
TEST_F(TaxYearSession, RefusalsChangeNothing) {
    weeklyEmployee();
    ASSERT_EQ(add("6/1/2018"), CalcOutcome::Done);
    std::string damaged = dir.read("TaxYear2026.txt");
    damaged.replace(damaged.find("184500"), 6, "184,500");
    struct Case {
        const char* what;
        const char* payDate;
        std::function<void()> arrange;
        const char* message;
    };
    const Case cases[] = {
        {"no file for the year", "1/8/2027", [] {}, "No tax tables for 2027 in the working folder"},
        {"a damaged file", "12/11/2026", [&] { ASSERT_TRUE(replaceFile(dir / "TaxYear2026.txt", damaged)); },
         "\"TaxYear2026.txt\" is damaged: line 17, \"Social Security wage base\": needs 1 value, has 2"},
        {"no date", "next Friday", [] {}, "The pay date \"next Friday\" is not a date"},
        {"a built-in state method", "12/11/2026",
         [&] {
             fs::copy_file(fs::path(QUORVANE_DATA) / "TaxYear2026.txt", dir / "TaxYear2026.txt",
                           fs::copy_options::overwrite_existing);
             StateForm& d = app.stateForm();
             d.ensureLoaded();
             d.pressMethodBox(StateForm::MethodBox::Oregon);
             d.OKButton_Click();
         },
         "The Oregon method holds the state's 2018 law and cannot work out a pay date in 2026."},
    };
    for (const Case& c : cases) {
        c.arrange();
        const auto before = folderContents();
        const auto sheetBefore = lines();
        ui.clearShown();
        EXPECT_EQ(add(c.payDate, "50"), CalcOutcome::Refused) << c.what;
        ASSERT_EQ(ui.messages().size(), 1u) << c.what;
        EXPECT_NE(ui.messages()[0].find(c.message), std::string::npos) << ui.messages()[0];
        EXPECT_NE(ui.messages()[0].find("Nothing was calculated or saved."), std::string::npos);
        EXPECT_EQ(folderContents(), before) << c.what;
        EXPECT_EQ(lines(), sheetBefore) << c.what;
    }
}

// New, the Form W-4 filled in through the profile screen, a 2026 pay date:
// the form's file is on disk and the next session, after Exit and Open,
// works out the same figures. A 2018 pay date is untouched by the form.
TEST_F(TaxYearSession, AFormW4SessionSurvivesExitAndOpen) {
    ui.answerNo().answerInput("Jones");
    sheet().mnuNew_Click();
    ProfileForm& screen = app.profileForm();
    sheet().mnuUserInfo_Click();
    screen.txtHourRate = "50";
    screen.optWeek = false;
    screen.optBiWeek = true;
    screen.cmdOk_Click();

    sheet().mnuUserInfo_Click();
    screen.cmdW4_Click();
    W4Form& w4 = app.w4Form();
    ASSERT_TRUE(w4.visible);
    EXPECT_TRUE(w4.optForm2019);
    EXPECT_FALSE(w4.newFormEnabled);
    w4.optForm2019 = false;
    w4.optForm2020 = true;
    w4.optForm_Click();
    EXPECT_TRUE(w4.newFormEnabled);
    w4.cboFilingStatus = "Married filing jointly";
    w4.txtStep3 = "$2,000";
    w4.txtStep4c = "10";
    ASSERT_TRUE(w4.cmdSave_Click());
    EXPECT_FALSE(w4.loaded);
    // Step 4(c) is the profile screen's additional withholding.
    EXPECT_EQ(screen.txtFedAddL, "10");
    screen.cmdOk_Click();
    EXPECT_EQ(dir.read("Jones.fw4"), "\"2020 or later\",\"Married filing jointly\",#FALSE#,2000,0,0\r\n");

    // 80 hours at 50.00 bi-weekly: 8,120 - 2,000 = 6,120 / 26 = 235.38, plus 10.
    ASSERT_EQ(add("12/11/2026", "80"), CalcOutcome::Done);
    EXPECT_EQ(sheet().lbTaxDed[0], "245.38");
    EXPECT_EQ(sheet().lbTaxDed[1], "248.00");
    EXPECT_EQ(sheet().lbTaxDed[2], "58.00");
    const auto in2026 = lines();
    ASSERT_EQ(add("6/1/2018", "80"), CalcOutcome::Done);
    const auto in2018 = lines();
    ui.answerNo();
    sheet().mnuExitItem_Click();
    ASSERT_TRUE(sheet().programEnded);

    // The next session.
    platform::ScriptedUi ui2;
    App next(ui2, clock, dir);
    next.paySheetForm();
    ui2.answerFile(dir / "Jones.use");
    ASSERT_TRUE(OpenUser(next));
    EXPECT_TRUE(next.w4.from2020);
    auto addIn = [&](App& a, const char* date) {
        PaySheetForm& s = a.paySheetForm();
        s.txtWeek = date;
        s.txtAmount = {};
        s.txtAmount[0] = "80";
        EXPECT_EQ(s.cmdCal_Click(), CalcOutcome::Done) << date;
        std::vector<std::string> l(s.lbTaxDed.begin(), s.lbTaxDed.end());
        l.push_back(s.lbGross);
        l.push_back(s.lbNet);
        l.push_back(s.lbTaxVer);
        return l;
    };
    EXPECT_EQ(addIn(next, "12/11/2026"), in2026);
    EXPECT_EQ(addIn(next, "6/1/2018"), in2018);
    EXPECT_TRUE(ui2.messages().empty());

    // Without the form, 2018 is the same; 2026 takes the profile's status.
    fs::remove(dir / "Jones.fw4");
    ui2.answerFile(dir / "Jones.use");
    ASSERT_TRUE(OpenUser(next));
    EXPECT_FALSE(next.w4.from2020);
    EXPECT_EQ(addIn(next, "6/1/2018"), in2018);
    EXPECT_NE(addIn(next, "12/11/2026"), in2026);
    EXPECT_FALSE(dir.has("Jones.fw4"));
}

// A damaged Form W-4 file keeps its employee from opening, as every other
// employee file does: the current employee stays, nothing is written.
TEST_F(TaxYearSession, ADamagedFormW4FileIsNamedAndOpensNothing) {
    ui.answerNo().answerInput("Jones");
    sheet().mnuNew_Click();
    const std::string current = app.UserFile;
    for (const char* damaged : {"\"2020 or later\",\"Married\",#FALSE#,0,0,0\r\n",
                                "\"2020 or later\",\"Head of household\",#FALSE#,-5,0,0\r\n",
                                "\"2021\",\"Head of household\",#FALSE#,0,0,0\r\n",
                                "\"2020 or later\",\"Head of household\",#FALSE#,0,0\r\n"}) {
        ASSERT_TRUE(replaceFile(dir / "Smith.use", dir.read("Jones.use")));
        ASSERT_TRUE(replaceFile(dir / "Smith.fw4", damaged));
        const auto before = folderContents();
        ui.clearShown();
        ui.answerFile(dir / "Smith.use");
        EXPECT_FALSE(OpenUser(app)) << damaged;
        EXPECT_EQ(ui.messages(), std::vector<std::string>{corruptFileMessage("Smith.fw4")});
        EXPECT_EQ(app.UserFile, current);
        EXPECT_EQ(folderContents(), before);
    }
}

// A bad amount in the Form W-4 gets the number message; nothing is saved and
// the window stays open with what was typed.
TEST_F(TaxYearSession, AFormW4WithABadAmountSavesNothing) {
    weeklyEmployee();
    sheet().mnuW4_Click();
    W4Form& w4 = app.w4Form();
    w4.optForm2019 = false;
    w4.optForm2020 = true;
    w4.optForm_Click();
    // The window starts on the profile's status (married); this form is
    // single or married filing separately.
    w4.cboFilingStatus = "Single or Married filing separately";
    const auto before = folderContents();
    const auto profile = app.profile;
    struct Case {
        std::string* box;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {&w4.txtStep3, "12x", "You have entered a NON numerial."},
        {&w4.txtStep4a, "1.2.3", "You have entered a NON numerial."},
        {&w4.txtStep4b, "-5", "Step 4(b) Deductions (a year) cannot be below 0. Nothing was saved."},
        {&w4.txtStep4c, "1e12", "You have entered a NON numerial."},
        {&w4.cboFilingStatus, "Married", "\"Married\" is not a filing status of the Form W-4."},
    };
    for (const Case& c : cases) {
        const std::string kept = *c.box;
        *c.box = c.text;
        ui.clearShown();
        EXPECT_FALSE(w4.cmdSave_Click()) << c.text;
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].rfind(c.message, 0), 0u) << ui.messages()[0];
        EXPECT_TRUE(w4.visible);
        EXPECT_EQ(*c.box, c.text);
        EXPECT_EQ(folderContents(), before);
        EXPECT_FALSE(app.w4.from2020);
        EXPECT_EQ(app.profile, profile);
        *c.box = kept;
    }
    // Put right, it is saved; Step 4(c) counts in the next calculation.
    w4.txtStep4c = "7.25";
    ASSERT_TRUE(w4.cmdSave_Click());
    ASSERT_EQ(add("12/11/2026"), CalcOutcome::Done);
    // The form of 2020, single or married filing separately: 52,000 - 8,600 =
    // 43,400: 4,060 / 52 = 78.08, plus 7.25.
    EXPECT_EQ(sheet().lbTaxDed[0], "85.33");
}

}  // namespace
}  // namespace qv
