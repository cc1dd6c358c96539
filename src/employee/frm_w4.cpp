/*
 * The W-4 window shows the employee's W-4 record and federal profile values, lets the user pick
 * the 2019-or-earlier or the 2020-or-later form, and on Save checks the Step amounts before
 * storing them. showRecords fills the boxes from the App, taking the tax-info screen's boxes
 * instead when that screen is loaded and visible. optForm_Click sets newFormEnabled, which the
 * control table uses to enable the boxes only the newer form has. cmdSave_Click writes into app.w4
 * and the profile's FedAddL, mirrors Step 4(c) into the tax-info screen, then saves every employee
 * file through SaveOT.
 */
#include "employee/frm_w4.h"

#include <cmath>
#include <optional>

#include "common/format.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "employee/frm_tax_info.h"
#include "employee/profile_files.h"
#include "paysheet/app.h"

namespace qv {

FrmW4& App::frmW4() { return formIn(frmW4_); }

namespace {

// A zero amount shows as "0"; any other amount goes through a double to plainNumber.
std::string amountText(Currency c) { return c == Currency() ? std::string("0") : plainNumber(c.toDouble()); }

// Only spaces and tabs count as blank, so a box holding just a line end is not blank.
bool blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// A Step amount as typed: blank is 0; otherwise the whole text must be a
// number ("$1,234.50" too).
std::optional<double> amountOf(const std::string& text) {
    // Blank is answered before conversion so an empty box reads as 0 rather than as non-numeric;
    // any other text passes on convertNumber's result, empty when it fails.
    if (blank(text)) return 0.0;
    return convertNumber(text);
}

}  // namespace

std::span<const Control> FrmW4::controls() {
    using F = FrmW4;
    // The table is built once. The entries that are enabledBy newFormEnabled follow the chosen
    // form, while txtStep4c has no enabledBy and stays editable for both forms, since
    // cmdSave_Click stores Step 4(c) either way.
    static constexpr Control kTable[] = {
        control<&F::lbEmployee>("lbEmployee"),
        control<&F::optForm2019>("optForm2019").caption("2019 or earlier").onClick<&F::optForm_Click>(),
        control<&F::optForm2020>("optForm2020").caption("2020 or later").onClick<&F::optForm_Click>(),
        control<&F::cboFilingStatus>("cboFilingStatus").enabledBy<&F::newFormEnabled>(),
        control<&F::ckStep2>("ckStep2")
            .caption("Step 2(c): only two jobs in all, this box checked on both forms")
            .enabledBy<&F::newFormEnabled>(),
        control<&F::txtStep3>("txtStep3").enabledBy<&F::newFormEnabled>().selectsAll(),
        control<&F::txtStep4a>("txtStep4a").enabledBy<&F::newFormEnabled>().selectsAll(),
        control<&F::txtStep4b>("txtStep4b").enabledBy<&F::newFormEnabled>().selectsAll(),
        control<&F::txtStep4c>("txtStep4c").selectsAll(),
        control<&F::lbOlderForm>("lbOlderForm"),
        command<&F::cmdSave_Click>("cmdSave").caption("Save"),
        command<&F::cmdCancel_Click>("cmdCancel").caption("Cancel"),
    };
    return kTable;
}

void FrmW4::resetControls() { resetToDesign(*this, app()); }

void FrmW4::Form_Load() { showRecords(); }

void FrmW4::open() {
    // A form already loaded is refilled from the records by calling Form_Load again.
    if (loaded) Form_Load();
    else ensureLoaded();
    visible = true;
}

void FrmW4::showRecords() {
    const App& a = app();
    const FormW4& w = a.w4;
    // An empty UserFile means no employee file is open, and the label says so.
    lbEmployee = a.UserFile.empty() ? std::string("(no employee open: the default files)") : a.UserFile;
    // Both options are set from the one flag, so exactly one of them is on.
    optForm2020 = w.from2020;
    optForm2019 = !w.from2020;
    cboFilingStatus = std::string(statusName(w.status));
    ckStep2 = w.step2 ? 1 : 0;
    txtStep3 = amountText(w.step3);
    txtStep4a = amountText(w.step4a);
    txtStep4b = amountText(w.step4b);
    // Opened from the profile screen, Step 4(c) is what its box holds now.
    const FrmTaxInfo* screen = profileScreen();
    // The screen's box text is taken as it stands, so an unsaved edit there shows here; otherwise
    // the profile's FedAddL is shown as a plain number.
    txtStep4c = screen ? screen->txtFedAddL : plainNumber(a.profile.FedAddL);
    // Run last so newFormEnabled and the older-form note match the option just set.
    optForm_Click();
}

const FrmTaxInfo* FrmW4::profileScreen() {
    FrmTaxInfo& screen = app().frmTaxInfo();
    // A screen that is loaded but hidden counts as absent, and the profile's values are used.
    return screen.loaded && screen.visible ? &screen : nullptr;
}

void FrmW4::optForm_Click() {
    newFormEnabled = optForm2020;
    const EmployeeProfile& p = app().profile;
    const FrmTaxInfo* screen = profileScreen();
    std::string status = screen ? screen->cboStatus : p.FedStatus;
    std::string allowances = screen ? screen->cboDepend : p.FedExemptions;
    // The fallbacks "Single" and "0" are only for the note and are never stored.
    if (status.empty()) status = "Single";
    if (allowances.empty()) allowances = "0";
    // With the 2020 form chosen the note is empty.
    lbOlderForm = optForm2020 ? std::string()
                              : "The form of 2019 or earlier takes the profile's federal status (" + status +
                                    ") and exemptions (" + allowances + " allowances).";
}

bool FrmW4::cmdSave_Click() {
    // Makes sure the form is loaded before its boxes are read.
    ensureLoaded();
    App& a = app();
    // The edits go into a copy, so any refused box leaves app.w4 unchanged.
    FormW4 w = a.w4;
    w.from2020 = optForm2020;
    if (w.from2020) {
        const auto status = statusOfName(cboFilingStatus);
        // An unknown filing status name stops the save with a message before anything is stored.
        if (!status) {
            a.ui().message(w4StatusMessage(cboFilingStatus), kCaption);
            return false;
        }
        w.status = *status;
        // Only the value 1 counts as checked; any other state is stored as false.
        w.step2 = ckStep2 == 1;
    }
    // Every amount is checked before anything changes.
    struct Box {
        const std::string* text;
        Currency* into;
        std::string_view label;
    };
    // Step 4(c) goes to the profile, not to the W-4 record, so it is gathered apart.
    Currency step4c;
    const Box boxes[] = {{&txtStep3, &w.step3, kStep3Label},
                         {&txtStep4a, &w.step4a, kStep4aLabel},
                         {&txtStep4b, &w.step4b, kStep4bLabel},
                         {&txtStep4c, &step4c, kStep4cLabel}};
    for (const Box& b : boxes) {
        // With the older form only Step 4(c) is checked and stored; the copy keeps the earlier
        // Step 3 and 4 amounts.
        if (!w.from2020 && b.into != &step4c) continue;  // the older form keeps what the newer one had
        const auto v = amountOf(*b.text);
        const auto c = v ? Currency::checkedFromDouble(*v) : std::nullopt;
        const auto single = v ? singleOf(*v) : std::nullopt;
        // A box is refused as non-numeric when the text is no number, does not fit a Currency or a
        // single, or exceeds a magnitude of 1e9; for example "abc" fails at amountOf.
        if (!c || !single || std::fabs(*v) > 1e9) {
            a.ui().message(kNonNumeric);
            return false;
        }
        // A negative amount is refused with that box's own label.
        if (*c < Currency()) {
            a.ui().message(w4NegativeAmountMessage(b.label), kCaption);
            return false;
        }
        // Cents are what the form holds.
        *b.into = Currency::fromDouble(roundCents(static_cast<double>(c->toLongDouble())));
    }
    // Converted to float once, so the profile and the screen's box get the same value.
    const float extra = static_cast<float>(step4c.toDouble());
    // Nothing is stored until every box has passed.
    a.w4 = w;
    a.profile.FedAddL = extra;
    // The profile screen shows the same Step 4(c).
    FrmTaxInfo& screen = a.frmTaxInfo();
    // A loaded screen gets the new Step 4(c) even when hidden.
    if (screen.loaded) screen.txtFedAddL = plainNumber(extra);
    // When SaveOT fails the window stays open, though app.w4 and the profile already hold the new
    // values.
    if (!SaveOT(a)) return false;
    unload();
    return true;
}

// Cancel unloads without touching app.w4 or the profile.
void FrmW4::cmdCancel_Click() { unload(); }

}  // namespace qv
