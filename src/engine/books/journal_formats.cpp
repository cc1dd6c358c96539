// The journal written for the three programs that read it.
#include <algorithm>
#include <cstdio>

#include "common/csv.h"
#include "engine/books/business_days.h"
#include "engine/books/journal.h"

namespace qv {

std::string plainAmount(Currency c) {
    // Cents, rounded half away from zero from the currency's four places.
    std::int64_t u = c.units();
    // Rounds the magnitude so both signs round alike: 12.3450 (123450 units) gives 1235 cents, and
    // -12.3450 gives -12.35.
    const bool negative = u < 0;
    if (negative) u = -u;
    const std::int64_t cents = (u + 50) / 100;
    char buf[40];
    // No minus when the amount rounds to zero cents, so -0.0040 prints "0.00".
    std::snprintf(buf, sizeof buf, "%s%lld.%02lld", negative && cents != 0 ? "-" : "",
                  static_cast<long long>(cents / 100), static_cast<long long>(cents % 100));
    return buf;
}

namespace {

// The last part of an account's full name.
std::string leafName(const std::string& full) {
    // A name without a colon is its own leaf.
    const std::size_t colon = full.rfind(':');
    return colon == std::string::npos ? full : full.substr(colon + 1);
}

std::string usDate(const Date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.month, d.day, d.year);
    return buf;
}

// Every split of an entry gets the same id, which ties its rows into one transaction.
std::string transactionId(const JournalEntry& e) { return "payroll-" + isoDate(e.date); }

}  // namespace

std::string gnucashCsv(const std::vector<JournalEntry>& entries, const AccountChart& chart) {
    // The columns GnuCash writes when it exports transactions, which its
    // importer maps by itself in multi-split mode.
    std::string out =
        "Date,Transaction ID,Number,Description,Notes,Commodity/Currency,Void Reason,Action,Memo,"
        "Full Account Name,Account Name,Amount With Sym,Amount Num.,Value With Sym,Value Num.,"
        "Reconcile,Reconcile Date,Rate/Price\r\n";
    for (const JournalEntry& e : entries) {
        for (const Split& s : e.splits) {
            const std::string& account = chart[s.account];
            const std::string amount = plainAmount(s.amount);
            // The sign goes before the symbol: "-12.50" becomes "-$12.50".
            const std::string sym = amount.front() == '-' ? "-$" + amount.substr(1) : "$" + amount;
            out += isoDate(e.date) + "," + csvField(transactionId(e)) + ",," + csvField(e.description) +
                   ",,CURRENCY::USD,,,," + csvField(account) + "," + csvField(leafName(account)) + "," +
                   csvField(sym) + "," + amount + "," + csvField(sym) + "," + amount + ",n,,1.00\r\n";
        }
    }
    return out;
}

std::string iifText(const std::vector<JournalEntry>& entries, const AccountChart& chart) {
    std::string out =
        "!TRNS\tTRNSID\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\tMEMO\r\n"
        "!SPL\tSPLID\tTRNSTYPE\tDATE\tACCNT\tNAME\tAMOUNT\tDOCNUM\tMEMO\r\n"
        "!ENDTRNS\r\n";
    for (const JournalEntry& e : entries) {
        bool first = true;
        for (const Split& s : e.splits) {
            // The entry's first split heads the transaction as TRNS, the rest follow as SPL, and
            // ENDTRNS closes it.
            out += first ? "TRNS" : "SPL";
            out += "\t\tGENERAL JOURNAL\t" + usDate(e.date) + "\t" + chart[s.account] + "\t\t" +
                   plainAmount(s.amount) + "\t\t" + e.description + "\r\n";
            first = false;
        }
        out += "ENDTRNS\r\n";
    }
    return out;
}

std::string ledgerText(const std::vector<JournalEntry>& entries, const AccountChart& chart) {
    std::string out = "; The payroll's journal entries, one per pay date.\n";
    for (const JournalEntry& e : entries) {
        out += "\n" + isoDate(e.date) + " " + e.description + "\n";
        std::size_t width = 0;
        // The widest account name of the entry, so every amount starts four spaces past it in the
        // same column.
        for (const Split& s : e.splits) width = std::max(width, chart[s.account].size());
        for (const Split& s : e.splits) {
            const std::string& account = chart[s.account];
            const std::string amount = plainAmount(s.amount);
            // With width 12, a name of 8 letters gets 8 spaces and the widest one gets 4.
            out += "    " + account + std::string(width - account.size() + 4, ' ') + "$" + amount + "\n";
        }
    }
    return out;
}

std::string journalText(JournalFormat format, const std::vector<JournalEntry>& entries, const AccountChart& chart) {
    switch (format) {
    case JournalFormat::GnuCash:
        return gnucashCsv(entries, chart);
    case JournalFormat::Iif:
        return iifText(entries, chart);
    case JournalFormat::Ledger:
        return ledgerText(entries, chart);
    }
    // Reached only with a value outside the enum, giving empty text.
    return {};
}

}  // namespace qv
