// The one process-wide state: the records, the current employee, the working
// folder, the platform services and one instance of each window.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_batch.h"
#include "common/file_io.h"
#include "engine/federal/federal_tables.h"
#include "engine/federal/form_w4.h"
#include "engine/federal/tax_year.h"
#include "engine/leave/leave_balances.h"
#include "engine/ledger/period_states.h"
#include "engine/ledger/year_ledger.h"
#include "engine/local/city_tables.h"
#include "engine/local/non_city_table.h"
#include "engine/overtime/overtime_tracker.h"
#include "engine/paysheet/model.h"
#include "engine/state/state_settings.h"
#include "forms/paysheet/form.h"
#include "forms/printing/print_heading.h"
#include "platform/ui.h"

namespace qv {

namespace platform {
class HelpViewer;
class Printer;
class Spreadsheet;
}  // namespace platform

// The windows. Each is created on first use; its accessor is defined beside
// the form itself.
class PaySheetForm;         // pay sheet
class ProfileForm;          // employee profile screen
class SaveEmployeeForm;     // save prompt
class StateForm;            // state tax settings
class CityForm;             // city tax tables
class NonCityForm;          // non-resident table
class HeadingForm;          // print heading
class LeaveForm;            // leave balances
class LedgerForm;           // ledger frame
class LedgerGridForm;       // ledger grid
class YearTotalsForm;       // ledger totals
class CheckForm;            // check window
class PrintOffsetForm;      // printer offsets
class OvertimeForm;         // overtime allowance tracker
class PayDatePickerForm;    // pay date picker
class DatePickerForm;       // week-ending picker
class AboutForm;            // About box
class OpeningBalancesForm;  // opening balances
class W4Form;               // Form W-4
class PayrollRunForm;       // payroll run of every employee
class EmployerForm;         // the employer's record for the filings
class FilingReportForm;     // a filing report
class W2Form;               // the year's W-2s and W-3
class TaxYearsForm;         // the tax years of the working folder
class DepositsForm;         // the tax deposits and the chart of accounts

// The employee's state certificate.
class StateCertificateForm;
class DepositAccountsForm;

class App {
public:
    App(platform::Ui& ui, platform::Clock& clock, std::filesystem::path folder);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Records.
    EmployeeProfile profile;
    PayPeriod period;
    // The state the last ADD withheld for: what a post of that pay date
    // records beside the ledger when the ledger is saved.
    std::optional<PeriodState> periodState;
    FederalTables federal;
    StateTaxSettings state;
    CityTaxTables city;
    NonCityTable nonCity;
    YearLedger ledger;
    PrintHeading heading;
    OvertimeTracker overtime;
    LeaveBalances leave;

    // The current employee's base name; empty names the default files.
    std::string UserFile;
    float DefaultRate = 0;
    // The row whose date box the week-ending picker fills; the window that
    // opens the picker sets it first.
    int datePickerRow = 0;

    // The working folder every employee file resolves against.
    const std::filesystem::path& folder() const { return folder_; }
    void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    // The employee file `UserFile` + ext in the working folder.
    std::filesystem::path userPath(std::string_view ext) const;
    // Any file name in the working folder.
    std::filesystem::path pathOf(std::string_view name) const { return folder_ / std::string(name); }

    // A file that exists but could not be loaded: no save replaces it unseen.
    void fileDamaged(const std::filesystem::path& path) { damaged_.note(path); }
    // How many times a file was found damaged so far in this run.
    std::size_t damagedFilesSeen() const { return damaged_.seen(); }
    // The files found damaged so far in this run.
    const DamagedFiles& damagedFiles() const { return damaged_; }
    // Replaces the file with `content` (see replaceFile). A file that could
    // not be loaded is first moved aside and the user told where it went;
    // when that is not possible nothing is written. False, with `error`, when
    // the file was not saved.
    bool saveFile(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);
    // The same for files that change together (a ledger and the states of
    // its periods): all are replaced or none.
    bool saveFilesTogether(const std::vector<FileReplacement>& files, std::string* error = nullptr);

    // Platform services.
    platform::Ui& ui() { return *ui_; }
    // Puts another Ui in place (a command that answers for the user while it
    // works on many employees); returns the one it replaces.
    platform::Ui& swapUi(platform::Ui& ui) {
        platform::Ui& old = *ui_;
        ui_ = &ui;
        return old;
    }
    platform::Clock& clock() { return clock_; }
    // The printer the print commands draw on; set by the front end.
    platform::Printer* printer = nullptr;
    // The spreadsheet the export drives; set by the front end.
    platform::Spreadsheet* spreadsheet = nullptr;
    // The help viewer; set by the front end.
    platform::HelpViewer* helpViewer = nullptr;
    // The folder of the files shipped with the program (the help pages among
    // them); set by the front end, empty when unknown.
    std::filesystem::path dataFolder;

    // Windows.
    PaySheetForm& paySheetForm();
    ProfileForm& profileForm();
    SaveEmployeeForm& saveEmployeeForm();
    StateForm& stateForm();
    CityForm& cityForm();
    NonCityForm& nonCityForm();
    HeadingForm& headingForm();
    LeaveForm& leaveForm();
    LedgerForm& ledgerForm();
    LedgerGridForm& ledgerGridForm();
    YearTotalsForm& yearTotalsForm();
    CheckForm& checkForm();
    PrintOffsetForm& printOffsetForm();
    OvertimeForm& overtimeForm();
    PayDatePickerForm& payDatePickerForm();
    DatePickerForm& datePickerForm();
    AboutForm& aboutForm();
    OpeningBalancesForm& openingBalancesForm();
    W2Form& w2Form();

    // Closed years. The closed year the ledger window shows, read only; 0
    // while it shows the open ledger. The open ledger waits here meanwhile,
    // so the calculation's year-to-date figures never see a closed year.
    int ledgerShownYear = 0;
    std::optional<YearLedger> openLedgerAside;
    // A pay date of a later year than the open ledger's asks to close that
    // year first; the command line refuses instead (false).
    bool askToCloseYear = true;
    PayrollRunForm& payrollRunForm();
    EmployerForm& employerForm();
    FilingReportForm& filingReportForm();

    // Creates a form slot on first use.
    template <class F>
    F& formIn(std::shared_ptr<F>& slot) {
        if (!slot) {
            slot = std::make_shared<F>(*this);
            created_.push_back(slot.get());
        }
        return *slot;
    }
    // Every form made so far, in the order they were made; walking them
    // neither makes nor loads one (the desktop follows them after each event).
    const std::vector<Form*>& createdForms() const { return created_; }

private:
    platform::Ui* ui_;
    platform::Clock& clock_;
    std::filesystem::path folder_;
    DamagedFiles damaged_;

    // shared_ptr keeps the forms' types out of this header.
    std::shared_ptr<PaySheetForm> paySheetForm_;
    std::shared_ptr<ProfileForm> profileForm_;
    std::shared_ptr<SaveEmployeeForm> saveEmployeeForm_;
    std::shared_ptr<StateForm> stateForm_;
    std::shared_ptr<CityForm> cityForm_;
    std::shared_ptr<NonCityForm> nonCityForm_;
    std::shared_ptr<HeadingForm> headingForm_;
    std::shared_ptr<LeaveForm> leaveForm_;
    std::shared_ptr<LedgerForm> ledgerForm_;
    std::shared_ptr<LedgerGridForm> ledgerGridForm_;
    std::shared_ptr<YearTotalsForm> yearTotalsForm_;
    std::shared_ptr<CheckForm> checkForm_;
    std::shared_ptr<PrintOffsetForm> printOffsetForm_;
    std::shared_ptr<OvertimeForm> overtimeForm_;
    std::shared_ptr<PayDatePickerForm> payDatePickerForm_;
    std::shared_ptr<DatePickerForm> datePickerForm_;
    std::shared_ptr<AboutForm> aboutForm_;
    std::shared_ptr<OpeningBalancesForm> openingBalancesForm_;
    std::shared_ptr<PayrollRunForm> payrollRunForm_;
    std::shared_ptr<EmployerForm> employerForm_;
    std::shared_ptr<FilingReportForm> filingReportForm_;
    std::shared_ptr<W2Form> w2Form_;
    std::vector<Form*> created_;

public:
    // The tax year of the last calculation (the pay date's year), and the
    // employee's Form W-4 (the ".fw4" file; the older form when there is none).
    TaxYear taxYear = taxYear2018();
    FormW4 w4;
    W4Form& w4Form();

    // The Tax Years window (Options).
    TaxYearsForm& taxYearsForm();
    // The employee's state certificate window (its form per state).
    StateCertificateForm& stateCertificateForm();
    // The employee's bank accounts for direct deposit.
    DepositAccountsForm& depositAccountsForm();
    // The tax deposits window (Reports).
    DepositsForm& depositsForm();
    // The company folder the program opens again on when it ends (File,
    // "Open Company Folder..."); empty when it only ends.
    std::filesystem::path nextFolder;

private:
    std::shared_ptr<W4Form> w4Form_;
    std::shared_ptr<TaxYearsForm> taxYearsForm_;
    std::shared_ptr<StateCertificateForm> stateCertificateForm_;
    std::shared_ptr<DepositAccountsForm> depositAccountsForm_;
    std::shared_ptr<DepositsForm> depositsForm_;
};

}  // namespace qv
