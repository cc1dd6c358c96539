/*
 * Builds the text of the program's messages to the user: file errors, refused employee names and
 * pay dates, closing and reopening a year, and payroll runs. Each function returns a new string
 * made by concatenating fixed wording with the caller's names, dates and numbers, mostly through
 * the local join helper, and keeps no state between calls. Most lines are separated by "\r\n".
 * Several messages are built from others: the early-closing questions put yearNotOverMessage
 * before a closing question, and the run messages share earlierLedgers to name the employees
 * concerned. Long lists of rows, employees or ledgers name a fixed number of entries and count the
 * rest.
 */
#include "common/messages.h"

#include <algorithm>
#include <cctype>

namespace qv {

namespace {

// Joins the pieces of a message.
template <class... Parts>
std::string join(const Parts&... parts) {
    // A fold expression appends each part in order, so every part must convert to std::string_view
    // (literals, std::string, string_view). A temporary such as std::to_string(year) passed in
    // lives until the caller's full expression ends, so the view stays valid while it is appended.
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

}  // namespace

std::string corruptFileMessage(std::string_view fileName) {
    return join("You have corupted a file.\r\nFind file,\r\n", fileName, "\r\nand delete it.");
}

// An empty reason leaves out the colon: ("a.use", "") gives "The file a.use could not be written.
// The previous file was kept."
std::string cannotWriteMessage(std::string_view fileName, std::string_view reason) {
    std::string text = join("The file ", fileName, " could not be written");
    if (!reason.empty()) text += join(": ", reason);
    return text + ". The previous file was kept.";
}

// The error goes on its own line, and only when there is one.
std::string cannotSaveFileMessage(std::string_view fileName, std::string_view error) {
    std::string text = join("Could not save the file ", fileName, ".");
    if (!error.empty()) text += join("\r\n", error);
    return text;
}

std::string damagedFileKeptMessage(std::string_view fileName, std::string_view keptAs) {
    return join("The damaged file \"", fileName, "\" was kept as \"", keptAs, "\".");
}

std::string federalUnreadableMessage(std::string_view fileName) {
    return join("The federal table file \"", fileName, "\" could not be read.\r\nThe federal tables were not changed.");
}

// The description of the damage sits on a line of its own, between the file name and the closing
// sentence.
std::string federalDamagedMessage(std::string_view fileName, std::string_view what) {
    return join("The federal table file \"", fileName, "\" is damaged and was not loaded:\r\n", what,
                "\r\nThe federal tables were not changed.");
}

std::string notAnEmployeeNameMessage(std::string_view name, std::string_view problem) {
    return join("\"", name, "\" cannot be an employee's name. ", problem);
}

std::string employeeExistsMessage(std::string_view name) { return join("........", name, " already exists. Use Open"); }

std::string notAnEmployeeFileMessage(std::string_view fileName) {
    return join("\"", fileName, "\" is not an employee's file (*.use).");
}

std::string unusableSaveNameMessage(std::string_view name, std::string_view problem) {
    return join("The name \"", name, "\" cannot be used for the employee's files: ", problem);
}

std::string payDateNotAFileNameMessage(std::string_view date, std::string_view problem) {
    return join("The pay date \"", date, "\" cannot be part of a file name. ", problem,
                "\r\nThe pay period was not saved.");
}

std::string periodNotSavedMessage(std::string_view fileName, std::string_view error) {
    return join("The pay period could not be saved in \"", fileName, "\": ", error);
}

std::string exportFailedMessage(std::string_view workbookName, std::string_view what) {
    return join("The year could not be exported to \"", workbookName, "\": ", what);
}

std::string headingNotSavedMessage(std::string_view fileName, std::string_view error) {
    return join("The heading could not be saved to \"", fileName, "\": ", error);
}

std::string helpFileMissingMessage(std::string_view fileName, std::string_view folder) {
    return join("The help file ", fileName, " was not found in the working folder ", folder,
                " nor among the installed files.");
}

std::string commandFailedMessage(std::string_view what) { return join("The command could not be completed: ", what); }

std::string noEmployeeMessage(std::string_view name, std::string_view folder, std::string_view fileName) {
    return join("no employee \"", name, "\" in ", folder, " (", fileName, " not found).");
}

std::string employeeNotOpenedMessage(std::string_view name) {
    return join("the employee \"", name, "\" could not be opened.");
}

std::string folderMissingMessage(std::string_view folder) {
    return join("the folder \"", folder, "\" does not exist.");
}

std::string cannotWriteOutputMessage(std::string_view file, std::string_view error) {
    return join("cannot write \"", file, "\": ", error);
}

std::string notASavedPeriodMessage(std::string_view file) {
    return join("\"", file, "\" cannot be read as a saved pay period.");
}

// ---- Closing a year and opening balances -------------------------------------

std::string closeYearBeforeQuestion(int ledgerYear, int payYear, std::string_view closedFile) {
    // Both years are converted once, since each appears twice in the question.
    const std::string from = std::to_string(ledgerYear), to = std::to_string(payYear);
    return join("The ledger holds the year ", from, ", and this pay date is in ", to, ".\r\n\r\n", "Close the year ",
                from, " first? Its ledger is kept as \"", closedFile, "\" and ", to,
                " starts with an empty ledger.\r\n\r\nNo: nothing is calculated, posted or saved.");
}

std::string closeYearQuestion(int ledgerYear, std::string_view closedFile) {
    const std::string year = std::to_string(ledgerYear);
    return join("Close the year ", year, "? Its ledger is kept as \"", closedFile,
                "\", where it can be read, printed and exported but no longer changed, and the ledger starts "
                "the next year empty.");
}

// payDate picks the wording: true means `date` is the last pay date the schedule still gives in
// the year, false means it is the date the year ends.
std::string yearNotOverMessage(int ledgerYear, std::string_view date, bool payDate) {
    const std::string year = std::to_string(ledgerYear);
    if (payDate)
        return join("The year ", year, " is not over: the employee's pay schedule gives pay dates up to ", date,
                    " after the last period posted.");
    return join("The year ", year, " is not over until ", date, ".");
}

// Joins the not-over reason, a blank line, the ordinary closing question and a warning that later
// periods of that year are refused until it is reopened.
std::string closeYearEarlyQuestion(int ledgerYear, std::string_view date, bool payDate, std::string_view closedFile) {
    return join(yearNotOverMessage(ledgerYear, date, payDate), "\r\n\r\n", closeYearQuestion(ledgerYear, closedFile),
                "\r\n\r\nA period paid later in ", std::to_string(ledgerYear),
                " is then refused until Reopen Year brings the year back.");
}

std::string closeYearBeforeEarlyQuestion(int ledgerYear, int payYear, std::string_view date,
                                         std::string_view closedFile) {
    // This question only arises from a pay date, so the not-over reason is always worded with the
    // schedule's pay date.
    return join(yearNotOverMessage(ledgerYear, date, true), "\r\n\r\n",
                closeYearBeforeQuestion(ledgerYear, payYear, closedFile), "\r\n\r\nA period paid later in ",
                std::to_string(ledgerYear), " is then refused until Reopen Year brings the year back.");
}

std::string closeYearEarlyRefusedMessage(int ledgerYear, std::string_view date, bool payDate) {
    // Names the command-line option that overrides the refusal.
    return join(yearNotOverMessage(ledgerYear, date, payDate), " Nothing was closed; give \"close-year --early\" ",
                "to close it all the same.");
}

std::string laterYearRefusedMessage(int ledgerYear, int payYear) {
    return join("The pay date is in ", std::to_string(payYear), " but the ledger still holds the year ",
                std::to_string(ledgerYear),
                ": close that year first with \"close-year\". Nothing was calculated, "
                "posted or saved.");
}

std::string closedYearExistsMessage(int ledgerYear, std::string_view closedFile) {
    return join("The year ", std::to_string(ledgerYear), " was closed before: \"", closedFile,
                "\" exists and is never replaced. The ledger was left as it is; move that file away to close the "
                "year again.");
}

std::string payDateInClosedYearMessage(const std::string& payDate, int year, std::string_view closedFile) {
    // Points to both ways of reopening: the ledger's Reopen Year and the reopen-year command with
    // this year.
    return join("The pay date ", payDate, " is in ", std::to_string(year), ", a year closed already (", closedFile,
                "): reopen it first with \"Reopen Year\" in the ledger (\"reopen-year ", std::to_string(year),
                "\" on the command line). Nothing was calculated, posted or saved.");
}

std::string payDateBeforeLedgerYearMessage(const std::string& payDate, int ledgerYear) {
    return join("The pay date ", payDate, " is before the ledger's year ", std::to_string(ledgerYear),
                ": a period goes only into the ledger of its own year. Nothing was calculated, posted or saved.");
}

std::string payDatePostedAlreadyMessage(const std::string& payDate, int row) {
    // `row` is printed as given, so the caller decides whether it counts from one.
    return join("The ledger holds the pay date ", payDate, " already, in row ", std::to_string(row),
                ": a pay date is posted once. Replace that row instead. Nothing was posted.");
}

std::string reopenYearQuestion(int year, std::string_view closedFile) {
    return join("Reopen ", std::to_string(year), "? Its ledger (", closedFile,
                ") comes back as it was closed, and its periods can be changed until it is closed again.");
}

std::string noClosedYearMessage(int year) {
    return join("There is no closed year ", std::to_string(year), " to reopen.");
}

std::string notLastClosedYearMessage(int year, int lastClosed) {
    // Only the last closed year is named as reopenable; the refused year follows it.
    return join("Only the last year closed can be reopened: ", std::to_string(lastClosed), ", not ",
                std::to_string(year), ".");
}

std::string reopenBlockedMessage(int year, const std::string& postedDates) {
    return join("The ledger holds pay dates after ", std::to_string(year), " (", postedDates, "): reopening ",
                std::to_string(year), " would put them aside. Delete those periods first. Nothing was changed.");
}

std::string yearReopenedMessage(int year, std::string_view closedFile) {
    return join("The year ", std::to_string(year), " is open again, as it was closed; ", closedFile,
                " is no longer kept apart.");
}

std::string yearClosedMessage(int ledgerYear, std::string_view closedFile) {
    return join("The year ", std::to_string(ledgerYear), " is closed and kept as \"", closedFile,
                "\". The ledger is empty for the new year.");
}

std::string closedYearReadOnlyMessage(int year) {
    return join("The year ", std::to_string(year), " is closed: its ledger cannot be changed.");
}

std::string noLedgerOfYearMessage(int year) {
    return join("There is no ledger of the year ", std::to_string(year), " for this employee.");
}

std::string closedYearCaption(std::string_view caption, int year) {
    return join(caption, " ", std::to_string(year), " (closed year, read only)");
}

std::string payDateNotADateMessage(std::string_view text) {
    return join("The pay date \"", text, "\" is not a date (month/day/year): it picks the year's tax tables.\r\n",
                kNothingCalculated);
}

std::string taxYearRefusedMessage(std::string_view problem) {
    return join(problem, "\r\nThe help's \"Tax years\" tells how to add a year.\r\n", kNothingCalculated);
}

std::string stateMethodYearMessage(std::string_view method, int year) {
    return join("The ", method, " method holds the state's 2018 law and cannot work out a pay date in ",
                std::to_string(year), ".\r\nUncheck ", method, " in the State Tax settings and enter ",
                std::to_string(year), "'s figures in the bracket table, which takes any year.\r\n", kNothingCalculated);
}

std::string w4StatusMessage(std::string_view status) {
    return join("\"", status,
                "\" is not a filing status of the Form W-4.\r\nChoose \"Single or Married filing separately\", "
                "\"Married filing jointly\" or \"Head of household\". Nothing was saved.");
}

std::string w4NegativeAmountMessage(std::string_view label) {
    return join(label, " cannot be below 0. Nothing was saved.");
}

// ---- Payroll run ---------------------------------------------------------------

std::string runStoppedMessage(std::size_t stopped) {
    // Singular or plural by count: 1 gives "1 employee", 3 gives "3 employees".
    return join("Nothing was posted: the calculation of ", std::to_string(stopped),
                stopped == 1 ? " employee" : " employees",
                " stopped (see the Message column).\r\nMend it or leave it out of the run, then Calculate again.");
}
std::string runLedgerChangedMessage(std::string_view employee) {
    return join("Nothing was posted: the ledger of ", employee,
                " changed after Calculate.\r\nPress Calculate again, then Post.");
}
std::string runReplaceRowsQuestion(const std::vector<std::string>& rows) {
    std::string out = "These ledger rows already hold a pay period:\r\n";
    // Up to 12 rows are all listed; more than 12 lists the first 10 and counts the rest, so the
    // count line always covers at least three rows. 13 rows give 10 lines and "and 3 more".
    const std::size_t shown = rows.size() > 12 ? 10 : rows.size();
    for (std::size_t i = 0; i < shown; ++i) out += "    " + rows[i] + "\r\n";
    if (shown < rows.size()) out += "    and " + std::to_string(rows.size() - shown) + " more\r\n";
    return out + "Replace them with this run?";
}
std::string runPostedMessage(std::size_t employees) {
    return join("The pay period of ", std::to_string(employees), employees == 1 ? " employee" : " employees",
                " was posted to the ledger.");
}
std::string runNotPostedMessage(std::string_view error) {
    return join("Nothing was posted; every ledger is as it was.\r\n", error);
}
std::string runRowProblem(bool weekly) {
    // A weekly ledger has rows 1 to 53, any other 1 to 27, named as bi-weekly.
    return join("The ledger row must be a number from 1 to ", weekly ? "53." : "27 (bi-weekly).");
}
std::string hoursNotImportedMessage(std::string_view file, std::string_view problem) {
    return join("The hours of \"", file, "\" were not imported; nothing was filled.\r\n", problem);
}
std::string hoursImportedMessage(std::size_t employees) {
    return join("The hours of ", std::to_string(employees), employees == 1 ? " employee were" : " employees were",
                " filled in.");
}
std::string savedPeriodsFilledMessage(std::size_t filled, const std::vector<std::string>& missing) {
    // The count of employees filled comes first, with singular or plural wording.
    std::string out =
        join("Filled from the saved pay period: ", std::to_string(filled), filled == 1 ? " employee." : " employees.");
    if (!missing.empty()) {
        out += "\r\nNo saved pay period of this date for: ";
        // At most 20 names follow, comma-separated; 25 missing give the first 20 and ", ...".
        for (std::size_t i = 0; i < missing.size() && i < 20; ++i) out += (i ? ", " : "") + missing[i];
        if (missing.size() > 20) out += ", ...";
    }
    return out;
}
std::string registerExportedMessage(std::string_view csv, std::string_view workbook) {
    return join("The register was written to \"", csv, "\" and \"", workbook, "\".");
}
std::string replaceFileQuestion(std::string_view file) {
    return join("The file ", file, " already exists.\nDo you want to replace it?");
}
std::string runPrintProblemsMessage(const std::vector<std::string>& problems) {
    std::string out = "Not everything was printed:";
    // Each problem gets its own line below the heading.
    for (const auto& p : problems) out += "\r\n" + p;
    return out;
}

std::string noEmployerMessage(std::string_view problem) {
    // Built with + instead of join, to the same effect.
    return "No report without the employer's record (" + std::string(problem) +
           ").\r\nFill in the \"Employer\" window in the Options menu first.";
}

std::string filingNotReadMessage(std::string_view problem) {
    return "The report was not made: " + std::string(problem) + ".";
}

namespace {
// An empty list counts as one year, since all_of is true when nothing is tested; the callers then
// read front(), so they need at least one ledger.
bool allOfOneYear(const std::vector<EarlierYearLedger>& ledgers) {
    return std::all_of(ledgers.begin(), ledgers.end(),
                       [&](const EarlierYearLedger& l) { return l.year == ledgers.front().year; });
}
// "the ledger of Adams still holds 2026", "the ledgers of Adams, Baker and
// Cole still hold 2026", or with each year named when they differ.
std::string earlierLedgers(const std::vector<EarlierYearLedger>& ledgers) {
    const bool oneYear = allOfOneYear(ledgers);
    // A long list names the first ones and counts the rest.
    constexpr std::size_t kNamed = 20;
    // Up to 20 ledgers are all named; more than 20 names 18 and counts the rest, so 25 ledgers
    // give 18 names and "and 7 more".
    const std::size_t named = ledgers.size() > kNamed ? kNamed - 2 : ledgers.size();
    std::string names;
    for (std::size_t i = 0; i < named; ++i) {
        // " and " goes only before the last ledger, so Adams, Baker, Cole give "Adams, Baker and
        // Cole"; when the list is cut, every name is preceded by ", " and the count adds the final
        // " and".
        if (i > 0) names += (i + 1 == ledgers.size()) ? " and " : ", ";
        names += ledgers[i].employee;
        // Each name carries its own year in parentheses only when the years differ; otherwise the
        // single year ends the sentence.
        if (!oneYear) names += " (" + std::to_string(ledgers[i].year) + ")";
    }
    if (named < ledgers.size()) names += " and " + std::to_string(ledgers.size() - named) + " more";
    const bool one = ledgers.size() == 1;
    // With one year that year ends the sentence, otherwise "an earlier year": "the ledgers of
    // Adams (2025) and Baker (2026) still hold an earlier year".
    return join(one ? "the ledger of " : "the ledgers of ", names, one ? " still holds " : " still hold ",
                oneYear ? std::to_string(ledgers.front().year) : std::string("an earlier year"));
}
std::string capitalized(std::string text) {
    // The cast to unsigned char keeps toupper defined for bytes above 127; only the first byte
    // changes.
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}
}  // namespace

std::string runCloseYearsQuestion(const std::vector<EarlierYearLedger>& ledgers, std::string_view payDate) {
    // One shared year is named by number, several as "those years", both in the question and in
    // the refusal warning.
    const bool oneYear = allOfOneYear(ledgers);
    const std::string years = oneYear ? std::to_string(ledgers.front().year) : std::string("those years");
    // Each year closed before its last pay date is named with that date.
    std::string notOver;
    constexpr std::size_t kNamed = 20;
    std::size_t early = 0;
    for (const EarlierYearLedger& l : ledgers) {
        // An empty lastPayDate means the year is over for that employee, so only a non-empty date
        // counts as closing early.
        if (l.lastPayDate.empty()) continue;
        // Every early year is counted, but only the first 20 get their own sentence.
        if (++early <= kNamed)
            notOver += join("The year ", std::to_string(l.year), " is not over for ", l.employee,
                            ": the pay schedule gives pay dates up to ", l.lastPayDate,
                            " after the last period posted.\r\n");
    }
    // The remainder is counted in one last line, so 23 early years give 20 sentences and "And 3
    // more."
    if (early > kNamed) notOver += join("And ", std::to_string(early - kNamed), " more.\r\n");
    // Drops the trailing "\r\n" of the last line and puts a blank line before the block, so an
    // empty block adds nothing.
    if (!notOver.empty()) notOver = "\r\n\r\n" + notOver.substr(0, notOver.size() - 2);
    // The employee is named only when there is a single ledger, otherwise "them"; the warning
    // about later periods is added only when at least one year is not over.
    return join(capitalized(earlierLedgers(ledgers)), ".", notOver, "\r\n\r\nClose ", years, " for ",
                ledgers.size() == 1 ? ledgers.front().employee : std::string("them"), " before paying ", payDate,
                "? Each closed year is kept as the employee's closed-year file and the ledger starts empty, as the "
                "ledger's Close Year does.",
                early == 0 ? std::string()
                           : join(" A period paid later in ", years,
                                  " is then refused until Reopen Year brings the year back."),
                "\r\n\r\nNo: nothing is closed or calculated.");
}
std::string runYearsNotClosedStatus(const std::vector<EarlierYearLedger>& ledgers) {
    // Status text for a calculation that stopped because some ledgers still hold an earlier year.
    return join("Nothing was calculated: ", earlierLedgers(ledgers), ".");
}
std::string runYearNotClosedRow(int year, std::string_view payDate) {
    // The per-row message names only that employee's year and the pay date.
    return join("The ledger still holds ", std::to_string(year), ": close that year before paying ", payDate, ".");
}
std::string runYearsRefusedMessage(const std::vector<EarlierYearLedger>& ledgers, std::string_view payDate) {
    // Names both ways out on the command line: close-year for each ledger, or payroll with
    // --close-year.
    return join("Nothing was calculated, posted or saved: ", earlierLedgers(ledgers), " and the pay date ", payDate,
                " is in a later year. Close the year first with \"close-year\" for each of them, or give "
                "\"payroll\" the option \"--close-year\".");
}
}  // namespace qv
