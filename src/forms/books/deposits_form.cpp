/*
 * Drives the Tax Deposits form. open fills in default values and the chart of accounts, then shows
 * the calendar. cmdShow reads the deposit book of the year typed and renders it as text. cmdRecord
 * checks the date, the amount and the chosen tax, records the deposit and redraws the calendar.
 * cmdSaveAccounts parses the "key = name" lines back into a chart and saves it. Every handler
 * calls ensureLoaded first and reports problems in a message under the form's caption.
 */
#include "forms/books/deposits_form.h"

#include <sstream>

#include "common/text.h"

#include "engine/books/account_chart.h"
#include "engine/books/business_days.h"
#include "engine/books/deposit_book.h"
#include "forms/filings/filing_report.h"
#include "forms/paysheet/app.h"

namespace qv {

DepositsForm& App::depositsForm() { return formIn(depositsForm_); }

namespace {

// Writes one "key = name" line per account, in Account order from 0 to kAccounts - 1;
// cmdSaveAccounts reads this same format back.
std::string chartLines(const AccountChart& chart) {
    std::string out;
    for (std::size_t i = 0; i < kAccounts; ++i)
        out += std::string(accountInfo(static_cast<Account>(i)).key) + " = " + chart.names[i] + "\n";
    return out;
}

// Inside this file, unqualified calls to trimmed use this one-argument form, which strips spaces,
// tabs and carriage returns.
std::string trimmed(const std::string& s) { return qv::trimmed(s, " \t\r"); }

}  // namespace

void DepositsForm::open() {
    ensureLoaded();
    const Date today = app().clock().today();
    // In January the year just ended still has deposits due.
    txtYear = std::to_string(today.month == 1 ? today.year - 1 : today.year);
    txtDepositDate = isoDate(today);
    AccountChart chart;
    std::string problem;
    // A chart that fails to load is reported, but the form still opens and lists the
    // default-constructed chart.
    if (!loadAccountChart(app().folder(), chart, &problem)) app().ui().message(problem, kCaption);
    txtAccounts = chartLines(chart);
    show();
    // Fills the calendar at once for the default year.
    cmdShow_Click();
}

void DepositsForm::cmdShow_Click() {
    ensureLoaded();
    const auto y = convertNumber(txtYear);
    // Refuses anything that is not a number, years outside 1900 to 9999, and fractions such as
    // 2026.5, whose int cast differs from the value.
    if (!y || *y < 1900 || *y > 9999 || *y != static_cast<int>(*y)) {
        app().ui().message("Type the year, e.g. 2026.", kCaption);
        return;
    }
    DepositBook book;
    std::string problem;
    if (!readDepositBook(app().folder(), static_cast<int>(*y), book, &problem)) {
        // The calendar is cleared so that an earlier year's text is not left showing beside the
        // error.
        lbCalendar.clear();
        app().ui().message(problem, kCaption);
        return;
    }
    // Today's date is passed along with the book, so the calendar text depends on the day it is
    // drawn.
    lbCalendar = depositCalendarText(book, app().clock().today());
}

void DepositsForm::cmdRecord_Click() {
    ensureLoaded();
    DepositMade d;
    const auto date = parseAnyDate(trimmed(txtDepositDate));
    if (!date) {
        app().ui().message("Type the day of the deposit, e.g. 2026-04-15.", kCaption);
        return;
    }
    d.date = *date;
    const std::string amount = trimmed(txtDepositAmount);
    // Only digits, '.', ',' and '$' are allowed, so "-5" or "12abc" is refused before
    // convertNumber sees it; "$1,234.56" is handed on to convertNumber.
    const bool plain = !amount.empty() && amount.find_first_not_of("0123456789.,$") == std::string::npos;
    const auto v = plain ? convertNumber(amount) : std::nullopt;
    // Zero and negative amounts are refused as well as unreadable ones.
    if (!v || *v <= 0) {
        app().ui().message("Type the amount deposited, e.g. 1234.56.", kCaption);
        return;
    }
    d.amount = Currency::fromDouble(*v);
    // The options are tested in the order 940, state, SUI; when none of them is set, the deposit
    // is a 941 deposit, which is also the form's default choice.
    d.kind = opt940 ? DepositKind::Futa940 : optState ? DepositKind::State : optSui ? DepositKind::Sui
                                                                                    : DepositKind::Federal941;
    DepositMade made;
    std::string problem;
    // The confirmation uses `made`, the deposit as recordDeposit stored it with its period, not
    // the typed `d`.
    if (!recordDeposit(app().folder(), d, made, &problem)) {
        app().ui().message(problem, kCaption);
        return;
    }
    // Only the amount is cleared; the date stays, so several deposits of one day can be typed in a
    // row.
    txtDepositAmount.clear();
    app().ui().message("Recorded: " + std::string(depositKindCaption(made.kind)) + " " + moneyText(made.amount) +
                           " on " + isoDate(made.date) + " for " + made.period + ".",
                       kCaption);
    cmdShow_Click();
}

void DepositsForm::cmdSaveAccounts_Click() {
    ensureLoaded();
    AccountChart chart;
    std::istringstream in(txtAccounts);
    // `n` counts every line, blank ones included, so the line number in an error matches the text
    // box.
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        if (trimmed(line).empty()) continue;
        const std::size_t eq = line.find('=');
        Account a{};
        // A line with no '=' or an unknown key stops the whole save, and nothing is written.
        if (eq == std::string::npos || !accountOfKey(trimmed(line.substr(0, eq)), a)) {
            app().ui().message("Line " + std::to_string(n) + ": write an account's key, \"=\" and its name.",
                               kCaption);
            return;
        }
        // When a key is repeated, the later line wins; accounts not listed keep the
        // default-constructed chart's name.
        chart[a] = trimmed(line.substr(eq + 1));
    }
    std::string problem;
    if (!saveAccountChart(app().folder(), chart, &problem)) {
        app().ui().message(problem, kCaption);
        return;
    }
    // The text is rewritten from the saved chart, so every account appears, in Account order.
    txtAccounts = chartLines(chart);
    app().ui().message("The chart of accounts was saved.", kCaption);
}

void DepositsForm::cmdClose_Click() { unload(); }

// Binds each member to its control name and each command to its click handler, with captions; the
// table is a static constexpr, built once and shared by every form.
std::span<const Control> DepositsForm::controls() {
    static constexpr Control kTable[] = {
        control<&DepositsForm::txtYear>("txtYear"),
        control<&DepositsForm::lbCalendar>("lbCalendar"),
        control<&DepositsForm::txtDepositDate>("txtDepositDate"),
        control<&DepositsForm::txtDepositAmount>("txtDepositAmount"),
        control<&DepositsForm::opt941>("opt941").caption("941 taxes"),
        control<&DepositsForm::opt940>("opt940").caption("FUTA (940)"),
        control<&DepositsForm::optState>("optState").caption("State withholding"),
        control<&DepositsForm::optSui>("optSui").caption("State unemployment"),
        control<&DepositsForm::txtAccounts>("txtAccounts"),
        command<&DepositsForm::cmdShow_Click>("cmdShow").caption("&Show"),
        command<&DepositsForm::cmdRecord_Click>("cmdRecord").caption("&Record Deposit"),
        command<&DepositsForm::cmdSaveAccounts_Click>("cmdSaveAccounts").caption("Save &Accounts"),
        command<&DepositsForm::cmdClose_Click>("cmdClose").caption("&Close"),
    };
    return kTable;
}

// Puts every control back to its design-time value through resetToDesign.
void DepositsForm::resetControls() { resetToDesign(*this, app()); }

}  // namespace qv
