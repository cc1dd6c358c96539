// The pay sheet's amounts from the command line (calc, stub, check): the
// eight boxes, the (2X) option and the Louisiana box, typed in, then ADD.
#pragma once

#include <CLI/CLI.hpp>

#include <array>
#include <string>

#include "cli/command.h"
#include "cli/sheet_output.h"
#include "engine/employee/employee_records.h"
#include "engine/paysheet/pay_service.h"

namespace qv::cli {

struct SheetAmounts {
    std::string amounts;
    bool ot2x = false;
    bool louisianaPrior = false;
    std::array<std::string, 8> boxes{};
};

// Declares --amounts, --ot2x and --louisiana-prior.
void addSheetAmountOptions(CLI::App& sub, SheetAmounts& a);
// Splits --amounts into the eight boxes; a usage message, or empty when fine.
std::string sheetAmountsProblem(SheetAmounts& a);
// True when a typed amount is what a user could type and mean: only the
// characters the box takes, and a number (or nothing).
bool typedAmountIsNumber(const std::string& text);
// One period paid by the pay service for the employee opened (--user, or
// the default files) and the pay date (--date, or today).
struct PaidPeriod {
    // kOk; kFailed when an amount is not a number, the calculation refused
    // or met a failure, the save failed, or a file was found damaged.
    int status = kFailed;
    EmployeeRecords records;  // as read before the calculation
    PayResult result;
    SheetView view;  // the sheet as it shows the outcome
};
// Checks the typed amounts, pays the period, shows the messages and saves
// the employee's files as the save after ADD writes them.
PaidPeriod payPeriod(Session& session, const SheetAmounts& a);

}  // namespace qv::cli
