#include "forms/filings/employer_form.h"

#include <cctype>

#include "common/numbers.h"
#include "engine/filings/employer.h"
#include "forms/filings/filing_report.h"
#include "forms/paysheet/app.h"

namespace qv {

EmployerForm& App::employerForm() { return formIn(employerForm_); }

namespace {

// A rate or base shown without thousands separators, so it reads back as typed.
std::string plainAmount(double v) {
    std::string s = moneyText(Currency::fromDouble(v));
    std::erase(s, ',');
    return s;
}

}  // namespace

void EmployerForm::Form_Load() {
    EmployerRecord r;
    std::string problem;
    // A missing record opens an empty window; a damaged one is said, and the
    // window lets the user type it again.
    if (!loadEmployer(app().folder(), r, &problem) && fileExists(app().pathOf(kEmployerFileName)))
        app().ui().message(problem);
    txtName = r.name;
    txtTradeName = r.tradeName;
    txtEin = formatEin(r.ein);
    txtAddress = r.address;
    txtCityStateZip = r.cityStateZip;
    txtState = r.state;
    txtStateId = r.stateId;
    optSemiweekly = r.schedule == kScheduleSemiweekly;
    optMonthly = !optSemiweekly;
    txtSuiRate = plainAmount(r.suiRate);
    txtSuiBase = plainAmount(r.suiBase);
    txtContact = r.contact;
    txtPhone = r.phone;
    txtEmail = r.email;
    txtBsoId = r.bsoUserId;
    loadBank();
}

void EmployerForm::cmdOK_Click() {
    ensureLoaded();
    EmployerRecord r;
    r.name = txtName;
    r.tradeName = txtTradeName;
    r.ein = einDigits(txtEin);
    if (r.ein.empty()) {
        app().ui().message("The EIN must be nine digits (NN-NNNNNNN).", kCaption);
        return;
    }
    if (!einAssignable(r.ein)) {
        app().ui().message("The EIN " + formatEin(r.ein) + " is not a number the IRS assigns.", kCaption);
        return;
    }
    r.address = txtAddress;
    r.cityStateZip = txtCityStateZip;
    r.state = txtState;
    for (char& c : r.state) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    r.stateId = txtStateId;
    r.schedule = optSemiweekly ? kScheduleSemiweekly : kScheduleMonthly;
    const auto rate = txtSuiRate.empty() ? std::optional<double>(0) : convertNumber(txtSuiRate);
    const auto base = txtSuiBase.empty() ? std::optional<double>(0) : convertNumber(txtSuiBase);
    if (!rate || !base) {
        app().ui().message("The state unemployment rate and wage base must be numbers.", kCaption);
        return;
    }
    r.suiRate = *rate;
    r.suiBase = *base;
    r.contact = txtContact;
    r.phone = txtPhone;
    r.email = txtEmail;
    r.bsoUserId = txtBsoId;
    std::string problem;
    if (!saveEmployer(app().folder(), r, &problem)) {
        app().ui().message(problem, kCaption);
        return;
    }
    if (!saveBank()) return;
    unload();
}

void EmployerForm::cmdCancel_Click() { unload(); }

std::span<const Control> EmployerForm::controls() {
    static constexpr Control kTable[] = {
        control<&EmployerForm::txtName>("txtName"),
        control<&EmployerForm::txtTradeName>("txtTradeName"),
        control<&EmployerForm::txtEin>("txtEin"),
        control<&EmployerForm::txtAddress>("txtAddress"),
        control<&EmployerForm::txtCityStateZip>("txtCityStateZip"),
        control<&EmployerForm::txtState>("txtState"),
        control<&EmployerForm::txtStateId>("txtStateId"),
        control<&EmployerForm::optMonthly>("optMonthly").caption("Monthly"),
        control<&EmployerForm::optSemiweekly>("optSemiweekly").caption("Semiweekly"),
        control<&EmployerForm::txtSuiRate>("txtSuiRate"),
        control<&EmployerForm::txtSuiBase>("txtSuiBase"),
        control<&EmployerForm::txtContact>("txtContact"),
        control<&EmployerForm::txtPhone>("txtPhone"),
        control<&EmployerForm::txtEmail>("txtEmail"),
        control<&EmployerForm::txtBsoId>("txtBsoId"),
        control<&EmployerForm::txtBankRouting>("txtBankRouting"),
        control<&EmployerForm::txtBankName>("txtBankName"),
        control<&EmployerForm::txtCompanyId>("txtCompanyId"),
        control<&EmployerForm::txtCompanyBankName>("txtCompanyBankName"),
        control<&EmployerForm::txtEntryDescription>("txtEntryDescription"),
        control<&EmployerForm::txtBankAccount>("txtBankAccount"),
        control<&EmployerForm::ckBalanced>("ckBalanced").caption("Balanced file (the run debited to this account)"),
        control<&EmployerForm::ckPrenoteFirst>("ckPrenoteFirst").caption("Prove new accounts first (paid by check that run)"),
        command<&EmployerForm::cmdOK_Click>("cmdOK").caption("OK"),
        command<&EmployerForm::cmdCancel_Click>("cmdCancel").caption("Cancel"),
    };
    return kTable;
}

void EmployerForm::resetControls() { resetToDesign(*this, app()); }

}  // namespace qv
