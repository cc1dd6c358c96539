/*
 * Turns one computed pay period and the employee's profile into the text the pay sheet shows. Each
 * tax and deduction line is formatted in the amount format and each total in the dollar format,
 * and these sit beside the typed boxes, the pay date and the overtime choice.
 */
#include "engine/paysheet/pay_sheet_snapshot.h"

#include "common/format.h"

namespace qv {

PaySheetSnapshot sheetOfPeriod(const PayPeriod& p, const EmployeeProfile& e, const std::array<std::string, 8>& boxes,
                               const std::string& payDate, bool opt1x) {
    PaySheetSnapshot s;
    s.txtAmount = boxes;
    s.txtWeek = payDate;
    s.opt1x = opt1x;
    // A period without taxable wages leaves the gross line as the
    // calculation's start cleared it.
    if (p.TaxableWages != 0) s.lbGross = formatNumber(p.GrossPay, kFmtDollar);
    // Slots 5, 6, 7 and 9 come from the profile's fixed deductions; the other slots come from the
    // period.
    s.lbTaxDed[0] = formatNumber(p.FedTax, kFmtAmount);
    s.lbTaxDed[1] = formatNumber(p.SocSec, kFmtAmount);
    s.lbTaxDed[2] = formatNumber(p.Medicare, kFmtAmount);
    // StateTax, LocalTax, TaxDeduct and TotDeduct format themselves; the float figures go through
    // formatNumber.
    s.lbTaxDed[3] = p.StateTax.format(kFmtAmount);
    s.lbTaxDed[4] = p.LocalTax.format(kFmtAmount);
    s.lbTaxDed[5] = formatNumber(e.CrUnion, kFmtAmount);
    s.lbTaxDed[6] = formatNumber(e.Bond, kFmtAmount);
    s.lbTaxDed[7] = formatNumber(e.Dues, kFmtAmount);
    s.lbTaxDed[8] = formatNumber(p.PensionAmt, kFmtAmount);
    s.lbTaxDed[9] = formatNumber(e.HealthIns, kFmtAmount);
    s.lbTaxDed[10] = formatNumber(p.KPlanAmt, kFmtAmount);
    s.lbSDI = formatNumber(p.SdiAmt, kFmtAmount);
    s.lbSUI = formatNumber(p.SuiAmt, kFmtAmount);
    s.lbCafe = formatNumber(p.CafeAmt, kFmtAmount);
    s.lbTaxes = p.TaxDeduct.format(kFmtDollar);
    s.lbDeduct = p.TotDeduct.format(kFmtDollar);
    s.lbNet = formatNumber(p.NetPay, kFmtDollar);
    // These captions come from the profile, so a restored or printed sheet shows the employee's
    // own names for those deduction slots.
    s.dedNames = {e.DedName5, e.DedName6, e.DedName7, e.DedName8, e.DedName9};
    s.TotalOt = p.TotalOt;
    s.TotalTips = p.TotalTips;
    s.GrossPay = p.GrossPay;
    s.NetPay = p.NetPay;
    return s;
}

}  // namespace qv
