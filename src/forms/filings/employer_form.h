// "Employer": the window that edits the employer's record for the filings
// (Options menu). OK saves Employer.sav after checking it; the window stays
// open with the typing kept when something is refused. Below the record, a
// small table of the other states the employer withholds or pays
// unemployment in (EmployerStates.sav): a row with its state emptied is
// removed.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/filings/employer_states.h"

#include "forms/paysheet/controls.h"
#include "forms/paysheet/form.h"

namespace qv {

class EmployerForm : public Form {
public:
    explicit EmployerForm(App& app) : Form(app) {}

    static constexpr const char* kCaption = "Employer";

    std::string txtName, txtTradeName, txtEin, txtAddress, txtCityStateZip, txtState, txtStateId;
    bool optMonthly = true;
    bool optSemiweekly = false;
    std::string txtSuiRate, txtSuiBase, txtContact, txtPhone, txtEmail, txtBsoId;
    // The bank for direct deposit (EmployerBank.sav).
    std::string txtBankRouting, txtBankName, txtCompanyId, txtCompanyBankName, txtEntryDescription, txtBankAccount;
    int ckBalanced = 0;
    int ckPrenoteFirst = 0;

    // The states' table: state, withholding account, unemployment account,
    // unemployment rate (%) and wage base.
    static constexpr std::size_t kStateRows = 6;
    std::array<std::string, kStateRows> txtAcctState{}, txtAcctWithholding{}, txtAcctSui{}, txtAcctRate{},
        txtAcctBase{};

    static std::span<const Control> controls();

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void Form_Load() override;
    // The bank's boxes from its file, and back; false after the message when
    // a field is refused.
    void loadBank();
    bool saveBank();
    void resetControls() override;

private:
    std::optional<std::vector<EmployerStateAccount>> statesAsTyped();
    // Lines of the file beyond the table's rows, kept as they are.
    std::vector<EmployerStateAccount> notShown_;
    // The file was damaged when the window opened: an empty table leaves it
    // for the user to mend rather than writing over it.
    bool statesUnread_ = false;
};

}  // namespace qv
