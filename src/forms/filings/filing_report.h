// The filings as reports a person reads and copies onto the forms: a title,
// the employer's name, EIN and the period on every page, then lines labelled
// with the form's line numbers and words. One report value feeds the screen,
// the printer, the workbook and the .csv file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/filings/employer.h"
#include "engine/filings/filing_figures.h"
#include "platform/printer.h"
#include "platform/spreadsheet.h"

namespace qv {

struct FilingReport {
    std::string title;   // "941 Figures, Q3 2026"
    std::string period;  // "July 1 to September 30, 2026"
    std::string employer;
    std::string ein;                             // NN-NNNNNNN
    std::vector<std::string> columns;            // headings of the table
    std::vector<std::vector<std::string>> rows;  // the table, one cell per column
    std::vector<std::string> notes;              // below the table
};

// "1,234.56"; "0.00" for nothing.
std::string moneyText(Currency amount);

FilingReport report941(const EmployerRecord& employer, const Form941Figures& f);
FilingReport report940(const EmployerRecord& employer, const Form940Figures& f);
FilingReport reportSui(const EmployerRecord& employer, const SuiFigures& f);
// One report of a section a state, each with its account, rate and base; the
// report of the one state where there is one.
FilingReport reportSuiStates(const EmployerRecord& employer, const std::vector<SuiFigures>& states);

// "Q3 2026" or "2026".
std::string quarterName(int year, int quarter);

// Prints the report as one document; the heading is repeated every
// kReportLinesPerPage table lines so every page carries it.
inline constexpr int kReportLinesPerPage = 40;
void printFilingReport(platform::Printer& printer, const FilingReport& report);
// The report's lines as text, the way the screen shows them.
std::string filingReportText(const FilingReport& report);
// The table as comma-separated values, with a heading line of columns.
std::string filingReportCsv(const FilingReport& report);
// Writes the report to an .xlsx workbook at `path`; `open` asks the desktop
// to open it once saved.
void exportFilingReport(platform::Spreadsheet& sheet, const FilingReport& report, const std::filesystem::path& path,
                        bool open = false);

}  // namespace qv
