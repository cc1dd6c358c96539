// The pay sheet as it stands at one moment: the boxes and result labels the
// user sees, and the period's figures behind them. The prints and the
// ledger's posting both read the pay sheet through this copy.
#pragma once

#include <array>
#include <string>

#include "engine/paysheet/model.h"

namespace qv {

struct PaySheetSnapshot {
    std::array<std::string, 8> txtAmount{};  // the amount boxes, as typed
    std::string txtWeek;                     // the pay date, as typed
    bool opt1x = true;
    std::array<std::string, 11> lbTaxDed{};  // tax and deduction lines 0 to 10 as shown
    std::string lbSDI, lbSUI, lbCafe;
    std::string lbGross, lbTaxes, lbDeduct, lbNet;
    // The employee's own captions of deduction lines 5 to 9.
    std::array<std::string, 5> dedNames{};
    // The period's figures, unrounded.
    float TotalOt = 0;
    float TotalTips = 0;
    float GrossPay = 0;
    float NetPay = 0;
};

// What the pay sheet shows after a whole calculation of `period`: the amount
// boxes as a print reads them (`boxes`), the pay date, the "(1X)" choice, and
// every result line formatted as the sheet formats it.
PaySheetSnapshot sheetOfPeriod(const PayPeriod& period, const EmployeeProfile& profile,
                               const std::array<std::string, 8>& boxes, const std::string& payDate, bool opt1x);

}  // namespace qv
