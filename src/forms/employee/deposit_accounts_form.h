// "Direct Deposit": the open employee's bank accounts, reached from the
// profile screen. Three rows, each a routing number, an account number,
// checking or savings, and what the account takes of the net pay; the last
// filled row takes the rest. A saved account number shows but for its last
// four characters; left as shown, it stays the number saved. "OK" saves the
// ".dep" file (the window stays open with the typing kept when something is
// refused); "Cancel" keeps the file.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/deposit/deposit_accounts.h"
#include "forms/paysheet/controls.h"
#include "forms/paysheet/form.h"

namespace qv {

class DepositAccountsForm : public Form {
public:
    explicit DepositAccountsForm(App& app) : Form(app) {}

    static constexpr std::size_t kRows = kMostDepositAccounts;
    static constexpr std::string_view kChecking = "Checking";
    static constexpr std::string_view kSavings = "Savings";
    static constexpr std::string_view kAmount = "Amount";
    static constexpr std::string_view kPercent = "Percent";
    static constexpr std::string_view kRest = "The rest";

    static std::span<const Control> controls();

    std::string Caption = "Direct Deposit";
    std::string lbEmployee;
    std::string lbHint =
        "The net pay is split in order: each account takes its amount or percent, the last one the rest. "
        "Without an account the employee is paid by check.";
    std::array<std::string, kRows> lbRow{}, txtRouting{}, txtAccount{}, cboType{}, cboShare{}, txtFigure{};

    // Opens on the saved accounts; false, after its message, when there is
    // no employee open or the file cannot be read.
    bool open();
    bool cmdOk_Click();
    void cmdCancel_Click();

    // The accounts as the rows hold them; `problem` names the row and field
    // when a figure cannot be read.
    std::vector<DepositAccount> accountsAsTyped(std::string& problem) const;

protected:
    void resetControls() override;

private:
    std::vector<DepositAccount> saved_;
};

}  // namespace qv
