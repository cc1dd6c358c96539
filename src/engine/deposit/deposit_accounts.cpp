/*
 * Keeps each employee's deposit accounts in one file per employee in the folder.
 * saveDepositAccounts checks a list with depositAccountsProblem and writes it as a count line and
 * six fields per account, or deletes the file when the list is empty. loadDepositAccounts reads it
 * back through parseDepositAccounts, which treats a file that breaks the same rules as damaged.
 * splitNetPay divides a net pay across the accounts in order, and the routing and account checks
 * here also serve the deposit file's writer and reader.
 */
#include "engine/deposit/deposit_accounts.h"

#include <algorithm>
#include <cctype>

#include "common/date.h"
#include "common/file_io.h"
#include "common/record_line.h"
#include "common/text.h"

namespace qv {

namespace {

constexpr std::size_t kLongestAccountNumber = 17;
// The count line is followed by this many fields per account: routing, account, type, share,
// figure and prenote date.
constexpr int kAccountFields = 6;

const char* shareWord(DepositShare s) {
    switch (s) {
        case DepositShare::Amount: return "Amount";
        case DepositShare::Percent: return "Percent";
        case DepositShare::Rest: return "Rest";
    }
    // Reached only for a value outside the enum's three names.
    return "Rest";
}

std::string fileNameOf(const std::string& employee) { return employee + std::string(kDepositExtension); }

std::string percentText(Rate r) {
    // Billionths of one; a percent is ten-millionths.
    const std::int64_t tenMillionths = r.billionths();
    // 12.5% is 125,000,000 billionths, giving 12 and a remainder of 5,000,000, which is written as
    // "12.5".
    std::string out = std::to_string(tenMillionths / 10'000'000);
    std::int64_t frac = tenMillionths % 10'000'000;
    if (frac == 0) return out;
    std::string digits = std::to_string(frac);
    // The remainder is padded to seven places before trailing zeros go: 0.05% leaves 500,000,
    // padded to "0500000" and cut to "05", so "0.05".
    digits.insert(0, 7 - digits.size(), '0');
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return out + "." + digits;
}

std::string centsText(Currency c) {
    const std::int64_t cents = c.units() / 100;
    // The cents below a dollar always take two digits: 123,405 cents is written "1234.05".
    std::string part = std::to_string(cents % 100);
    if (part.size() < 2) part.insert(0, "0");
    return std::to_string(cents / 100) + "." + part;
}

}  // namespace

bool routingNumberValid(std::string_view d) {
    if (d.size() != 9 || !allDigits(d)) return false;
    static constexpr int kWeights[9] = {3, 7, 1, 3, 7, 1, 3, 7, 1};
    int sum = 0;
    // The weights 3, 7, 1 repeat across the nine digits, and the sum must end in 0.
    for (std::size_t i = 0; i < 9; ++i) sum += kWeights[i] * (d[i] - '0');
    // All zeros passes the sum but names no bank.
    return sum % 10 == 0 && sum != 0;
}

std::string routingProblem(std::string_view t) {
    if (t.empty()) return "is missing";
    // Wrong lengths and non-digits are told apart from a failed check digit so the message says
    // which.
    if (t.size() != 9 || !allDigits(t)) return "\"" + std::string(t) + "\" is not nine digits";
    if (!routingNumberValid(t)) return "\"" + std::string(t) + "\" fails its check digit";
    return {};
}

std::string accountNumberProblem(std::string_view t) {
    if (t.empty()) return "is missing";
    if (t.size() > kLongestAccountNumber) return "is longer than 17 characters";
    for (char c : t)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-')
            return "may hold only digits, letters and hyphens";
    return {};
}

std::optional<Currency> depositAmountOf(std::string_view typed) {
    const auto v = convertNumber(typed);
    // !(v > 0) also turns away NaN; amounts above ten million are refused.
    if (!v || !(*v > 0) || *v > 10'000'000) return std::nullopt;
    const Currency c = Currency::fromDouble(*v);
    // A figure that doesn't land on whole cents after conversion is refused, as the deposit file
    // carries only cents.
    if (c.units() % 100 != 0) return std::nullopt;
    return c;
}

std::optional<Rate> depositPercentOf(std::string_view typed) {
    const auto v = convertNumber(typed);
    // A percent must be above 0 and at most 100.
    if (!v || !(*v > 0) || *v > 100) return std::nullopt;
    return Rate::ofPercent(*v);
}

std::string depositShareText(const DepositAccount& a) {
    switch (a.share) {
        case DepositShare::Amount: return centsText(a.amount);
        case DepositShare::Percent: return percentText(a.percent);
        case DepositShare::Rest: return {};
    }
    return {};
}

std::string maskedAccount(std::string_view number) {
    if (number.size() <= 4) return std::string(number);
    // All but the last four are starred, so "123456789" shows as "*****6789"; four characters or
    // fewer show whole.
    return std::string(number.size() - 4, '*') + std::string(number.substr(number.size() - 4));
}

std::string lastFour(std::string_view number) {
    return std::string(number.size() <= 4 ? number : number.substr(number.size() - 4));
}

std::string depositAccountsProblem(const std::string& employee, const std::vector<DepositAccount>& accounts) {
    if (accounts.size() > kMostDepositAccounts) return employee + ": at most three deposit accounts";
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        const DepositAccount& a = accounts[i];
        // Accounts are checked in order and the first problem found is returned, naming the
        // account counted from 1.
        const std::string which = employee + ", deposit account " + std::to_string(i + 1) + ": ";
        if (std::string why = routingProblem(a.routing); !why.empty()) return which + "the routing number " + why;
        if (std::string why = accountNumberProblem(a.account); !why.empty())
            return which + "the account number " + why;
        // Rest means whatever is left, so it can only close the list.
        if (a.share == DepositShare::Rest && i + 1 != accounts.size())
            return which + "only the last account can take the rest";
        if (a.share == DepositShare::Amount && a.amount <= Currency{})
            return which + "the amount must be more than zero";
        if (a.share == DepositShare::Amount && a.amount.units() % 100 != 0)
            return which + "the amount must be whole cents";
        if (a.share == DepositShare::Percent &&
            (a.percent.billionths() <= 0 || a.percent.billionths() > Rate::kScale))
            return which + "the percent must be more than 0 and at most 100";
        // The date must read as a short date and write back to the same text, so only its
        // canonical form is kept.
        if (!a.prenoted.empty() && (!parseShortDate(a.prenoted) || shortDate(*parseShortDate(a.prenoted)) != a.prenoted))
            return which + "the date the account was proved is not a date";
        // An account repeating an earlier one's routing and account number is refused, whatever
        // its type or share.
        for (std::size_t j = 0; j < i; ++j)
            if (accounts[j].routing == a.routing && accounts[j].account == a.account)
                return which + "the account number is the same as account " + std::to_string(j + 1) + "'s";
    }
    return {};
}

std::vector<Currency> splitNetPay(const std::vector<DepositAccount>& accounts, Currency net) {
    std::vector<Currency> parts(accounts.size());
    // With no accounts, or no positive net pay, every part is zero.
    if (accounts.empty() || net <= Currency{}) return parts;
    Currency left = net;
    for (std::size_t i = 0; i + 1 < accounts.size(); ++i) {
        const DepositAccount& a = accounts[i];
        Currency want;
        if (a.share == DepositShare::Amount) want = a.amount;
        // A percent is taken of the whole net pay, not of what is left.
        if (a.share == DepositShare::Percent) want = taxOn(net, a.percent);
        // Each part is held between zero and what remains: with a net of 1,000, an Amount of 300
        // takes 300, and a 50% Percent then wants 500 and takes it, leaving 200.
        parts[i] = std::clamp(want, Currency{}, left);
        left -= parts[i];
    }
    // The last account takes the remainder whatever its share, so the parts always sum to the net
    // pay; a single account takes it all.
    parts.back() = left;
    return parts;
}

std::filesystem::path depositFilePath(const std::filesystem::path& folder, const std::string& employee) {
    return folder / fileNameOf(employee);
}

std::string depositAccountsText(const std::vector<DepositAccount>& accounts) {
    RecordWriter out;
    // The first line holds the count, which parseDepositAccounts reads before anything else.
    out.integer(static_cast<int>(accounts.size())).endLine();
    for (const DepositAccount& a : accounts) {
        out.text(a.routing).text(a.account).text(a.savings ? "Savings" : "Checking").text(shareWord(a.share));
        // A Rest share writes an empty figure; the prenote date may be empty too.
        out.text(depositShareText(a)).text(a.prenoted).endLine();
    }
    return out.str();
}

std::optional<std::vector<DepositAccount>> parseDepositAccounts(std::string_view content, const std::string& employee,
                                                                std::string* problem) {
    const std::string name = fileNameOf(employee);
    auto fail = [&](const std::string& why) -> std::optional<std::vector<DepositAccount>> {
        if (problem) *problem = name + " is damaged: " + why;
        return std::nullopt;
    };
    try {
        RecordReader head(content, name);
        // The count is read alone first, since the layout of the whole file depends on it.
        const int count = head.integer();
        // The count is bounded before the layout is built, so a huge count can't size it.
        if (count < 0 || count > static_cast<int>(kMostDepositAccounts)) return fail("it holds " + std::to_string(count) + " accounts");
        LineLayout layout{1};
        for (int i = 0; i < count; ++i) layout.push_back(kAccountFields);
        // The file is read again from the start, with one field on the first line and six on each
        // account line, so the count is read and skipped.
        RecordReader in(content, name, layout);
        in.integer();
        std::vector<DepositAccount> accounts;
        for (int i = 0; i < count; ++i) {
            DepositAccount a;
            a.routing = in.text();
            a.account = in.text();
            const std::string type = in.text();
            if (type != "Checking" && type != "Savings") return fail("the account type \"" + type + "\"");
            a.savings = type == "Savings";
            const std::string share = in.text();
            const std::string figure = in.text();
            if (share == "Amount") {
                a.share = DepositShare::Amount;
                const auto c = depositAmountOf(figure);
                if (!c) return fail("the amount \"" + figure + "\"");
                a.amount = *c;
            } else if (share == "Percent") {
                a.share = DepositShare::Percent;
                const auto r = depositPercentOf(figure);
                if (!r) return fail("the percent \"" + figure + "\"");
                a.percent = *r;
            } else if (share != "Rest") {
                return fail("the share \"" + share + "\"");
            }
            a.prenoted = in.text();
            accounts.push_back(std::move(a));
        }
        // A file that parses but breaks the list rules, such as a Rest before the end, counts as
        // damaged.
        if (std::string why = depositAccountsProblem(employee, accounts); !why.empty()) return fail(why);
        return accounts;
    } catch (const RecordReadError& e) {
        return fail(e.what());
    }
}

std::optional<std::vector<DepositAccount>> loadDepositAccounts(const std::filesystem::path& folder,
                                                               const std::string& employee, std::string* problem) {
    const std::filesystem::path path = depositFilePath(folder, employee);
    // No file means the employee has no accounts, not a failure.
    if (!fileExists(path)) return std::vector<DepositAccount>{};
    const auto content = readWholeFile(path);
    if (!content) {
        if (problem) *problem = fileNameOf(employee) + " cannot be read";
        return std::nullopt;
    }
    return parseDepositAccounts(*content, employee, problem);
}

bool saveDepositAccounts(const std::filesystem::path& folder, const std::string& employee,
                         const std::vector<DepositAccount>& accounts, std::string* problem) {
    if (std::string why = depositAccountsProblem(employee, accounts); !why.empty()) {
        if (problem) *problem = why;
        return false;
    }
    const std::filesystem::path path = depositFilePath(folder, employee);
    if (accounts.empty()) {
        std::error_code ec;
        // Removing a file that isn't there sets no error, so saving an empty list twice succeeds.
        std::filesystem::remove(path, ec);
        if (ec) {
            if (problem) *problem = fileNameOf(employee) + " could not be removed: " + ec.message();
            return false;
        }
        return true;
    }
    std::string error;
    // The whole file is replaced through replaceFile.
    if (!replaceFile(path, depositAccountsText(accounts), &error)) {
        if (problem) *problem = fileNameOf(employee) + " could not be written: " + error;
        return false;
    }
    return true;
}

}  // namespace qv
