/*
 * Builds check faces from a profile and a net pay, and fills the check window's boxes from App's
 * profile and period.
 */
#include "forms/printing/check_amount.h"

#include <cmath>

#include "engine/employee/ssn_on_paper.h"
#include "engine/printing/amount_words.h"
#include "forms/paysheet/app.h"
#include "forms/printing/check_form.h"
#include "forms/state/certificate_file.h"

namespace qv {

// The words come from the raw net pay before it is clamped. A NaN or negative net, such as -12.5,
// is written in words as given, but its figures come from 0.
CheckFace checkFaceOf(const EmployeeProfile& p, float netPay, const std::string& date) {
    CheckFace face;
    face.date = date;
    face.payTo = p.EmpName + "********";
    face.name = p.EmpName;
    face.address = p.EmpAddress;
    face.cityStateZip = p.EmpCityStateZip;
    face.ssn = p.EmpSsn;
    face.words = amountInWords(netPay);
    if (std::isnan(netPay) || netPay < 0) netPay = 0;
    face.amount = checkFigures(netPay);
    return face;
}

// The date is passed empty, and txtDollars gets the same words as CheckWords.
std::string FillCheckWords(App& app) {
    CheckForm& f = app.checkForm();
    const CheckFace face = checkFaceOf(app.profile, app.period.NetPay, {});
    f.txtPayTo = face.payTo;
    f.txtUserName = face.name;
    f.txtUserAddress = face.address;
    f.txtUserState = face.cityStateZip;
    // The window shows the number as the check of the pay sheet's year prints it.
    f.txtUserSSnum = ssnOnPaper(face.ssn, sheetPayYear(app));
    f.CheckWords = face.words;
    f.txtDollars = f.CheckWords;
    return f.CheckWords;
}

// The reference changes the period's own NetPay: a net of -12.5 is stored back as 0 before its
// figures are returned.
std::string FillCheckFigures(App& app) {
    float& net = app.period.NetPay;
    if (std::isnan(net) || net < 0) net = 0;
    return checkFigures(net);
}

}  // namespace qv
