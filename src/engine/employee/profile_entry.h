// The employee's profile as the profile screen edits it: its boxes as texts,
// the defaults the screen fills in when it opens, and the checks that turn
// what was typed into the profile. The screen and the command line's
// `profile` both go through these, so a value is refused, defaulted and
// stored the same way wherever it is entered.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/paysheet/model.h"

namespace qv {

// Every input of the profile screen as it holds it.
struct ProfileBoxes {
    std::string cboStatus, cboDepend;    // federal status and exemptions
    std::string cboStatus2, cboDepend2;  // state and city status and exemptions
    bool optWeek = false, optBiWeek = false;
    int ckSelfEmp = 0, ckFedExemp = 0, ckNonCity = 0, ckSSMediExemp = 0;
    std::string txtName, txtAddress, txtStateCityZip, txtSSnum;
    std::array<std::string, 5> txtTax{};  // captions of deduction lines 5 to 9
    std::string txtMuni, txtBond, txtDues, txtPension, txtMisc;
    std::string txtKplan;
    int ckKpFix = 0, ckKpPer = 0;
    std::string txtCafe;
    int ckCafeState = 0;
    std::string txtHourRate, txtHourRate2, txtTipsRate, txtFedAddL;
};

// The caption each deduction line 5 to 9 takes when its box is empty.
inline constexpr std::array<std::string_view, 5> kDefaultDedNames{"CrUnion", "Bond", "Dues", "Pension", "Health Ins"};
// What a new employee started with in 2018; line 9 differs from the blank default.
inline constexpr std::array<std::string_view, 5> kNewDedNames{"CrUnion", "Bond", "Dues", "Pension", "Misc."};
// What a new employee starts with in `year`: after 2018 line 9, the health
// insurance taken before taxes, is called so, never a "Misc." that invites
// amounts that must not lower the taxed wages.
std::array<std::string_view, 5> newEmployeeDedNames(int year);
// Shown in the rate box instead of a rate of 0.
inline constexpr std::string_view kDefaultRateText = "7.5";

// The profile with the blanks the screen fills when it opens: status
// "Single", exemptions "0", the check address placeholders, one frequency and
// one K plan kind chosen.
EmployeeProfile profileAsOpened(EmployeeProfile p);

// Every field shown in its box, numbers as their plain text.
ProfileBoxes boxesOfProfile(const EmployeeProfile& p);

// The boxes as the screen shows them once open: the profile's fields, an
// empty caption box holding its default and a rate of 0 showing "7.5".
ProfileBoxes openedBoxes(const EmployeeProfile& p);

// The outcome of reading the boxes.
struct ProfileEntry {
    // The new profile; nothing when a box was refused.
    std::optional<EmployeeProfile> profile;
    // The message naming the refused box.
    std::string_view refusal;
    // What the rate box shows afterwards ("7.5" for a rate left at 0).
    std::string hourRateShown;
};

// Reads the boxes into a copy of `current`: a rate that is not a number or
// an exemption count outside 0 to 9 is refused (the first one, in the
// screen's order) and nothing changes; the other amounts are read from the
// start of their text (0 when none); a blank status or exemption count takes
// its default.
ProfileEntry profileFromBoxes(const EmployeeProfile& current, const ProfileBoxes& boxes);

// The profile as the profile screen leaves it once it has opened on `p`:
// the blanks filled (profileAsOpened), then the boxes it shows read back, so
// an empty caption takes its default and a rate of 0 the default rate. The
// pay plan stays as it is. This is the start-up's employee of the default
// files.
EmployeeProfile profileOnScreenOpening(const EmployeeProfile& p);

}  // namespace qv
