/*
 * Fills the W-4 window from App's records and, on Save, turns its boxes back into a form for
 * saveFormW4. open refills the boxes through Form_Load, which calls showRecords. showRecords ends
 * with optForm_Click, so the enabled flags, the older-form note and the filing status follow the
 * option it just set. While the profile screen is loaded and visible, its status, exemptions and
 * Step 4(c) boxes are read instead of the profile record. Save writes the accepted Step 4(c) back
 * into that screen whenever it is loaded.
 */
#include "forms/employee/w4_form.h"

#include "common/format.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "engine/employee/profile_files.h"
#include "engine/employee/w4_file.h"
#include "forms/employee/profile_form.h"
#include "forms/employee/w4_file.h"
#include "forms/paysheet/app.h"

namespace qv {

W4Form& App::w4Form() { return formIn(w4Form_); }

namespace {

// The status of the form of 2020 that matches a profile's federal status
// ("Married" or "Single"), for an employee who has filed only the older form.
W4Status statusOfProfile(std::string_view fedStatus) {
    // The comparison is exact and case-sensitive. "Married" gives MarriedJointly, while "married",
    // "Single" or an empty text all give SingleOrSeparate.
    return fedStatus == "Married" ? W4Status::MarriedJointly : W4Status::SingleOrSeparate;
}

}  // namespace

std::span<const Control> W4Form::controls() {
    using F = W4Form;
    // The table is built once. txtStep4c has no enabledBy, unlike the Step 1(c) to Step 4(b)
    // boxes, so Step 4(c) can be typed under either form.
    static constexpr Control kTable[] = {
        control<&F::lbEmployee>("lbEmployee"),
        control<&F::optForm2019>("optForm2019").caption("2019 or earlier").onClick<&F::optForm_Click>(),
        control<&F::optForm2020>("optForm2020").caption("2020 or later").onClick<&F::optForm_Click>(),
        control<&F::cboFilingStatus>("cboFilingStatus").enabledBy<&F::newFormEnabled>(),
        control<&F::ckStep2>("ckStep2")
            .caption("Step 2(c): two jobs in total, box checked")
            .enabledBy<&F::newFormEnabled>(),
        control<&F::txtStep3>("txtStep3").enabledBy<&F::newFormEnabled>().selectsAll(),
        control<&F::txtStep4a>("txtStep4a").enabledBy<&F::newFormEnabled>().selectsAll(),
        control<&F::txtStep4b>("txtStep4b").enabledBy<&F::newFormEnabled>().selectsAll(),
        control<&F::txtStep4c>("txtStep4c").selectsAll(),
        control<&F::lbOlderForm>("lbOlderForm").visibleBy<&F::lbOlderFormVisible>(),
        command<&F::cmdSave_Click>("cmdSave").caption("Save"),
        command<&F::cmdCancel_Click>("cmdCancel").caption("Cancel"),
    };
    return kTable;
}

void W4Form::resetControls() { resetToDesign(*this, app()); }

void W4Form::Form_Load() { showRecords(); }

void W4Form::open() {
    // A window that is already loaded is refilled from the records here, so boxes left from an
    // earlier opening are replaced before it is shown again.
    if (loaded)
        Form_Load();
    else
        ensureLoaded();
    visible = true;
}

void W4Form::showRecords() {
    const App& a = app();
    // With no employee file open, a placeholder text is shown in place of an empty name.
    lbEmployee = a.UserFile.empty() ? std::string("(no employee open: the default files)") : a.UserFile;
    const W4Boxes b = boxesOfFormW4(a.w4, a.profile.FedAddL);
    optForm2020 = b.from2020;
    optForm2019 = !b.from2020;
    cboFilingStatus = b.filingStatus;
    ckStep2 = b.step2;
    txtStep3 = b.step3;
    txtStep4a = b.step4a;
    txtStep4b = b.step4b;
    // Opened from the profile screen, Step 4(c) is what its box holds now.
    const ProfileForm* screen = profileScreen();
    // The profile screen's box wins, so a Step 4(c) typed there but not yet saved is what this
    // window starts from.
    txtStep4c = screen ? screen->txtFedAddL : b.step4c;
    // This must come last: under the older form it replaces the filing status just taken from the
    // records with the one matching the profile's status.
    optForm_Click();
}

const ProfileForm* W4Form::profileScreen() {
    ProfileForm& screen = app().profileForm();
    // A screen that is loaded but hidden does not count, so the profile record is used instead.
    return screen.loaded && screen.visible ? &screen : nullptr;
}

void W4Form::optForm_Click() {
    newFormEnabled = optForm2020;
    lbOlderFormVisible = !optForm2020;
    const EmployeeProfile& p = app().profile;
    const ProfileForm* screen = profileScreen();
    std::string status = screen ? screen->cboStatus : p.FedStatus;
    std::string allowances = screen ? screen->cboDepend : p.FedExemptions;
    // Empty boxes or records fall back to "Single" and "0", so the note and the derived status
    // always have a value.
    if (status.empty()) status = "Single";
    if (allowances.empty()) allowances = "0";
    // While the older form stands, a form of 2020 would start from the
    // profile's status.
    if (!optForm2020) cboFilingStatus = statusName(statusOfProfile(status));
    // The plural follows the text. Allowances "1" ends the note with "(1 allowance).", while "0"
    // or "2" end it with "allowances).".
    lbOlderForm = optForm2020 ? std::string()
                              : "The form of 2019 or earlier takes the profile's federal status (" + status +
                                    ") and exemptions (" + allowances +
                                    (allowances == "1" ? " allowance)." : " allowances).");
}

bool W4Form::cmdSave_Click() {
    ensureLoaded();
    App& a = app();
    // The braces fill W4Boxes in its field order, so this list must follow any reordering of that
    // struct.
    const W4Boxes boxes{optForm2020, cboFilingStatus, ckStep2, txtStep3, txtStep4a, txtStep4b, txtStep4c};
    const W4Entry entry = formW4FromBoxes(a.w4, boxes);
    // A null form means the boxes were refused. Its message is shown, nothing is written and the
    // window stays open.
    if (!entry.w4) {
        a.ui().message(entry.refusal, entry.title);
        return false;
    }
    const bool saved = saveFormW4(a, *entry.w4, entry.fedAddL);
    // The profile screen shows the same Step 4(c).
    ProfileForm& screen = a.profileForm();
    // This runs before the save result is checked, so the profile screen shows the accepted Step
    // 4(c) even when a file could not be written.
    if (screen.loaded) screen.txtFedAddL = plainNumber(entry.fedAddL);
    if (!saved) return false;
    // The window closes only after every file was written. A failed write keeps it open with the
    // typed boxes.
    unload();
    return true;
}

void W4Form::cmdCancel_Click() { unload(); }

}  // namespace qv
