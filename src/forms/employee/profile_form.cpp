/*
 * Keeps the current employee's profile mirrored in the screen's boxes: boxes() gathers them into a
 * ProfileBoxes, and showBoxes() spreads one back. showBoxes() ends with showPay(), which sets the
 * four frequency options and the salary and hours boxes from the profile's pay plan. Opening the
 * screen runs openingSequence, which normalizes the profile, shows it and writes it straight back
 * through fillVar_. fillVar_ converts the boxes with profileFromBoxes, rebuilds the pay plan in
 * payFromBoxes, updates the pay sheet's captions and table notice, and saves with SaveOT. Save
 * runs fillVar_, then the save prompt's save-all, then closes the screen.
 */
#include "forms/employee/profile_form.h"

#include <optional>

#include "common/format.h"
#include "common/key_filter.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "engine/employee/new_employee.h"
#include "engine/employee/pay_plan_file.h"
#include "engine/employee/profile_files.h"
#include "engine/ledger/ledger_years.h"
#include "engine/paysheet/deduction_kinds.h"
#include "engine/paysheet/sheet_opening.h"
#include "forms/employee/deposit_accounts_form.h"
#include "forms/employee/profile_files.h"
#include "forms/employee/save_employee_form.h"
#include "forms/employee/w4_form.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/state/state_certificate_form.h"

namespace qv {

ProfileForm& App::profileForm() { return formIn(profileForm_); }

namespace {

// The year a new employee starts in: the pay sheet's pay date's (New sets it
// to today), else today's. The sheet is only asked when it is there.
int newEmployeeYear(App& app) {
    // Only a pay sheet that is already loaded is read. A pay date that yields year 0 counts as
    // none, so the loop moves on and today's year is the fallback.
    for (Form* form : app.createdForms())
        if (auto* sheet = dynamic_cast<PaySheetForm*>(form); sheet && sheet->loaded)
            if (int year = payDateYear(sheet->txtWeek)) return year;
    return app.clock().today().year;
}

}  // namespace

ProfileForm::ProfileForm(App& app) : Form(app), lbDedKind(deductionKindTexts()) {}

bool ProfileForm::amountBoxAccepts(char key) { return numericKeyAccepted(key); }

std::array<std::string*, 5> ProfileForm::captionBoxes() { return {&txtTax5, &txtTax6, &txtTax7, &txtTax8, &txtTax9}; }

std::span<const Control> ProfileForm::controls() {
    // Binds each member to its control by name. Every amount and rate box filters keys through
    // amountBoxAccepts, and lbDedKind is bound with its indices 0 to 4 excluded.
    static constexpr Control kTable[] = {
        control<&ProfileForm::cboStatus>("cboStatus").tip("Set Status").selectsAll(),
        control<&ProfileForm::cboDepend>("cboDepend").tip("Set Exemptions").selectsAll(),
        control<&ProfileForm::cboStatus2>("cboStatus2").selectsAll(),
        control<&ProfileForm::cboDepend2>("cboDepend2").selectsAll(),
        control<&ProfileForm::optWeek>("optWeek").caption("Weekly"),
        control<&ProfileForm::optBiWeek>("optBiWeek").caption("Bi-Weekly"),
        control<&ProfileForm::optSemiMonth>("optSemiMonth").caption("Semi-Monthly"),
        control<&ProfileForm::optMonth>("optMonth").caption("Monthly"),
        control<&ProfileForm::txtSalary>("txtSalary").onKeyPress<&ProfileForm::amountBoxAccepts>().selectsAll(),
        control<&ProfileForm::txtHoursWeek>("txtHoursWeek").onKeyPress<&ProfileForm::amountBoxAccepts>().selectsAll(),
        control<&ProfileForm::ckSelfEmp>("ckSelfEmp").caption("Self Employed"),
        control<&ProfileForm::ckFedExemp>("ckFedExemp").caption("Federal Tax Exempt"),
        control<&ProfileForm::ckNonCity>("ckNonCity").caption("NON-CITY Resident"),
        control<&ProfileForm::ckSSMediExemp>("ckSSMediExemp").caption("Soc. Sec.  Medicare Tax Exempt"),
        control<&ProfileForm::txtName>("txtName"),
        control<&ProfileForm::txtAddress>("txtAddress"),
        control<&ProfileForm::txtStateCityZip>("txtStateCityZip"),
        control<&ProfileForm::txtSSnum>("txtSSnum"),
        control<&ProfileForm::txtTax5>("txtTax5"),
        control<&ProfileForm::txtTax6>("txtTax6"),
        control<&ProfileForm::txtTax7>("txtTax7"),
        control<&ProfileForm::txtTax8>("txtTax8"),
        control<&ProfileForm::txtTax9>("txtTax9"),
        control<&ProfileForm::lbDedKind>("lbDedKind").without({0, 1, 2, 3, 4}),
        control<&ProfileForm::txtMuni>("txtMuni").onKeyPress<&ProfileForm::amountBoxAccepts>().selectsAll(),
        control<&ProfileForm::txtBond>("txtBond").onKeyPress<&ProfileForm::amountBoxAccepts>().selectsAll(),
        control<&ProfileForm::txtDues>("txtDues").onKeyPress<&ProfileForm::amountBoxAccepts>().selectsAll(),
        control<&ProfileForm::txtPension>("txtPension").onKeyPress<&ProfileForm::amountBoxAccepts>().selectsAll(),
        control<&ProfileForm::txtMisc>("txtMisc").onKeyPress<&ProfileForm::amountBoxAccepts>().selectsAll(),
        control<&ProfileForm::txtKplan>("txtKplan").onKeyPress<&ProfileForm::amountBoxAccepts>().selectsAll(),
        control<&ProfileForm::ckKpFix>("ckKpFix").caption("$").onClick<&ProfileForm::ckKpFix_Click>(),
        control<&ProfileForm::ckKpPer>("ckKpPer").caption("%").onClick<&ProfileForm::ckKpPer_Click>(),
        control<&ProfileForm::txtCafe>("txtCafe").onKeyPress<&ProfileForm::amountBoxAccepts>().selectsAll(),
        control<&ProfileForm::ckCafeState>("ckCafeState").caption("Deduct State"),
        control<&ProfileForm::txtHourRate>("txtHourRate").onKeyPress<&ProfileForm::amountBoxAccepts>().selectsAll(),
        control<&ProfileForm::txtHourRate2>("txtHourRate2").onKeyPress<&ProfileForm::amountBoxAccepts>().selectsAll(),
        control<&ProfileForm::txtTipsRate>("txtTipsRate").onKeyPress<&ProfileForm::amountBoxAccepts>().selectsAll(),
        control<&ProfileForm::txtFedAddL>("txtFedAddL").onKeyPress<&ProfileForm::amountBoxAccepts>().selectsAll(),
        command<&ProfileForm::cmdOk_Click>("cmdOk").caption("Save"),
        command<&ProfileForm::Command1_Click>("Command1").caption("Close"),
        command<&ProfileForm::cmdW4_Click>("cmdW4").caption("Form W-4"),
        command<&ProfileForm::cmdStateW4_Click>("cmdStateW4").caption("State Certificate"),
        command<&ProfileForm::cmdDeposit_Click>("cmdDeposit").caption("Direct Deposit"),
    };
    return kTable;
}

void ProfileForm::resetControls() { resetToDesign(*this, app()); }

void ProfileForm::Form_Load() { openingSequence(); }

// A loaded screen re-runs the opening sequence here. An unloaded one is loaded with ensureLoaded,
// and its Form_Load runs the sequence, so in both cases the boxes show the profile before the
// screen becomes visible.
void ProfileForm::open() {
    if (loaded)
        openingSequence();
    else
        ensureLoaded();
    visible = true;
}

void ProfileForm::openingSequence() {
    // profileAsOpened's result replaces the profile in place, so what is shown and then saved by
    // fillVar_ is the normalized profile. fillVar_'s false is not acted on here.
    EmployeeProfile& p = app().profile;
    p = profileAsOpened(p);
    showBoxes(openedBoxes(p));
    fillVar_();
}

void ProfileForm::showProfile() { showBoxes(boxesOfProfile(app().profile)); }

// Leaves out optSemiMonth, optMonth, txtSalary, txtHoursWeek and lbDedKind. The first four
// describe the pay plan, which payFromBoxes reads on its own.
ProfileBoxes ProfileForm::boxes() const {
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

void ProfileForm::showBoxes(const ProfileBoxes& b) {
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
    // Caption boxes are copied by position: txtTax[0] lands in txtTax5 and txtTax[4] in txtTax9.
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
    showPay();
}

void ProfileForm::showPay() {
    const std::optional<PayPlan>& pay = app().profile.Pay;
    const PaySchedule schedule = scheduleOf(app().profile);
    optSemiMonth = schedule.frequency() == PayFrequency::SemiMonthly;
    optMonth = schedule.frequency() == PayFrequency::Monthly;
    // Only one of the four options stays set. With a semi-monthly or monthly schedule, the weekly
    // and bi-weekly flags set by showBoxes are cleared; otherwise they are kept.
    if (optSemiMonth || optMonth) optWeek = optBiWeek = false;
    // The salary box is blank when there is no pay plan or the salary has zero units. The hours
    // box falls back to a default PayPlan's hours.
    txtSalary = pay && pay->annualSalary.units() > 0 ? plainAmountText(pay->annualSalary) : std::string();
    txtHoursWeek = plainAmountText(pay ? pay->hoursPerWeek : PayPlan{}.hoursPerWeek);
}

bool ProfileForm::payFromBoxes() {
    EmployeeProfile& p = app().profile;
    const bool calendar = optSemiMonth || optMonth;
    // Trims spaces, turns a blank box into a zero amount, and refuses text plainAmount cannot read
    // after a message naming the box. For " 40 ", first is 1 and the last non-space is 2, so
    // substr(1, 2) gives "40".
    auto amount = [&](const std::string& text, std::string_view caption) -> std::optional<Currency> {
        const std::size_t first = text.find_first_not_of(' ');
        const std::string t =
            first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
        if (t.empty()) return Currency();
        if (auto v = plainAmount(t)) return v;
        app().ui().message(std::string(caption) + " must be an amount such as 60000 or 40.", kCaption);
        return std::nullopt;
    };
    // Both boxes are checked before the profile is touched, so a bad amount leaves the pay plan as
    // it was.
    const auto salary = amount(txtSalary, "Annual Salary");
    if (!salary) return false;
    const auto hours = amount(txtHoursWeek, "Hours a Week");
    if (!hours) return false;
    // A profile that already has a pay plan goes on even with a zero salary, so the cleared salary
    // is stored as 0 and the plan is kept.
    if (!calendar && salary->units() == 0 && !p.Pay) return true;  // hourly, weekly or bi-weekly: no pay file
    PayPlan plan = p.Pay.value_or(PayPlan{});
    // Semi-monthly wins over monthly. With neither set, the profile's Weekly flag, which fillVar_
    // has already replaced, picks weekly over bi-weekly.
    plan.frequency = optSemiMonth ? PayFrequency::SemiMonthly
                     : optMonth   ? PayFrequency::Monthly
                     : p.Weekly   ? PayFrequency::Weekly
                                  : PayFrequency::BiWeekly;
    plan.annualSalary = *salary;
    // A blank or zero hours box keeps the plan's previous hours; for example, a plan with 40 and
    // an empty box stays at 40.
    if (hours->units() > 0) plan.hoursPerWeek = *hours;
    p.Pay = plan;
    return true;
}

void ProfileForm::showFrequencyAndKPlan() {
    // Only the frequency and K plan parts of the profile's boxes are applied; every other box
    // keeps what the user typed.
    const ProfileBoxes b = boxesOfProfile(app().profile);
    optWeek = b.optWeek;
    optBiWeek = b.optBiWeek;
    ckKpFix = b.ckKpFix;
    ckKpPer = b.ckKpPer;
    showPay();
}

void ProfileForm::ckKpFix_Click() {
    // Checking $ clears %, while unchecking $ leaves % as it is, so after a click both can be
    // clear.
    if (ckKpFix == 1) ckKpPer = 0;
}

void ProfileForm::ckKpPer_Click() {
    if (ckKpPer == 1) ckKpFix = 0;
}

bool ProfileForm::fillVar_() {
    ProfileBoxes b = boxes();
    // Semi-monthly and monthly pay leave the profile's own weekly or
    // bi-weekly flag as it was.
    if (optSemiMonth || optMonth) {
        b.optWeek = app().profile.Weekly;
        b.optBiWeek = app().profile.BiWeekly;
    }
    const ProfileEntry entry = profileFromBoxes(app().profile, b);
    // A refused entry shows its reason and returns before the profile is replaced.
    if (!entry.profile) {
        app().ui().message(entry.refusal, kCaption);
        return false;
    }
    // The entry's profile is taken except for Pay, which is restored here and then rebuilt by
    // payFromBoxes from the salary and hours boxes. payFromBoxes runs after the replacement, so it
    // reads the new Weekly flag.
    const std::optional<PayPlan> pay = app().profile.Pay;
    app().profile = *entry.profile;
    app().profile.Pay = pay;
    if (!payFromBoxes()) return false;
    // The hourly rate box shows the rate as the entry gives it back, not as it was typed.
    txtHourRate = entry.hourRateShown;

    // The pay sheet's captions and table notice follow the new profile before it is written; the
    // result returned is SaveOT's.
    showDeductionCaptions();
    showTableNotice();
    return SaveOT(app());
}

void ProfileForm::ClearAll() {
    app().profile = newEmployeeProfile(app().profile, newEmployeeYear(app()));
    // A screen not loaded shows the reset values when it next opens.
    if (loaded) {
        showProfile();
        // Set after showProfile, so the default rate text replaces whatever the new profile put in
        // the box.
        txtHourRate = kDefaultRateText;
    }
}

void ProfileForm::cmdOk_Click() {
    // A refused fillVar_ keeps the screen open. Once fillVar_ succeeds, the save-all's result does
    // not stop the unload.
    if (!fillVar_()) return;
    saveEverything();
    unload();
}

void ProfileForm::Command1_Click() { unload(); }

void ProfileForm::cmdW4_Click() { app().w4Form().open(); }

void ProfileForm::cmdStateW4_Click() { app().stateCertificateForm().open(); }

void ProfileForm::cmdDeposit_Click() { app().depositAccountsForm().open(); }

void ProfileForm::showDeductionCaptions() {
    PaySheetForm& sheet = app().paySheetForm();
    auto boxes = captionBoxes();
    // Caption box i goes to pay sheet tag 5 + i: txtTax5 to lbTaxTag[5] and txtTax9 to
    // lbTaxTag[9].
    for (std::size_t i = 0; i < boxes.size(); ++i) sheet.lbTaxTag[5 + i] = *boxes[i];
}

void ProfileForm::showTableNotice() { app().paySheetForm().lbTableNotice = taxTablesNotice(app().profile); }

// The save prompt's accessor loads the prompt first, so a freshly loaded prompt's name box holds
// UserFile. The save-all's false is not acted on here.
void ProfileForm::saveEverything() { app().saveEmployeeForm().cmdSaveUser_Click(); }

}  // namespace qv
