#include "engine/books/deposit_book.h"

#include "engine/books/business_days.h"

namespace qv {

bool readDepositBook(const std::filesystem::path& folder, int year, DepositBook& out, std::string* problem) {
    DepositBook book;
    book.year = year;
    BooksYear b;
    if (!readBooksYear(folder, year, b, problem)) return false;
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

std::string liabilityStatus(const Liability& l, const Date& today) {
    if (l.paid >= l.amount) return l.late ? "paid late" : "paid";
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
