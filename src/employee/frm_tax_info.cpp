/*
 * Runs the employee tax information screen, which edits the shared app().profile. The boxes and
 * the profile meet only through ProfileBoxes: boxes() gathers the screen's values, showBoxes()
 * puts values back, and the profile-file helpers convert. fillVar_ is the one way typed values
 * enter the profile: it refuses bad entries with a message, and on success updates the pay sheet's
 * deduction captions and table notice and calls SaveOT. Saving runs fillVar_ before the save-user
 * screen, so what is written is what the boxes show.
 */
#include "employee/frm_tax_info.h"

#include <optional>

#include "common/format.h"
#include "common/key_filter.h"
#include "employee/frm_w4.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "employee/frm_save_user.h"
#include "employee/profile_files.h"
#include "paysheet/app.h"
#include "paysheet/form1.h"

namespace qv {

FrmTaxInfo& App::frmTaxInfo() { return formIn(frmTaxInfo_); }


FrmTaxInfo::FrmTaxInfo(App& app) : Form(app) {}

bool FrmTaxInfo::amountBoxAccepts(char key) { return numericKeyAccepted(key); }

// Deduction caption boxes 5 to 9 in order; ProfileBoxes::txtTax and the sheet's lbTaxTag[5..9] are
// indexed the same way.
std::array<std::string*, 5> FrmTaxInfo::captionBoxes() { return {&txtTax5, &txtTax6, &txtTax7, &txtTax8, &txtTax9}; }

// One static table for every instance. Only the amount boxes filter keys; the name, address and
// caption boxes accept any key.
std::span<const Control> FrmTaxInfo::controls() {
    static constexpr Control kTable[] = {
        control<&FrmTaxInfo::cboStatus>("cboStatus").tip("Set Status").selectsAll(),
        control<&FrmTaxInfo::cboDepend>("cboDepend").tip("Set Exemptions").selectsAll(),
        control<&FrmTaxInfo::cboStatus2>("cboStatus2").selectsAll(),
        control<&FrmTaxInfo::cboDepend2>("cboDepend2").selectsAll(),
        control<&FrmTaxInfo::optWeek>("optWeek").caption("Weekly"),
        control<&FrmTaxInfo::optBiWeek>("optBiWeek").caption("Bi-Weekly"),
        control<&FrmTaxInfo::ckSelfEmp>("ckSelfEmp").caption("Self Employed"),
        control<&FrmTaxInfo::ckFedExemp>("ckFedExemp").caption("Federal Tax Exempt"),
        control<&FrmTaxInfo::ckNonCity>("ckNonCity").caption("NON-CITY Resident"),
        control<&FrmTaxInfo::ckSSMediExemp>("ckSSMediExemp").caption("Soc. Sec.  Medicare Tax Exempt"),
        control<&FrmTaxInfo::txtName>("txtName"),
        control<&FrmTaxInfo::txtAddress>("txtAddress"),
        control<&FrmTaxInfo::txtStateCityZip>("txtStateCityZip"),
        control<&FrmTaxInfo::txtSSnum>("txtSSnum"),
        control<&FrmTaxInfo::txtTax5>("txtTax5"),
        control<&FrmTaxInfo::txtTax6>("txtTax6"),
        control<&FrmTaxInfo::txtTax7>("txtTax7"),
        control<&FrmTaxInfo::txtTax8>("txtTax8"),
        control<&FrmTaxInfo::txtTax9>("txtTax9"),
        control<&FrmTaxInfo::txtMuni>("txtMuni").onKeyPress<&FrmTaxInfo::amountBoxAccepts>().selectsAll(),
        control<&FrmTaxInfo::txtBond>("txtBond").onKeyPress<&FrmTaxInfo::amountBoxAccepts>().selectsAll(),
        control<&FrmTaxInfo::txtDues>("txtDues").onKeyPress<&FrmTaxInfo::amountBoxAccepts>().selectsAll(),
        control<&FrmTaxInfo::txtPension>("txtPension").onKeyPress<&FrmTaxInfo::amountBoxAccepts>().selectsAll(),
        control<&FrmTaxInfo::txtMisc>("txtMisc").onKeyPress<&FrmTaxInfo::amountBoxAccepts>().selectsAll(),
        control<&FrmTaxInfo::txtKplan>("txtKplan").onKeyPress<&FrmTaxInfo::amountBoxAccepts>().selectsAll(),
        control<&FrmTaxInfo::ckKpFix>("ckKpFix").caption("$").onClick<&FrmTaxInfo::ckKpFix_Click>(),
        control<&FrmTaxInfo::ckKpPer>("ckKpPer").caption("%").onClick<&FrmTaxInfo::ckKpPer_Click>(),
        control<&FrmTaxInfo::txtCafe>("txtCafe").onKeyPress<&FrmTaxInfo::amountBoxAccepts>().selectsAll(),
        control<&FrmTaxInfo::ckCafeState>("ckCafeState").caption("Deduct State"),
        control<&FrmTaxInfo::txtHourRate>("txtHourRate").onKeyPress<&FrmTaxInfo::amountBoxAccepts>().selectsAll(),
        control<&FrmTaxInfo::txtHourRate2>("txtHourRate2").onKeyPress<&FrmTaxInfo::amountBoxAccepts>().selectsAll(),
        control<&FrmTaxInfo::txtTipsRate>("txtTipsRate").onKeyPress<&FrmTaxInfo::amountBoxAccepts>().selectsAll(),
        control<&FrmTaxInfo::txtFedAddL>("txtFedAddL").onKeyPress<&FrmTaxInfo::amountBoxAccepts>().selectsAll(),
        command<&FrmTaxInfo::cmdOk_Click>("cmdOk").caption("Save"),
        command<&FrmTaxInfo::Command1_Click>("Command1").caption("Close"),
        command<&FrmTaxInfo::cmdW4_Click>("cmdW4").caption("Form W-4"),
    };
    return kTable;
}

void FrmTaxInfo::resetControls() { resetToDesign(*this, app()); }

void FrmTaxInfo::Form_Load() { openingSequence(); }

// A screen already loaded runs the opening sequence here; otherwise ensureLoaded is left to load
// it, and Form_Load runs the same sequence.
void FrmTaxInfo::open() {
    if (loaded) openingSequence();
    else ensureLoaded();
    visible = true;
}

// profileAsOpened rewrites the profile before it is shown, then fillVar_ reads the boxes straight
// back. Its result is ignored: a refusal shows its message, but the screen still opens.
void FrmTaxInfo::openingSequence() {
    EmployeeProfile& p = app().profile;
    p = profileAsOpened(p);
    showBoxes(openedBoxes(p));
    fillVar_();
}

void FrmTaxInfo::showProfile() { showBoxes(boxesOfProfile(app().profile)); }

// Mirrors showBoxes field by field; a new box must be added to both, to ProfileBoxes and to the
// control table.
ProfileBoxes FrmTaxInfo::boxes() const {
    ProfileBoxes b;
    b.cboStatus = cboStatus;
    b.cboDepend = cboDepend;
    b.cboStatus2 = cboStatus2;
    b.cboDepend2 = cboDepend2;
    b.optWeek = optWeek;
    b.optBiWeek = optBiWeek;
    b.ckSelfEmp = ckSelfEmp;
    b.ckFedExemp = ckFedExemp;
    b.ckNonCity = ckNonCity;
    b.ckSSMediExemp = ckSSMediExemp;
    b.txtName = txtName;
    b.txtAddress = txtAddress;
    b.txtStateCityZip = txtStateCityZip;
    b.txtSSnum = txtSSnum;
    b.txtTax = {txtTax5, txtTax6, txtTax7, txtTax8, txtTax9};
    b.txtMuni = txtMuni;
    b.txtBond = txtBond;
    b.txtDues = txtDues;
    b.txtPension = txtPension;
    b.txtMisc = txtMisc;
    b.txtKplan = txtKplan;
    b.ckKpFix = ckKpFix;
    b.ckKpPer = ckKpPer;
    b.txtCafe = txtCafe;
    b.ckCafeState = ckCafeState;
    b.txtHourRate = txtHourRate;
    b.txtHourRate2 = txtHourRate2;
    b.txtTipsRate = txtTipsRate;
    b.txtFedAddL = txtFedAddL;
    return b;
}

void FrmTaxInfo::showBoxes(const ProfileBoxes& b) {
    cboStatus = b.cboStatus;
    cboDepend = b.cboDepend;
    cboStatus2 = b.cboStatus2;
    cboDepend2 = b.cboDepend2;
    optWeek = b.optWeek;
    optBiWeek = b.optBiWeek;
    ckSelfEmp = b.ckSelfEmp;
    ckFedExemp = b.ckFedExemp;
    ckNonCity = b.ckNonCity;
    ckSSMediExemp = b.ckSSMediExemp;
    txtName = b.txtName;
    txtAddress = b.txtAddress;
    txtStateCityZip = b.txtStateCityZip;
    txtSSnum = b.txtSSnum;
    auto captions = captionBoxes();
    for (std::size_t i = 0; i < captions.size(); ++i) *captions[i] = b.txtTax[i];
    txtMuni = b.txtMuni;
    txtBond = b.txtBond;
    txtDues = b.txtDues;
    txtPension = b.txtPension;
    txtMisc = b.txtMisc;
    txtKplan = b.txtKplan;
    ckKpFix = b.ckKpFix;
    ckKpPer = b.ckKpPer;
    txtCafe = b.txtCafe;
    ckCafeState = b.ckCafeState;
    txtHourRate = b.txtHourRate;
    txtHourRate2 = b.txtHourRate2;
    txtTipsRate = b.txtTipsRate;
    txtFedAddL = b.txtFedAddL;
}

// Refreshes only the frequency options and the KpFix/KpPer ticks from the profile, leaving
// whatever else is typed in the boxes.
void FrmTaxInfo::showFrequencyAndKPlan() {
    const ProfileBoxes b = boxesOfProfile(app().profile);
    optWeek = b.optWeek;
    optBiWeek = b.optBiWeek;
    ckKpFix = b.ckKpFix;
    ckKpPer = b.ckKpPer;
}

// The $ and % ticks exclude each other: ticking one clears the other, while clearing one leaves
// both clear.
void FrmTaxInfo::ckKpFix_Click() {
    if (ckKpFix == 1) ckKpPer = 0;
}

void FrmTaxInfo::ckKpPer_Click() {
    if (ckKpPer == 1) ckKpFix = 0;
}

// profileFromBoxes yields a profile or a refusal text; on refusal, app().profile is left as it
// was. On success the hour rate box shows entry.hourRateShown in place of what was typed, and
// SaveOT's result becomes the result, so its failure also stops a save.
bool FrmTaxInfo::fillVar_() {
    const ProfileEntry entry = profileFromBoxes(app().profile, boxes());
    if (!entry.profile) {
        app().ui().message(entry.refusal, kCaption);
        return false;
    }
    app().profile = *entry.profile;
    txtHourRate = entry.hourRateShown;

    showDeductionCaptions();
    showTableNotice();
    return SaveOT(app());
}

// Puts app().profile back to a new employee's values: weekly pay, the % tick set, no amounts, and
// placeholder texts for name, address and SSN.
void FrmTaxInfo::ClearAll() {
    EmployeeProfile& p = app().profile;
    p.HourRate = p.HourRate2 = p.TipsRate = 0;
    p.StateExemptions = 0;
    p.FedAddL = p.PensionPct = p.CrUnion = p.Bond = p.HealthIns = p.Dues = p.KPlan = p.Cafe = 0;
    p.NonCity = p.FedExempt = p.SSMediExempt = p.CafeDeductState = p.SelfEmp = 0;
    p.FedExemptions = "0";
    p.FedStatus = "Single";
    p.StateStatus = "Single";
    p.Weekly = true;
    p.BiWeekly = false;
    p.KpPer = 1;
    p.KpFix = 0;
    p.EmpAddress = "Employee's Address for Check";
    p.EmpCityStateZip = "City, State Zip Code";
    p.EmpSsn = "Soc Sec #";
    p.EmpName = "Employee's Name";
    p.DedName5 = kNewDedNames[0];
    p.DedName6 = kNewDedNames[1];
    p.DedName7 = kNewDedNames[2];
    p.DedName8 = kNewDedNames[3];
    p.DedName9 = kNewDedNames[4];
    // A screen not loaded shows the reset values when it next opens.
    if (loaded) {
        showProfile();
        // Set after showProfile, so the hour rate box shows kDefaultRateText rather than what
        // boxesOfProfile gives for the zero rate.
        txtHourRate = kDefaultRateText;
    }
}

void FrmTaxInfo::cmdOk_Click() {
    // A refused entry leaves the screen open with nothing saved; fillVar_ must come first so the
    // save writes the profile as typed.
    if (!fillVar_()) return;
    saveEverything();
    unload();
}

// Closing skips fillVar_, so typed changes not yet saved are not stored into the profile.
void FrmTaxInfo::Command1_Click() { unload(); }

void FrmTaxInfo::cmdW4_Click() { app().frmW4().open(); }

void FrmTaxInfo::showDeductionCaptions() {
    Form1& sheet = app().form1();
    auto boxes = captionBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) sheet.lbTaxTag[5 + i] = *boxes[i];
}

void FrmTaxInfo::showTableNotice() {
    // Follows the stored profile, not the option boxes, so it changes only after fillVar_ has
    // stored them.
    app().form1().lbTableNotice = app().profile.Weekly ? "Weekly Tax Tables" : "Bi-Weekly Tax Tables";
}

// Saving is handed to the save-user screen's own button handler.
void FrmTaxInfo::saveEverything() { app().frmSaveUser().cmdSaveUser_Click(); }

}  // namespace qv
