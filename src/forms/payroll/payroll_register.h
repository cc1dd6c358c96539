// The register of a payroll run: one line per employee with gross pay, every
// tax and deduction and net pay, and a line of totals; as text, as CSV, as a
// workbook and on paper.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/numbers.h"
#include "engine/paysheet/pay_sheet_snapshot.h"

namespace qv {

struct PrintHeading;

namespace platform {
class Printer;
class Spreadsheet;
}  // namespace platform

// The register's amount columns, left to right.
inline constexpr std::size_t kRegisterAmounts = 16;
extern const std::array<std::string_view, kRegisterAmounts> kRegisterHeadings;

// The employer's own taxes on a line's wages, from 2019 on: its Social
// Security and Medicare match, FUTA (with any credit reduction) and SUI.
inline constexpr std::size_t kEmployerTaxColumns = 4;
extern const std::array<std::string_view, kEmployerTaxColumns> kEmployerTaxHeadings;

struct RegisterLine {
    std::string employee;
    std::array<Currency, kRegisterAmounts> amounts{};
    std::array<Currency, kEmployerTaxColumns> employerTaxes{};
    // The employee's own captions of deduction lines 5 to 9.
    std::array<std::string, 5> dedNames{};
    // "Deposit" or "Check" where the run pays some employees by deposit.
    std::string paidBy;
};

struct PayrollRegister {
    std::string payDate;
    std::vector<RegisterLine> lines;
    RegisterLine totals;
    // Where some employees are paid by deposit: a "Paid By" column, and the
    // totals deposited and paid by check after the totals line.
    bool showsPayment = false;
    Currency deposited, byCheck;
    // The employer's taxes after the amounts (a block of their own on paper).
    bool showsEmployerTaxes = false;
};

// A line from what the pay sheet showed after the calculation: gross and net
// to the cent as the ledger takes them, the rest as shown.
RegisterLine registerLine(const std::string& employee, const PaySheetSnapshot& sheet);
// The register's column headings: a deduction column takes the caption
// every employee of the run gives that line, else the line's own name.
std::array<std::string, kRegisterAmounts> registerHeadings(const PayrollRegister& reg);
// Adds the totals line of `lines`.
void totalRegister(PayrollRegister& reg);

// "Deposited: 2568.35   Checks: 1234.00".
std::string paymentTotalsLine(const PayrollRegister& reg);

// Plain numbers ("1234.5"), no thousands separator.
std::string registerNumber(Currency v);

// The amount columns of text, CSV and workbook: the register's amounts,
// then the employer's taxes where shown; a column's heading and a line's cell.
std::size_t registerColumns(const PayrollRegister& reg);
std::string registerHeading(const std::array<std::string, kRegisterAmounts>& headings, std::size_t column);
std::string registerCell(const RegisterLine& line, std::size_t column);

// Columns of text for the terminal.
std::string registerText(const PayrollRegister& reg);
// A header line, one line per employee and the totals line, CR LF ended.
std::string registerCsv(const PayrollRegister& reg);
// The workbook: the heading row in bold, then the lines and the totals.
// Throws SpreadsheetError as the spreadsheet does.
void writeRegisterWorkbook(platform::Spreadsheet& sheet, const PayrollRegister& reg, const std::filesystem::path& path);
// On paper, landscape: the print heading, the pay date and the day it was
// printed, the lines and the totals. Ends the document.
void printRegister(platform::Printer& printer, const PayrollRegister& reg, const PrintHeading& heading,
                   const std::string& runDate);

}  // namespace qv
