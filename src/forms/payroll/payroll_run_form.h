// "Payroll Run": the employees of one pay schedule paid in one run (from
// 2019 on; a run of the first tax year pays every employee, weekly and
// bi-weekly alike). One row per employee with the pay sheet's eight amount
// boxes, the (2X) option and the ledger row the period goes into. The run itself (PayrollRun) does
// the work; the window shows its lines, asks the questions and shows the
// messages it returns.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_batch.h"
#include "engine/payroll/payroll_run.h"
#include "forms/payroll/payroll_register.h"
#include "forms/paysheet/controls.h"
#include "forms/paysheet/form.h"

namespace qv {

namespace platform {
class Printer;
}

class PayrollRunForm : public Form {
public:
    explicit PayrollRunForm(App& app);

    static constexpr std::string_view kCaption = "Payroll Run";
    static constexpr std::string_view kDateLabel = "PAY DATE:";
    static constexpr std::string_view kIncludeHeading = "Pay";
    static constexpr std::string_view kEmployeeHeading = "Employee";
    static constexpr std::string_view kFrequencyHeading = "Frequency";
    static constexpr std::string_view kRowHeading = "Ledger Row";
    static constexpr std::string_view kMessageHeading = "Message";
    static constexpr std::string_view kScheduleLabel = "SCHEDULE:";
    // Shown in the schedule list while none is chosen.
    static constexpr std::string_view kEverySchedule = "Every schedule";
    static constexpr std::string_view kShowLeftCaption = "Show those who left";

    static std::span<const Control> controls();

    std::string Caption{kCaption};
    std::string txtDate;  // the run's pay date
    std::string lbStatus;
    // The schedule whose employees the run lists, by its caption; empty
    // for every employee.
    std::string cboSchedule;
    // A semi-monthly or monthly run's pay date is chosen from its schedule's
    // dates (the list shows them in place of the date box).
    std::string cboPayDate;
    std::vector<std::string> payDateItems;
    bool txtDateVisible = true;
    bool cboPayDateVisible = false;
    // 1: those not employed on the pay date are rows too, shown with why;
    // each is paid only once its Pay box is ticked.
    int ckShowLeft = 0;
    // The run the window shows; its lines are the grid's rows.
    PayrollRun model;
    const std::vector<PayrollLine>& rows;
    // The register of the last Calculate; empty lines before.
    PayrollRegister reg;

    // Edits of the grid. Any change after Calculate asks for a new one
    // before Post or a print.
    void setAmount(std::size_t row, std::size_t box, const std::string& text);
    void setInclude(std::size_t row, bool include);
    void setOt2x(std::size_t row, bool ot2x);
    void setLedgerRow(std::size_t row, const std::string& text);
    void txtDate_Change(const std::string& text);
    // The date typed into the box: the rows follow it.
    void txtDate_Typed();
    // The amount boxes' key filter, as on the pay sheet: returns the key
    // that reaches the box, 0 when discarded.
    static char txtAmount_KeyPress(char key);
    // A click in the pay date box: the date picker.
    void txtDate_Click();
    // The schedules the list offers, in its order.
    static std::vector<std::string> scheduleItems();
    // A schedule chosen: its employees are listed, and a semi-monthly or
    // monthly run moves to the schedule's pay date on or after its date.
    void cboSchedule_Click();
    // A pay date chosen from the schedule's dates.
    void cboPayDate_Click();
    void ckShowLeft_Click();
    std::optional<PaySchedule> schedule() const { return model.schedule(); }
    // Why the run's schedule cannot be paid on its date; empty when it can.
    std::string scheduleProblem() const;

    // "Fill From Saved": each employee's saved pay period of the run's date.
    void cmdFillSaved_Click();
    // "Import Hours": a time-clock CSV chosen in the file dialog.
    void cmdImportHours_Click();
    // The import with the file chosen. False (nothing filled) when refused.
    bool importHours(const std::filesystem::path& file);
    void cmdCalculate_Click();
    // False when nothing was posted.
    bool cmdPost_Click();
    void cmdPrintChecks_Click();
    void cmdPrintStubs_Click();
    void cmdPrintRegister_Click();
    // "Export": the register as "Payroll DATE.xlsx" and ".csv" in the folder.
    void cmdExport_Click();
    // "Deposit File": the posted run's file for the bank, where the user
    // chooses.
    void cmdDepositFile_Click();
    void cmdClose_Click();

    // The steps behind the buttons, without the printer choice, for the
    // command line. False when nothing was printed or written.
    bool calculate();
    bool printChecks(platform::Printer& printer);
    bool printStubs(platform::Printer& printer);
    bool printRegisterOn(platform::Printer& printer);
    bool exportCsv(const std::filesystem::path& file);
    bool exportWorkbook(const std::filesystem::path& file);
    // The deposit file to `file`, which the caller has settled may be written.
    bool writeDepositFile(const std::filesystem::path& file);
    // True when a Calculate stands for what the grid shows.
    bool calculatedUpToDate() const { return model.upToDate() && model.payDate() == txtDate; }
    // Rows included and calculated whole.
    std::size_t includedCount() const;
    std::size_t stoppedCount() const;
    // Reads the employees of the folder again, with their ledgers' first
    // empty rows.
    void loadEmployees();
    // Leaves in only the named employees (the command line's --employees);
    // returns the names that are not employees of the folder.
    std::vector<std::string> includeOnly(const std::vector<std::string>& names);
    // Called as each step of Post's write ends (tests stop a run there).
    std::function<void(BatchStep)> onPostStep;
    // Post with the answer to "replace rows that hold a period?" given.
    bool post(bool askBeforeReplacing);
    // Where nobody can be asked (the command line's --close-year): the
    // ledgers that still hold an earlier year than the run's pay date are
    // closed without asking; false refuses the run instead.
    bool closeEarlierYears = false;

protected:
    void Form_Load() override;
    void resetControls() override;

private:
    // The date in the box reaches the run (a date typed or picked re-proposes
    // the rows).
    void takeDate();
    // The schedule's dates offered, the status, and the rows of those not
    // employed unticked unless the user ticked them: the run after its lines
    // were placed again.
    void afterPlacing();
    void showMessages(const RunStep& step);
    bool readyToUse();

    // Those not employed on the pay date whose Pay box the user ticked.
    std::set<std::string> leftPaid_;
};

// Finishes or undoes a run that a crash interrupted while posting, and says
// which. Called when the program starts in a folder and before a run.
void finishInterruptedRun(App& app);

}  // namespace qv
