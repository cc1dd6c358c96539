/*
 * Builds the register of a payroll run from pay-sheet snapshots and renders it in four ways.
 * registerLine turns each employee's sheet into a line of Currency amounts, totalRegister sums the
 * lines into reg.totals, and registerHeadings picks the column captions; totalRegister has to run
 * before any output, because every renderer writes reg.totals. Text, CSV and workbook all walk the
 * same column list through registerColumns, registerHeading and registerCell, so in them the
 * employer's taxes follow the sixteen amounts. The printed page, lacking width, puts those taxes
 * and the payment list in blocks under the totals.
 */
#include "forms/payroll/payroll_register.h"

#include <algorithm>
#include <sstream>

#include "common/csv.h"
#include "common/format.h"
#include "forms/printing/ledger_print.h"
#include "forms/printing/print_heading.h"
#include "platform/printer.h"
#include "platform/spreadsheet.h"

namespace qv {

const std::array<std::string_view, kRegisterAmounts> kRegisterHeadings = {
    "Gross",      "Federal", "Soc Sec",    "Medicare", "State", "City", "Muni Cr Union", "Bond",
    "Union Dues", "Pension", "Health Ins", "K Plan",   "SDI",   "SUI",  "Cafeteria",     "Net"};

const std::array<std::string_view, kEmployerTaxColumns> kEmployerTaxHeadings = {"Employer SS", "Employer Medicare",
                                                                                "FUTA", "Employer SUI"};

namespace {

// A shown amount ("1,234.56", "$12.00", ".00", or empty) to the cent.
Currency shown(const std::string& text) {
    // Blank text and text that convertNumber cannot read both give a zero amount.
    if (text.empty()) return {};
    auto v = convertNumber(text);
    return v ? Currency::fromDouble(*v) : Currency{};
}
// A period figure to the cent as the ledger takes it ("#####.00").
Currency toCents(float v) { return shown(formatNumber(v, kFmtLedger)); }

}  // namespace

RegisterLine registerLine(const std::string& employee, const PaySheetSnapshot& sheet) {
    RegisterLine line;
    line.employee = employee;
    // Gross and net pass through the ledger format, so they are rounded to the cent as the ledger
    // writes them, for example 1234.567 as "1234.57".
    line.amounts[0] = toCents(sheet.GrossPay);
    // The tax and deduction labels fill from column 1, one per label, in the order the sheet holds
    // them.
    for (std::size_t k = 0; k < sheet.lbTaxDed.size(); ++k) line.amounts[1 + k] = shown(sheet.lbTaxDed[k]);
    line.amounts[12] = shown(sheet.lbSDI);
    line.amounts[13] = shown(sheet.lbSUI);
    line.amounts[14] = shown(sheet.lbCafe);
    line.amounts[15] = toCents(sheet.NetPay);
    line.dedNames = sheet.dedNames;
    return line;
}

std::array<std::string, kRegisterAmounts> registerHeadings(const PayrollRegister& reg) {
    std::array<std::string, kRegisterAmounts> headings;
    for (std::size_t c = 0; c < kRegisterAmounts; ++c) headings[c] = kRegisterHeadings[c];
    constexpr std::size_t kFirstDeductionColumn = 6;  // deduction line 5
    for (std::size_t i = 0; i < 5 && !reg.lines.empty(); ++i) {
        const std::string& first = reg.lines.front().dedNames[i];
        const bool agree = std::all_of(reg.lines.begin(), reg.lines.end(),
                                       [&](const RegisterLine& l) { return l.dedNames[i] == first; });
        // A caption of blanks names nothing.
        if (agree && first.find_first_not_of(' ') != std::string::npos) headings[kFirstDeductionColumn + i] = first;
    }
    return headings;
}

void totalRegister(PayrollRegister& reg) {
    // The totals restart from zero at each call, so calling again after the lines change gives
    // fresh totals, not doubled ones.
    reg.totals = RegisterLine{"TOTALS", {}};
    // A total beyond the currency range is held at its end rather than
    // wrapped; no payroll comes near it.
    auto add = [](Currency& total, Currency v) {
        auto sum = Currency::checkedAdd(total, v);
        total = sum ? *sum : Currency::fromDouble(Currency::kLargest);
    };
    for (const RegisterLine& l : reg.lines) {
        for (std::size_t c = 0; c < kRegisterAmounts; ++c) add(reg.totals.amounts[c], l.amounts[c]);
        for (std::size_t c = 0; c < kEmployerTaxColumns; ++c) add(reg.totals.employerTaxes[c], l.employerTaxes[c]);
    }
}

std::string paymentTotalsLine(const PayrollRegister& reg) {
    return "Deposited: " + registerNumber(reg.deposited) + "   Checks: " + registerNumber(reg.byCheck);
}

std::string registerNumber(Currency v) {
    // Cents always: 12 -> "12.00", -5 -> "-5.00".
    const std::int64_t cents = v.units() / 100;
    const std::int64_t whole = cents / 100;
    const std::int64_t part = cents < 0 ? -(cents % 100) : cents % 100;
    std::string out = (cents < 0 && whole == 0 ? "-" : "") + std::to_string(whole) + ".";
    if (part < 10) out += "0";
    return out + std::to_string(part);
}

std::size_t registerColumns(const PayrollRegister& reg) {
    // Sixteen columns, or twenty with the employer's taxes; column indexes past 15 read the
    // employer arrays.
    return kRegisterAmounts + (reg.showsEmployerTaxes ? kEmployerTaxColumns : 0);
}

std::string registerHeading(const std::array<std::string, kRegisterAmounts>& headings, std::size_t column) {
    return column < kRegisterAmounts ? headings[column] : std::string(kEmployerTaxHeadings[column - kRegisterAmounts]);
}

std::string registerCell(const RegisterLine& line, std::size_t column) {
    return registerNumber(column < kRegisterAmounts ? line.amounts[column]
                                                    : line.employerTaxes[column - kRegisterAmounts]);
}

std::string registerText(const PayrollRegister& reg) {
    // The name column fits the longest name, at least 8 characters, plus 2 characters of gap.
    std::size_t nameWidth = 8;
    for (const auto& l : reg.lines) nameWidth = std::max(nameWidth, l.employee.size());
    nameWidth += 2;
    const auto headings = registerHeadings(reg);
    const std::size_t columns = registerColumns(reg);
    std::vector<std::size_t> widths(columns);
    for (std::size_t c = 0; c < columns; ++c) {
        // Each column is as wide as its widest heading or cell, totals included, plus 2, and cells
        // are right-aligned in it: "Gross" over a total of "12345.67" gives a width of 10.
        widths[c] = std::max(registerHeading(headings, c).size(), registerCell(reg.totals, c).size()) + 2;
        for (const auto& l : reg.lines) widths[c] = std::max(widths[c], registerCell(l, c).size() + 2);
    }
    std::ostringstream out;
    out << "Pay date: " << reg.payDate << "\n";
    auto row = [&](std::string_view name, auto cell) {
        std::string line(name);
        line.resize(nameWidth, ' ');
        for (std::size_t c = 0; c < columns; ++c) {
            std::string v = cell(c);
            // The min keeps the pad count from wrapping if a cell were ever wider than its column.
            line += std::string(widths[c] - std::min(widths[c], v.size()), ' ') + v;
        }
        out << line << "\n";
    };
    row("Employee", [&](std::size_t c) { return registerHeading(headings, c); });
    for (const auto& l : reg.lines) row(l.employee, [&](std::size_t c) { return registerCell(l, c); });
    row(reg.totals.employee, [&](std::size_t c) { return registerCell(reg.totals, c); });
    if (!reg.showsPayment) return out.str();
    // How each was paid, under the figures, so the columns above stay as
    // they are.
    std::string text = out.str();
    // The stream is emptied and the figures written back, so the payment list follows them in the
    // same string.
    out.str({});
    out << text << "\n" << "Paid by:\n";
    for (const auto& l : reg.lines) {
        std::string name = l.employee;
        name.resize(nameWidth, ' ');
        out << name << l.paidBy << "\n";
    }
    out << paymentTotalsLine(reg) << "\n";
    return out.str();
}

std::string registerCsv(const PayrollRegister& reg) {
    std::string out = "Employee";
    const auto headings = registerHeadings(reg);
    const std::size_t columns = registerColumns(reg);
    // Amounts are written unquoted, since registerNumber produces only digits, a point and a sign;
    // text passes through csvField.
    for (std::size_t c = 0; c < columns; ++c) out += "," + csvField(registerHeading(headings, c));
    if (reg.showsPayment) out += ",Paid By";
    out += "\r\n";
    auto line = [&](const RegisterLine& l) {
        out += csvField(l.employee);
        for (std::size_t c = 0; c < columns; ++c) out += "," + registerCell(l, c);
        if (reg.showsPayment) out += "," + csvField(l.paidBy);
        out += "\r\n";
    };
    for (const auto& l : reg.lines) line(l);
    // The totals row is written like an employee row, named "TOTALS" by totalRegister; with
    // payment shown, its Paid By cell is empty.
    line(reg.totals);
    if (reg.showsPayment) {
        out += "Deposited," + registerNumber(reg.deposited) + "\r\n";
        out += "Checks," + registerNumber(reg.byCheck) + "\r\n";
    }
    return out;
}

void writeRegisterWorkbook(platform::Spreadsheet& sheet, const PayrollRegister& reg,
                           const std::filesystem::path& path) {
    const std::size_t columns = registerColumns(reg);
    // Column 1 holds the names, so the amounts run in columns 2 to columns + 1, which ends at
    // column 17 or 21.
    const int lastColumn = static_cast<int>(columns) + 1;
    // A spreadsheet application already attached is reused.
    if (!sheet.hasApplication()) sheet.createApplication();
    sheet.addWorkbook(path);
    sheet.setOrientation(platform::Orientation::Landscape);
    sheet.setCellValue(1, 1, "Pay date");
    sheet.setCellValue(1, 2, reg.payDate);
    sheet.setCellValue(2, 1, "Employee");
    const auto headings = registerHeadings(reg);
    for (std::size_t c = 0; c < columns; ++c)
        sheet.setCellValue(2, static_cast<int>(c) + 2, registerHeading(headings, c));
    sheet.setFont(2, 1, lastColumn, true, {});
    int r = 3;
    auto line = [&](const RegisterLine& l) {
        sheet.setCellValue(r, 1, l.employee);
        for (std::size_t c = 0; c < columns; ++c) sheet.setCellValue(r, static_cast<int>(c) + 2, registerCell(l, c));
        ++r;
    };
    for (const auto& l : reg.lines) line(l);
    line(reg.totals);
    // r is one past the totals row, so r - 1 makes the totals bold.
    sheet.setFont(r - 1, 1, lastColumn, true, {});
    if (reg.showsPayment) {
        // Paid By sits just right of the last amount and is filled for employee rows only;
        // Deposited and Checks come one blank row below the totals.
        sheet.setCellValue(2, lastColumn + 1, "Paid By");
        sheet.setFont(2, lastColumn + 1, lastColumn + 1, true, {});
        for (std::size_t i = 0; i < reg.lines.size(); ++i)
            sheet.setCellValue(3 + static_cast<int>(i), lastColumn + 1, reg.lines[i].paidBy);
        sheet.setCellValue(r + 1, 1, "Deposited");
        sheet.setCellValue(r + 1, 2, registerNumber(reg.deposited));
        sheet.setCellValue(r + 2, 1, "Checks");
        sheet.setCellValue(r + 2, 2, registerNumber(reg.byCheck));
    }
    // The freeze is placed at the selected row 3, the first line of figures; after that the
    // workbook is saved and the spreadsheet released.
    sheet.selectRow(3);
    sheet.freezePanes();
    sheet.autoFitColumns();
    sheet.saveWorkbook();
    sheet.release();
}

namespace {

// Across the page there is no room for four more columns: the employer's
// taxes are a block of their own under the totals, at the same pitch.
void printEmployerTaxes(platform::Printer& pr, const PayrollRegister& reg, int first, int step) {
    pr.print("Employer's taxes");
    pr.endLine();
    auto line = [&](std::string_view name, auto cell) {
        pr.printAt(1, std::string(name.substr(0, static_cast<std::size_t>(first - 2))));
        // Five columns: the four taxes, then at index 4 their sum. Each cell is cut to step - 1
        // characters and right-aligned, which leaves a gap between columns.
        for (std::size_t c = 0; c <= kEmployerTaxColumns; ++c) {
            std::string v = cell(c).substr(0, static_cast<std::size_t>(step - 1));
            v.insert(0, static_cast<std::size_t>(step - 1) - v.size(), ' ');
            pr.printAt(first + static_cast<int>(c) * step, v);
        }
        pr.endLine();
    };
    // The last column is the employer's whole share.
    auto amounts = [](const RegisterLine& l) {
        return [&l](std::size_t c) {
            Currency total;
            // The sum is rebuilt for each cell from the line's four taxes; on the totals line it
            // is the sum of the column totals.
            for (Currency v : l.employerTaxes) total += v;
            return registerNumber(c < kEmployerTaxColumns ? l.employerTaxes[c] : total);
        };
    };
    constexpr std::array<std::string_view, kEmployerTaxColumns + 1> kShort = {"Soc Sec", "Medicare", "FUTA", "SUI",
                                                                            "Total"};
    line("Employee", [&](std::size_t c) { return std::string(kShort[c]); });
    // The rule spans the name column and five amount columns, which at the register's pitch is 16
    // + 11 × 5 = 71 characters.
    const std::string rule(static_cast<std::size_t>(first + step * static_cast<int>(kEmployerTaxColumns + 1)), '-');
    pr.printAt(1, rule);
    pr.endLine();
    for (const auto& l : reg.lines) line(l.employee, amounts(l));
    pr.printAt(1, rule);
    pr.endLine();
    line("TOTALS", amounts(reg.totals));
    pr.endLine();
}

}  // namespace

void printRegister(platform::Printer& pr, const PayrollRegister& reg, const PrintHeading& h,
                   const std::string& runDate) {
    // Seventeen amount columns need the paper across.
    printLandscapeHeading(pr, h);
    // The title sits at the left margin, the pay date at column 40 and the print date at column
    // 145, followed by a blank line.
    pr.print("Payroll Register");
    pr.printAt(40, "Pay date: " + reg.payDate);
    pr.printAt(145, runDate);
    pr.endLine();
    pr.endLine();
    // The figures in a fixed-pitch font so they line up at the cent.
    pr.setFontName("Courier New");
    pr.setFontSize(6.5);
    // Names take the first 14 characters and each amount an 11-character step, with values
    // right-aligned in 10 of them; the rule is 16 + 11 × 16 = 192 characters long.
    constexpr int kFirst = 16;
    constexpr int kStep = 11;
    auto line = [&](std::string_view name, auto cell) {
        pr.printAt(1, std::string(name.substr(0, kFirst - 2)));
        for (std::size_t c = 0; c < kRegisterAmounts; ++c) {
            std::string v = cell(c).substr(0, kStep - 1);
            v.insert(0, static_cast<std::size_t>(kStep - 1) - v.size(), ' ');
            pr.printAt(kFirst + static_cast<int>(c) * kStep, v);
        }
        pr.endLine();
    };
    const auto headings = registerHeadings(reg);
    line("Employee", [&](std::size_t c) {
        // "Muni Cr Union" and "Union Dues" shortened to the column.
        return headings[c].substr(0, kStep - 1);
    });
    pr.printAt(1, std::string(kFirst + kStep * static_cast<int>(kRegisterAmounts), '-'));
    pr.endLine();
    for (const auto& l : reg.lines) line(l.employee, [&](std::size_t c) { return registerNumber(l.amounts[c]); });
    pr.printAt(1, std::string(kFirst + kStep * static_cast<int>(kRegisterAmounts), '-'));
    pr.endLine();
    line("TOTALS", [&](std::size_t c) { return registerNumber(reg.totals.amounts[c]); });
    pr.endLine();
    // When shown, the employer's taxes are printed under the totals at the same pitch, before the
    // payment list.
    if (reg.showsEmployerTaxes) printEmployerTaxes(pr, reg, kFirst, kStep);
    if (reg.showsPayment) {
        // Across the page there is no room for another column: how each
        // employee was paid is listed under the totals.
        for (const auto& l : reg.lines) {
            pr.printAt(1, l.employee.substr(0, kFirst - 2));
            pr.printAt(kFirst, l.paidBy);
            pr.endLine();
        }
        pr.printAt(1, paymentTotalsLine(reg));
        pr.endLine();
    }
    // The document is ended here, whichever optional blocks were printed.
    pr.endDocument();
}

}  // namespace qv
