// The Employer window's table of other states as a user fills it: a state
// added and shown again, a refused row saving neither file, a row emptied
// removing its state.
#include <gtest/gtest.h>

#include "common/date.h"
#include "common/file_io.h"
#include "engine/filings/employer_states.h"
#include "forms/filings/employer_form.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

// Copies every file from the fixtures' filings directory into the test folder. open() shows the
// Employer window through the pay sheet's menu and returns that form.
class EmployerStatesWindow : public testing::AppTest {
protected:
    EmployerStatesWindow() : AppTest(Date{2026, 4, 15}, "qv_employer_states_") {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(QUORVANE_FIXTURES) / "filings"))
            std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
    }
    EmployerForm& open() {
        app.paySheetForm().mnuEmployer_Click();
        return app.employerForm();
    }
};

// A lowercase state with a trailing space is saved as OR, and a base typed with a thousands comma
// is saved as 52800. OK closes the window and writes the states file while the employer record
// keeps its bytes. Reopening shows the saved row, with the base given two decimals.
TEST_F(EmployerStatesWindow, AStateAddedIsSavedBesideTheRecordAndShownAgain) {
    const auto record = readWholeFile(dir / kEmployerFileName);
    EmployerForm& d = open();
    EXPECT_EQ(d.txtAcctState[0], "") << "no other state yet";
    d.txtAcctState[0] = "or ";
    d.txtAcctWithholding[0] = "0123456-7";
    d.txtAcctSui[0] = "9876543";
    d.txtAcctRate[0] = "2.4";
    d.txtAcctBase[0] = "52,800";
    d.cmdOK_Click();
    ASSERT_FALSE(d.visible) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_EQ(readWholeFile(dir / kEmployerFileName), record) << "the employer's own record keeps its bytes";
    std::vector<EmployerStateAccount> saved;
    ASSERT_TRUE(loadEmployerStates(dir, saved, nullptr));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], (EmployerStateAccount{"OR", "0123456-7", "9876543", 2.4, 52800}));

    EmployerForm& again = open();
    EXPECT_EQ(again.txtAcctState[0], "OR");
    EXPECT_EQ(again.txtAcctSui[0], "9876543");
    EXPECT_EQ(again.txtAcctBase[0], "52800.00");
    // Emptying the state removes the row.
    again.txtAcctState[0] = "";
    again.cmdOK_Click();
    ASSERT_TRUE(loadEmployerStates(dir, saved, nullptr));
    EXPECT_TRUE(saved.empty());
}

// Each case puts a bad state or rate in row 1, beside the OR account saved first. OK must keep the
// window open and show the expected phrase as the last message. Both files must keep their bytes,
// including the record whose name was changed in the same edit.
TEST_F(EmployerStatesWindow, ARefusedRowSavesNeitherFile) {
    ASSERT_TRUE(saveEmployerStates(dir, {{"OR", "1", "2", 2.4, 52800}}, nullptr));
    const auto record = readWholeFile(dir / kEmployerFileName);
    const auto states = readWholeFile(dir / kEmployerStatesFileName);
    struct Case {
        std::size_t row;
        const char *state, *rate;
        const char* says;
    } cases[] = {
        {1, "OR", "1", "given twice"},
        {1, "Oregon", "1", "two capital letters"},
        {1, "WA", "two", "must be numbers"},
        {1, "WA", "101", "from 0 to 100"},
    };
    for (const Case& c : cases) {
        EmployerForm& d = open();
        d.txtName = "Renamed Bakery";  // a change to the record that must not be saved either
        d.txtAcctState[c.row] = c.state;
        d.txtAcctRate[c.row] = c.rate;
        d.cmdOK_Click();
        EXPECT_TRUE(d.visible) << c.state;
        ASSERT_FALSE(ui.messages().empty());
        EXPECT_NE(ui.messages().back().find(c.says), std::string::npos) << ui.messages().back();
        EXPECT_EQ(readWholeFile(dir / kEmployerFileName), record) << c.state;
        EXPECT_EQ(readWholeFile(dir / kEmployerStatesFileName), states) << c.state;
        // Cancel closes the window before the next case opens it again.
        d.cmdCancel_Click();
    }
}

TEST_F(EmployerStatesWindow, ADamagedStatesFileIsSaidAndNotLost) {
    ASSERT_TRUE(replaceFile(dir / kEmployerStatesFileName, "\"OR\",\"1\"\r\n"));
    EmployerForm& d = open();
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_NE(ui.messages().back().find("EmployerStates.sav is damaged at line 1"), std::string::npos)
        << ui.messages().back();
    EXPECT_TRUE(d.visible);
    // The record saved with the table left empty keeps the damaged file for the user to mend.
    d.txtTradeName = "Harbor";
    d.cmdOK_Click();
    EXPECT_FALSE(d.visible);
    EXPECT_EQ(*readWholeFile(dir / kEmployerStatesFileName), "\"OR\",\"1\"\r\n");
}

}  // namespace
}  // namespace qv
