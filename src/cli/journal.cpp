// quorvane-cli journal: the payroll's journal entries of a range of pay
// dates for the books, as GnuCash's import CSV, a QuickBooks IIF file or a
// plain-text journal; and quorvane-cli accounts: the chart they post to.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "cli/print_target.h"
#include "cli/report.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "engine/books/business_days.h"
#include "engine/books/journal.h"

namespace qv::cli {
namespace {

// validate parses the text options into fromDate, toDate and kind, which run reads, so run depends
// on validate having succeeded.
struct JournalOptions {
    std::string from, to, format, out;
    bool force = false;
    Date fromDate, toDate;
    JournalFormat kind = JournalFormat::Ledger;
};

JournalOptions& opts() {
    static JournalOptions o;
    return o;
}

std::string validate() {
    JournalOptions& o = opts();
    auto from = parseAnyDate(o.from);
    auto to = parseAnyDate(o.to);
    if (!from) return "--from must be a date, as 2026-01-01 or 1/1/2026.";
    if (!to) return "--to must be a date, as 2026-03-31 or 3/31/2026.";
    // Equal dates pass, which gives a single pay date's range.
    if (before(*to, *from)) return "--to comes before --from.";
    // Only the year numbers are compared. So 2016-12-31 to 2026-01-01 passes with a difference of
    // 10, while 2016-01-01 to 2027-01-01 fails with 11.
    if (to->year - from->year > 10) return "a journal covers at most ten years.";
    o.fromDate = *from;
    o.toDate = *to;
    // Format names must match exactly in lower case. The Ledger default of kind is replaced only
    // when a name matches.
    if (o.format == "gnucash")
        o.kind = JournalFormat::GnuCash;
    else if (o.format == "iif")
        o.kind = JournalFormat::Iif;
    else if (o.format == "ledger")
        o.kind = JournalFormat::Ledger;
    else
        return "--format is gnucash, iif or ledger.";
    return {};
}

int run(Session& s) {
    const JournalOptions& o = opts();
    const std::filesystem::path& folder = s.options.folder;
    std::string problem;
    AccountChart chart;
    // The chart is loaded first, so a chart that cannot be read stops the journal before any
    // ledger is read.
    if (!loadAccountChart(folder, chart, &problem)) {
        reportError("journal", problem);
        return kFailed;
    }
    std::vector<JournalEntry> entries;
    if (!journalOfRange(folder, o.fromDate, o.toDate, entries, &problem)) {
        reportError("journal", problem);
        return kFailed;
    }
    // An empty range gives a message, not a failure, and the text is still produced and written.
    if (entries.empty()) reportMessage("No pay dates were posted from " + shortDate(o.fromDate) + " to " + shortDate(o.toDate) + ".");
    const std::string text = journalText(o.kind, entries, chart);
    // An empty --out or "-" sends the text to standard output, without outputAllowed or --force.
    if (o.out.empty() || o.out == "-") {
        std::cout << text;
        return kOk;
    }
    if (!outputAllowed(s, o.out, o.force)) return kFailed;
    std::string error;
    if (!replaceFile(o.out, text, &error)) {
        reportError(cannotWriteOutputMessage(o.out, error));
        return kFailed;
    }
    return kOk;
}

const Registrar journalCommand{Command{
    "journal",
    "The payroll's journal entries of the pay dates from --from to --to, for GnuCash, QuickBooks or a plain-text "
    "ledger",
    [](CLI::App& sub) {
        JournalOptions& o = opts();
        sub.add_option("--from", o.from, "The first pay date, as 2026-01-01 or 1/1/2026")->required();
        sub.add_option("--to", o.to, "The last pay date")->required();
        sub.add_option("--format", o.format, "gnucash (import CSV), iif (QuickBooks) or ledger (hledger, ledger)")
            ->required();
        sub.add_option("--out", o.out, "The file to write; the terminal when left out");
        sub.add_flag("--force", o.force, "Replace an existing --out file");
    },
    validate,
    run,
    false,
}};

// ---- accounts ----------------------------------------------------------------

struct AccountsOptions {
    // Each entry is KEY=ACCOUNT. validateAccounts checks their form, and runAccounts applies them
    // in order, so a repeated key keeps its last value.
    std::vector<std::string> set;
    bool reset = false;
    bool json = false;
};

AccountsOptions& accountsOpts() {
    static AccountsOptions o;
    return o;
}

std::string validateAccounts() {
    for (const std::string& s : accountsOpts().set) {
        // The text is split at the first '=', so the account name after it may itself contain '='.
        const std::size_t eq = s.find('=');
        Account a{};
        if (eq == std::string::npos || !accountOfKey(s.substr(0, eq), a))
            return "--set takes KEY=ACCOUNT with a key the list of accounts shows, not \"" + s + "\".";
        if (std::string bad = accountNameProblem(s.substr(eq + 1)); !bad.empty()) return bad;
    }
    return {};
}

int runAccounts(Session& s) {
    const AccountsOptions& o = accountsOpts();
    const std::filesystem::path& folder = s.options.folder;
    std::string problem;
    AccountChart chart;
    // A damaged file is replaced only by --reset, never by a few names.
    if (!o.reset && !loadAccountChart(folder, chart, &problem)) {
        reportError("accounts", problem);
        return kFailed;
    }
    // The chart is saved only when --reset or --set was given. With --reset the file is never
    // read, so the default-constructed chart, plus any --set, is saved.
    if (o.reset || !o.set.empty()) {
        for (const std::string& kv : o.set) {
            Account a{};
            const std::size_t eq = kv.find('=');
            // The return value is not checked here, because validateAccounts has already rejected
            // unknown keys and a missing '='.
            accountOfKey(kv.substr(0, eq), a);
            chart[a] = kv.substr(eq + 1);
        }
        if (!saveAccountChart(folder, chart, &problem)) {
            reportError("accounts", problem);
            return kFailed;
        }
    }
    if (o.json) {
        nlohmann::ordered_json j;
        // Goes through every account index from 0 to kAccounts - 1, so every account appears, in
        // the chart's order.
        for (std::size_t i = 0; i < kAccounts; ++i) j[std::string(accountInfo(static_cast<Account>(i)).key)] = chart.names[i];
        std::cout << j.dump(2) << "\n";
        return kOk;
    }
    for (std::size_t i = 0; i < kAccounts; ++i) {
        const AccountInfo& info = accountInfo(static_cast<Account>(i));
        std::string key(info.key);
        // Keys are padded with spaces to 18 characters so the names line up; resize cuts a longer
        // key to 18.
        key.resize(18, ' ');
        std::cout << key << chart.names[i] << "\n";
    }
    return kOk;
}

const Registrar accountsCommand{Command{
    "accounts",
    "The chart of accounts the journal posts to: shows it, or sets accounts with --set KEY=ACCOUNT",
    [](CLI::App& sub) {
        AccountsOptions& o = accountsOpts();
        sub.add_option("--set", o.set, "KEY=ACCOUNT, e.g. bank=Assets:Bank:Payroll (repeatable)");
        sub.add_flag("--reset", o.reset, "Go back to the default accounts (then apply any --set)");
        sub.add_flag("--json", o.json, "Show the chart as one JSON object");
    },
    validateAccounts,
    runAccounts,
    false,
}};

}  // namespace
}  // namespace qv::cli
