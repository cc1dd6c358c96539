/*
 * Converts an employee's pay plan to and from its one-line record text. The writer emits the
 * schedule word and three amounts through plainAmountText. The reader checks the word, parses each
 * amount with plainAmount, and throws RecordReadError naming the file for hours over 168 or for
 * text after the line. Amounts are Currency values counted in units of 1/10000.
 */
#include "engine/employee/pay_plan_file.h"

#include <algorithm>

#include "common/record_line.h"

namespace qv {

namespace {

// Currency units per whole amount; a fraction digit at place k adds kUnits / 10^k.
constexpr std::int64_t kUnits = 10000;
// The largest whole part is checked before scaling and again after the fraction is added, so
// "10000000.00" passes but "10000000.01" does not (10000000*10000 + 100 exceeds the limit).
constexpr std::int64_t kLargest = 10'000'000;

}  // namespace

std::optional<Currency> plainAmount(std::string_view text) {
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view part = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    auto digits = [](std::string_view t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // A whole part of at most nine digits keeps the accumulation below well inside int64 before
    // the kLargest check; a sign, a second dot or any other character fails the digit test.
    if (whole.empty() || whole.size() > 9 || part.size() > 2 || !digits(whole) || !digits(part)) return std::nullopt;
    // "12." with no digits after the dot is refused; ".5" has already failed on its empty whole
    // part.
    if (dot != std::string_view::npos && part.empty()) return std::nullopt;
    std::int64_t units = 0;
    for (char c : whole) units = units * 10 + (c - '0');
    if (units > kLargest) return std::nullopt;
    units *= kUnits;
    // Tenths are worth 1000 units and hundredths 100, so "2500.5" gives 2500*10000 + 5*1000 =
    // 25005000 units.
    std::int64_t scale = kUnits / 10;
    for (char c : part) {
        units += (c - '0') * scale;
        scale /= 10;
    }
    if (units > kLargest * kUnits) return std::nullopt;
    return Currency::fromUnits(units);
}

std::string plainAmountText(Currency amount) {
    // Units below a cent are dropped. Example: 600000000 units is 6000000 cents, which splits into
    // 60000 and a rest of 0, padded to "60000.00".
    const std::int64_t cents = amount.units() / 100;
    std::string out = std::to_string(cents / 100) + ".";
    const std::int64_t rest = cents % 100;
    if (rest < 10) out += '0';
    out += std::to_string(rest);
    return out;
}

std::string payPlanFileText(const PayPlan& plan) {
    RecordWriter w;
    w.text(frequencyWord(plan.frequency))
        .text(plainAmountText(plan.annualSalary))
        .text(plainAmountText(plan.periodSalary))
        .text(plainAmountText(plan.hoursPerWeek))
        .endLine();
    return w.str();
}

PayPlan readPayPlanFileText(std::string_view content, const std::string& fileName) {
    // The layout is one line of four fields, matching what payPlanFileText writes.
    RecordReader in(content, fileName, LineLayout{4});
    PayPlan plan;
    const std::string word = in.text();
    const auto frequency = frequencyOfWord(word);
    if (!frequency) throw RecordReadError(fileName, "\"" + word + "\" is not a pay schedule");
    plan.frequency = *frequency;
    // Takes the next field and names it in the error; the three calls below must follow the
    // writer's order.
    auto amount = [&](std::string_view what) {
        const std::string text = in.text();
        const auto v = plainAmount(text);
        if (!v) throw RecordReadError(fileName, "the " + std::string(what) + " \"" + text + "\" is not an amount");
        return *v;
    };
    plan.annualSalary = amount("annual salary");
    plan.periodSalary = amount("salary per period");
    plan.hoursPerWeek = amount("hours a week");
    // Hours are parsed as an amount, so 168 hours is 168 * kUnits units and "168.01" is refused.
    if (plan.hoursPerWeek.units() > 168 * kUnits) throw RecordReadError(fileName, "a week has no more than 168 hours");
    if (!in.atEnd()) throw RecordReadError(fileName, "the file goes on after its line");
    return plan;
}

}  // namespace qv
