// What a books test asks of a company folder: a filing, what the journal owes
// on an account over a range of pay dates, and what the deposit calendar
// lists for a kind of deposit in a period.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/books/deposit_book.h"
#include "engine/books/journal.h"
#include "forms/filings/filings.h"

namespace qv::books_test {

inline Filing filingOf(const std::filesystem::path& dir, FilingKind kind, int year, int quarter) {
    Filing f;
    std::string message;
    EXPECT_TRUE(makeFiling(dir, {kind, year, quarter}, f, &message)) << message;
    return f;
}

// What the journal owes on `account` over the pay dates of the range.
inline Currency journalOwed(const std::filesystem::path& dir, Account account, const Date& from, const Date& to) {
    std::vector<JournalEntry> entries;
    std::string problem;
    EXPECT_TRUE(journalOfRange(dir, from, to, entries, &problem)) << problem;
    Currency sum;
    for (const JournalEntry& e : entries)
        for (const Split& s : e.splits)
            if (s.account == account) sum -= s.amount;
    return sum;
}

inline Currency calendarOwed(const std::filesystem::path& dir, int year, DepositKind kind, const std::string& period) {
    DepositBook book;
    std::string problem;
    EXPECT_TRUE(readDepositBook(dir, year, book, &problem)) << problem;
    Currency sum;
    for (const Liability& l : book.liabilities)
        if (l.kind == kind && l.period == period) sum += l.amount;
    return sum;
}

}  // namespace qv::books_test
