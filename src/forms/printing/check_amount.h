// The check window's amount in words and in figures, from the pay sheet's net pay.
#pragma once

#include <string>

namespace qv {

class App;
struct EmployeeProfile;

// The check window's boxes as they print.
struct CheckFace {
    std::string date, payTo, amount, words, name, ssn, address, cityStateZip, memo;
};

// The check of a net pay to the employee, as the check window fills it: the
// payee with its asterisk fill, the figures and the words of the net pay (a
// negative one as 0), the employee's name, Social Security number and
// address, the date; no memo.
CheckFace checkFaceOf(const EmployeeProfile& profile, float netPay, const std::string& date);

// Fills the check window's pay-to, employee and words boxes from the profile
// and the net pay; sets and returns the check words.
std::string FillCheckWords(App& app);
// A negative net pay becomes 0 (the period's value itself); returns the figures.
std::string FillCheckFigures(App& app);

}  // namespace qv
