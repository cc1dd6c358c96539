// The payroll in the books: one balanced journal entry per pay date, with
// the wages and the employer's taxes as expenses, every withholding, both
// shares of Social Security and Medicare, FUTA, SUI and each deduction as
// liabilities, and the net pay out of the bank; written for GnuCash's
// transaction import (CSV, one row per split), QuickBooks (IIF) and the
// plain-text journal hledger and ledger read.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/date.h"
#include "common/numbers.h"
#include "engine/books/account_chart.h"
#include "engine/books/employer_taxes.h"

namespace qv {

struct Split {
    Account account;
    Currency amount;  // a debit above 0, a credit below
};

struct JournalEntry {
    Date date;
    std::string description;  // "Payroll 4/3/2026 (3 employees)"
    std::vector<Split> splits;
    // Zero for every entry this program makes.
    Currency balance() const;
};

// Tips the employees reported are part of their gross pay but were never
// paid by the employer: the wages expense is the gross without them, and
// the entry still balances, since the net pay leaves them out as well.
JournalEntry journalEntry(const PayDateTaxes& taxes);

// The entries of the pay dates from `from` to `to`, both included.
std::vector<JournalEntry> journalEntries(const std::vector<PayDateTaxes>& dates, const Date& from, const Date& to);

// Everything the books need from the working folder for one year: its
// filing year (work states settled), each state's unemployment figures and
// the employer's taxes. Each employee's state unemployment is at the rate
// and base of the employer's account in its work state; a state without an
// account (or a folder without "Employer.sav" and "EmployerStates.sav")
// owes none here. A damaged file, a profile or a ledger that cannot be read
// is refused with `problem`.
struct BooksYear {
    FilingYear filing;
    EmployerRecord employer;
    bool hasEmployer = false;
    UnemploymentRates rates;
    std::vector<PayDateTaxes> taxes;
};
bool readBooksYear(const std::filesystem::path& folder, int year, BooksYear& out, std::string* problem);
// The same for a filing year already read (a run's ledgers in place of the files).
bool booksOfYear(const std::filesystem::path& folder, FilingYear filing, BooksYear& out, std::string* problem);
// The entries of a range of dates across its years.
bool journalOfRange(const std::filesystem::path& folder, const Date& from, const Date& to,
                    std::vector<JournalEntry>& out, std::string* problem);

enum class JournalFormat { GnuCash, Iif, Ledger };
// Every split its own row, CR LF lines, dates as YYYY-MM-DD.
std::string gnucashCsv(const std::vector<JournalEntry>& entries, const AccountChart& chart);
// Tab-separated TRNS/SPL/ENDTRNS general journal transactions.
std::string iifText(const std::vector<JournalEntry>& entries, const AccountChart& chart);
// Plain-text double entry in dollars.
std::string ledgerText(const std::vector<JournalEntry>& entries, const AccountChart& chart);
std::string journalText(JournalFormat format, const std::vector<JournalEntry>& entries, const AccountChart& chart);

// "1234.56", "-0.05".
std::string plainAmount(Currency c);

}  // namespace qv
