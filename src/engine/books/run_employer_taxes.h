// The employer's taxes on each employee's period of a payroll run, before
// or after it is posted: the year as the folder holds it, with each paid
// employee's ledger as the run posts it, so the register shows what the
// books and the returns will owe for the same wages.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/date.h"
#include "engine/books/employer_taxes.h"

namespace qv {

struct RunLedger {
    std::string employee;  // the file name
    PaySchedule schedule = PayFrequency::Weekly;
    std::string text;  // the open ledger file with the run's period posted
};

// The taxes of each of `ledgers`, in their order, on its period dated
// `payDate` (zero where it has none); `period` is left empty. False with
// `problem` when a file of the folder or a ledger's text is damaged.
bool runEmployerTaxes(const std::filesystem::path& folder, const Date& payDate, const std::vector<RunLedger>& ledgers,
                      std::vector<EmployeePeriodTaxes>& out, std::string* problem);

}  // namespace qv
