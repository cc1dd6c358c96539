/*
 * Builds readable reports of the 941, 940 and state unemployment figures, then renders one report
 * value four ways: printed, as screen text, as comma-separated values and as a workbook. Each
 * builder starts from heading() and fills a four- or five-column table through a local add lambda,
 * plus notes below it. The printed and screen renderers share columnWidths, wrapped and rowLines,
 * so a long cell breaks onto the same lines in both. Every renderer treats the columns from the
 * third on as amounts: right-aligned in text, with thousands commas removed in the .csv and the
 * workbook.
 */
#include "forms/filings/filing_report.h"

#include <algorithm>
#include <cstdlib>

#include "common/csv.h"

namespace qv {

namespace {

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
// February's 28 days never matter: quarterSpan only reads the last month of a quarter (indices 2,
// 5, 8 and 11).
constexpr int kLastDay[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Expects a quarter of 1 to 4: quarter 3 gives first = 6 and last = 8, so "July 1 to September 30,
// 2026".
std::string quarterSpan(int year, int quarter) {
    const int first = (quarter - 1) * 3;
    const int last = first + 2;
    return std::string(kMonths[first]) + " 1 to " + kMonths[last] + " " + std::to_string(kLastDay[last]) + ", " +
           std::to_string(year);
}

// Every report starts here: title, period, employer name and the EIN as formatEin shows it.
FilingReport heading(const EmployerRecord& employer, std::string title, std::string period) {
    FilingReport r;
    r.title = std::move(title);
    r.period = std::move(period);
    r.employer = employer.name;
    r.ein = formatEin(employer.ein);
    return r;
}

std::string dateText(const Date& d) { return shortDate(d); }

// At most four significant digits, so a rate of 3.125 prints as "3.125 %" and 0.6 as "0.6 %".
std::string percentText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g %%", v);
    return buf;
}

}  // namespace

std::string moneyText(Currency amount) {
    const std::int64_t units = amount.units();
    const bool negative = units < 0;
    // Amounts here are sums of cents; a stray fraction rounds half away from zero.
    const std::int64_t cents = (std::llabs(units) + 50) / 100;
    std::string whole = std::to_string(cents / 100);
    // Inserts a comma every three digits counted from the right: 1234567 becomes "1,234,567"; with
    // units of 12345678, cents is 123457, giving "1,234.57".
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(static_cast<std::size_t>(i), ",");
    const std::int64_t c = cents % 100;
    // The minus sign is dropped when the amount rounds to zero cents, so nothing prints as
    // "-0.00".
    return (negative && cents != 0 ? "-" : "") + whole + "." + (c < 10 ? "0" : "") + std::to_string(c);
}

// Quarter 0 stands for the whole year and gives just the year.
std::string quarterName(int year, int quarter) {
    return quarter == 0 ? std::to_string(year) : "Q" + std::to_string(quarter) + " " + std::to_string(year);
}

FilingReport report941(const EmployerRecord& employer, const Form941Figures& f) {
    FilingReport r =
        heading(employer, "941 Figures, " + quarterName(f.year, f.quarter), quarterSpan(f.year, f.quarter));
    r.columns = {"Line", "Words on the form", "Column 1", "Column 2"};
    auto add = [&](std::string line, std::string words, std::string c1, std::string c2) {
        r.rows.push_back({std::move(line), std::move(words), std::move(c1), std::move(c2)});
    };
    // Indexed by quarter - 1, so the figures must be for a quarter from 1 to 4.
    const char* twelfth[] = {"Mar. 12", "June 12", "Sept. 12", "Dec. 12"};
    add("1", std::string("Employees paid for the pay period including ") + twelfth[f.quarter - 1], "",
        std::to_string(f.line1));
    add("2", "Wages, tips, and other compensation", "", moneyText(f.line2));
    add("3", "Federal income tax withheld", "", moneyText(f.line3));
    add("5a", "Taxable social security wages  x 0.124", moneyText(f.line5aWages), moneyText(f.line5a));
    add("5b", "Taxable social security tips  x 0.124", moneyText(f.line5bWages), moneyText(f.line5b));
    add("5c", "Taxable Medicare wages & tips  x 0.029", moneyText(f.line5cWages), moneyText(f.line5c));
    add("5d", "Taxable wages & tips subject to Additional Medicare  x 0.009", moneyText(f.line5dWages),
        moneyText(f.line5d));
    add("5e", "Total social security and Medicare taxes (column 2, 5a-5d)", "", moneyText(f.line5e));
    add("6", "Total taxes before adjustments (add lines 3 and 5e)", "", moneyText(f.line6));
    add("7", "Current quarter's adjustment for fractions of cents", "", moneyText(f.line7));
    add("10", "Total taxes after adjustments (combine lines 6 through 9)", "", moneyText(f.line10));
    add("12", "Total taxes after adjustments and nonrefundable credits", "", moneyText(f.line12));
    // A monthly depositor gets three month lines; a semiweekly one gets Schedule B's days grouped
    // under their months.
    if (!f.semiweekly) {
        add("16", "Monthly schedule depositor: tax liability", "", "");
        const int first = (f.quarter - 1) * 3;
        for (int m = 0; m < 3; ++m)
            add("", "Month " + std::to_string(m + 1) + " (" + kMonths[first + m] + ")", "",
                moneyText(f.months[static_cast<std::size_t>(m)]));
        add("", "Total liability for quarter", "", moneyText(f.months[0] + f.months[1] + f.months[2]));
    } else {
        add("16", "Semiweekly schedule depositor: Schedule B, liability by day", "", "");
        const int first = (f.quarter - 1) * 3;
        for (int m = 0; m < 3; ++m) {
            // Each month scans all of f.days and keeps those of that calendar month, in the order
            // f.days holds them; for Q3, m = 0 looks for month 7.
            for (const DayLiability& d : f.days)
                if (d.day.month == first + m + 1)
                    add("",
                        "Month " + std::to_string(m + 1) + ", day " + std::to_string(d.day.day) + " (" +
                            dateText(d.day) + ")",
                        "", moneyText(d.amount));
            // The month's line comes from f.months, not from adding the day lines above it.
            add("", "Tax liability for Month " + std::to_string(m + 1), "",
                moneyText(f.months[static_cast<std::size_t>(m)]));
        }
        add("", "Total liability for the quarter", "", moneyText(f.months[0] + f.months[1] + f.months[2]));
    }
    // The zero-periods note comes first; the count of periods is always added.
    if (f.periods == 0) r.notes.push_back("No pay periods were paid in this quarter.");
    r.notes.push_back(std::to_string(f.periods) +
                      " pay periods counted. Wages are those each period's calculation taxed.");
    return r;
}

FilingReport report940(const EmployerRecord& employer, const Form940Figures& f) {
    FilingReport r = heading(employer, "940 Figures, " + std::to_string(f.year),
                             "January 1 to December 31, " + std::to_string(f.year));
    r.columns = {"Line", "Words on the form", "Column 1", "Column 2"};
    auto add = [&](std::string line, std::string words, std::string c1, std::string c2) {
        r.rows.push_back({std::move(line), std::move(words), std::move(c1), std::move(c2)});
    };
    add("3", "Total payments to all employees", "", moneyText(f.line3));
    add("4", "Payments exempt from FUTA tax (health insurance and cafeteria plan)", moneyText(f.line4), "");
    add("5", "Total of payments made to each employee in excess of $7,000", moneyText(f.line5), "");
    add("6", "Subtotal (line 4 + line 5)", "", moneyText(f.line6));
    add("7", "Total taxable FUTA wages (line 3 - line 6)", "", moneyText(f.line7));
    add("8", "FUTA tax before adjustments (line 7 x 0.006)", "", moneyText(f.line8));
    if (!f.scheduleA.empty())
        add("11", "If credit reduction applies, enter the total from Schedule A (Form 940)", "", moneyText(f.line11));
    const char* names[] = {"16a", "16b", "16c", "16d"};
    const char* words[] = {"1st quarter (January 1 - March 31)", "2nd quarter (April 1 - June 30)",
                           "3rd quarter (July 1 - September 30)", "4th quarter (October 1 - December 31)"};
    for (std::size_t q = 0; q < 4; ++q) add(names[q], words[q], "", moneyText(f.quarters[q]));
    add("17", "Total tax liability for the year", "", moneyText(f.line17));
    if (!f.scheduleA.empty()) {
        // Schedule A: every state with wages is marked; column 1 is the
        // state's FUTA taxable wages, column 2 its credit reduction.
        add("Sch. A", "Multi-State Employer and Credit Reduction Information", "FUTA wages", "Reduction");
        for (const Form940Figures::StateShare& st : f.scheduleA)
            add("", st.state + "  (credit reduction rate " + percentText(st.reductionPercent) + ")",
                moneyText(st.futaWages), moneyText(st.reduction));
        add("", "Total credit reduction (line 11)", "", moneyText(f.line11));
    }
    if (f.periods == 0) r.notes.push_back("No pay periods were paid in this year.");
    r.notes.push_back(std::to_string(f.periods) + " pay periods counted.");
    // The opening-balances note appears only when those payments are not zero.
    if (f.openingPayments != Currency())
        r.notes.push_back("Line 3 includes " + moneyText(f.openingPayments) +
                          " of opening balances, paid before the first pay period kept here. Their FUTA wages are "
                          "in line 5: they use up each employee's $7,000 and owe no tax on this return.");
    return r;
}

FilingReport reportSui(const EmployerRecord& employer, const SuiFigures& f) {
    FilingReport r = heading(employer, "State Unemployment Wages, " + quarterName(f.year, f.quarter),
                             quarterSpan(f.year, f.quarter));
    r.columns = {"SSN", "Name", "Gross wages", "Above the wage base", "Taxable wages"};
    // One row for each employee, then one totals row with the employee count.
    for (const SuiLine& l : f.employees)
        r.rows.push_back({l.ssn, l.name, moneyText(l.gross), moneyText(l.aboveBase), moneyText(l.taxable)});
    r.rows.push_back({"", "Totals (" + std::to_string(f.employees.size()) + " employees)", moneyText(f.gross),
                      moneyText(f.aboveBase), moneyText(f.taxable)});
    // Figures without a state use the employer's own state and state ID; figures for a named state
    // use their own account.
    const std::string& state = f.state.empty() ? employer.state : f.state;
    const std::string& id = f.state.empty() ? employer.stateId : f.account;
    // With no state at all, the note starts straight at the wage base.
    std::string account = state.empty() ? std::string() : state + " account " + id + ". ";
    // A base of 0 or less is shown as "none".
    r.notes.push_back(account + "Wage base " +
                      (f.base > 0 ? moneyText(Currency::fromDouble(f.base)) : std::string("none")) + ", rate " +
                      percentText(f.rate) + ": contributions " + moneyText(f.contributions) + ".");
    if (f.periods == 0) r.notes.push_back("No pay periods were paid in this quarter.");
    if (f.openingWages != Currency())
        r.notes.push_back("Opening balances of " + moneyText(f.openingWages) +
                          ", paid before the first pay period kept here, count towards the wage base; they are in "
                          "no quarter's gross wages.");
    return r;
}

FilingReport reportSuiStates(const EmployerRecord& employer, const std::vector<SuiFigures>& states) {
    // A single state gets exactly the report reportSui makes, with no state section row.
    if (states.size() == 1) return reportSui(employer, states.front());
    // The heading takes the year and quarter of the first state's figures.
    const int year = states.empty() ? 0 : states.front().year;
    const int quarter = states.empty() ? 1 : states.front().quarter;
    FilingReport r =
        heading(employer, "State Unemployment Wages, " + quarterName(year, quarter), quarterSpan(year, quarter));
    r.columns = {"SSN", "Name", "Gross wages", "Above the wage base", "Taxable wages"};
    // One section a state: its heading, its employees and totals; its
    // account, base, rate and contributions among the notes.
    for (const SuiFigures& f : states) {
        const FilingReport one = reportSui(employer, f);
        // A state's section opens with a row naming the state and, when it has one, its account;
        // then come its employee and totals rows.
        r.rows.push_back({"", "State " + f.state + (f.account.empty() ? "" : ", account " + f.account), "", "", ""});
        r.rows.insert(r.rows.end(), one.rows.begin(), one.rows.end());
        // The zero-periods note is left out of the merged notes, so a multi-state report never
        // carries it.
        for (const std::string& n : one.notes)
            if (n != "No pay periods were paid in this quarter.") r.notes.push_back(n);
    }
    return r;
}

namespace {

// Character widths of each column in the printed and shown text.
std::vector<std::size_t> columnWidths(const FilingReport& report) {
    // Each width is the longest of the heading and every cell, counted in bytes; cells past the
    // number of headings are ignored.
    std::vector<std::size_t> widths;
    for (const std::string& c : report.columns) widths.push_back(c.size());
    for (const auto& row : report.rows)
        for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    // The long words of the 941 wrap nowhere; keep them to a readable width.
    for (std::size_t& w : widths) w = std::min<std::size_t>(w, 60);
    return widths;
}

// A text longer than its column goes on over the next lines, broken at a
// blank where there is one, so no word of the form is lost.
std::vector<std::string> wrapped(const std::string& s, std::size_t width) {
    std::vector<std::string> lines;
    std::string rest = s;
    while (rest.size() > width) {
        std::size_t cut = rest.rfind(' ', width);
        // No blank within the width, or only one at the very start, cuts at the width itself, so
        // every pass moves forward.
        if (cut == std::string::npos || cut == 0) cut = width;
        std::string line = rest.substr(0, cut);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
        const std::size_t next = rest.find_first_not_of(' ', cut);
        rest = next == std::string::npos ? std::string() : rest.substr(next);
    }
    // An empty cell still gives one empty line, so every cell fills at least one line.
    if (!rest.empty() || lines.empty()) lines.push_back(rest);
    return lines;
}

// The printed lines of a row: its cells wrapped to their columns, each line
// holding the part of every cell that falls on it.
std::vector<std::vector<std::string>> rowLines(const std::vector<std::string>& cells,
                                               const std::vector<std::size_t>& widths) {
    // A row takes as many lines as its most-wrapped cell; cells with fewer parts stay empty on the
    // extra lines.
    std::vector<std::vector<std::string>> lines;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const std::vector<std::string> parts =
            wrapped(i < cells.size() ? cells[i] : std::string(), widths[i]);
        // The vector only grows, and each new line gets one empty string for every column.
        if (lines.size() < parts.size()) lines.resize(parts.size(), std::vector<std::string>(widths.size()));
        for (std::size_t k = 0; k < parts.size(); ++k) lines[k][i] = parts[k];
    }
    return lines;
}

// Title, employer with EIN, and period: the same three lines open the print, the screen text and
// the workbook.
std::vector<std::string> headingLines(const FilingReport& r) {
    return {r.title, r.employer + "    EIN " + r.ein, r.period};
}

}  // namespace

void printFilingReport(platform::Printer& printer, const FilingReport& report) {
    printer.setLandscape(false);
    // A fixed-width font, so that the character widths of columnWidths line up on paper.
    printer.setFontName("Courier New");
    printer.setFontSize(9);
    const auto widths = columnWidths(report);
    int onPage = 0;
    auto printRow = [&](const std::vector<std::string>& cells) {
        for (const std::vector<std::string>& pieces : rowLines(cells, widths)) {
            // Columns start at character 1 and each begins two past the end of the last; widths 4
            // and 20 put the second column at 7.
            int column = 1;
            for (std::size_t i = 0; i < widths.size(); ++i) {
                const std::string& cell = pieces[i];
                // The columns after the line and words (or SSN and name) hold
                // amounts, right-aligned.
                const bool amount = i >= 2;
                // The subtraction cannot go below zero: wrapped never returns a piece longer than
                // its column.
                const std::string padded = amount ? std::string(widths[i] - cell.size(), ' ') + cell : cell;
                printer.printAt(column, padded);
                column += static_cast<int>(widths[i]) + 2;
            }
            printer.endLine();
            ++onPage;
        }
    };
    auto printHeading = [&] {
        for (const std::string& l : headingLines(report)) {
            printer.print(l);
            printer.endLine();
        }
        printer.endLine();
        printRow(report.columns);
    };
    printHeading();
    // Resets the count after the heading, so only table lines count towards a page.
    onPage = 0;
    for (const auto& row : report.rows) {
        // Checked only between rows, so a wrapped row is never split by a heading; a page may run
        // past the limit by that row's extra lines.
        if (onPage >= kReportLinesPerPage) {
            printer.endLine();
            printHeading();
            onPage = 0;
        }
        printRow(row);
    }
    printer.endLine();
    for (const std::string& n : report.notes) {
        printer.print(n);
        printer.endLine();
    }
    printer.endDocument();
}

// Lays out like the print, but the heading appears once; text columns are padded on the right,
// amounts on the left, and trailing blanks are trimmed.
std::string filingReportText(const FilingReport& report) {
    std::string out;
    for (const std::string& l : headingLines(report)) out += l + "\n";
    out += "\n";
    const auto widths = columnWidths(report);
    auto addRow = [&](const std::vector<std::string>& cells) {
        for (const std::vector<std::string>& pieces : rowLines(cells, widths)) {
            std::string line;
            for (std::size_t i = 0; i < widths.size(); ++i) {
                const std::string& cell = pieces[i];
                if (i >= 2)
                    line += std::string(widths[i] - cell.size(), ' ') + cell;
                else
                    line += cell + std::string(widths[i] - cell.size(), ' ');
                if (i + 1 < widths.size()) line += "  ";
            }
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out += line + "\n";
        }
    };
    addRow(report.columns);
    for (const auto& row : report.rows) addRow(row);
    out += "\n";
    for (const std::string& n : report.notes) out += n + "\n";
    return out;
}

// Only the column headings and rows, with no heading lines or notes; each field goes through
// csvField and each line ends in CRLF, so "-1,234.56" becomes -1234.56.
std::string filingReportCsv(const FilingReport& report) {
    std::string out;
    auto addRow = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i) out += ",";
            std::string cell = cells[i];
            // Amounts without thousands separators, so a spreadsheet reads them as numbers.
            if (i >= 2) cell.erase(std::remove(cell.begin(), cell.end(), ','), cell.end());
            out += csvField(cell);
        }
        out += "\r\n";
    };
    addRow(report.columns);
    for (const auto& row : report.rows) addRow(row);
    return out;
}

void exportFilingReport(platform::Spreadsheet& sheet, const FilingReport& report, const std::filesystem::path& path,
                        bool open) {
    sheet.createApplication();
    sheet.addWorkbook(path);
    sheet.setOrientation(platform::Orientation::Portrait);
    // Three heading lines in rows 1 to 3 and a blank row 4 put the column headings in row 5 and
    // the table from row 6.
    int row = 1;
    for (const std::string& l : headingLines(report)) {
        sheet.setCellValue(row, 1, l);
        sheet.setFont(row, 1, 1, true, {});
        ++row;
    }
    ++row;
    const int columnsRow = row;
    for (std::size_t c = 0; c < report.columns.size(); ++c)
        sheet.setCellValue(row, static_cast<int>(c) + 1, report.columns[c]);
    sheet.setFont(row, 1, static_cast<int>(report.columns.size()), true, {});
    for (const auto& cells : report.rows) {
        ++row;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            std::string cell = cells[c];
            if (c >= 2) cell.erase(std::remove(cell.begin(), cell.end(), ','), cell.end());
            sheet.setCellValue(row, static_cast<int>(c) + 1, cell);
        }
    }
    // Leaves one blank row between the table and the notes.
    row += 2;
    for (const std::string& n : report.notes) sheet.setCellValue(row++, 1, n);
    // Selecting the first table row before freezing keeps the heading lines and column headings in
    // view while scrolling.
    sheet.selectRow(columnsRow + 1);
    sheet.freezePanes();
    sheet.autoFitColumns();
    platform::PageSetup setup;
    setup.centerHeader = report.title + "  " + report.employer + "  EIN " + report.ein;
    setup.centerFooter = report.period;
    setup.zoom = false;
    setup.fitToPagesWide = 1;
    setup.topMargin = setup.bottomMargin = 1;
    setup.leftMargin = setup.rightMargin = 0.75;
    setup.headerMargin = setup.footerMargin = 0.5;
    sheet.applyPageSetup(setup);
    // The workbook is made visible, when asked, before it is saved.
    if (open) sheet.setVisible(true);
    sheet.saveWorkbook();
}

}  // namespace qv
