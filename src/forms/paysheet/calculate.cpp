#include "forms/paysheet/calculate.h"

#include "engine/employee/pay_plan_file.h"
#include "engine/payroll/payroll_run.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/date.h"
#include "common/file_io.h"
#include "common/format.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "engine/employee/profile_files.h"
#include "engine/federal/federal_tables.h"
#include "engine/federal/tax_year_file.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/opening_balances.h"
#include "engine/overtime/overtime_tracker.h"
#include "engine/paysheet/pay_service.h"
#include "engine/paysheet/sheet_opening.h"
#include "forms/employee/new_open_save.h"
#include "forms/employee/save_employee_form.h"
#include "forms/ledger/year_close.h"
#include "forms/paysheet/app.h"
#include "forms/shell/date_picker.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/paysheet/sheet_records.h"
#include "forms/state/state_form.h"

namespace qv {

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

PayInput inputOf(const PaySheetForm& sheet) {
    PayInput in;
    in.amounts = sheet.txtAmount;
    in.ot2x = !sheet.opt1x;
    in.payDate = sheet.txtWeek;
    in.louisianaPrior = sheet.ckLouisPrior == 1;
    return in;
}

// The employee's files found damaged while the records were taken: noted, so
// that no save replaces them unseen, and told once.
class DamageReport {
public:
    DamageReport(App& app, const std::vector<std::filesystem::path>& damaged) : app_(app), damaged_(damaged) {
        for (const auto& path : damaged_) app_.fileDamaged(path);
    }
    bool any() const { return !damaged_.empty(); }
    void tell() {
        if (told_) return;
        told_ = true;
        for (const auto& path : damaged_) app_.ui().message(corruptFileMessage(path.filename().string()));
    }

private:
    App& app_;
    const std::vector<std::filesystem::path>& damaged_;
    bool told_ = false;
};

// The messages of a calculation that ran, in the order the user meets them:
// the year's federal table file first, then the damaged settings, then what
// the calculation itself found.
void tellResult(App& app, const PayYear& year, const PayResult& r, DamageReport& damage, std::size_t leaveLast = 0) {
    const std::size_t federal = std::min(year.federalMessages.size(), r.messages.size());
    const std::size_t shown = r.messages.size() - std::min(leaveLast, r.messages.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (i == federal) damage.tell();
        app.ui().message(r.messages[i]);
    }
    damage.tell();
}

// The year's federal tables as the sheet keeps them: the edition it shows,
// and the allowance tables' file as of this calculation without its figures
// (a table file that could not be read leaves what was there).
void takeFederal(App& app, const PayYear& year) {
    PaySheetForm& sheet = app.paySheetForm();
    sheet.lbTaxVerCaption = federalEditionCaption(year.taxYear.federalMethod);
    if (year.taxYear.federalMethod == FederalMethod::AnnualPercentage) {
        sheet.lbTaxVer = year.edition;
    } else {
        if (year.federalMessages.empty()) app.federal = year.federal;
        sheet.lbTaxVer = app.federal.FedTableVer;
    }
    app.federal.clearNumbers();
}

// The opening balances the calculation read, when damaged, are kept from
// being replaced unseen (the calculation has told the user).
void noteDamagedOpeningBalances(App& app) {
    const int year = openLedgerYear(app);
    OpeningBalances unused;
    if (!loadOpeningBalances(app.folder(), app.UserFile, year, unused, nullptr))
        app.fileDamaged(openingBalancesPath(app.folder(), app.UserFile, year));
}

void showResults(App& app, const PayResult& r) {
    PaySheetForm& sheet = app.paySheetForm();
    sheet.clearResultLabels();
    // A period without taxable wages leaves the gross line empty.
    if (r.period.TaxableWages != 0) sheet.lbGross = r.sheet.lbGross;
    sheet.showLines(r.sheet);
    sheet.lbOverT = r.lbOverT;
    sheet.lbTips = r.lbTips;
    // The local line says whose tax it carries when the state's rules fill it.
    sheet.lbTaxTag[4] = r.localCaption.empty() ? std::string(PaySheetForm::kTaxTagCaptions[4]) : r.localCaption;
}

// The save after ADD: the result's files in their order, each replaced at
// once; the first that cannot be written is named and stops the save. Then,
// as the save prompt's Save, the sheet shows the employee and the employee's
// windows close.
bool saveResult(App& app, const PayResult& r) {
    const std::string name = app.UserFile;
    if (std::string problem = fileNameProblem(name); !problem.empty()) {
        app.ui().message(unusableSaveNameMessage(name, problem), "Save");
        return false;
    }
    // What a save always does to the records it writes.
    mendProfileBeforeSave(app.profile);
    const bool weekly = app.profile.Weekly;
    for (std::size_t i = 0; i < otRowsInUse(weekly); ++i)
        if (app.overtime.OtAmount[i].empty()) app.overtime.OtAmount[i] = "0";
    for (const FileWrite& f : r.files) {
        std::string error;
        if (!app.saveFile(f.path, f.bytes, &error)) {
            app.ui().message(cannotSaveFileMessage(f.path.filename().string(), error));
            return false;
        }
    }
    PaySheetForm& sheet = app.paySheetForm();
    sheet.lbUser = name;
    // The default files have no name to show: the window keeps its title.
    sheet.Caption = name.empty() ? std::string(PaySheetForm::kTitle) : name;
    closeEmployeeWindows(app);
    app.saveEmployeeForm().unload();
    closePromptCompanions(app);
    return true;
}

// A calculation's result as ADD shows it: the refusal told, or the figures
// shown, the messages told and the files saved.
CalcOutcome finishCalculation(App& app, const PayYear& year, const PayResult& r, DamageReport& damage) {
    PaySheetForm& sheet = app.paySheetForm();
    if (r.outcome == PayOutcome::Refused) {
        if (r.refusal != PayRefusal::Computation && r.refusal != PayRefusal::Amounts) {
            damage.tell();
            for (const std::string& m : r.messages) app.ui().message(m);
            return CalcOutcome::Refused;
        }
        // Worked out as far as the gross pay, which left the currency range:
        // nothing computed is shown or saved.
        takeFederal(app, year);
        noteDamagedOpeningBalances(app);
        for (auto& box : sheet.txtAmount)
            if (valueOf(box) == 0) box = "0";
        tellResult(app, year, r, damage, 1);
        refuse(app, r.messages.empty() ? std::string_view(kNonNumeric) : std::string_view(r.messages.back()));
        return CalcOutcome::Refused;
    }

    takeFederal(app, year);
    noteDamagedOpeningBalances(app);
    tellResult(app, year, r, damage);
    app.period = r.period;
    app.periodState = r.periodState;
    app.profile = r.profile;
    app.state = r.settings.state;
    app.city = r.settings.city;
    app.nonCity = r.settings.nonCity;
    showResults(app, r);
    bool complete = r.outcome == PayOutcome::Done && !damage.any();
    if (!saveResult(app, r)) complete = false;
    return complete ? CalcOutcome::Done : CalcOutcome::Incomplete;
}

}  // namespace

std::string_view amountBoxesRefusal(App& app) {
    if (std::string_view refusal = payAmountsRefusal(app.paySheetForm().txtAmount); !refusal.empty()) return refusal;
    return amountBoxesAreNumbers(app) ? std::string_view{} : kNonNumeric;
}

bool amountBoxesAreNumbers(App& app) {
    if (!payAmountsRefusal(app.paySheetForm().txtAmount).empty()) return false;
    // A state settings window holding an adjustment or allowance that is no
    // number stops the calculation, open or loaded out of sight.
    StateForm& d = app.stateForm();
    for (const std::string* box : {&d.txtStateAdj, &d.txtCalAllow}) {
        const bool blank = box->find_first_not_of(" \t") == std::string::npos;
        if (d.loaded && !blank && !convertSingle(*box)) return false;
    }
    return true;
}

CalcOutcome Calcu_late(App& app) {
    // Nothing is worked out when a box does not hold a number in range.
    if (const std::string_view refusal = amountBoxesRefusal(app); !refusal.empty()) {
        refuse(app, refusal);
        return CalcOutcome::Refused;
    }
    PaySheetForm& sheet = app.paySheetForm();
    std::string yearRefusal;
    const std::optional<PayYear> year = loadPayYear(app.folder(), sheet.txtWeek, &yearRefusal);
    if (!year) {
        app.ui().message(yearRefusal);
        return CalcOutcome::Refused;
    }
    app.taxYear = year->taxYear;

    SheetRecords taken = paySheetRecords(app);
    if (taken.typedSettingsRefused) {
        refuse(app, kNonNumeric);
        return CalcOutcome::Refused;
    }
    DamageReport damage(app, taken.damaged);
    // From the second tax year on, the settings are checked against the
    // year before anything else is said.
    if (year->taxYear.year > kFirstTaxYear) damage.tell();
    const PayInput input = inputOf(sheet);
    PayResult r = payEmployee(app.folder(), taken.records, *year, input, app.DefaultRate);
    const bool refusedBeforeTheLedger = r.outcome == PayOutcome::Refused && r.refusal != PayRefusal::EarlierYear &&
                                        r.refusal != PayRefusal::Computation && r.refusal != PayRefusal::Amounts;
    const int payYear = payDateYear(sheet.txtWeek);
    if (!refusedBeforeTheLedger && payYear != 0 && ledgerYear(taken.records.ledger) < payYear) {
        // A pay date in a later year than the ledger's starts a new year: that
        // year is closed first, or nothing is calculated. The ledger on disk
        // decides when memory holds none, or only postings never saved.
        if (!closeYearBeforePayDate(app, sheet.txtWeek)) return CalcOutcome::Refused;
        if (!(openLedgerRecord(app) == taken.records.ledger)) {
            taken.records.ledger = openLedgerRecord(app);
            r = payEmployee(app.folder(), taken.records, *year, input, app.DefaultRate);
        }
    }
    return finishCalculation(app, *year, r, damage);
}

CalcOutcome showCalculation(App& app, const PayYear& year, const PayResult& r) {
    const std::vector<std::filesystem::path> none;
    DamageReport damage(app, none);
    return finishCalculation(app, year, r, damage);
}

void showPayDateEdition(App& app) {
    PaySheetForm& sheet = app.paySheetForm();
    if (auto shown = federalEditionOn(app.folder(), sheet.txtWeek, app.federal.FedTableVer)) {
        sheet.lbTaxVerCaption = shown->caption;
        sheet.lbTaxVer = shown->edition;
    }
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
    // A semi-monthly or monthly employee is next paid on the schedule's date.
    sheet.txtWeek = shortDate(payDateOnOrAfter(app.folder(), scheduleOf(app.profile), app.clock().today()));
    proposeSalary(app);
}

void proposeSalary(App& app) {
    std::string& box = app.paySheetForm().txtAmount[kSalaryBox];
    if (box.empty()) box = proposedSalaryText(app.profile);
}

}  // namespace qv
