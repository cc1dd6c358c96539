/*
 * Builds the 2018 tax year once, on first use, as a function-local static. It copies 2018's
 * PayrollFigures into the base part, then sets the edition text and the allowance-table method
 * naming the federal table file.
 */
#include "engine/federal/tax_year.h"

#include "engine/federal/federal_tables.h"
#include "engine/paysheet/fica.h"

namespace qv {

namespace {

TaxYear make2018() {
    TaxYear y;
    static_cast<PayrollFigures&>(y) = payrollFigures2018();
    y.edition = "2018 Percentage Method Tables";
    y.federalMethod = FederalMethod::AllowanceTables;
    y.allowanceTablesFile = std::string(kFederalFileName);
    return y;
}

}  // namespace

const TaxYear& taxYear2018() {
    static const TaxYear year = make2018();
    return year;
}

}  // namespace qv
