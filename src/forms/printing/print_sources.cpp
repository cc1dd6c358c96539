/*
 * Gathers what the pay stub and the check print. reloadEmployeeForPrint refreshes the employee's
 * files. readYearToDate takes the ledger's sums with opening balances counted in, and the gross
 * and net texts shown by the totals window. gatherStubData drives one print: it snapshots the pay
 * sheet, reads the year to date and copies the profile and period. It then computes the stub-only
 * figures, failing with a message when any is not finite. Only after that does it write MyTips
 * back and add the SSN box, heading, user file and today's short date.
 */
#include "forms/printing/print_sources.h"

#include <cmath>

#include "common/date.h"
#include "common/format.h"
#include "common/messages.h"
#include "engine/employee/profile_files.h"
#include "engine/ledger/year_ledger.h"
#include "forms/employee/profile_files.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/year_close.h"
#include "forms/ledger/year_files.h"
#include "forms/ledger/year_totals_form.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/paysheet/pay_sheet_snapshot.h"
#include "forms/printing/check_form.h"

namespace qv {

namespace {

bool finite(float v) { return std::isfinite(v); }

}  // namespace

void reloadEmployeeForPrint(App& app) {
    // The stub and the check are of the open year, never of a closed one the
    // ledger window may be showing.
    if (app.ledgerShownYear != 0) closeLedgerWindows(app);
    LoadProfile(app);
    LoadAnnual(app);
}

// Only boxes that are exactly empty become "0". Any other text, numeric or not, is kept as typed.
void fillEmptyAmountBoxes(App& app) {
    PaySheetForm& sheet = app.paySheetForm();
    sheet.ensureLoaded();
    for (auto& box : sheet.txtAmount)
        if (box.empty()) box = "0";
}

// Copies each ledger sum field by field. The gross and net boxes are formatted here with
// totalsBoxText; readYearToDate replaces both with the totals window's own texts.
YearToDate yearToDateOf(const YearLedger& l) {
    YearToDate y;
    y.TotFed = l.TotFed;
    y.TotSS = l.TotSS;
    y.TotMedi = l.TotMedi;
    y.TotState = l.TotState;
    y.TotCity = l.TotCity;
    y.TotMuni = l.TotMuni;
    y.TotBond = l.TotBond;
    y.TotDues = l.TotDues;
    y.TotPen = l.TotPen;
    y.TotHealthIns = l.TotHealthIns;
    y.TotKplan = l.TotKplan;
    y.TotSdi = l.TotSdi;
    y.TotSui = l.TotSui;
    y.TotCafe = l.TotCafe;
    y.TotOT = l.TotOT;
    y.TotGross = l.TotGross;
    y.TotNet = l.TotNet;
    y.TotTips = l.TotTips;
    y.grossBox = totalsBoxText(l.TotGross);
    y.netBox = totalsBoxText(l.TotNet);
    return y;
}

YearToDate readYearToDate(App& app) {
    // What was paid before the first period kept counts in every figure.
    YearToDate y = yearToDateOf(withOpening(app.ledger, openingBalancesOf(app, openLedgerYear(app), false)));
    // Gross and net come from the totals window as it shows them, which a
    // print's reload of the year file has just refreshed.
    YearTotalsForm& totals = app.yearTotalsForm();
    // The totals window is loaded first so its gross and net boxes are filled when they are read.
    totals.ensureLoaded();
    y.grossBox = totals.txtTotGross;
    y.netBox = totals.txtTotNet;
    return y;
}

// Works on a copy. A box whose valueOf is 0 is rewritten as "0" whatever text it held; every other
// box keeps its typed text.
std::array<std::string, 8> printedAmountBoxes(const std::array<std::string, 8>& typed) {
    std::array<std::string, 8> boxes = typed;
    for (auto& box : boxes)
        if (valueOf(box) == 0) box = "0";
    return boxes;
}

bool completeStubData(StubData& d, float defaultRate) {
    auto figures = computeStubFigures(d.profile, d.period, d.sheet, d.ytd, defaultRate);
    // On failure `d` is left untouched: the figures and MyTips are assigned only after every value
    // proved finite.
    if (!figures) return false;
    d.figures = *figures;
    d.period.MyTips = d.figures.tipEarnings;
    return true;
}

std::optional<StubFigures> computeStubFigures(const EmployeeProfile& pr, const PayPeriod& p,
                                              const PaySheetSnapshot& sheet, const YearToDate& y, float defaultRate) {
    StubFigures f;
    // An employee without an hourly rate is paid the default rate; printing
    // his rate as .00 and his holiday pay as .00 would contradict the pay.
    f.rate1 = pr.HourRate == 0 ? defaultRate : pr.HourRate;
    f.holidayPay = sgl(ext(f.rate1) * ext(p.Avas));
    f.vacationPay = sgl(ext(p.VacDys) * ext(p.PayRate));
    // The 1x/2x option picks the multiplier: PayRate 12 gives 12 or 24. ot12Pay multiplies the
    // value of amount box 2 by that rate, so 3 at rate 24 gives 72.
    f.ot12Rate = sgl(ext(p.PayRate) * (sheet.opt1x ? 1.0L : 2.0L));
    f.ot12Pay = sgl(static_cast<long double>(valueOf(sheet.txtAmount[2])) * ext(f.ot12Rate));
    f.ot15Rate = sgl(ext(p.PayRate) * 1.5L);
    // The 1.5x pay is worked out from the period's OtHrs, not from the pay sheet's amount box 3.
    f.ot15Pay = sgl(ext(p.OtHrs) * 1.5L * ext(p.PayRate));
    f.tipEarnings = sgl(ext(pr.TipsRate) * ext(p.TipsHrs));
    // The cafeteria plan is summed with the taxes, not with the deductions below.
    f.ytdTaxes = sgl(ext(y.TotSS) + ext(y.TotFed) + ext(y.TotMedi) + ext(y.TotState) + ext(y.TotCity) + ext(y.TotSdi) +
                     ext(y.TotSui) + ext(y.TotCafe));
    f.ytdDeductions =
        sgl(ext(y.TotMuni) + ext(y.TotPen) + ext(y.TotBond) + ext(y.TotDues) + ext(y.TotHealthIns) + ext(y.TotKplan));
    // Each value is worked in long double and narrowed with sgl. Any non-finite result rejects the
    // whole set, so nothing half-computed is printed.
    for (float v : {f.rate1, f.holidayPay, f.vacationPay, f.ot12Rate, f.ot12Pay, f.ot15Rate, f.ot15Pay, f.tipEarnings,
                    f.ytdTaxes, f.ytdDeductions})
        if (!finite(v)) return std::nullopt;
    return f;
}

std::optional<StubData> gatherStubData(App& app) {
    StubData d;
    d.sheet = snapshotPaySheet(app);
    d.ytd = readYearToDate(app);
    d.profile = app.profile;
    d.period = app.period;
    if (!completeStubData(d, app.DefaultRate)) {
        // The user sees kStubAmountTooLarge; app.period and the check window are left as they
        // were.
        app.ui().message(kStubAmountTooLarge);
        return std::nullopt;
    }
    // The period's tip earnings are stored back into the App only once the figures are known to be
    // finite.
    app.period.MyTips = d.period.MyTips;
    CheckForm& checks = app.checkForm();
    // The check window is loaded before its social security box is read.
    checks.ensureLoaded();
    d.ssnBox = checks.txtUserSSnum;
    d.heading = app.heading;
    d.userFile = app.UserFile;
    d.today = shortDate(app.clock().today());
    return d;
}

// For example, "$1,234.50" that convertNumber accepts is reformatted with `fmt`. A text it
// rejects, such as a word, is returned unchanged.
std::string printedAmount(const std::string& shown, std::string_view fmt) {
    if (shown.empty()) return shown;
    auto v = convertNumber(shown);
    if (!v) return shown;
    return formatNumber(*v, fmt);
}

}  // namespace qv
