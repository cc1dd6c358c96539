// The pay sheet's ADD over the pay service: which settings a period is worked
// out on. A new employee starts from the new-employee settings whatever the
// employee before it chose; a settings window the user has open counts as it
// stands, one closed counts as saved.
#include <filesystem>
#include <functional>
#include <string>

#include "common/messages.h"
#include "forms/employee/new_open_save.h"
#include "forms/employee/save_employee_form.h"
#include "forms/local/city_form.h"
#include "forms/local/non_city_form.h"
#include "forms/paysheet/calculate.h"
#include "forms/state/state_form.h"
#include "paysheet_fixture.h"

namespace qv {
namespace {

using Method = StateForm::MethodBox;

class SheetController : public testing::PaySheetSession {
protected:
    SheetController() {
        copyShippedTaxYears();
        sheet();
    }

    // File > New under `name`, the previous employee not saved again.
    bool newEmployee(const std::string& name) {
        ui.answerNo().answerInput(name);
        return NewUser(app);
    }
    // The state dialog from the menu, a method box pressed, SAVE.
    void chooseMethod(Method m) {
        sheet().mnuStateTax_Click();
        StateForm& d = app.stateForm();
        d.pressMethodBox(m);
        d.OKButton_Click();
    }
    CalcOutcome add(const std::string& payDate, const char* hours) {
        PaySheetForm& s = sheet();
        for (auto& box : s.txtAmount) box.clear();
        s.txtAmount[0] = hours;
        s.txtWeek = payDate;
        return s.cmdCal_Click();
    }
};

// A first employee in a fresh program is the reference of what a new
// employee's settings files hold; a new employee after one on a built-in
// state method must hold the same, whether the first ADD or a save of the
// profile writes them.
TEST_F(SheetController, ANewEmployeeNeverTakesTheSettingsOfTheOneBefore) {
    ASSERT_TRUE(newEmployee("First"));
    const std::string freshSta = dir.read("First.sta");
    const std::string freshCti = dir.read("First.cti");

    // What writes the new employee's files after New.
    enum class Then { Nothing, SaveTheProfile, AddAgain };
    struct Case {
        const char* what;
        Method previous;
        Date today;  // New's first ADD is for today
        Then then;
        bool newCalculates;  // New's own first ADD ran whole
    };
    const Case cases[] = {
        {"Oregon, New in 2018: its first ADD", Method::Oregon, Date{2018, 6, 1}, Then::Nothing, true},
        {"Oregon, New in 2026: the first ADD is not refused for Oregon's law", Method::Oregon, Date{2026, 3, 6},
         Then::Nothing, true},
        {"Iowa, New in a year without tables: Save of the profile", Method::Iowa, Date{2031, 1, 3},
         Then::SaveTheProfile, false},
        {"Missouri, New in 2018, then ADD again", Method::Missouri, Date{2018, 6, 1}, Then::AddAgain, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = "Before" + std::to_string(n);
        const std::string fresh = "New" + std::to_string(n++);
        clock.set(Date{2018, 6, 1});
        ASSERT_TRUE(newEmployee(before));
        chooseMethod(c.previous);
        ASSERT_EQ(add("6/1/2018", "40"), CalcOutcome::Done);
        ASSERT_NE(dir.read(before + ".sta"), freshSta) << "the method changed the settings";

        clock.set(c.today);
        ui.clearShown();
        EXPECT_EQ(newEmployee(fresh), c.newCalculates);
        for (const std::string& m : ui.messages())
            EXPECT_EQ(m.find(std::string(stateMethodCaption(c.previous))), std::string::npos) << m;
        if (c.then == Then::SaveTheProfile) {
            app.saveEmployeeForm().modalUser = [](SaveEmployeeForm& p) { p.cmdSaveUser_Click(); };
            SaveUser(app);
            app.saveEmployeeForm().modalUser = nullptr;
        }
        if (c.then == Then::AddAgain) {
            EXPECT_EQ(add("6/8/2018", "40"), CalcOutcome::Done);
        }
        EXPECT_EQ(sheet().lbUser, fresh);
        EXPECT_EQ(dir.read(fresh + ".sta"), freshSta);
        EXPECT_EQ(dir.read(fresh + ".cti"), freshCti);
    }
}

// An employee whose state file is gone is worked out on the new-employee
// settings, not on those of the employee open before it.
TEST_F(SheetController, AnEmployeeWithoutAStateFileStartsFromTheNewEmployeeSettings) {
    ASSERT_TRUE(newEmployee("Plain"));
    ASSERT_EQ(add("6/1/2018", "40"), CalcOutcome::Done);
    const std::string freshSta = dir.read("Plain.sta");
    const std::string stateTax = sheet().lbTaxDed[3];
    std::filesystem::remove(dir / "Plain.sta");
    ASSERT_TRUE(newEmployee("Ore"));
    chooseMethod(Method::Oregon);
    ASSERT_EQ(add("6/1/2018", "40"), CalcOutcome::Done);

    ui.answerFile(dir / "Plain.use");
    ASSERT_TRUE(OpenUser(app));
    EXPECT_EQ(add("6/1/2018", "40"), CalcOutcome::Done);
    EXPECT_EQ(sheet().lbTaxDed[3], stateTax);
    EXPECT_EQ(dir.read("Plain.sta"), freshSta);
}

// What the user typed into a settings window left open beside the pay sheet
// counts for the period (and is what the save after ADD keeps); a window
// closed without SAVE counts for nothing.
TEST_F(SheetController, AnOpenSettingsWindowCountsAsItStands) {
    ASSERT_TRUE(newEmployee("Smith"));
    ASSERT_EQ(add("6/1/2018", "40"), CalcOutcome::Done);
    const std::string savedStateTax = sheet().lbTaxDed[3];
    const std::string savedLocalTax = sheet().lbTaxDed[4];
    ASSERT_NE(savedStateTax, ".00");
    ASSERT_NE(savedLocalTax, ".00");

    struct Case {
        const char* what;
        std::function<void(App&)> type;  // typed into a window, left as it is
        const char* stateTax;            // null: as saved
        const char* localTax;            // null: as saved
    };
    const Case cases[] = {
        {"NO STATE TAX checked in the open state window",
         [](App& a) {
             a.paySheetForm().mnuStateTax_Click();
             a.stateForm().setCheck(a.stateForm().ckNoStateTax, 1);
         },
         ".00", nullptr},
        {"every single-table rate 0 in the open state window",
         [](App& a) {
             a.paySheetForm().mnuStateTax_Click();
             for (auto& rate : a.stateForm().txtStatePerBS) rate = "0";
             for (auto& amount : a.stateForm().txtStateAmtBS) amount = "0";
         },
         ".00", nullptr},
        {"NO LOCAL TAX checked in the open city window",
         [](App& a) {
             a.paySheetForm().mnuCityTax_Click();
             a.cityForm().setNoLocalTax(1);
         },
         nullptr, ".00"},
        {"NO STATE TAX checked, then CANCEL",
         [](App& a) {
             a.paySheetForm().mnuStateTax_Click();
             a.stateForm().setCheck(a.stateForm().ckNoStateTax, 1);
             a.stateForm().CancelButton_Click();
         },
         nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string sta = dir.read("Smith.sta");
        const std::string cti = dir.read("Smith.cti");
        c.type(app);
        ui.clearShown();
        EXPECT_EQ(add("6/8/2018", "40"), CalcOutcome::Done);
        EXPECT_TRUE(ui.messages().empty());
        EXPECT_EQ(sheet().lbTaxDed[3], c.stateTax ? c.stateTax : savedStateTax);
        EXPECT_EQ(sheet().lbTaxDed[4], c.localTax ? c.localTax : savedLocalTax);
        // The save after ADD keeps the settings the period was worked out on,
        // and the window closes with it.
        EXPECT_FALSE(app.stateForm().visible);
        EXPECT_FALSE(app.cityForm().visible);
        EXPECT_EQ(dir.read("Smith.sta") == sta, c.stateTax == nullptr);
        EXPECT_EQ(dir.read("Smith.cti") == cti, c.localTax == nullptr);
        // Back to the saved settings for the next case.
        writeFile(dir / "Smith.sta", sta);
        writeFile(dir / "Smith.cti", cti);
    }
}

// A box of an open settings window that is no number stops the calculation
// before anything is worked out or written.
TEST_F(SheetController, AnOpenWindowsBoxThatIsNoNumberRefusesTheCalculation) {
    ASSERT_TRUE(newEmployee("Smith"));
    ASSERT_EQ(add("6/1/2018", "40"), CalcOutcome::Done);
    const std::string sta = dir.read("Smith.sta");
    const std::function<void(App&)> typings[] = {
        [](App& a) {
            a.paySheetForm().mnuStateTax_Click();
            a.stateForm().txtStatePerBM[2] = "1.2.3";
        },
        [](App& a) {
            a.paySheetForm().mnuCityTax_Click();
            a.cityForm().txtCityMinBS[0] = "-";
        },
        [](App& a) {
            a.paySheetForm().mnuNonCity_Click();
            a.nonCityForm().txtNonPer = "1e99";
        },
    };
    for (const auto& type : typings) {
        type(app);
        ui.clearShown();
        EXPECT_EQ(add("6/8/2018", "40"), CalcOutcome::Refused);
        EXPECT_EQ(ui.messages(), std::vector<std::string>{std::string(kNonNumeric)});
        EXPECT_EQ(sheet().lbNet, "");
        EXPECT_EQ(dir.read("Smith.sta"), sta);
        for (Form* f : std::initializer_list<Form*>{&app.stateForm(), &app.cityForm(), &app.nonCityForm()}) f->unload();
    }
}

// A file the save after ADD cannot write is named, the period counts as
// incomplete, and the sheet is not shown as saved.
TEST_F(SheetController, AFileTheSaveCannotWriteIsNamedAndTheAddIsIncomplete) {
    ASSERT_TRUE(newEmployee("Smith"));
    sheet().Caption = "before";
    std::filesystem::remove(dir / "Smith.hol");
    std::filesystem::create_directory(dir / "Smith.hol");
    ui.clearShown();
    EXPECT_EQ(add("6/1/2018", "40"), CalcOutcome::Incomplete);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].rfind(cannotSaveFileMessage("Smith.hol", ""), 0), 0u) << ui.messages()[0];
    EXPECT_NE(sheet().lbNet, "") << "the period is shown";
    EXPECT_EQ(sheet().Caption, "before");
}

}  // namespace
}  // namespace qv
