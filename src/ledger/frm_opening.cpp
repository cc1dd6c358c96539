/*
 * A window for entering what the employee was paid in the shown ledger year before the ledger's
 * first pay period. The constructor takes each caption from kOpeningFields. Form_Load swaps in the
 * employee's own deduction names and fills the boxes from the stored balances. Save parses every
 * box with openingFromTexts, writes the file with saveOpeningBalances and recounts the totals
 * window if it is loaded. A closed year (ledgerShownYear not 0) is read only: changesAllowed
 * disables the boxes and Save, and cmdSave_Click checks it again.
 */
#include "ledger/frm_opening.h"

#include <cmath>

#include "common/format.h"
#include "common/messages.h"
#include "ledger/frm_year.h"
#include "ledger/frm_year_tot.h"
#include "ledger/year_close.h"
#include "ledger/year_files.h"
#include "paysheet/app.h"

namespace qv {

FrmOpening& App::frmOpening() { return formIn(frmOpening_); }

namespace {
// An opening amount is a year's pay, never near this.
constexpr double kLargestOpening = 1e9;
}  // namespace

FrmOpening::FrmOpening(App& app) : Form(app) {
    // Label k and text box k both follow kOpeningFields index k, so the table's order decides
    // which box holds which amount.
    for (std::size_t k = 0; k < kOpeningFields.size(); ++k) lbOpening[k] = kOpeningFields[k].caption;
    cmdSave = "&Save";
    cmdCancel = "&Cancel";
}

std::span<const Control> FrmOpening::controls() {
    using D = FrmOpening;
    static constexpr Control kTable[] = {
        control<&D::lbYear>("lbYear"),
        control<&D::lbOpening>("lbOpening"),
        control<&D::txtOpening>("txtOpening").enabledBy<&D::changesAllowed>(),
        command<&D::cmdSave_Click>("cmdSave").enabledBy<&D::changesAllowed>(),
        command<&D::cmdCancel_Click>("cmdCancel"),
    };
    return kTable;
}

void FrmOpening::resetControls() {
    resetToDesign(*this, app());
    year_ = 0;
}

void FrmOpening::Form_Load() {
    App& a = app();
    year_ = shownLedgerYear(a);
    // Only the open year, shown as ledgerShownYear 0, may be edited.
    changesAllowed = a.ledgerShownYear == 0;
    const EmployeeProfile& p = a.profile;
    // Deduction lines 5 to 9 carry the employee's own names.
    const std::array<const std::string*, 5> names = {&p.DedName5, &p.DedName6, &p.DedName7, &p.DedName8,
                                                     &p.DedName9};
    // Entry k of names lands on label 6 + k, which are kOpeningFields 6 to 10 ("Deduction 5" to
    // "Deduction 9"). An empty name keeps the table's caption.
    for (std::size_t k = 0; k < names.size(); ++k)
        if (!names[k]->empty()) lbOpening[6 + k] = *names[k];
    const std::string who = a.UserFile.empty() ? std::string("the default employee") : a.UserFile;
    lbYear = "Paid to " + who + " in " + std::to_string(year_) + " before the first pay period in the ledger" +
             (changesAllowed ? ":" : " (closed year, read only):");
    const OpeningBalances b = openingBalancesOf(a, year_, true);
    for (std::size_t k = 0; k < kOpeningFields.size(); ++k)
        txtOpening[k] = formatNumber(b.*kOpeningFields[k].member, kFmtLedger);
}

// Reads the 18 boxes in kOpeningFields order. A box holding only spaces or tabs leaves its field
// at the default of OpeningBalances{}. One box that is not a number, or whose size is over 1e9
// (for example 2e9), refuses the whole set, so nothing partial is saved.
std::optional<OpeningBalances> openingFromTexts(const std::array<std::string, 18>& texts) {
    OpeningBalances b;
    for (std::size_t k = 0; k < kOpeningFields.size(); ++k) {
        if (texts[k].find_first_not_of(" \t") == std::string::npos) continue;
        auto v = convertNumber(texts[k]);
        if (!v || std::fabs(*v) > kLargestOpening) return std::nullopt;
        // Amounts are kept to the cent, as the pay sheet shows them.
        b.*kOpeningFields[k].member = Currency::fromDouble(roundCents(*v));
    }
    return b;
}

// On a failed write the user sees the file name and the error, and false is returned.
bool saveOpeningBalances(App& app, int year, const OpeningBalances& balances) {
    const std::filesystem::path path = openingBalancesPath(app.folder(), app.UserFile, year);
    std::string error;
    if (!app.saveFile(path, openingBalancesText(balances), &error)) {
        app.ui().message(cannotWriteMessage(path.filename().string(), error));
        return false;
    }
    return true;
}

bool FrmOpening::cmdSave_Click() {
    ensureLoaded();
    App& a = app();
    // The closed-year check comes before any parsing, so a closed year never writes a file even
    // when the boxes are valid.
    if (!changesAllowed) {
        refuseClosedYearChange(a);
        return false;
    }
    auto balances = openingFromTexts(txtOpening);
    if (!balances) {
        a.ui().message(kNonNumeric);
        return false;
    }
    if (!saveOpeningBalances(a, year_, *balances)) return false;
    // The totals window counts them at once.
    if (a.frmYearTot().loaded) AddAnnual(a);
    // The window unloads only after a successful save, so on any failure the user's entries stay
    // in the boxes.
    unload();
    return true;
}

void FrmOpening::cmdCancel_Click() { unload(); }

}  // namespace qv
