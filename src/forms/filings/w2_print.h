// The W-2s on plain paper: a page per employee holding Copy B, Copy C and
// Copy 2 (the employee's copies, which the IRS lets an employer print on
// plain paper), each box labelled by its number and words, then a page of
// W-3 totals. Copy A, the one the SSA reads, goes in the EFW2 file instead.
#pragma once

#include <string>

#include "engine/filings/employer.h"
#include "engine/filings/w2.h"
#include "platform/printer.h"

namespace qv {

// Prints every W-2 of `year` and the W-3 totals as one document.
void printW2s(platform::Printer& printer, const EmployerRecord& employer, const W2Year& year);

// An amount as the forms show it: "1,234.50"; a box without an amount is blank.
std::string w2Amount(std::int64_t cents);

}  // namespace qv
