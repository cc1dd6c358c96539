// One calendar year's payroll tax figures: the edition shown on the pay
// sheet, Social Security and Medicare, and the federal withholding method
// with its figures. The pay date's year picks the record; the figures come
// from the year's file in the working folder (federal/tax_year_file.h).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "engine/federal/form_w4.h"
#include "engine/paysheet/payroll_figures.h"

namespace qv {

// How the federal income tax of a year is withheld.
enum class FederalMethod {
    // The per-period percentage tables with allowance amounts of a table file
    // such as "Federal18.dtt" (federal/federal_tables.h).
    AllowanceTables,
    // The annual percentage method for automated payroll systems: the
    // period's wages made annual, looked up in one of six annual tables.
    AnnualPercentage,
};

// A row of an annual table: wages of at least `over` (A) are taxed
// `base` (C) plus `rate` (D) of the amount over `over`. The rate is held in
// currency so the arithmetic stays exact decimal (0.22 is 2200 units).
struct AnnualRow {
    Currency over;
    Currency base;
    Currency rate;
    friend bool operator==(const AnnualRow&, const AnnualRow&) = default;
};
// Rows in ascending order of `over`, the first at 0.
using AnnualTable = std::vector<AnnualRow>;

// The year's payroll tax figures (`year` among them) and its federal
// income tax method.
struct TaxYear : PayrollFigures {
    std::string edition;  // the text the pay sheet shows in `lbTaxVer`

    FederalMethod federalMethod = FederalMethod::AllowanceTables;
    // AllowanceTables: the table file in the working folder.
    std::string allowanceTablesFile;
    // AnnualPercentage: the tables by filing status, without and with the
    // Step 2 box checked.
    std::array<AnnualTable, 3> standardTables{};
    std::array<AnnualTable, 3> step2Tables{};
    // Worksheet line 1g when the Step 2 box is not checked.
    Currency line1gJointly;
    Currency line1gOther;
    // What one allowance of a form from 2019 or earlier takes off the annual wages.
    Currency allowanceValue;

    const AnnualTable& table(W4Status status, bool step2) const {
        const auto i = static_cast<std::size_t>(status);
        return step2 ? step2Tables[i] : standardTables[i];
    }

    friend bool operator==(const TaxYear&, const TaxYear&) = default;
};

// The year the program was made for, as it has always computed it: the
// allowance tables of "Federal18.dtt", Social Security 6.2 % up to 117,000,
// Medicare 1.45 %, no Additional Medicare. A pay date before 2019 in a
// folder without a file for its year is worked out with this.
const TaxYear& taxYear2018();
inline constexpr int kFirstTaxYear = 2018;
// The newest year whose file ships with the program.
inline constexpr int kLastShippedTaxYear = 2026;

}  // namespace qv
