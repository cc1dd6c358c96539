/*
 * Pays one employee for one pay date from start to finish. The outer payEmployee checks the name
 * and the amount boxes, loads the tax year and the employee's records and hands them to the inner
 * payEmployee. The inner one refuses, in order, bad amounts, a calendar schedule too early for its
 * tables, state rules that fail or a built-in state method out of its year, and a pay date outside
 * the ledger's year. It then loads the opening balances and the year so far, reads the boxes into
 * a PayPeriod and runs calculatePay with a state step that takes either the certificate's state
 * rules or the built-in methods. The result carries the period, the sheet, messages, the outcome
 * and the files to write, which are listed here but not written.
 */
#include "engine/paysheet/pay_service.h"

#include <cmath>

#include "common/date.h"
#include "common/file_io.h"
#include "common/format.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/record_line.h"
#include "engine/employee/pay_plan_file.h"
#include "engine/employee/profile_files.h"
#include "engine/employee/w4_file.h"
#include "engine/federal/tax_year_file.h"
#include "engine/filings/employer.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/opening_balances.h"
#include "engine/ledger/year_edges.h"
#include "engine/ledger/year_to_date.h"
#include "engine/state/state_opening.h"
#include "engine/statetax/period_state.h"

namespace qv {

// Annual percentage years show the first caption beside the edition, table years the Circular E
// one.
std::string_view federalEditionCaption(FederalMethod method) {
    return method == FederalMethod::AnnualPercentage ? "Federal withholding:" : "Federal Table: Cir E - Pub15";
}

namespace {

// The largest absolute value a box may hold; payAmountsRefusal refuses anything beyond it.
constexpr double kLargestAmount = 1e9;

// Every other field keeps its default, so a caller that needs more, such as earlierLedgerYear,
// sets it on the returned result.
PayResult refused(PayRefusal reason, std::string message) {
    PayResult r;
    r.outcome = PayOutcome::Refused;
    r.refusal = reason;
    r.messages.push_back(std::move(message));
    return r;
}

// The amount boxes into the period; a box whose value is 0 reads "0".
void readAmounts(std::array<std::string, 8>& boxes, PayPeriod& p) {
    // The boxes are rewritten in place so that each zero-valued box converts as a number;
    // payEmployee empties them again after the calculation.
    for (auto& box : boxes)
        if (valueOf(box) == 0) box = "0";
    // Text that does not convert to a single reads as 0.
    auto single = [](const std::string& text) { return convertSingle(text).value_or(0.0f); };
    p.StrHrs = single(boxes[0]);
    p.StrHrs2 = single(boxes[1]);
    p.OtVar = single(boxes[2]);
    p.OtHrs = single(boxes[3]);
    p.Avas = single(boxes[4]);
    p.VacDys = single(boxes[5]);
    // A value the checked conversion refuses becomes zero currency; payAmountsRefusal has already
    // capped the box at a billion.
    p.Addit = Currency::checkedFromDouble(convertNumber(boxes[6]).value_or(0)).value_or(Currency());
    p.TipsHrs = single(boxes[7]);
}

// The first built-in state method (2018 law) chosen for a later year.
const StateMethodRule* methodOutOfYear(const StateTaxSettings& s, int year) {
    // The first tax year and earlier never refuse; otherwise the first rule that has a built-in
    // tax and whose flag, reached through a member pointer, is 1 in the settings is returned.
    if (year <= kFirstTaxYear) return nullptr;
    for (const StateMethodRule& m : kStateMethodRules)
        if (m.tax != nullptr && s.*m.flag == 1) return &m;
    return nullptr;
}

// The state's own rules, when the employee's certificate chooses them, for a
// pay date after the first tax year (that year keeps its table and methods).
const statetax::EmployeeStateCertificate* stateRulesChosen(const EmployeeRecords& rec, int year) {
    // The returned pointer points into rec, so it is valid only while rec lives.
    if (year <= kFirstTaxYear || !rec.stateCertificate || !rec.stateCertificate->useStateRules) return nullptr;
    return &*rec.stateCertificate;
}

// An exemption count outside 0 to 9 picks no allowance.
bool exemptionsInRange(const EmployeeProfile& e) {
    // A federally exempt employee passes the federal check whatever the count; the state count is
    // checked in every case.
    const bool fed = e.FedExempt == 1 || allowanceEntry(valueOf(e.FedExemptions));
    return fed && allowanceEntry(e.StateExemptions);
}

}  // namespace

// Works on a mended copy of the profile, writes "0" into empty overtime amounts of the rows in
// use, and names each file after the employee. The W-4 file is listed only when the form is from
// 2020 on or the file already exists, and the pay plan only when the profile has one.
std::vector<FileWrite> profileFileWrites(const std::filesystem::path& folder, const EmployeeRecords& rec,
                                         const EmployeeProfile& profile, const StateTaxSettings& state) {
    ProfileFileSet set{profile, rec.overtime, state, rec.w4};
    mendProfileBeforeSave(set.profile);
    const bool weekly = set.profile.Weekly;
    for (std::size_t i = 0; i < otRowsInUse(weekly); ++i)
        if (set.overtime.OtAmount[i].empty()) set.overtime.OtAmount[i] = "0";
    const auto path = [&](std::string_view ext) { return folder / (rec.name + std::string(ext)); };
    std::vector<FileWrite> files;
    files.push_back({path(".use"), useFileText(set)});
    files.push_back({path(".and"), andFileText(set)});
    files.push_back({path(".cfe"), cfeFileText(set)});
    files.push_back({path(overtimeExt(weekly)), overtimeRowsText(set.overtime, weekly)});
    if (rec.w4.from2020 || rec.w4FileExists) files.push_back({path(kW4Ext), w4FileText(rec.w4)});
    if (set.profile.Pay) files.push_back({path(kPayPlanExt), payPlanFileText(*set.profile.Pay)});
    return files;
}

// Adds the leave, state, city and non-city files to the profile files, using the settings
// prepareSettings opened, so a paid period saves the settings it was figured with.
std::vector<FileWrite> employeeFileWrites(const std::filesystem::path& folder, const EmployeeRecords& rec,
                                          const EmployeeProfile& profile, const PreparedSettings& settings) {
    std::vector<FileWrite> files = profileFileWrites(folder, rec, profile, settings.state);
    const auto path = [&](std::string_view ext) { return folder / (rec.name + std::string(ext)); };
    files.push_back({path(".hol"), leaveFileText(leaveAsShownAndSaved(rec.leave))});
    files.push_back(stateFileWrite(folder, rec.name, profile, settings.state));
    files.push_back({path(".cti"), cityTablesText(settings.city)});
    files.push_back({path(".nci"), nonCityTableText(settings.nonCity)});
    return files;
}

// The smaller set for a Form W-4 change: the profile files and the state file, without leave or
// city tables.
std::vector<FileWrite> formW4FileWrites(const std::filesystem::path& folder, const EmployeeRecords& rec,
                                        const EmployeeProfile& profile, const StateTaxSettings& state) {
    std::vector<FileWrite> files = profileFileWrites(folder, rec, profile, state);
    files.push_back(stateFileWrite(folder, rec.name, profile, state));
    return files;
}

// Mends its own copy, so the caller's profile is untouched and the state file matches what
// profileFileWrites saves.
FileWrite stateFileWrite(const std::filesystem::path& folder, const std::string& name, const EmployeeProfile& profile,
                         const StateTaxSettings& state) {
    EmployeeProfile mended = profile;
    mendProfileBeforeSave(mended);
    return {folder / (name + ".sta"), stateFileText(state, mended)};
}

namespace {

// The state the period is withheld for: the certificate's, else the
// employer's own; the locality whose tax the state's rules put on the local
// line.
std::optional<PeriodState> periodStateOf(const std::filesystem::path& folder, const EmployeeRecords& rec,
                                         const std::string& payDate, bool localByRules) {
    // Nothing when the pay date does not parse or recordsPeriodState declines it.
    const std::optional<Date> date = parseShortDate(payDate);
    if (!date || !recordsPeriodState(*date)) return std::nullopt;
    PeriodState s;
    s.payDate = *date;
    // The locality is looked up only when the rules put a local tax on the line; without a
    // certificate, a failed employer load leaves the state empty.
    if (rec.stateCertificate) {
        s.state = rec.stateCertificate->state;
        if (localByRules) s.locality = statetax::localityNameOf(folder, date->year, *rec.stateCertificate);
    } else {
        EmployerRecord employer;
        if (loadEmployer(folder, employer, nullptr)) s.state = employer.state;
    }
    // Only an exact two-letter uppercase code is kept, so an empty state gives nothing.
    const bool code = s.state.size() == 2 && s.state.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
    if (!code) return std::nullopt;
    return s;
}

}  // namespace

// Why the amount boxes cannot be worked out; empty when they can. A box
// whose value is 0 ("", "-", ".") counts as 0.
std::string_view payAmountsRefusal(const std::array<std::string, 8>& boxes) {
    // Stops at the first bad box: non-numeric text in an earlier box wins over a too-large later
    // one, and zero-valued boxes are skipped without conversion.
    for (const std::string& text : boxes) {
        if (valueOf(text) == 0) continue;
        auto v = convertNumber(text);
        if (!v) return kNonNumeric;
        // Beyond a billion no pay period makes sense, and the sums would leave
        // the range of the currency type.
        if (std::fabs(*v) > kLargestAmount) return kAmountTooLarge;
    }
    return {};
}

std::optional<PayYear> loadPayYear(const std::filesystem::path& folder, const std::string& payDate,
                                   std::string* message, PayRefusal* reason) {
    // Each output is set only when the caller passed a pointer for it.
    auto refuse = [&](PayRefusal why, std::string text) -> std::optional<PayYear> {
        if (message) *message = std::move(text);
        if (reason) *reason = why;
        return std::nullopt;
    };
    const std::optional<Date> date = parseShortDate(payDate);
    if (!date) return refuse(PayRefusal::PayDate, payDateNotADateMessage(payDate));
    PayYear year;
    year.payDate = payDate;
    std::string problem;
    if (!readTaxYearFile(folder, date->year, year.taxYear, &problem))
        return refuse(PayRefusal::TaxYear, taxYearRefusedMessage(problem));
    // Annual percentage years need no allowance tables; their edition comes from the tax year
    // file.
    if (year.taxYear.federalMethod == FederalMethod::AnnualPercentage) {
        year.edition = year.taxYear.edition;
        return year;
    }
    // The allowance tables come from their own file, as they always have.
    if (auto unread = readFederalTableFile(folder, year.taxYear.allowanceTablesFile, year.federal))
        year.federalMessages.push_back(std::move(*unread));
    // A table file that fails to read still yields a year; its message travels in federalMessages
    // and later makes the pay Incomplete.
    year.edition = year.federal.FedTableVer;
    return year;
}

PreparedSettings prepareSettings(const EmployeeRecords& rec) {
    PreparedSettings s;
    s.state = openStateSettings(rec.state, rec.stateFileRead, rec.stateFileUseAlabama, rec.profile).record;
    // A city or non-city file that is absent is passed as null.
    s.city = openedCityTables(rec.cityFile ? &*rec.cityFile : nullptr);
    s.nonCity = openedNonCityTable(rec.nonCityFile ? &*rec.nonCityFile : nullptr);
    return s;
}

PayResult payEmployee(const std::filesystem::path& folder, const EmployeeRecords& rec, const PayYear& year,
                      const PayInput& input, float defaultRate) {
    // A copy, so the caller's input stays as typed; the copy is converted, then emptied where zero
    // before the sheet shows it.
    std::array<std::string, 8> boxes = input.amounts;
    if (std::string_view refusal = payAmountsRefusal(boxes); !refusal.empty())
        return refused(PayRefusal::Amounts, std::string(refusal));
    if (std::string early = scheduleYearProblem(scheduleOf(rec.profile), year.taxYear.year); !early.empty())
        return refused(PayRefusal::Schedule, std::move(early));
    PreparedSettings settings = prepareSettings(rec);
    const statetax::EmployeeStateCertificate* certificate = stateRulesChosen(rec, year.taxYear.year);
    std::optional<statetax::PeriodRules> stateRules;
    // With the certificate's rules chosen, rules that fail to load refuse with their own reason;
    // without them, a built-in method flagged for a later year refuses.
    if (certificate) {
        std::string why;
        stateRules = statetax::loadPeriodRules(folder, year.taxYear.year, *certificate, &why);
        if (!stateRules) return refused(PayRefusal::StateRules, why);
    } else if (const StateMethodRule* m = methodOutOfYear(settings.state, year.taxYear.year)) {
        return refused(PayRefusal::StateMethodYear,
                       stateMethodYearMessage(stateMethodCaption(m->id), year.taxYear.year));
    }
    // A pay date in a later year than the ledger's starts a new year, which
    // must be closed first.
    const int payYear = payDateYear(input.payDate);
    // A ledger year of 0 or a pay year of 0 skips the check. Example: a ledger holding 2023 and a
    // pay date in 2024 is refused, and 2023 is returned in earlierLedgerYear.
    if (const int held = ledgerYear(rec.ledger); held != 0 && payYear != 0 && held < payYear) {
        PayResult r = refused(PayRefusal::EarlierYear, laterYearRefusedMessage(held, payYear));
        r.earlierLedgerYear = held;
        return r;
    }
    // Nor may a period go into a ledger of a later year than its own: it
    // would be counted in no year's filings.
    if (std::string past = payDateYearProblem(folder, rec.name, scheduleOf(rec.profile), rec.ledger, input.payDate,
                                                  year.closedYears.get());
        !past.empty())
        return refused(PayRefusal::PastYear, std::move(past));

    PayResult r;
    r.outcome = PayOutcome::Done;
    r.messages = year.federalMessages;
    // A federal table message does not stop the pay but makes the result Incomplete.
    bool complete = year.federalMessages.empty();
    r.lbTaxVer = year.edition;
    r.lbTaxVerCaption = federalEditionCaption(year.taxYear.federalMethod);

    // The year's figures so far, with the opening balances of the year.
    const int ledgerYearNow = ledgerYear(rec.ledger) != 0 ? ledgerYear(rec.ledger) : payYear;
    OpeningBalances opening;
    std::string problem;
    // Damaged opening balances do not stop the pay; the file is named in the messages and the
    // result is Incomplete.
    if (!loadOpeningBalances(folder, rec.name, ledgerYearNow, opening, &problem)) {
        r.messages.push_back(
            corruptFileMessage(openingBalancesPath(folder, rec.name, ledgerYearNow).filename().string()));
        complete = false;
    }
    const YearSoFar soFar = yearSoFarOf(rec.ledger, scheduleOf(rec.profile), opening);

    PayPeriod& p = r.period;
    p.clearResults();
    // Set before calculatePay, since preTaxDeductions takes the cafeteria amount from the period.
    p.CafeAmt = rec.profile.Cafe;
    readAmounts(boxes, p);
    // calculatePay rounds the profile in place through PayRecords' reference, so it gets this
    // copy; the rounded copy is what is saved and returned.
    r.profile = rec.profile;
    const PayRecords records{r.profile,   year.federal, settings.state, settings.city, settings.nonCity,
                             soFar.gross, defaultRate,  year.taxYear,   rec.w4,        soFar.socialSecurityTax};
    std::optional<statetax::PeriodLines> ruled;
    std::string ruleRefusal;
    // Captures by reference and runs inside calculatePay after the federal tax. With state rules,
    // the state wage is the taxable wages less the state cafeteria amount, before any allowance.
    const StateStep stateStep = [&](PayPeriod& period) {
        if (stateRules) {
            // The state's wages as the bracket table takes them, before any allowance.
            period.StateWage = sgl(ext(period.TaxableWages) - ext(period.CafeState));
            // A pay date that does not parse falls back to December 31 of the tax year.
            const Date payDate = parseShortDate(input.payDate).value_or(Date{year.taxYear.year, 12, 31});
            ruled = statetax::periodLines(*stateRules, payDate, scheduleOf(r.profile).periods(),
                                          centsShown(period.StateWage), centsShown(period.FedTax), &ruleRefusal);
            // A rules refusal leaves the state tax at 0 here; the refusal is returned once
            // calculatePay has finished.
            period.StateTax = NumOrText(ruled ? sgl(ruled->state.toLongDouble()) : 0.0f);
            return StateStepResult{{settings.state.SDIUseBase == 1, settings.state.SUIUseBase == 1},
                                   settings.state.RoundState == 1};
        }
        const StateMethodInput in{r.profile, settings.state, rec.ledger, settings.state.SpouseWorks == 1};
        // Either the dialog's Round State or a method that asks for rounding makes the state tax
        // whole dollars.
        const bool methodRounds = runStateMethods(in, input.louisianaPrior, period);
        return StateStepResult{{settings.state.SDIUseBase == 1, settings.state.SUIUseBase == 1},
                               settings.state.RoundState == 1 || methodRounds};
    };
    // The gross leaving the currency range refuses the pay; messages gathered so far go before the
    // refusal's own.
    if (!calculatePay(records, input.ot2x, stateStep, p)) {
        PayResult refusal = refused(PayRefusal::Computation, std::string(kNonNumeric));
        refusal.messages.insert(refusal.messages.begin(), r.messages.begin(), r.messages.end());
        return refusal;
    }
    if (stateRules && !ruled) return refused(PayRefusal::StateRules, ruleRefusal);
    // The local tax from the state rules replaces the local line after calculatePay, so totals
    // runs again to carry it into the tax total and net pay.
    if (ruled && ruled->local) {
        // The county, locality or transit tax takes the local line, as the sheet shows it.
        p.LocalTax = NumOrText(formatNumber(sgl(ruled->local->toLongDouble()), kFmtAmount));
        totals(r.profile, p);
        r.localCaption = ruled->localCaption;
    }
    // Boxes whose value is 0 are emptied after the calculation.
    for (auto& box : boxes)
        if (valueOf(box) == 0) box.clear();
    r.sheet = sheetOfPeriod(p, r.profile, boxes, input.payDate, !input.ot2x);
    r.lbOverT = formatNumber(p.TotalOt, kFmtDollar);
    r.lbTips = formatNumber(p.TotalTips, kFmtDollar);
    // Exemption counts out of range still give a paid period, but an Incomplete one.
    if (!exemptionsInRange(r.profile)) {
        r.messages.emplace_back(kExemptionsOutOfRange);
        complete = false;
    }
    r.settings = settings;
    // The locality is looked up only when the rules produced a local tax.
    r.periodState = periodStateOf(folder, rec, input.payDate, ruled && ruled->local);
    // The files are listed from the rounded copy of the profile.
    r.files = employeeFileWrites(folder, rec, r.profile, settings);
    r.outcome = complete ? PayOutcome::Done : PayOutcome::Incomplete;
    return r;
}

PayResult payEmployee(const std::filesystem::path& folder, const std::string& name, const PayInput& input,
                      float defaultRate) {
    // Checks run cheapest first: the name before any file is opened, then the boxes, the tax year
    // and the employee's files, each refusing with its own reason.
    if (std::string problem = fileNameProblem(name); !problem.empty())
        return refused(PayRefusal::EmployeeName, notAnEmployeeNameMessage(name, problem));
    std::array<std::string, 8> boxes = input.amounts;
    if (std::string_view refusal = payAmountsRefusal(boxes); !refusal.empty())
        return refused(PayRefusal::Amounts, std::string(refusal));
    std::string message;
    PayRefusal reason = PayRefusal::None;
    const std::optional<PayYear> year = loadPayYear(folder, input.payDate, &message, &reason);
    // loadPayYear has set message and reason when it fails.
    if (!year) return refused(reason, message);
    EmployeeRecords rec;
    if (auto bad = readEmployeeRecords(folder, name, rec))
        return refused(PayRefusal::DamagedFile, corruptFileMessage(*bad));
    return payEmployee(folder, rec, *year, input, defaultRate);
}

// Joins messages with spaces, turns CR and LF into spaces and collapses runs of spaces, so "a\r\n"
// and "b" become "a b".
std::string messagesOnOneLine(const std::vector<std::string>& messages) {
    std::string out;
    for (const std::string& m : messages) {
        if (!out.empty()) out += " ";
        out += m;
    }
    // A message box's lines read as one line.
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    std::string squeezed;
    for (char c : out)
        if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += c;
    return squeezed;
}

}  // namespace qv
