// "Employer": the window that edits the employer's record for the filings
// (Options menu). OK saves Employer.sav after checking it; the window stays
// open with the typing kept when something is refused.
#pragma once

#include <span>
#include <string>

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
};

}  // namespace qv
