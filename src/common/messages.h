// Every message text the program shows: its message boxes and questions, and
// the command line's error lines. Lines within a message box text are
// separated by CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// ---- Amounts and boxes -----------------------------------------------------

// A pay sheet box or label that is not a number.
inline constexpr std::string_view kNonNumeric = "You have entered a NON numerial.";
inline constexpr std::string_view kExemptionsOutOfRange =
    "The number of exemptions is not 0 to 9: no allowance was subtracted.";
// A year ledger cell that is not a number.
inline constexpr std::string_view kLedgerNonNumber = "CHECK YOUR ENTRY FOR NON NUMBER TYPE";
// A tax table that cannot be saved: a box that is no number, or a file that
// cannot be written.
inline constexpr std::string_view kCheckNumbersMessage = "Check your numbers\r\nNo blanks\r\nOnly numbers";
// The employee settings' boxes that must convert.
inline constexpr std::string_view kHourRate1NotNumber = "Hourly Rate 1 must be a number.";
inline constexpr std::string_view kHourRate2NotNumber = "Hourly Rate 2 must be a number.";
inline constexpr std::string_view kTipsRateNotNumber = "Tips Rate must be a number.";
inline constexpr std::string_view kFederalExemptionsRange = "Federal exemptions must be a whole number from 0 to 9.";
inline constexpr std::string_view kStateExemptionsRange = "State & City exemptions must be a whole number from 0 to 9.";
inline constexpr std::string_view kOvertimeReminder =
    "Please enter amounts in\r\nAnnual Salary and\r\nApproved Percent Boxes.";

// ---- Files -----------------------------------------------------------------

// An employee or table file that exists but cannot be read.
std::string corruptFileMessage(std::string_view fileName);
// A ledger file that could not be written; the old file is still in place.
std::string cannotWriteMessage(std::string_view fileName, std::string_view reason);
// An employee file that could not be saved; `error` may be empty.
std::string cannotSaveFileMessage(std::string_view fileName, std::string_view error);
// A damaged file moved aside before a save replaced it.
std::string damagedFileKeptMessage(std::string_view fileName, std::string_view keptAs);
inline constexpr std::string_view kFolderBusyMessage = "The working folder is in use by another Quorvane.";

// The federal table file.
inline constexpr std::string_view kFederalMissingMessage =
    "   Operation Failed ! ! !\r\n"
    "Save and Open, Only in Folder\r\n"
    "where Quorvane 2018 was installed\r\n"
    "Contact VORNAXEL SOFTWARE\r\n"
    "support@vornaxel.example";
std::string federalUnreadableMessage(std::string_view fileName);
std::string federalDamagedMessage(std::string_view fileName, std::string_view what);

// ---- Employees and pay periods ---------------------------------------------

inline constexpr std::string_view kSavePreviousUser = "........SAVE PREVIOUS USER?";
inline constexpr std::string_view kSaveUserSettings = "     SAVE USER'S SETTINGS?";
std::string notAnEmployeeNameMessage(std::string_view name, std::string_view problem);
std::string employeeExistsMessage(std::string_view name);
std::string notAnEmployeeFileMessage(std::string_view fileName);
std::string unusableSaveNameMessage(std::string_view name, std::string_view problem);
std::string payDateNotAFileNameMessage(std::string_view date, std::string_view problem);
std::string periodNotSavedMessage(std::string_view fileName, std::string_view error);

// ---- The year ledger -------------------------------------------------------

inline constexpr std::string_view kUseCloseInstead = "USE CLOSE INSTEAD";
inline constexpr std::string_view kSaveYtd = "     Do you want to save YTD";
inline constexpr std::string_view kNoSpreadsheet = "No spreadsheet program is available: the year was not exported.";
std::string exportFailedMessage(std::string_view workbookName, std::string_view what);

// ---- Printing ----------------------------------------------------------------

inline constexpr std::string_view kNoPrinterMessage = "No printer is available to print on.";
inline constexpr std::string_view kStubAmountTooLarge =
    "Nothing was printed: an amount worked out for the stub is too large.\r\n"
    "Check the hours and rates on the pay sheet and in the employee's settings.";
std::string headingNotSavedMessage(std::string_view fileName, std::string_view error);

// ---- Help ------------------------------------------------------------------

inline constexpr std::string_view kNoHelpViewer = "The help cannot be shown here: there is no help viewer.";
std::string helpFileMissingMessage(std::string_view fileName, std::string_view folder);

// ---- The desktop -------------------------------------------------------------

std::string commandFailedMessage(std::string_view what);

// ---- The command line's error lines (without the program's name) -------------

std::string noEmployeeMessage(std::string_view name, std::string_view folder, std::string_view fileName);
std::string employeeNotOpenedMessage(std::string_view name);
std::string folderMissingMessage(std::string_view folder);
std::string cannotWriteOutputMessage(std::string_view file, std::string_view error);
std::string notASavedPeriodMessage(std::string_view file);
inline constexpr std::string_view kNoDesktopPrinting =
    "this build has no desktop, so it cannot print to a PDF or a printer; print to a \".txt\" file instead.";

// ---- Closing a year and opening balances -------------------------------------

inline constexpr std::string_view kCloseYearTitle = "Close Year";
// Asked when a calculation or a posting is for a later year than the ledger's.
std::string closeYearBeforeQuestion(int ledgerYear, int payYear, std::string_view closedFile);
// Asked by the ledger's "Close Year".
std::string closeYearQuestion(int ledgerYear, std::string_view closedFile);
// Why a year's close comes too soon: `date` ("12/25/2026") is its last pay
// date still missing from the ledger (`payDate`) or its last day.
std::string yearNotOverMessage(int ledgerYear, std::string_view date, bool payDate);
// Asked by the ledger's "Close Year" before the year is over.
std::string closeYearEarlyQuestion(int ledgerYear, std::string_view date, bool payDate, std::string_view closedFile);
// Asked when a later year's pay date would close a year whose schedule still
// gives pay dates up to `date` that were never posted.
std::string closeYearBeforeEarlyQuestion(int ledgerYear, int payYear, std::string_view date,
                                         std::string_view closedFile);
// The command line's close-year before the year is over, without --early.
std::string closeYearEarlyRefusedMessage(int ledgerYear, std::string_view date, bool payDate);
// The command line asks nothing: it refuses and names the command that closes.
std::string laterYearRefusedMessage(int ledgerYear, int payYear);
std::string closedYearExistsMessage(int ledgerYear, std::string_view closedFile);
inline constexpr std::string_view kNothingToClose = "The ledger holds no dated pay period: there is no year to close.";
std::string yearClosedMessage(int ledgerYear, std::string_view closedFile);
std::string closedYearReadOnlyMessage(int year);
// A pay date whose year the employee closed, or earlier than the open
// ledger's year: a period goes only into the ledger of its own year.
std::string payDateInClosedYearMessage(const std::string& payDate, int year, std::string_view closedFile);
std::string payDateBeforeLedgerYearMessage(const std::string& payDate, int ledgerYear);
// A pay date the ledger holds already, in another row.
std::string payDatePostedAlreadyMessage(const std::string& payDate, int row);
// Reopening a closed year.
inline constexpr std::string_view kReopenYearTitle = "Reopen Year";
std::string reopenYearQuestion(int year, std::string_view closedFile);
std::string noClosedYearMessage(int year);
std::string notLastClosedYearMessage(int year, int lastClosed);
std::string reopenBlockedMessage(int year, const std::string& postedDates);
std::string yearReopenedMessage(int year, std::string_view closedFile);
std::string noLedgerOfYearMessage(int year);
std::string closedYearCaption(std::string_view caption, int year);
inline constexpr std::string_view kClosedYearsTitle = "Closed Years";
inline constexpr std::string_view kNoClosedYears = "This employee has no closed year yet.";

// ---- Tax years and the Form W-4 ----------------------------------------------

// The pay date picks the tax year; these refuse a calculation before anything
// is computed or saved.
inline constexpr std::string_view kNothingCalculated = "Nothing was calculated or saved.";
std::string payDateNotADateMessage(std::string_view text);
// `problem` as readTaxYearFile gives it.
std::string taxYearRefusedMessage(std::string_view problem);
std::string stateMethodYearMessage(std::string_view method, int year);
// The Form W-4 window's Save.
std::string w4StatusMessage(std::string_view status);
std::string w4NegativeAmountMessage(std::string_view label);

// ---- Payroll run ---------------------------------------------------------------

inline constexpr std::string_view kRunNotCalculated =
    "Press Calculate first: the run has changed since it was last calculated.";
inline constexpr std::string_view kRunNothingIncluded = "No employee is included in the run.";
std::string runStoppedMessage(std::size_t stopped);
std::string runLedgerChangedMessage(std::string_view employee);
std::string runReplaceRowsQuestion(const std::vector<std::string>& rows);
std::string runPostedMessage(std::size_t employees);
std::string runNotPostedMessage(std::string_view error);
std::string runRowProblem(bool weekly);
inline constexpr std::string_view kRunNoEmptyRow =
    "Every row of this employee's ledger holds a period: type the row to replace.";
inline constexpr std::string_view kRunCalculationStopped = "The calculation did not finish.";
inline constexpr std::string_view kRunNotPaid = "not paid: no hours and no pay";
inline constexpr std::string_view kRunInterruptedFinished =
    "A payroll run was interrupted while it posted. Its posting has now been finished: "
    "every employee's ledger holds the run's pay period.";
inline constexpr std::string_view kRunInterruptedDiscarded =
    "A payroll run was interrupted before its posting was complete. It has been undone: "
    "every employee's ledger is as it was before the run.";
std::string hoursNotImportedMessage(std::string_view file, std::string_view problem);
std::string hoursImportedMessage(std::size_t employees);
std::string savedPeriodsFilledMessage(std::size_t filled, const std::vector<std::string>& missing);
std::string registerExportedMessage(std::string_view csv, std::string_view workbook);
// Asked before an output replaces a file the user already has there (No is
// the default: nothing is written then).
std::string replaceFileQuestion(std::string_view file);
std::string runPrintProblemsMessage(const std::vector<std::string>& problems);

// ---- Amounts refused by the pay sheet ------------------------------------------

inline constexpr std::string_view kAmountTooLarge =
    "An amount is too large: an amount box takes at most 1,000,000,000.";

// ---- The employer's filings (941, 940, state unemployment) -------------------

// The employer record is missing or damaged; names the window that fills it.
std::string noEmployerMessage(std::string_view problem);
std::string filingNotReadMessage(std::string_view problem);

// ---- Payroll run: ledgers that still hold an earlier year ---------------------

// The included employees whose ledger holds a year before the run's pay date,
// with that year.
struct EarlierYearLedger {
    std::string employee;
    int year = 0;
    // The last pay date of that year the employee's schedule still gives
    // after the last period posted ("12/25/2026"); empty when none is due.
    std::string lastPayDate = {};
};
// Asked once by Calculate before anything is closed or calculated.
std::string runCloseYearsQuestion(const std::vector<EarlierYearLedger>& ledgers, std::string_view payDate);
// The run's status after the question was answered No.
std::string runYearsNotClosedStatus(const std::vector<EarlierYearLedger>& ledgers);
// The row of an employee whose year was not closed.
std::string runYearNotClosedRow(int year, std::string_view payDate);
// The command line asks nothing: it refuses unless told to close.
std::string runYearsRefusedMessage(const std::vector<EarlierYearLedger>& ledgers, std::string_view payDate);
}  // namespace qv
