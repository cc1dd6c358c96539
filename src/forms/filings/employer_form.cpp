/*
 * Fills the employer window from the employer record, its state accounts and the bank file, and on
 * OK checks the boxes before writing them back. Form_Load gives empty boxes for a missing record.
 * It puts up to kStateRows accounts in the table and keeps the rest in notShown_, then loads the
 * bank boxes. cmdOK_Click checks the EIN, the amounts and the state rows before writing anything.
 * It then writes the record, the state accounts and the bank file, and closes only when every
 * write succeeds. statesUnread_ and notShown_ carry what Form_Load learned over to OK.
 */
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
    // Any comma the money text holds is erased, so a value shown with a thousands separator reads
    // back through convertNumber unchanged.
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
    // Any schedule other than semiweekly is shown as monthly.
    optSemiweekly = r.schedule == kScheduleSemiweekly;
    optMonthly = !optSemiweekly;
    txtSuiRate = plainAmount(r.suiRate);
    txtSuiBase = plainAmount(r.suiBase);
    txtContact = r.contact;
    txtPhone = r.phone;
    txtEmail = r.email;
    txtBsoId = r.bsoUserId;

    std::vector<EmployerStateAccount> states;
    // A failed read is reported and leaves the table empty. statesUnread_ remembers the failure so
    // OK can avoid overwriting the file with nothing.
    statesUnread_ = !loadEmployerStates(app().folder(), states, &problem);
    if (statesUnread_) {
        app().ui().message(problem);
        states.clear();
    }
    notShown_.clear();
    for (std::size_t i = 0; i < states.size(); ++i) {
        const EmployerStateAccount& a = states[i];
        // Accounts past the table's rows are kept in notShown_ and added back on OK. A file with
        // more accounts than rows loses none of them.
        if (i >= kStateRows) {
            notShown_.push_back(a);
            continue;
        }
        txtAcctState[i] = a.state;
        txtAcctWithholding[i] = a.withholdingId;
        txtAcctSui[i] = a.suiId;
        txtAcctRate[i] = plainAmount(a.suiRate);
        txtAcctBase[i] = plainAmount(a.suiBase);
    }
    // The bank boxes are filled last, from their own file.
    loadBank();
}

// The table's rows as accounts; nothing, after the message, when a figure is
// no number.
std::optional<std::vector<EmployerStateAccount>> EmployerForm::statesAsTyped() {
    std::vector<EmployerStateAccount> states;
    for (std::size_t i = 0; i < kStateRows; ++i) {
        EmployerStateAccount a;
        // Spaces are dropped and letters raised, so " or " becomes "OR".
        for (char c : txtAcctState[i])
            if (!std::isspace(static_cast<unsigned char>(c)))
                a.state.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        // A row with no state is skipped whole, even when its other boxes hold text.
        if (a.state.empty()) continue;
        a.withholdingId = txtAcctWithholding[i];
        a.suiId = txtAcctSui[i];
        // An empty rate or base counts as 0. Any other text that is not a number refuses the whole
        // table after one message.
        const auto rate = txtAcctRate[i].empty() ? std::optional<double>(0) : convertNumber(txtAcctRate[i]);
        const auto base = txtAcctBase[i].empty() ? std::optional<double>(0) : convertNumber(txtAcctBase[i]);
        if (!rate || !base) {
            app().ui().message(a.state + ": the unemployment rate and wage base must be numbers.", kCaption);
            return std::nullopt;
        }
        a.suiRate = *rate;
        a.suiBase = *base;
        states.push_back(std::move(a));
    }
    // The hidden accounts go after the typed ones, unchanged and never shown for editing.
    states.insert(states.end(), notShown_.begin(), notShown_.end());
    return states;
}

void EmployerForm::cmdOK_Click() {
    ensureLoaded();
    EmployerRecord r;
    r.name = txtName;
    r.tradeName = txtTradeName;
    // An empty result means the typed EIN could not be read as nine digits.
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
    // The state is raised to capitals, but unlike the account rows, its spaces are kept.
    for (char& c : r.state) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    r.stateId = txtStateId;
    r.schedule = optSemiweekly ? kScheduleSemiweekly : kScheduleMonthly;
    // As in the state rows, an empty rate or base is taken as 0.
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
    const auto states = statesAsTyped();
    // statesAsTyped has already shown why it returned nothing.
    if (!states) return;
    std::string problem;
    // Both are checked before either is written, so a refusal leaves both files as they were.
    if (problem = employerStatesProblem(*states); !problem.empty()) {
        app().ui().message(problem, kCaption);
        return;
    }
    // When the accounts could not be read at load and the table is still empty, the file is left
    // alone. Typing any row makes OK write the accounts file.
    const bool keepStates = statesUnread_ && states->empty();
    if (!saveEmployer(app().folder(), r, &problem) ||
        (!keepStates && !saveEmployerStates(app().folder(), *states, &problem))) {
        app().ui().message(problem, kCaption);
        return;
    }
    // The bank file is written last. When that write fails, its message has been shown and the
    // window stays open.
    if (!saveBank()) return;
    unload();
}

// Closing without writing drops every typed box; the files keep what they held.
void EmployerForm::cmdCancel_Click() { unload(); }

std::span<const Control> EmployerForm::controls() {
    // Each member is bound to the control of the same name. The txtAcct entries each bind a whole
    // column of the state table.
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
        control<&EmployerForm::txtAcctState>("txtAcctState"),
        control<&EmployerForm::txtAcctWithholding>("txtAcctWithholding"),
        control<&EmployerForm::txtAcctSui>("txtAcctSui"),
        control<&EmployerForm::txtAcctRate>("txtAcctRate"),
        control<&EmployerForm::txtAcctBase>("txtAcctBase"),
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

// Every bound member is reset to its design value.
void EmployerForm::resetControls() { resetToDesign(*this, app()); }

}  // namespace qv
