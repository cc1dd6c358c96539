/*
 * Builds the Opening Balances window. Form_Load picks the year shown, allows changes only when no
 * closed year is shown, puts the employee's deduction names in place of the default captions and
 * fills each box from that year's stored balances. cmdSave_Click parses every box, writes them
 * through saveOpeningBalances, recomputes the totals window if it is loaded, and then unloads.
 * resetControls zeroes year_, so the next load sets it again.
 */
#include "forms/ledger/opening_balances_form.h"

#include <cmath>

#include "common/format.h"
#include "common/messages.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/year_close.h"
#include "forms/ledger/year_files.h"
#include "forms/ledger/year_totals_form.h"
#include "forms/paysheet/app.h"

namespace qv {

OpeningBalancesForm& App::openingBalancesForm() { return formIn(openingBalancesForm_); }

OpeningBalancesForm::OpeningBalancesForm(App& app) : Form(app) {
    for (std::size_t k = 0; k < kOpeningFields.size(); ++k) lbOpening[k] = kOpeningFields[k].caption;
}

std::span<const Control> OpeningBalancesForm::controls() {
    using D = OpeningBalancesForm;
    static constexpr Control kTable[] = {
        control<&D::lbYear>("lbYear"),
        control<&D::lbOpening>("lbOpening"),
        control<&D::txtOpening>("txtOpening").enabledBy<&D::changesAllowed>(),
        command<&D::cmdSave_Click>("cmdSave").caption("&Save").enabledBy<&D::changesAllowed>(),
        command<&D::cmdCancel_Click>("cmdCancel").caption("&Cancel"),
    };
    return kTable;
}

void OpeningBalancesForm::resetControls() {
    resetToDesign(*this, app());
    year_ = 0;
}

void OpeningBalancesForm::Form_Load() {
    App& a = app();
    year_ = shownLedgerYear(a);
    // A nonzero ledgerShownYear means a closed year is shown; changesAllowed then disables the
    // boxes and Save through the control table.
    changesAllowed = a.ledgerShownYear == 0;
    const EmployeeProfile& p = a.profile;
    // Deduction lines 5 to 9 carry the employee's own names.
    const std::array<const std::string*, 5> names = {&p.DedName5, &p.DedName6, &p.DedName7, &p.DedName8, &p.DedName9};
    // Names 5 to 9 go to caption slots 6 to 10; an empty name keeps the default caption from
    // kOpeningFields.
    for (std::size_t k = 0; k < names.size(); ++k)
        if (!names[k]->empty()) lbOpening[6 + k] = *names[k];
    const std::string who = a.UserFile.empty() ? std::string("the default employee") : a.UserFile;
    lbYear = "Paid to " + who + " in " + std::to_string(year_) + " before the first pay period in the ledger" +
             (changesAllowed ? ":" : " (closed year, read only):");
    // With report true, a damaged file is marked and the user is told; the boxes then show zeros.
    const OpeningBalances b = openingBalancesOf(a, year_, true);
    for (std::size_t k = 0; k < kOpeningFields.size(); ++k)
        txtOpening[k] = formatNumber(b.*kOpeningFields[k].member, kFmtLedger);
}

bool saveOpeningBalances(App& app, int year, const OpeningBalances& balances) {
    const std::filesystem::path path = openingBalancesPath(app.folder(), app.UserFile, year);
    std::string error;
    if (!app.saveFile(path, openingBalancesText(balances), &error)) {
        app.ui().message(cannotWriteMessage(path.filename().string(), error));
        return false;
    }
    return true;
}

bool OpeningBalancesForm::cmdSave_Click() {
    ensureLoaded();
    App& a = app();
    // On a closed year the user is told and nothing is written.
    if (!changesAllowed) {
        refuseClosedYearChange(a);
        return false;
    }
    auto balances = openingFromTexts(txtOpening);
    // One box that does not parse refuses the whole save, and nothing is written.
    if (!balances) {
        a.ui().message(kNonNumeric);
        return false;
    }
    if (!saveOpeningBalances(a, year_, *balances)) return false;
    // The totals window counts them at once.
    if (a.yearTotalsForm().loaded) AddAnnual(a);
    unload();
    return true;
}

void OpeningBalancesForm::cmdCancel_Click() { unload(); }

}  // namespace qv
