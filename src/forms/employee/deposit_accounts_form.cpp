/*
 * Backs the direct-deposit window of the open employee. `open` reads the saved accounts into
 * `saved_` and fills the rows, masking the account numbers. `accountsAsTyped` turns the rows back
 * into `DepositAccount` records, using `saved_` to restore masked numbers and proof flags.
 * `cmdOk_Click` validates those records and saves them only when they differ from `saved_`. `open`
 * must therefore succeed before the other two run.
 */
#include "forms/employee/deposit_accounts_form.h"

#include "forms/paysheet/app.h"
#include "platform/ui.h"
#include "common/text.h"

namespace qv {

DepositAccountsForm& App::depositAccountsForm() { return formIn(depositAccountsForm_); }

std::span<const Control> DepositAccountsForm::controls() {
    using F = DepositAccountsForm;
    // The table is static, so the span returned stays valid after the call.
    static constexpr Control kTable[] = {
        control<&F::Caption>("Caption").title(),
        control<&F::lbEmployee>("lbEmployee"),
        control<&F::lbHint>("lbHint"),
        control<&F::lbRow>("lbRow"),
        control<&F::txtRouting>("txtRouting").selectsAll(),
        control<&F::txtAccount>("txtAccount").selectsAll(),
        control<&F::cboType>("cboType"),
        control<&F::cboShare>("cboShare"),
        control<&F::txtFigure>("txtFigure").selectsAll(),
        command<&F::cmdOk_Click>("cmdOk").caption("OK"),
        command<&F::cmdCancel_Click>("cmdCancel").caption("Cancel"),
    };
    return kTable;
}

void DepositAccountsForm::resetControls() { resetToDesign(*this, app()); }

bool DepositAccountsForm::open() {
    App& a = app();
    if (a.UserFile.empty()) {
        a.ui().message("Open or save an employee first: the accounts are kept with the employee's files.");
        return false;
    }
    std::string problem;
    const auto accounts = loadDepositAccounts(a.folder(), a.UserFile, &problem);
    if (!accounts) {
        a.ui().message(problem);
        return false;
    }
    ensureLoaded();
    saved_ = *accounts;
    lbEmployee = a.UserFile;
    // Every row is first blanked to checking and "The rest", so a row past the saved count shows
    // empty instead of keeping the previous employee's values.
    for (std::size_t i = 0; i < kRows; ++i) {
        lbRow[i] = "Account " + std::to_string(i + 1);
        txtRouting[i].clear();
        txtAccount[i].clear();
        cboType[i] = std::string(kChecking);
        cboShare[i] = std::string(kRest);
        txtFigure[i].clear();
        if (i >= saved_.size()) continue;
        const DepositAccount& d = saved_[i];
        txtRouting[i] = d.routing;
        txtAccount[i] = maskedAccount(d.account);
        cboType[i] = std::string(d.savings ? kSavings : kChecking);
        // The last saved account always shows "The rest" with no figure, whatever share it was
        // saved with. With two saved accounts, row 2 shows "The rest" and row 1 shows its amount
        // or percent.
        const bool last = i + 1 == saved_.size();
        cboShare[i] = std::string(last || d.share == DepositShare::Rest ? kRest
                                  : d.share == DepositShare::Amount  ? kAmount
                                                                     : kPercent);
        if (!last) txtFigure[i] = depositShareText(d);
    }
    visible = true;
    return true;
}

std::vector<DepositAccount> DepositAccountsForm::accountsAsTyped(std::string& problem) const {
    std::vector<DepositAccount> out;
    for (std::size_t i = 0; i < kRows; ++i) {
        const std::string routing = trimmed(txtRouting[i]);
        const std::string account = trimmed(txtAccount[i]);
        // Blank rows are skipped, and `which` counts only kept rows. If row 1 is blank, a bad
        // figure in row 2 is reported as "deposit account 1".
        if (routing.empty() && account.empty()) continue;
        DepositAccount d;
        d.routing = routing;
        // The masked number left as shown is the number saved.
        d.account = i < saved_.size() && account == maskedAccount(saved_[i].account) ? saved_[i].account : account;
        d.savings = cboType[i] == kSavings;
        const std::string which = lbEmployee + ", deposit account " + std::to_string(out.size() + 1) + ": ";
        // Any share other than Amount or Percent leaves share, amount and percent as a new
        // `DepositAccount` has them.
        if (cboShare[i] == kAmount) {
            const auto c = depositAmountOf(txtFigure[i]);
            if (!c) {
                problem = which + "the amount must be dollars and cents above zero, as 250.00";
                // Callers must test `problem`, not the empty result, because all rows blank also
                // yields an empty list.
                return {};
            }
            d.share = DepositShare::Amount;
            d.amount = *c;
        } else if (cboShare[i] == kPercent) {
            const auto r = depositPercentOf(txtFigure[i]);
            if (!r) {
                problem = which + "the percent must be a number above 0 and at most 100";
                return {};
            }
            d.share = DepositShare::Percent;
            d.percent = *r;
        }
        // The same account keeps its proof.
        for (const DepositAccount& s : saved_)
            if (s.routing == d.routing && s.account == d.account) d.prenoted = s.prenoted;
        out.push_back(std::move(d));
    }
    return out;
}

bool DepositAccountsForm::cmdOk_Click() {
    App& a = app();
    std::string problem;
    const std::vector<DepositAccount> accounts = accountsAsTyped(problem);
    if (!problem.empty()) {
        a.ui().message(problem, Caption);
        return false;
    }
    // When nothing changed, no write happens. An all-blank table still reaches
    // `saveDepositAccounts` as an empty list.
    if (accounts != saved_ && !saveDepositAccounts(a.folder(), a.UserFile, accounts, &problem)) {
        a.ui().message(problem, Caption);
        return false;
    }
    // The window unloads only on success, so a refused entry keeps it open with the typing intact.
    unload();
    return true;
}

void DepositAccountsForm::cmdCancel_Click() { unload(); }

}  // namespace qv
