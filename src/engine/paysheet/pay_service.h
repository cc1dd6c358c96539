// The pay service: one employee paid for one pay date. It takes the
// employee's saved records and the period's amounts as values, works the
// period out as the pay sheet's ADD does, and returns the results, the texts
// the sheet shows, and the employee's files as the save after ADD writes
// them - or the refusal with its message. It reads no window, shows no
// message and writes no file: the pay sheet, the payroll run and the command
// line decide what to show and what to write.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/employee/employee_records.h"
#include "engine/federal/federal_tables.h"
#include "engine/federal/tax_year.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/period_states.h"
#include "engine/local/city_tables.h"
#include "engine/local/non_city_table.h"
#include "engine/paysheet/model.h"
#include "engine/paysheet/pay_calculation.h"
#include "engine/paysheet/pay_sheet_snapshot.h"
#include "engine/state/state_settings.h"

namespace qv {

// The hourly rate of an employee who has none.
inline constexpr float kDefaultHourRate = 7.5f;

// What the user types for one period.
struct PayInput {
    std::array<std::string, 8> amounts{};  // the eight amount boxes, as typed
    bool ot2x = false;                     // "(2X)" for the variable overtime
    std::string payDate;                   // the pay date box, as typed
    bool louisianaPrior = false;           // "Louisiana- Prior to July 1"
};

// How a calculation ended (as the pay sheet's CalcOutcome).
enum class PayOutcome {
    Refused,     // nothing computed; `messages` says why
    Incomplete,  // computed, but a failure was met on the way: not to be posted or kept
    Done,
};

// Why a calculation was refused, for callers that act on the reason.
enum class PayRefusal {
    None,
    Amounts,          // an amount box is not a number or is too large
    PayDate,          // the pay date is no date
    TaxYear,          // no usable tax tables for the pay date's year
    StateMethodYear,  // a built-in state method (2018 law) for a later year
    StateRules,       // the state's own rules cannot be worked out (a missing or damaged
                      // state file, a PARTIAL jurisdiction, a certificate the form does not allow)
    EmployeeName,     // the name cannot be a file name
    DamagedFile,      // a file of the employee cannot be read
    EarlierYear,      // the ledger still holds an earlier year: close it first
    PastYear,         // the pay date's year is closed, or before the ledger's year
    Computation,      // the gross pay leaves the range of the currency type
    Schedule,         // semi-monthly or monthly pay on a date of the first tax year
};

// One file to write: its path and its whole new text.
struct FileWrite {
    std::filesystem::path path;
    std::string bytes;
};

// The profile files as a save writes them, in its order: ".use", ".and",
// ".cfe", the overtime rows of the frequency, the Form W-4 (when the
// employee has one of 2020 or later, or a file of it) and the pay plan (when
// the employee has one). The profile is first mended as every save mends it.
std::vector<FileWrite> profileFileWrites(const std::filesystem::path& folder, const EmployeeRecords& rec,
                                         const EmployeeProfile& profile, const StateTaxSettings& state);
struct PreparedSettings;
// Every file of the employee as the save-all (and the save after ADD) writes
// them, in its order: the profile files, the leave log, the state, city and
// non-resident settings.
std::vector<FileWrite> employeeFileWrites(const std::filesystem::path& folder, const EmployeeRecords& rec,
                                          const EmployeeProfile& profile, const PreparedSettings& settings);
// What the Form W-4's save writes: the profile files (the form among them)
// and the state file, which carries Step 4(c) with the profile's other
// federal fields.
std::vector<FileWrite> formW4FileWrites(const std::filesystem::path& folder, const EmployeeRecords& rec,
                                        const EmployeeProfile& profile, const StateTaxSettings& state);
// The state settings' file, which carries some of the profile's fields.
FileWrite stateFileWrite(const std::filesystem::path& folder, const std::string& name, const EmployeeProfile& profile,
                         const StateTaxSettings& state);

// The caption the pay sheet shows before the edition of the federal figures
// in use: the allowance tables' circular, or the method of a later year.
std::string_view federalEditionCaption(FederalMethod method);

// A pay date's tax year and its federal tables, read once for any number of
// employees. Never changed once loaded, so calculations may share it.
struct PayYear {
    std::string payDate;
    TaxYear taxYear;
    FederalTables federal;  // the allowance tables of the year (zeros when they failed)
    std::string edition;    // what the sheet's `lbTaxVer` shows
    // Shown at every calculation when the year's federal table file is
    // missing or damaged; the period is then incomplete.
    std::vector<std::string> federalMessages;
    // The folder's closed years listed once for a run of many employees;
    // none for one calculation, which lists them itself when it needs them.
    std::shared_ptr<const ClosedYearFiles> closedYears;
};

// Why the amount boxes cannot be worked out (the message), or empty when
// they can. A box whose value is 0 ("", "-", ".") counts as 0.
std::string_view payAmountsRefusal(const std::array<std::string, 8>& boxes);

// The pay date's year; nothing, with the refusal's message and reason, when
// the date is no date or the year has no usable tables.
std::optional<PayYear> loadPayYear(const std::filesystem::path& folder, const std::string& payDate,
                                   std::string* message, PayRefusal* reason = nullptr);

// The settings as the pay sheet's calculation reads them: the employee's
// saved state, city and non-resident settings opened as their dialogs open.
struct PreparedSettings {
    StateTaxSettings state;
    CityTaxTables city;
    NonCityTable nonCity;
};
PreparedSettings prepareSettings(const EmployeeRecords& records);

struct PayResult {
    PayOutcome outcome = PayOutcome::Refused;
    PayRefusal refusal = PayRefusal::None;
    // The messages the pay sheet shows, in order.
    std::vector<std::string> messages;
    // With PayRefusal::EarlierYear: the ledger's year, to be closed first.
    int earlierLedgerYear = 0;

    PayPeriod period;
    // The profile as calculated (its fixed deductions rounded to cents) and
    // the settings the calculation read.
    EmployeeProfile profile;
    PreparedSettings settings;
    // The sheet as it shows the period, and its other labels.
    PaySheetSnapshot sheet;
    std::string lbOverT, lbTips, lbTaxVer;
    std::string_view lbTaxVerCaption;  // what stands before lbTaxVer
    // The local line's caption when the state's own rules put a county,
    // locality or transit tax there; empty: the sheet's own caption.
    std::string localCaption;
    // The state (and locality) the period was withheld for, as a post
    // records it beside the ledger; none for a pay date of the first tax year,
    // or when no state is known (no certificate and no employer record).
    std::optional<PeriodState> periodState;
    // The employee's files as the save after ADD writes them, in its order.
    std::vector<FileWrite> files;
};

// Pays the employee whose records are given (read from `folder`) for the
// year's pay date. `defaultRate` is the rate of an employee without one.
PayResult payEmployee(const std::filesystem::path& folder, const EmployeeRecords& records, const PayYear& year,
                      const PayInput& input, float defaultRate = kDefaultHourRate);

// The same, reading the employee's files and the pay date's year first.
PayResult payEmployee(const std::filesystem::path& folder, const std::string& name, const PayInput& input,
                      float defaultRate = kDefaultHourRate);

// The messages of a result as one line, as a grid shows them.
std::string messagesOnOneLine(const std::vector<std::string>& messages);

}  // namespace qv
