// The one process-wide state: the records, the current employee, the working
// folder, the platform services and one instance of each window.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_io.h"
#include "federal/federal_tables.h"
#include "federal/form_w4.h"
#include "federal/tax_year.h"
#include "leave/leave_balances.h"
#include "ledger/year_ledger.h"
#include "local/city_tables.h"
#include "local/non_city_table.h"
#include "overtime/overtime_tracker.h"
#include "paysheet/form.h"
#include "paysheet/model.h"
#include "platform/ui.h"
#include "printing/print_heading.h"
#include "state/state_settings.h"

namespace qv {

namespace platform {
class HelpViewer;
class Printer;
class Spreadsheet;
}  // namespace platform

// The windows. Each is created on first use; its accessor is defined beside
// the form itself.
class Form1;          // pay sheet
class FrmTaxInfo;     // employee profile screen
class FrmSaveUser;    // save prompt
class DialogState;    // state tax settings
class DialogCity;     // city tax tables
class DialogNonCity;  // non-resident table
class DialogHeader;   // print heading
class DialogVac;      // leave balances
class MDIForm1;       // ledger frame
class FrmYear;        // ledger grid
class FrmYearTot;     // ledger totals
class FrmChecks;      // check window
class DlgPrintSet;    // printer offsets
class Form2;          // overtime allowance tracker
class FrmDateMain;    // pay date picker
class FrmDate;        // week-ending picker
class FrmAboutSpcl;   // About box
class FrmOpening;     // opening balances
class FrmW4;          // Form W-4
class FrmPayrollRun;  // payroll run of every employee
class DialogEmployer;     // the employer's record for the filings
class FrmFilingReport;    // a filing report
class FrmW2;          // the year's W-2s and W-3

class App {
public:
    App(platform::Ui& ui, platform::Clock& clock, std::filesystem::path folder);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Records.
    EmployeeProfile profile;
    PayPeriod period;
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
    // Replaces the file with `content` (see replaceFile). A file that could
    // not be loaded is first moved aside and the user told where it went;
    // when that is not possible nothing is written. False, with `error`, when
    // the file was not saved.
    bool saveFile(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);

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
    Form1& form1();
    FrmTaxInfo& frmTaxInfo();
    FrmSaveUser& frmSaveUser();
    DialogState& dialogState();
    DialogCity& dialogCity();
    DialogNonCity& dialogNonCity();
    DialogHeader& dialogHeader();
    DialogVac& dialogVac();
    MDIForm1& mdiForm1();
    FrmYear& frmYear();
    FrmYearTot& frmYearTot();
    FrmChecks& frmChecks();
    DlgPrintSet& dlgPrintSet();
    Form2& form2();
    FrmDateMain& frmDateMain();
    FrmDate& frmDate();
    FrmAboutSpcl& frmAboutSpcl();
    FrmOpening& frmOpening();
    FrmW2& frmW2();

    // Closed years. The closed year the ledger window shows, read only; 0
    // while it shows the open ledger. The open ledger waits here meanwhile,
    // so the calculation's year-to-date figures never see a closed year.
    int ledgerShownYear = 0;
    std::optional<YearLedger> openLedgerAside;
    // A pay date of a later year than the open ledger's asks to close that
    // year first; the command line refuses instead (false).
    bool askToCloseYear = true;
    FrmPayrollRun& frmPayrollRun();
    DialogEmployer& dialogEmployer();
    FrmFilingReport& frmFilingReport();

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
    std::shared_ptr<Form1> form1_;
    std::shared_ptr<FrmTaxInfo> frmTaxInfo_;
    std::shared_ptr<FrmSaveUser> frmSaveUser_;
    std::shared_ptr<DialogState> dialogState_;
    std::shared_ptr<DialogCity> dialogCity_;
    std::shared_ptr<DialogNonCity> dialogNonCity_;
    std::shared_ptr<DialogHeader> dialogHeader_;
    std::shared_ptr<DialogVac> dialogVac_;
    std::shared_ptr<MDIForm1> mdiForm1_;
    std::shared_ptr<FrmYear> frmYear_;
    std::shared_ptr<FrmYearTot> frmYearTot_;
    std::shared_ptr<FrmChecks> frmChecks_;
    std::shared_ptr<DlgPrintSet> dlgPrintSet_;
    std::shared_ptr<Form2> form2_;
    std::shared_ptr<FrmDateMain> frmDateMain_;
    std::shared_ptr<FrmDate> frmDate_;
    std::shared_ptr<FrmAboutSpcl> frmAboutSpcl_;
    std::shared_ptr<FrmOpening> frmOpening_;
    std::shared_ptr<FrmPayrollRun> frmPayrollRun_;
    std::shared_ptr<DialogEmployer> dialogEmployer_;
    std::shared_ptr<FrmFilingReport> frmFilingReport_;
    std::shared_ptr<FrmW2> frmW2_;
    std::vector<Form*> created_;

public:
    // The tax year of the last calculation (the pay date's year), and the
    // employee's Form W-4 (the ".fw4" file; the older form when there is none).
    TaxYear taxYear = taxYear2018();
    FormW4 w4;
    FrmW4& frmW4();

private:
    std::shared_ptr<FrmW4> frmW4_;
};

}  // namespace qv
