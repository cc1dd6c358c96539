/*
 * Copies the pay sheet's boxes and labels, the profile's deduction names 5 to 9, and the period's
 * overtime, tips, gross and net totals into one PaySheetSnapshot.
 */
#include "engine/paysheet/pay_sheet_snapshot.h"

#include "common/format.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/paysheet/pay_sheet_snapshot.h"

namespace qv {

PaySheetSnapshot snapshotPaySheet(App& app) {
    PaySheetForm& f = app.paySheetForm();
    f.ensureLoaded();
    const PayPeriod& p = app.period;
    PaySheetSnapshot s;
    s.txtAmount = f.txtAmount;
    s.txtWeek = f.txtWeek;
    s.opt1x = f.opt1x;
    s.lbTaxDed = f.lbTaxDed;
    s.lbSDI = f.lbSDI;
    s.lbSUI = f.lbSUI;
    s.lbCafe = f.lbCafe;
    s.lbGross = f.lbGross;
    s.lbTaxes = f.lbTaxes;
    s.lbDeduct = f.lbDeduct;
    s.lbNet = f.lbNet;
    const EmployeeProfile& e = app.profile;
    // Only five names are copied, DedName5 through DedName9.
    s.dedNames = {e.DedName5, e.DedName6, e.DedName7, e.DedName8, e.DedName9};
    s.TotalOt = p.TotalOt;
    s.TotalTips = p.TotalTips;
    s.GrossPay = p.GrossPay;
    s.NetPay = p.NetPay;
    return s;
}

}  // namespace qv
