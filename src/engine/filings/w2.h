// The year's W-2 figures of each employee, worked out from the year's ledger
// (the open ledger or the closed-year file) and the year's opening balances.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/filings/period_wages.h"
#include "engine/filings/w2_figures.h"
#include "engine/ledger/opening_balances.h"
#include "engine/ledger/period_states.h"
#include "engine/ledger/year_ledger.h"
#include "engine/paysheet/model.h"

namespace qv {

// What one employee's W-2 is made from.
struct W2Sources {
    std::string base;
    EmployeeProfile profile;
    // The year's ledger of each schedule the employee was paid at.
    struct Ledger {
        PaySchedule weekly = PayFrequency::Weekly;
        YearLedger ledger;
    };
    std::vector<Ledger> ledgers;
    OpeningBalances opening;
    // The city that taxes an employee who pays the non-resident tax: the
    // employer's, where the work is done.
    std::string employerCity;
    // The state each period was paid in, where a post recorded it; the
    // other periods, and the opening balances when no period of the year
    // has a line, count in `state`, the employee's state as it stands.
    PeriodStates periodStates;
    std::string state;
};

// The W-2 of one employee: every ledger row dated in `year` plus the opening
// balances, each period's wages as its calculation taxed them (the wage rules,
// by periodWages; the opening balances as one period at the year's start).
// Box 1 is the gross pay less the K plan, the pension, the health insurance
// (deduction line 9) and the cafeteria plan; boxes 3 and 5 the Social Security
// and Medicare wages, the tips of box 3 moved to box 7; withholdings are the
// ledger's. State and local wages are those the state and city calculation
// start from (less the cafeteria plan for the state where the employee's state
// allows it), shown when that tax was withheld. Boxes 15 to 17 have a line a
// state the periods were paid in, in the order of their first pay date (the
// opening balances in the first period's state); a state's wages show where
// its tax was withheld, and boxes 16 and 17 are the lines' sums. Box 20 is the
// locality the last period with one recorded. Rows with pay dated in another
// year, or not dated, are left out and described in `skipped`.
W2Figures w2FiguresOf(const W2Sources& sources, const PayrollFigures& year, std::vector<std::string>* skipped);

// The W-2s of a year for a working folder.
struct W2Year {
    int year = 0;
    std::vector<W2Figures> employees;  // those paid in the year, by base name
    std::vector<std::string> notes;    // rows left out, employees without pay
};

// Reads every employee of the folder (or only `only`) and works out their
// W-2s; the self-employed have none. False with `problem` when a file is
// damaged, the named employee does not exist, or the year's figures cannot be
// read.
bool w2Year(const std::filesystem::path& folder, int year, const std::optional<std::string>& only, W2Year& out,
            std::string* problem);

}  // namespace qv
