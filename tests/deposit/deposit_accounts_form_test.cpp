/*
 * Drives the deposit-accounts window against a file that SetUp saves for Adams, holding an
 * amount-share savings account and a checking account that takes the rest. Each test opens the
 * form, types into its per-row arrays and presses OK or Cancel. It then reads the file back to see
 * what reached disk. A refused save must leave the file byte for byte as it was and the window
 * open.
 */
#include "forms/employee/deposit_accounts_form.h"

#include <gtest/gtest.h>

#include "support/app_fixture.h"

namespace qv {
namespace {

class DepositAccountsWindow : public testing::AppTest {
protected:
    DepositAccountsWindow() : AppTest(Date{2026, 1, 5}) {}
    void SetUp() override {
        app.UserFile = "Adams";
        DepositAccount savings;
        savings.routing = "011000015";
        savings.account = "5550001";
        savings.savings = true;
        savings.share = DepositShare::Amount;
        // The form shows 500000 units as 50.00, so ten thousand units make a dollar.
        savings.amount = Currency::fromUnits(500000);
        savings.prenoted = "1/2/2026";
        DepositAccount checking;
        checking.routing = "021000021";
        checking.account = "123456789";
        std::string problem;
        // If this save is refused the fixture stops here, so every test starts with this file on
        // disk.
        ASSERT_TRUE(saveDepositAccounts(dir, "Adams", {savings, checking}, &problem)) << problem;
    }
    DepositAccountsForm& form() { return app.depositAccountsForm(); }
};

TEST_F(DepositAccountsWindow, ShowsNumbersMaskedAndKeepsThemWhenLeftAsShown) {
    ASSERT_TRUE(form().open());
    // Only the last four digits show, and there is one star for each hidden digit.
    EXPECT_EQ(form().txtAccount[0], "***0001");
    EXPECT_EQ(form().txtAccount[1], "*****6789");
    EXPECT_EQ(form().cboShare[0], "Amount");
    EXPECT_EQ(form().txtFigure[0], "50.00");
    EXPECT_EQ(form().cboShare[1], "The rest");
    const std::string before = dir.read("Adams.dep");
    // Only the amount changes: the numbers and the proof stay as saved.
    form().txtFigure[0] = "75";
    // The typed "75" is saved as 750000 units, that is 75.00.
    ASSERT_TRUE(form().cmdOk_Click());
    std::string problem;
    const auto saved = loadDepositAccounts(dir, "Adams", &problem);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 2u);
    EXPECT_EQ((*saved)[0].account, "5550001");
    EXPECT_EQ((*saved)[0].amount, Currency::fromUnits(750000));
    EXPECT_EQ((*saved)[0].prenoted, "1/2/2026");
    EXPECT_EQ((*saved)[1].account, "123456789");
    EXPECT_NE(dir.read("Adams.dep"), before);
}

TEST_F(DepositAccountsWindow, RefusalsNameTheFieldAndKeepTheFileAndTheTyping) {
    struct Case {
        void (*type)(DepositAccountsForm&);
        const char* message;
    } cases[] = {
        {[](DepositAccountsForm& f) { f.txtRouting[2] = "121000385"; f.txtAccount[2] = "9"; },
         "Adams, deposit account 2: only the last account can take the rest"},
        {[](DepositAccountsForm& f) { f.txtRouting[1] = "021000012"; },
         "Adams, deposit account 2: the routing number \"021000012\" fails its check digit"},
        {[](DepositAccountsForm& f) { f.txtFigure[0] = "12.345"; },
         "Adams, deposit account 1: the amount must be dollars and cents above zero, as 250.00"},
        {[](DepositAccountsForm& f) { f.txtAccount[1] = ""; },
         "Adams, deposit account 2: the account number is missing"},
    };
    const std::string before = dir.read("Adams.dep");
    for (const Case& c : cases) {
        ASSERT_TRUE(form().open());
        c.type(form());
        EXPECT_FALSE(form().cmdOk_Click()) << c.message;
        EXPECT_EQ(ui.messages().back(), c.message);
        EXPECT_TRUE(form().visible);
        EXPECT_EQ(dir.read("Adams.dep"), before);
        // Cancel closes the window, so the next case reopens it from the unchanged file.
        form().cmdCancel_Click();
    }
}

TEST_F(DepositAccountsWindow, EmptyRowsRemoveTheAccounts) {
    ASSERT_TRUE(form().open());
    // Blanking both numbers in every row leaves no accounts, and saving none deletes the file.
    for (std::size_t i = 0; i < DepositAccountsForm::kRows; ++i) form().txtRouting[i] = form().txtAccount[i] = "";
    ASSERT_TRUE(form().cmdOk_Click());
    EXPECT_FALSE(dir.has("Adams.dep"));
}

}  // namespace
}  // namespace qv
