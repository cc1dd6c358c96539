// The deposit calendar of a year read from the working folder: the ledgers,
// the employer's schedule, the state's schedule and the deposits made.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/books/deposit_calendar.h"
#include "engine/books/journal.h"

namespace qv {

struct DepositBook {
    int year = 0;
    bool semiweekly = false;
    StateSchedule state;
    std::vector<Liability> liabilities;  // deposits applied
    std::vector<DepositMade> deposits;   // every deposit of the file
};

// False with `problem` when a file it needs is damaged or cannot be read.
bool readDepositBook(const std::filesystem::path& folder, int year, DepositBook& out, std::string* problem);

// The calendar as a table of text lines: due date, tax, pay dates, rule,
// amount, paid and status, then what is left to pay.
std::string depositCalendarText(const DepositBook& book, const Date& today);

// "paid", "paid late", "part paid", "overdue", "due".
std::string liabilityStatus(const Liability& l, const Date& today);

// Records a deposit: its period, when empty, is the period of the earliest
// liability of its kind still unpaid (this year's or the year before's),
// else the one its date falls in. False with `problem` when refused or not
// written; `made` is the deposit as recorded.
bool recordDeposit(const std::filesystem::path& folder, DepositMade deposit, DepositMade& made, std::string* problem);

}  // namespace qv
