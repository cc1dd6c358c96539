#include "forms/paysheet/calculate.h"

#include <cmath>
#include <optional>
#include <string>

#include "common/date.h"
#include "common/format.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "engine/federal/federal_tables.h"
#include "engine/federal/tax_year_file.h"
#include "engine/paysheet/pay_calculation.h"
#include "engine/paysheet/pay_sheet_snapshot.h"
#include "forms/employee/save_employee_form.h"
#include "forms/federal/federal_files.h"
#include "forms/ledger/year_close.h"
#include "forms/local/city_form.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/state/state_form.h"
#include "forms/state/state_method_table.h"

namespace qv {

namespace {

constexpr double kLargestAmount = 1e9;

float boxSingle(const std::string& text) { return convertSingle(text).value_or(0.0f); }

// The year's federal method: the allowance tables read from their file as
// always (the sheet shows the table file's edition), or the annual tables
// already in the year's record.
bool loadFederal(App& app) {
    if (app.taxYear.federalMethod == FederalMethod::AnnualPercentage) {
        app.paySheetForm().lbTaxVer = app.taxYear.edition;
        return true;
    }
    const bool loaded = LoadFederalTables(app, app.taxYear.allowanceTablesFile);
    app.paySheetForm().lbTaxVer = app.federal.FedTableVer;
    return loaded;
}

// The pay date's tax year into app.taxYear; false, after its message, when
// the date is no date or the year has no usable file.
bool pickTaxYear(App& app) {
    const std::string& date = app.paySheetForm().txtWeek;
    const std::optional<Date> payDate = parseShortDate(date);
    if (!payDate) {
        app.ui().message(payDateNotADateMessage(date));
        return false;
    }
    TaxYear year;
    std::string problem;
    if (!readTaxYearFile(app.folder(), payDate->year, year, &problem)) {
        app.ui().message(taxYearRefusedMessage(problem));
        return false;
    }
    app.taxYear = std::move(year);
    return true;
}

// An exemption count outside 0 to 9 picks no allowance: the period is taxed
// without one, which the user must be told.
bool exemptionsInRange(App& app) {
    const bool fed = app.profile.FedExempt == 1 || allowanceEntry(valueOf(app.profile.FedExemptions));
    return fed && allowanceEntry(app.profile.StateExemptions);
}

// Every calculation runs on what was last saved: each settings dialog runs
// its opening sequence afresh (the files read again, the chosen state's
// preset applied, the boxes copied into the record). A dialog the user has
// open beside the pay sheet is taken as it stands, so what was typed there
// counts for this period.
void reopenHidden(Form& dialog) {
    if (dialog.visible) return;
    dialog.unload();
    dialog.ensureLoaded();
}
void prepareSettings(App& app) {
    reopenHidden(app.cityForm());
    reopenHidden(app.stateForm());
}
void closeSettings(App& app) {
    app.cityForm().unload();
    app.stateForm().unload();
}

// The built-in state methods compute their state's 2018 law; a later year
// takes its figures through the bracket table. False, after the message,
// when one of them is chosen for a later pay date: the hidden dialogs close
// again, one the user has open stays as it is.
bool stateMethodFitsYear(App& app) {
    if (app.taxYear.year <= kFirstTaxYear) return true;
    prepareSettings(app);
    StateForm& d = app.stateForm();
    for (const StateMethodRow& row : kStateMethods) {
        if (row.rule().tax == nullptr || d.*row.checkBox != 1) continue;
        for (Form* dialog : std::initializer_list<Form*>{&app.cityForm(), &d})
            if (!dialog->visible) dialog->unload();
        app.ui().message(stateMethodYearMessage(stateMethodCaption(row.box), app.taxYear.year));
        return false;
    }
    return true;
}

// The amount boxes into the period; a box whose value is 0 shows "0".
void readAmountBoxes(PaySheetForm& sheet, PayPeriod& p) {
    for (auto& box : sheet.txtAmount)
        if (valueOf(box) == 0) box = "0";
    p.StrHrs = boxSingle(sheet.txtAmount[0]);
    p.StrHrs2 = boxSingle(sheet.txtAmount[1]);
    p.OtVar = boxSingle(sheet.txtAmount[2]);
    p.OtHrs = boxSingle(sheet.txtAmount[3]);
    p.Avas = boxSingle(sheet.txtAmount[4]);
    p.VacDys = boxSingle(sheet.txtAmount[5]);
    p.Addit = Currency::checkedFromDouble(convertNumber(sheet.txtAmount[6]).value_or(0)).value_or(Currency());
    p.TipsHrs = boxSingle(sheet.txtAmount[7]);
}

// The state methods, then what the state dialog says: its blank boxes become
// "0", and the adjustment and "California Exempt Allowance" as typed there
// (a text that is not a number leaves the saved figure) count for this period.
StateStepResult stateStep(App& app) {
    RunStateMethods(app);
    FillBlankStateFields(app);
    StateForm& d = app.stateForm();
    StateTaxSettings& s = app.state;
    if (auto v = convertSingle(d.txtStateAdj)) s.StateAdj = *v;
    if (auto v = convertSingle(d.txtCalAllow)) s.CalAllow = *v;
    return {{d.ckSDI == 1, d.ckSUI == 1}, d.ckRoundOff == 1};
}

void showResults(App& app) {
    const PayPeriod& p = app.period;
    PaySheetForm& sheet = app.paySheetForm();
    const PaySheetSnapshot shown = sheetOfPeriod(p, app.profile, sheet.txtAmount, sheet.txtWeek, sheet.opt1x);
    // A period without taxable wages leaves the gross line as it stands.
    if (p.TaxableWages != 0) sheet.lbGross = shown.lbGross;
    sheet.lbTaxDed = shown.lbTaxDed;
    sheet.lbSDI = shown.lbSDI;
    sheet.lbSUI = shown.lbSUI;
    sheet.lbCafe = shown.lbCafe;
    sheet.lbTaxes = shown.lbTaxes;
    sheet.lbDeduct = shown.lbDeduct;
    sheet.lbNet = shown.lbNet;
    sheet.lbOverT = formatNumber(p.TotalOt, kFmtDollar);
    sheet.lbTips = formatNumber(p.TotalTips, kFmtDollar);
}

}  // namespace

std::string_view amountBoxesRefusal(App& app) {
    for (const std::string& text : app.paySheetForm().txtAmount) {
        if (valueOf(text) == 0) continue;  // becomes "0" before it is read
        auto v = convertNumber(text);
        if (!v) return kNonNumeric;
        // Beyond a billion no pay period makes sense, and the sums would leave
        // the range of the currency type.
        if (std::fabs(*v) > kLargestAmount) return kAmountTooLarge;
    }
    return amountBoxesAreNumbers(app) ? std::string_view{} : kNonNumeric;
}

bool amountBoxesAreNumbers(App& app) {
    for (const std::string& text : app.paySheetForm().txtAmount) {
        if (valueOf(text) == 0) continue;  // becomes "0" before it is read
        auto v = convertNumber(text);
        if (!v || std::fabs(*v) > kLargestAmount) return false;
    }
    // The adjustment and the allowance are read from the state settings
    // while they are open; an unopened dialog reads them from its file.
    StateForm& d = app.stateForm();
    for (const std::string* box : {&d.txtStateAdj, &d.txtCalAllow}) {
        const bool blank = box->find_first_not_of(" \t") == std::string::npos;
        if (d.loaded && !blank && !convertSingle(*box)) return false;
    }
    return true;
}

bool computePayPeriod(App& app) {
    if (!amountBoxesAreNumbers(app)) return false;
    PaySheetForm& sheet = app.paySheetForm();
    for (auto& line : sheet.lbTaxDed) line.clear();
    readAmountBoxes(sheet, app.period);
    const YearSoFar ytd = yearSoFarBeforePeriod(app);
    const PayRecords records{app.profile, app.federal,     app.state,   app.city, app.nonCity,
                             ytd.gross,   app.DefaultRate, app.taxYear, app.w4,   ytd.socialSecurityTax};
    if (!calculatePay(
            records, !sheet.opt1x, [&app](PayPeriod&) { return stateStep(app); }, app.period))
        return false;
    showResults(app);
    CleartxtBox(app);
    return true;
}

namespace {

// A refused calculation leaves no figure on the sheet that belongs to other
// input; the files keep the last good period.
void refuse(App& app, std::string_view message) {
    PaySheetForm& sheet = app.paySheetForm();
    for (auto& line : sheet.lbTaxDed) line.clear();
    sheet.lbSDI.clear();
    sheet.lbSUI.clear();
    sheet.lbCafe.clear();
    sheet.clearResultLabels();
    app.period.clearResults();
    app.ui().message(message);
}

}  // namespace

CalcOutcome Calcu_late(App& app) {
    // Nothing is worked out when a box does not hold a number in range.
    if (const std::string_view refusal = amountBoxesRefusal(app); !refusal.empty()) {
        refuse(app, refusal);
        return CalcOutcome::Refused;
    }
    if (!pickTaxYear(app) || !stateMethodFitsYear(app)) return CalcOutcome::Refused;
    // A pay date in a later year than the ledger's starts a new year: that
    // year is closed first, or nothing is calculated.
    if (!closeYearBeforePayDate(app, app.paySheetForm().txtWeek)) return CalcOutcome::Refused;
    // A settings file found damaged on the way means the period was worked
    // out on other settings than the employee's.
    const std::size_t damagedBefore = app.damagedFilesSeen();
    app.period.clearResults();
    app.period.CafeAmt = app.profile.Cafe;
    app.paySheetForm().clearResultLabels();
    bool complete = loadFederal(app);
    prepareSettings(app);
    if (!computePayPeriod(app)) {
        // Nothing computed is saved: the files keep the last good period.
        app.federal.clearNumbers();
        closeSettings(app);
        refuse(app, kNonNumeric);
        return CalcOutcome::Refused;
    }
    if (app.damagedFilesSeen() != damagedBefore) complete = false;
    if (!exemptionsInRange(app)) {
        app.ui().message(kExemptionsOutOfRange);
        complete = false;
    }
    // The tables in memory are always the file's as of the last calculation.
    app.federal.clearNumbers();
    if (!app.saveEmployeeForm().cmdSaveUser_Click()) complete = false;
    closeSettings(app);
    return complete ? CalcOutcome::Done : CalcOutcome::Incomplete;
}

void showPayDateEdition(App& app) {
    const std::optional<Date> payDate = parseShortDate(app.paySheetForm().txtWeek);
    TaxYear year;
    if (!payDate || !readTaxYearFile(app.folder(), payDate->year, year, nullptr)) return;
    if (year.federalMethod == FederalMethod::AnnualPercentage)
        app.paySheetForm().lbTaxVer = year.edition;
    else
        app.paySheetForm().lbTaxVer = app.federal.FedTableVer;
}

void Clear_All(App& app) {
    PaySheetForm& sheet = app.paySheetForm();
    for (auto& box : sheet.txtAmount) box.clear();
    for (auto& line : sheet.lbTaxDed) line.clear();
    sheet.lbSDI.clear();
    sheet.lbSUI.clear();
    sheet.lbCafe.clear();
    app.period.clearResults();
    app.state.StateAdj = 0;
    sheet.clearResultLabels();
    sheet.txtWeek = shortDate(app.clock().today());
}

void FillBlankStateFields(App& app) {
    StateForm& d = app.stateForm();
    d.ensureLoaded();
    for (std::string* box :
         {&d.txtSDIpercent, &d.txtSDIwageBase, &d.txtStateAdj, &d.txtCalAllow, &d.txtSUIpercent, &d.txtSUIwageBase})
        if (box->empty()) *box = "0";
}

void CleartxtBox(App& app) {
    for (auto& box : app.paySheetForm().txtAmount)
        if (valueOf(box) == 0) box.clear();
}

}  // namespace qv
