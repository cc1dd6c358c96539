/*
 * Edits the saved employer record in a window. Form_Load fills the controls from the record.
 * cmdOK_Click reads them back, refuses a malformed EIN or non-numeric unemployment figures, saves,
 * and closes only when the save succeeds. The controls table binds each member and button handler
 * to its named control.
 */
#include "filings/dialog_employer.h"

#include <cctype>

#include "common/numbers.h"
#include "filings/employer.h"
#include "filings/filing_report.h"
#include "paysheet/app.h"

namespace qv {

DialogEmployer& App::dialogEmployer() { return formIn(dialogEmployer_); }

namespace {

// A rate or base shown without thousands separators, so it reads back as typed.
std::string plainAmount(double v) {
    // Any comma moneyText puts in is removed, so the text shown parses back to the same number
    // when OK is pressed.
    std::string s = moneyText(Currency::fromDouble(v));
    std::erase(s, ',');
    return s;
}

}  // namespace

void DialogEmployer::Form_Load() {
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
    // Any schedule other than semiweekly shows as monthly, so exactly one option is set.
    optSemiweekly = r.schedule == kScheduleSemiweekly;
    optMonthly = !optSemiweekly;
    txtSuiRate = plainAmount(r.suiRate);
    txtSuiBase = plainAmount(r.suiBase);
    txtContact = r.contact;
    txtPhone = r.phone;
    txtEmail = r.email;
    txtBsoId = r.bsoUserId;
}

void DialogEmployer::cmdOK_Click() {
    ensureLoaded();
    EmployerRecord r;
    r.name = txtName;
    r.tradeName = txtTradeName;
    // einDigits gives an empty string for anything that is not nine digits; the window then stays
    // open and nothing is saved.
    r.ein = einDigits(txtEin);
    if (r.ein.empty()) {
        app().ui().message("The EIN must be nine digits (NN-NNNNNNN).", kCaption);
        return;
    }
    r.address = txtAddress;
    r.cityStateZip = txtCityStateZip;
    r.state = txtState;
    // The state is stored in upper case, so "or" is saved as "OR".
    for (char& c : r.state) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    r.stateId = txtStateId;
    r.schedule = optSemiweekly ? kScheduleSemiweekly : kScheduleMonthly;
    // An empty rate or base counts as zero; otherwise convertNumber must yield a value, or the
    // window stays open with nothing saved.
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
    // A failed save shows its problem and keeps the window open, so the typed values are not lost.
    if (!saveEmployer(app().folder(), r, &problem)) {
        app().ui().message(problem, kCaption);
        return;
    }
    unload();
}

void DialogEmployer::cmdCancel_Click() { unload(); }

// The table is built once and shared by every window; each entry ties a member or handler to the
// control name and caption it shows.
std::span<const Control> DialogEmployer::controls() {
    static constexpr Control kTable[] = {
        control<&DialogEmployer::txtName>("txtName"),
        control<&DialogEmployer::txtTradeName>("txtTradeName"),
        control<&DialogEmployer::txtEin>("txtEin"),
        control<&DialogEmployer::txtAddress>("txtAddress"),
        control<&DialogEmployer::txtCityStateZip>("txtCityStateZip"),
        control<&DialogEmployer::txtState>("txtState"),
        control<&DialogEmployer::txtStateId>("txtStateId"),
        control<&DialogEmployer::optMonthly>("optMonthly").caption("Monthly"),
        control<&DialogEmployer::optSemiweekly>("optSemiweekly").caption("Semiweekly"),
        control<&DialogEmployer::txtSuiRate>("txtSuiRate"),
        control<&DialogEmployer::txtSuiBase>("txtSuiBase"),
        control<&DialogEmployer::txtContact>("txtContact"),
        control<&DialogEmployer::txtPhone>("txtPhone"),
        control<&DialogEmployer::txtEmail>("txtEmail"),
        control<&DialogEmployer::txtBsoId>("txtBsoId"),
        command<&DialogEmployer::cmdOK_Click>("cmdOK").caption("OK"),
        command<&DialogEmployer::cmdCancel_Click>("cmdCancel").caption("Cancel"),
    };
    return kTable;
}

void DialogEmployer::resetControls() { resetToDesign(*this, app()); }

}  // namespace qv
