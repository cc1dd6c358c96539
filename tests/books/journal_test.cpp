// The journal of a small company's quarter: every entry balances to the
// cent, its liabilities add up to the returns' figures, its bank line to the
// net pay, and each format has its columns.
#include "engine/books/journal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "books/books_fixture.h"
#include "engine/filings/filing_figures.h"

namespace qv {
namespace {

using books_test::smallCompany;

// Lets expected amounts be written as plain doubles, such as 30.12 * 3, and compared as Currency
// rather than as doubles.
Currency money(double v) { return Currency::fromDouble(v); }

class BooksQuarter : public ::testing::Test {
protected:
    // Each test starts from a fresh folder that smallCompany fills, so no test sees another's
    // files.
    void SetUp() override { smallCompany(dir); }
    // A failed read is only an EXPECT, so the test goes on with whatever b holds, and the problem
    // text is printed with the failure.
    BooksYear year() {
        BooksYear b;
        std::string problem;
        EXPECT_TRUE(readBooksYear(dir, 2026, b, &problem)) << problem;
        return b;
    }
    // The sum of an account's splits over `entries`.
    static Currency total(const std::vector<JournalEntry>& entries, Account a) {
        // Amounts keep their signs, so liabilities and the bank come out negative below; the tests
        // compare Currency() - total with the returns' positive figures.
        Currency sum;
        for (const JournalEntry& e : entries)
            for (const Split& s : e.splits)
                if (s.account == a) sum += s.amount;
        return sum;
    }
    testing::TempFolder dir{"qv_books_"};
};

TEST_F(BooksQuarter, EveryEntryBalancesWithoutTouchingTheWages) {
    const BooksYear b = year();
    const auto entries = journalEntries(b.taxes, {2026, 1, 1}, {2026, 3, 31});
    // One entry per pay date of the first quarter.
    ASSERT_EQ(entries.size(), 6u);  // 1/2, 1/9, 1/16, 2/6, 3/6, 3/27
    for (const JournalEntry& e : entries) {
        EXPECT_EQ(e.balance(), Currency()) << shortDate(e.date);
        // The rows add up, so the wages are the gross less tips, untouched.
        Currency gross, tips;
        // Gross and tips come from every employee paid on the entry's date, each read through
        // centsShown.
        for (const auto& t : b.taxes)
            if (t.payDate == e.date)
                for (const auto& p : t.employees) {
                    gross += centsShown(p.period->row.YrGross);
                    tips += centsShown(p.period->row.YrTips);
                }
        EXPECT_EQ(total({e}, Account::Wages), gross - tips) << shortDate(e.date);
    }
}

TEST_F(BooksQuarter, LiabilitiesEqualTheReturnsFigures) {
    BooksYear b = year();
    const auto entries = journalEntries(b.taxes, {2026, 1, 1}, {2026, 3, 31});
    // The first quarter's 941.
    const Form941Figures f941 = form941(b.filing, 1, false);
    const Currency owed941 = total(entries, Account::FederalWithholding) + total(entries, Account::SocialSecurity) +
                             total(entries, Account::Medicare);
    EXPECT_EQ(Currency() - owed941, f941.line12);
    // The employer's share is the expense, both shares the liability.
    Currency withheld;
    for (const FiledEmployee& e : b.filing.employees)
        for (const FiledPeriod& p : e.periods) withheld += p.paid.fedTax + p.paid.socSec + p.paid.medicare;
    EXPECT_EQ(total(entries, Account::SocialSecurityExpense) + total(entries, Account::MedicareExpense),
              f941.line12 - withheld);
    const Form940Figures f940 = form940(b.filing);
    EXPECT_EQ(Currency() - total(entries, Account::Futa), f940.quarters[0]);
    EXPECT_EQ(Currency() - total(entries, Account::Futa), f940.line17);
    EXPECT_EQ(total(entries, Account::FutaExpense), f940.line8);
    const SuiFigures sui = suiReport(b.filing, 1, b.employer.suiRate, b.employer.suiBase);
    EXPECT_EQ(Currency() - total(entries, Account::Sui), sui.contributions);
    EXPECT_EQ(total(entries, Account::SuiExpense), sui.contributions);
    // Ben crossed the FUTA base in his first period: 7,000 + 3,600 + 2,100 + ... of the others.
    EXPECT_EQ(f940.line7, money(7000 + 900 * 3 + 950 + (1234.57 - 60 - 18.45) * 3));
}

TEST_F(BooksQuarter, BankLineIsTheNetPayAndEveryColumnHasItsAccount) {
    const BooksYear b = year();
    const auto entries = journalEntries(b.taxes, {2026, 1, 1}, {2026, 3, 31});
    Currency net;
    for (const FiledEmployee& e : b.filing.employees)
        for (const FiledPeriod& p : e.periods) net += centsShown(p.row.YrNet);
    // The bank is credited with the net pay of every filed period of the quarter.
    EXPECT_EQ(Currency() - total(entries, Account::Bank), net);
    // Negative because each is owed to someone else; state withholding, for one, is -(90.36 +
    // 31.50 + 8,200 + 4,800 + 123.60) = -13,245.46.
    const std::pair<Account, double> expected[] = {
        {Account::StateWithholding, -(30.12 * 3 + 31.5 + 4100 * 2 + 4800 + 41.2 * 3)},
        {Account::LocalWithholding, -(9 * 3 + 9.5)},
        {Account::Deduction5, -100.0},
        {Account::Deduction8, -160.0},
        {Account::Deduction9, -180.0},
        {Account::KPlan, -150.0},
        {Account::Cafeteria, -55.35},
        {Account::Sdi, -37.05},
        {Account::SuiWithheld, -1.68},
    };
    for (const auto& [account, amount] : expected)
        EXPECT_EQ(total(entries, account), money(amount)) << accountInfo(account).key;
}

TEST_F(BooksQuarter, ARangeTakesOnlyItsPayDates) {
    std::vector<JournalEntry> entries;
    std::string problem;
    // Both ends are inclusive: 1/9, 1/16 and 2/6 make three entries, and 1/2 and the later dates
    // are left out.
    ASSERT_TRUE(journalOfRange(dir, {2026, 1, 9}, {2026, 2, 6}, entries, &problem)) << problem;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries.front().date, (Date{2026, 1, 9}));
    EXPECT_EQ(entries.back().date, (Date{2026, 2, 6}));
}

TEST_F(BooksQuarter, ARowThatDoesNotAddUpStillBalancesOnTheWages) {
    BooksYear b = year();
    // A net typed by hand 0.10 short.
    auto& p = const_cast<FiledPeriod&>(*b.taxes.front().employees.front().period);
    p.row.YrNet -= 0.10f;
    const JournalEntry e = journalEntry(b.taxes.front());
    // Even with the row off by 0.10, the entry must balance to zero.
    EXPECT_EQ(e.balance(), Currency());
}

// Splits a line at tabs or commas (no quoted commas in these files).
std::vector<std::string> fields(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::string f;
    std::istringstream in(line);
    while (std::getline(in, f, sep)) out.push_back(f);
    // getline drops an empty last field, so one is added back: "a\tb\t" gives a, b and an empty
    // string; an empty line gives no fields.
    if (!line.empty() && line.back() == sep) out.emplace_back();
    return out;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        // getline splits at LF and leaves the CR, so each line must end with it before it is
        // removed.
        EXPECT_TRUE(!l.empty() && l.back() == '\r') << "not CR LF: " << l;
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

// Rounding after the multiplication keeps "1234567.89" at 123456789 cents, whatever the double's
// last digit.
long long centsOf(const std::string& amount) { return std::llround(std::stod(amount) * 100); }

TEST_F(BooksQuarter, IifTransactionsHaveTheirColumnsAndBalance) {
    const BooksYear b = year();
    const auto entries = journalEntries(b.taxes, {2026, 1, 1}, {2026, 3, 31});
    const auto text = lines(iifText(entries, AccountChart()));
    ASSERT_GE(text.size(), 3u);
    // The three header rows come first, in this order, before any transaction.
    EXPECT_EQ(text[0], "!TRNS\tTRNSID\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\tMEMO");
    EXPECT_EQ(text[1], "!SPL\tSPLID\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\tMEMO");
    EXPECT_EQ(text[2], "!ENDTRNS");
    long long open = 0;
    int transactions = 0;
    bool inside = false;
    // inside marks a TRNS line seen without its ENDTRNS yet; open sums the cents of that
    // transaction's lines, which must come to zero at ENDTRNS.
    for (std::size_t i = 3; i < text.size(); ++i) {
        const auto f = fields(text[i], '\t');
        if (f[0] == "ENDTRNS") {
            EXPECT_TRUE(inside);
            EXPECT_EQ(open, 0) << "transaction " << transactions;
            inside = false;
            continue;
        }
        // Checked only for TRNS and SPL lines, because ENDTRNS lines have been handled above.
        ASSERT_EQ(f.size(), 9u) << text[i];
        EXPECT_EQ(f[0], inside ? "SPL" : "TRNS");
        EXPECT_EQ(f[2], "GENERAL JOURNAL");
        EXPECT_EQ(f[3].size(), 10u);  // MM/DD/YYYY
        if (!inside) {
            ++transactions;
            open = 0;
        }
        inside = true;
        open += centsOf(f[6]);
    }
    EXPECT_FALSE(inside);
    // One balanced transaction per journal entry, and none left open at the end.
    EXPECT_EQ(transactions, 6);
}

TEST_F(BooksQuarter, GnuCashRowsAreSplitsOfBalancedTransactions) {
    const BooksYear b = year();
    const auto entries = journalEntries(b.taxes, {2026, 1, 1}, {2026, 3, 31});
    AccountChart chart;
    // Overrides the bank's name so the test can look for it; column 10 must then carry just its
    // last segment.
    chart[Account::Bank] = "Assets:Current Assets:Payroll Checking";
    const auto text = lines(gnucashCsv(entries, chart));
    const auto head = fields(text[0], ',');
    ASSERT_EQ(head.size(), 18u);
    EXPECT_EQ(head[0], "Date");
    EXPECT_EQ(head[1], "Transaction ID");
    EXPECT_EQ(head[3], "Description");
    EXPECT_EQ(head[9], "Full Account Name");
    EXPECT_EQ(head[12], "Amount Num.");
    std::map<std::string, long long> byId;
    std::size_t splits = 0;
    bool bankSeen = false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const auto f = fields(text[i], ',');
        ASSERT_EQ(f.size(), 18u) << text[i];
        // Splits are grouped by transaction ID, and each group must sum to zero cents.
        byId[f[1]] += centsOf(f[12]);
        // The two amount columns must agree for every split.
        EXPECT_EQ(f[12], f[14]);
        bankSeen = bankSeen || (f[9] == chart[Account::Bank] && f[10] == "Payroll Checking");
        ++splits;
    }
    EXPECT_TRUE(bankSeen);
    EXPECT_EQ(byId.size(), 6u);
    for (const auto& [id, cents] : byId) EXPECT_EQ(cents, 0) << id;
    std::size_t expected = 0;
    // Every split of every entry becomes exactly one row.
    for (const auto& e : entries) expected += e.splits.size();
    EXPECT_EQ(splits, expected);
}

TEST(JournalAmounts, CentsAsThePlainFormatsWriteThem) {
    const std::pair<double, const char*> cases[] = {
        {0, "0.00"}, {12, "12.00"}, {-5, "-5.00"}, {0.05, "0.05"}, {-0.05, "-0.05"}, {1234567.89, "1234567.89"},
    };
    // Two decimals, a leading minus and no thousands separator: 1234567.89 stays "1234567.89".
    for (const auto& [v, text] : cases) EXPECT_EQ(plainAmount(Currency::fromDouble(v)), text) << v;
}

}  // namespace
}  // namespace qv
