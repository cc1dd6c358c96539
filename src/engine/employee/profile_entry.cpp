/*
 * Moves an employee profile between its stored fields and the profile screen's text boxes.
 * profileAsOpened fills blank fields with defaults, and boxesOfProfile and openedBoxes turn the
 * profile into box texts. profileFromBoxes checks the boxes and writes them into a copy of the
 * profile, refusing with a message at the first bad rate or exemption count.
 * profileOnScreenOpening chains these steps to give the profile as it stands once the screen has
 * opened and read its own boxes back.
 */
#include "engine/employee/profile_entry.h"

#include "common/format.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "engine/federal/tax_year.h"

namespace qv {

namespace {

// Only spaces and tabs count as blank; an empty string is blank too.
bool isBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// The number an amount box starts with, 0 when none or beyond a single.
float boxValue(const std::string& text) { return singleOf(valueOf(text)).value_or(0.0f); }

// A rate box converted as a whole; blank reads as 0.
std::optional<float> rateOf(const std::string& text) {
    if (isBlank(text)) return 0.0f;
    return convertSingle(text);
}

// An exemption count 0 to 9; blank reads as 0.
std::optional<int> exemptionsOf(const std::string& text) {
    if (isBlank(text)) return 0;
    auto v = convertNumber(text);
    // A number that allowanceEntry does not accept gives nothing, the same as text that does not
    // convert.
    return v ? allowanceEntry(*v) : std::nullopt;
}

std::array<std::string EmployeeProfile::*, 5> dedNames() {
    return {&EmployeeProfile::DedName5, &EmployeeProfile::DedName6, &EmployeeProfile::DedName7,
            &EmployeeProfile::DedName8, &EmployeeProfile::DedName9};
}

}  // namespace

EmployeeProfile profileAsOpened(EmployeeProfile p) {
    if (p.FedExemptions.empty()) p.FedExemptions = "0";
    if (p.FedStatus.empty()) p.FedStatus = "Single";
    // A state status of "0" counts as unset as well.
    if (p.StateStatus.empty() || p.StateStatus == "0") p.StateStatus = "Single";
    if (p.EmpName.empty()) p.EmpName = "Employee's Name";
    if (p.EmpAddress.empty()) p.EmpAddress = "Employee's Address for Check";
    if (p.EmpCityStateZip.empty()) p.EmpCityStateZip = "City, State Zip Code";
    if (p.EmpSsn.empty()) p.EmpSsn = "Soc Sec #";
    if (!p.Weekly && !p.BiWeekly) p.Weekly = true;
    // Leaves exactly one K plan flag equal to 1: a percentage flag of 1 wins, then a fixed flag of
    // 1, and with neither set the percentage kind is chosen.
    if (p.KpPer == 1)
        p.KpFix = 0;
    else if (p.KpFix == 1)
        p.KpPer = 0;
    else
        p.KpPer = 1;
    return p;
}

ProfileBoxes boxesOfProfile(const EmployeeProfile& p) {
    ProfileBoxes b;
    b.txtHourRate = plainNumber(p.HourRate);
    b.txtHourRate2 = plainNumber(p.HourRate2);
    b.txtTipsRate = plainNumber(p.TipsRate);
    b.txtPension = plainNumber(p.PensionPct);
    b.txtMuni = plainNumber(p.CrUnion);
    b.txtBond = plainNumber(p.Bond);
    b.txtMisc = plainNumber(p.HealthIns);
    b.txtDues = plainNumber(p.Dues);
    b.txtKplan = plainNumber(p.KPlan);
    b.txtCafe = plainNumber(p.Cafe);
    b.txtFedAddL = plainNumber(p.FedAddL);
    b.cboDepend = p.FedExemptions;
    b.cboStatus = p.FedStatus;
    // The state count is a number in the profile, while the federal count is already stored as
    // text.
    b.cboDepend2 = std::to_string(p.StateExemptions);
    b.cboStatus2 = p.StateStatus;
    b.ckNonCity = p.NonCity;
    b.ckCafeState = p.CafeDeductState;
    b.ckSelfEmp = p.SelfEmp;
    b.ckFedExemp = p.FedExempt;
    b.ckSSMediExemp = p.SSMediExempt;
    b.txtAddress = p.EmpAddress;
    b.txtStateCityZip = p.EmpCityStateZip;
    b.txtSSnum = p.EmpSsn;
    b.txtName = p.EmpName;
    const auto names = dedNames();
    for (std::size_t i = 0; i < names.size(); ++i) b.txtTax[i] = p.*names[i];
    b.optWeek = p.Weekly;
    b.optBiWeek = p.BiWeekly;
    // The K plan boxes clear each other when set.
    b.ckKpFix = p.KpFix;
    if (b.ckKpFix == 1) b.ckKpPer = 0;
    // The percentage flag is assigned after the fixed check, so when both fields are 1 the
    // percentage box ends at 1 and the fixed box at 0.
    b.ckKpPer = p.KpPer;
    if (b.ckKpPer == 1) b.ckKpFix = 0;
    return b;
}

ProfileBoxes openedBoxes(const EmployeeProfile& p) {
    ProfileBoxes b = boxesOfProfile(p);
    for (std::size_t i = 0; i < b.txtTax.size(); ++i)
        if (b.txtTax[i].empty()) b.txtTax[i] = kDefaultDedNames[i];
    // A rate box whose leading number is 0, absent or beyond the single range shows the default
    // rate text instead.
    if (boxValue(b.txtHourRate) == 0) b.txtHourRate = kDefaultRateText;
    return b;
}

ProfileEntry profileFromBoxes(const EmployeeProfile& current, const ProfileBoxes& b) {
    ProfileEntry out;
    // A rate box left at 0 takes the default rate, shown in the box too. A
    // rate beyond the single range is no 0: it is refused below, never
    // quietly replaced by the default.
    out.hourRateShown = valueOf(b.txtHourRate) == 0 ? std::string(kDefaultRateText) : b.txtHourRate;
    EmployeeProfile p = current;
    // Every box that must convert is checked, in the screen's order, before
    // anything of the profile changes.
    const auto rate1 = rateOf(out.hourRateShown);
    // Each refusal still returns hourRateShown, so the rate text is known even when nothing is
    // stored.
    if (!rate1) return {std::nullopt, kHourRate1NotNumber, out.hourRateShown};
    const auto rate2 = rateOf(b.txtHourRate2);
    if (!rate2) return {std::nullopt, kHourRate2NotNumber, out.hourRateShown};
    const auto tips = rateOf(b.txtTipsRate);
    if (!tips) return {std::nullopt, kTipsRateNotNumber, out.hourRateShown};
    // The federal count is only checked here; its typed text, not the number, is what gets stored
    // below.
    if (!exemptionsOf(b.cboDepend)) return {std::nullopt, kFederalExemptionsRange, out.hourRateShown};
    const auto stateExemptions = exemptionsOf(b.cboDepend2);
    if (!stateExemptions) return {std::nullopt, kStateExemptionsRange, out.hourRateShown};

    p.HourRate = *rate1;
    p.HourRate2 = *rate2;
    p.TipsRate = *tips;
    p.StateExemptions = static_cast<std::int16_t>(*stateExemptions);
    // A blank federal count is stored as "0"; otherwise the text is stored as typed, surrounding
    // spaces included.
    p.FedExemptions = isBlank(b.cboDepend) ? std::string("0") : b.cboDepend;
    p.FedStatus = isBlank(b.cboStatus) ? std::string("Single") : b.cboStatus;
    p.StateStatus = isBlank(b.cboStatus2) ? std::string("Single") : b.cboStatus2;

    // Amount boxes are never refused: one with no leading number, or with a number beyond the
    // single range, stores 0.
    p.PensionPct = boxValue(b.txtPension);
    p.CrUnion = boxValue(b.txtMuni);
    p.Bond = boxValue(b.txtBond);
    p.HealthIns = boxValue(b.txtMisc);
    p.Dues = boxValue(b.txtDues);
    p.KPlan = boxValue(b.txtKplan);
    p.FedAddL = boxValue(b.txtFedAddL);
    p.Cafe = boxValue(b.txtCafe);

    p.NonCity = static_cast<std::int16_t>(b.ckNonCity);
    p.FedExempt = static_cast<std::int16_t>(b.ckFedExemp);
    p.SSMediExempt = static_cast<std::int16_t>(b.ckSSMediExemp);
    // Unlike profileAsOpened, this step does not force the two K plan flags apart; the boxes are
    // stored as they stand.
    p.KpPer = static_cast<std::int16_t>(b.ckKpPer);
    p.KpFix = static_cast<std::int16_t>(b.ckKpFix);
    p.CafeDeductState = static_cast<std::int16_t>(b.ckCafeState);
    p.SelfEmp = static_cast<std::int16_t>(b.ckSelfEmp);
    p.Weekly = b.optWeek;
    p.BiWeekly = b.optBiWeek;

    p.EmpAddress = b.txtAddress;
    p.EmpCityStateZip = b.txtStateCityZip;
    p.EmpSsn = b.txtSSnum;
    p.EmpName = b.txtName;
    const auto names = dedNames();
    for (std::size_t i = 0; i < names.size(); ++i) p.*names[i] = b.txtTax[i];
    out.profile = std::move(p);
    return out;
}

std::array<std::string_view, 5> newEmployeeDedNames(int year) {
    return year > kFirstTaxYear ? kDefaultDedNames : kNewDedNames;
}

EmployeeProfile profileOnScreenOpening(const EmployeeProfile& p) {
    const EmployeeProfile opened = profileAsOpened(p);
    // The boxes show what was read, so they always read back.
    EmployeeProfile out = profileFromBoxes(opened, openedBoxes(opened)).profile.value_or(opened);
    out.Pay = opened.Pay;
    return out;
}

}  // namespace qv
