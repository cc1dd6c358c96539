// Federal income tax of one pay period by the annual percentage method
// (Worksheet 1A): the period's wages made annual, adjusted by the Form W-4,
// looked up in the year's table for the filing status, less the credits, back
// to one period, plus the extra withholding. Exact decimal throughout; only
// the period's tax is rounded, to cents, half away from zero.
#pragma once

#include <optional>

#include "common/numbers.h"
#include "engine/federal/form_w4.h"
#include "engine/federal/tax_year.h"

namespace qv {

// What the worksheet reads besides the year's figures.
struct Worksheet1AInput {
    Currency wages;    // 1a: the period's federal wages before allowances
    int periods = 52;  // 1b: 52 weekly, 26 bi-weekly
    FormW4 w4;
    // A form from 2019 or earlier: "Single" takes the single table, any other
    // status the married-filing-jointly table; `allowances` of them (0 when
    // the count has no entry).
    bool legacySingle = true;
    int allowances = 0;
    Currency step4c;  // extra withholding of each period
};

// The worksheet's lines, for showing how the tax came about. Amounts that
// are not whole units of 1/10000 (2g, 2h, 3b, 3c) are shown to four decimals.
struct Worksheet1A {
    Currency line1a, line1c;
    Currency line1e, line1g, line1i;  // form from 2020 on
    Currency line1k, line1l;          // form from 2019 or earlier: allowances x value
    Currency line2a;
    AnnualRow row;  // the row 2a falls in
    Currency line2g, line2h, line3a, line3b, line3c, line4a;
    // 4b: the period's federal tax, whole cents.
    Currency tax;
};

// Runs the worksheet. Nothing when the year has no annual tables or an
// amount leaves the range of the arithmetic.
std::optional<Worksheet1A> worksheet1A(const TaxYear& year, const Worksheet1AInput& in);

}  // namespace qv
