/*
 * Gathers one year's deposit calendar from the working folder and shows it. Liabilities are
 * figured first and the recorded deposits applied to them after. Books can be rendered as a table
 * of lines with a status per row. recordDeposit picks a period from the open liabilities of two
 * years, checks the deposit and rewrites the whole deposit file.
 */
#include "engine/books/deposit_book.h"

#include "engine/books/business_days.h"

namespace qv {

bool readDepositBook(const std::filesystem::path& folder, int year, DepositBook& out, std::string* problem) {
    // Built in a local book and moved into `out` only at the end, so `out` keeps its old contents
    // on any failure.
    DepositBook book;
    book.year = year;
    BooksYear b;
    if (!readBooksYear(folder, year, b, problem)) return false;
    // Without an employer record, or with any other schedule, the year is figured as a monthly
    // depositor.
    book.semiweekly = b.hasEmployer && b.employer.schedule == kScheduleSemiweekly;
    if (!loadStateSchedule(folder, book.state, problem)) return false;
    if (!loadDeposits(folder, book.deposits, problem)) return false;
    CalendarInput in;
    in.taxes = b.taxes;
    in.semiweekly = book.semiweekly;
    in.state = book.state;
    book.liabilities = depositLiabilities(in);
    applyDeposits(book.liabilities, book.deposits);
    out = std::move(book);
    return true;
}

namespace {

std::string padded(std::string s, std::size_t width, bool right = false) {
    // A trailing space always separates columns; text as wide as the column or wider is kept whole
    // and pushes the rest of the row along.
    if (s.size() >= width) return s + " ";
    const std::string pad(width - s.size(), ' ');
    return right ? pad + s + " " : s + pad + " ";
}

// "1,234.56".
std::string grouped(Currency c) {
    std::string plain = plainAmount(c);
    const bool negative = plain.front() == '-';
    if (negative) plain.erase(0, 1);
    // Commas go in from the decimal point leftwards, so earlier positions stay valid: "1234567.89"
    // gets one at 4, then one at 1, giving "1,234,567.89".
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(plain.find('.')) - 3; at > 0; at -= 3)
        plain.insert(static_cast<std::size_t>(at), ",");
    return negative ? "-" + plain : plain;
}

}  // namespace

std::string depositCalendarText(const DepositBook& book, const Date& today) {
    std::string out = "Deposits of " + std::to_string(book.year) + " (" +
                      (book.semiweekly ? "semiweekly" : "monthly") + " depositor; state withholding " +
                      std::string(stateFrequencyName(book.state.frequency)) + ")\n\n";
    out += padded("Due", 11) + padded("Tax", 19) + padded("Pay dates", 24) + padded("Rule", 16) +
           padded("Amount", 12, true) + padded("Paid", 12, true) + "Status\n";
    Currency owed;
    for (const Liability& l : book.liabilities) {
        const std::string span = l.from == l.to ? isoDate(l.from) : isoDate(l.from) + " to " + isoDate(l.to);
        out += padded(isoDate(l.due), 11) + padded(std::string(depositKindCaption(l.kind)), 19) + padded(span, 24) +
               padded(l.rule, 16) + padded(grouped(l.amount), 12, true) + padded(grouped(l.paid), 12, true) +
               liabilityStatus(l, today) + "\n";
        // Only shortfalls are added; an overpaid liability does not lower what is left on the
        // others.
        if (l.amount > l.paid) owed += l.amount - l.paid;
    }
    if (book.liabilities.empty()) out += "Nothing is owed for pay dates of " + std::to_string(book.year) + ".\n";
    else out += "\nLeft to deposit: " + grouped(owed) + "\n";
    return out;
}

std::string liabilityStatus(const Liability& l, const Date& today) {
    if (l.paid >= l.amount) return l.late ? "paid late" : "paid";
    // A due date equal to today is not yet past due.
    const bool pastDue = before(l.due, today);
    if (l.paid > Currency()) return pastDue ? "part paid, overdue" : "part paid";
    return pastDue ? "overdue" : "due";
}

bool recordDeposit(const std::filesystem::path& folder, DepositMade deposit, DepositMade& made, std::string* problem) {
    std::vector<DepositMade> all;
    if (!loadDeposits(folder, all, problem)) return false;
    if (deposit.period.empty()) {
        // The year before first: January's deposits pay December's taxes. A
        // year the folder cannot figure (no tax tables) has nothing owed here.
        std::vector<Liability> open;
        // Each book already has the recorded deposits applied, and last year's liabilities come
        // first, so the earliest unpaid one of the kind is found first.
        for (int year : {deposit.date.year - 1, deposit.date.year}) {
            DepositBook book;
            std::string ignored;
            if (readDepositBook(folder, year, book, &ignored))
                open.insert(open.end(), book.liabilities.begin(), book.liabilities.end());
        }
        deposit.period = periodForDeposit(open, deposit.kind, deposit.date);
    }
    if (std::string bad = depositProblem(deposit); !bad.empty()) {
        if (problem) *problem = bad;
        return false;
    }
    all.push_back(deposit);
    if (!saveDeposits(folder, all, problem)) return false;
    made = deposit;
    return true;
}

}  // namespace qv
