// quorvane-cli deposits: the year's tax deposits due, with what was paid;
// quorvane-cli deposit-made: records a deposit.
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/command.h"
#include "cli/report.h"
#include "engine/books/business_days.h"
#include "engine/books/deposit_book.h"
#include "forms/filings/filing_report.h"

namespace qv::cli {
namespace {

// Divides the units by 100 in integer arithmetic, dropping the remainder, then divides by 100.0.
// For example, 123456 units give 1234 and then 12.34. It fills the JSON amount and paid numbers.
double dollars(Currency c) { return static_cast<double>(c.units() / 100) / 100.0; }

struct DepositsOptions {
    // 0 stands for no --year; run then takes the clock's year.
    int year = 0;
    bool json = false;
    std::optional<std::string> stateSchedule;
    std::optional<int> stateDueDay;
};

DepositsOptions& opts() {
    static DepositsOptions o;
    return o;
}

std::string validate() {
    const DepositsOptions& o = opts();
    // Year 0 is let through as "not given". Any other year must lie between 1900 and 9999.
    if (o.year != 0 && (o.year < 1900 || o.year > 9999)) return "--year must be a year, as 2026.";
    // f only receives the parse so the name can be checked. run parses the name again into the
    // loaded schedule.
    StateFrequency f{};
    if (o.stateSchedule && !stateFrequencyOfName(*o.stateSchedule, f))
        return "--state-schedule is monthly, quarterly, semiweekly or annual.";
    if (o.stateDueDay && (*o.stateDueDay < 1 || *o.stateDueDay > 31)) return "--state-due-day is a day from 1 to 31.";
    return {};
}

// Applies any state schedule change first, then reads the year's deposit book and prints it as
// JSON or as the calendar text.
int run(Session& s) {
    const DepositsOptions& o = opts();
    const std::filesystem::path& folder = s.options.folder;
    const Date today = s.clock.today();
    const int year = o.year ? o.year : today.year;
    std::string problem;
    // The stored schedule is loaded, changed only in the fields given and saved back, so
    // --state-due-day alone keeps the frequency. A failed load or save stops the command before
    // the book is read.
    if (o.stateSchedule || o.stateDueDay) {
        StateSchedule sched;
        if (!loadStateSchedule(folder, sched, &problem)) {
            reportError("deposits", problem);
            return kFailed;
        }
        // The return value is not checked here because validate has already accepted this name.
        if (o.stateSchedule) stateFrequencyOfName(*o.stateSchedule, sched.frequency);
        if (o.stateDueDay) sched.dueDay = *o.stateDueDay;
        if (!saveStateSchedule(folder, sched, &problem)) {
            reportError("deposits", problem);
            return kFailed;
        }
    }
    DepositBook book;
    if (!readDepositBook(folder, year, book, &problem)) {
        reportError("deposits", problem);
        return kFailed;
    }
    if (o.json) {
        nlohmann::ordered_json j;
        j["year"] = year;
        // The federal schedule is reduced to two names by book.semiweekly.
        j["schedule"] = book.semiweekly ? "Semiweekly" : "Monthly";
        j["state schedule"] = std::string(stateFrequencyName(book.state.frequency));
        j["state due day"] = book.state.dueDay;
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        // liabilityStatus is given today, so the same book can show a different status on another
        // day.
        for (const Liability& l : book.liabilities)
            list.push_back({{"due", isoDate(l.due)},
                            {"kind", std::string(depositKindKey(l.kind))},
                            {"from", isoDate(l.from)},
                            {"to", isoDate(l.to)},
                            {"rule", l.rule},
                            {"period", l.period},
                            {"amount", dollars(l.amount)},
                            {"paid", dollars(l.paid)},
                            {"status", liabilityStatus(l, today)}});
        j["liabilities"] = list;
        std::cout << j.dump(2) << "\n";
        return kOk;
    }
    std::cout << depositCalendarText(book, today);
    return kOk;
}

const Registrar depositsCommand{Command{
    "deposits",
    "The year's tax deposits: each liability with its due date, what was paid and what is due",
    [](CLI::App& sub) {
        DepositsOptions& o = opts();
        sub.add_option("--year", o.year, "The year of the pay dates (this year when left out)");
        sub.add_flag("--json", o.json, "Show the calendar as one JSON object");
        sub.add_option("--state-schedule", o.stateSchedule,
                       "Set the state withholding deposit schedule: monthly, quarterly, semiweekly or annual");
        sub.add_option("--state-due-day", o.stateDueDay, "Set the day of the month state deposits are due");
    },
    validate,
    run,
    false,
}};

// ---- deposit-made ------------------------------------------------------------

struct MadeOptions {
    // The four texts come straight from the flags. deposit is filled by validateMade, so runMade
    // relies on validateMade having run first.
    std::string date, kind, amount, period;
    DepositMade deposit;
};

MadeOptions& made() {
    static MadeOptions o;
    return o;
}

std::string validateMade() {
    MadeOptions& o = made();
    auto date = parseAnyDate(o.date);
    if (!date) return "--date must be a date, as 2026-04-15 or 4/15/2026.";
    auto kind = depositKindOfKey(o.kind);
    if (!kind) return "--kind is 941, 940, state or sui.";
    // Only digits, dots and commas pass, so signs, spaces and exponents such as 1e3 are refused
    // before convertNumber sees them.
    const bool plain = !o.amount.empty() && o.amount.find_first_not_of("0123456789.,") == std::string::npos;
    auto v = plain ? convertNumber(o.amount) : std::nullopt;
    // The amount must be above 0 and at most 10,000,000.
    if (!v || *v <= 0 || *v > 1e7) return "--amount must be an amount above 0, as 1234.56.";
    o.deposit.date = *date;
    o.deposit.kind = *kind;
    o.deposit.amount = Currency::fromDouble(*v);
    // The period is stored before it is checked. An empty one passes unchecked and goes to
    // recordDeposit empty.
    o.deposit.period = o.period;
    if (!o.period.empty() && !validPeriod(*kind, o.period))
        return *kind == DepositKind::Futa940 ? "--for is the year a FUTA deposit pays, as 2026."
                                              : "--for is the quarter the deposit pays, as 2026Q1.";
    return {};
}

// Prints the fields of recorded as recordDeposit returned them, so a period it filled in for an
// empty --for is what appears.
int runMade(Session& s) {
    DepositMade recorded;
    std::string problem;
    if (!recordDeposit(s.options.folder, made().deposit, recorded, &problem)) {
        reportError("deposit-made", problem);
        return kFailed;
    }
    std::cout << "Recorded: " << isoDate(recorded.date) << " " << depositKindCaption(recorded.kind) << " "
              << moneyText(recorded.amount) << " for " << recorded.period << "\n";
    return kOk;
}

const Registrar madeCommand{Command{
    "deposit-made",
    "Record a tax deposit: deposit-made --date 2026-04-15 --kind 941 --amount 1234.56",
    [](CLI::App& sub) {
        MadeOptions& o = made();
        sub.add_option("--date", o.date, "The day the deposit was made")->required();
        sub.add_option("--kind", o.kind, "941, 940, state or sui")->required();
        sub.add_option("--amount", o.amount, "The amount deposited")->required();
        sub.add_option("--for", o.period,
                       "The period it pays (2026Q1, or 2026 for 940); the earliest unpaid one when left out");
    },
    validateMade,
    runMade,
    false,
}};

}  // namespace
}  // namespace qv::cli
