/*
 * Declares the Form W-4 options on a CLI11 subcommand, validates the amount texts they captured,
 * and turns them into a FormW4. The amounts stay raw strings until parsing ends, so check() must
 * run before formW4(), because amount() reads unreadable text as 0.
 */
#include "cli/w4_options.h"

namespace qv::cli {

void W4Options::declare(CLI::App& sub, bool clearable) {
    sub.add_option("--w4", which, "Which Form W-4: 2019 (or earlier) or 2020 (or later)");
    auto* on = sub.add_flag("--step2", step2, "Step 2(c) box checked (two jobs in all)");
    // Only a clearable command gets --no-step2, and it excludes --step2 so CLI11 rejects a command
    // line naming both.
    if (clearable) sub.add_flag("--no-step2", noStep2, "Step 2(c) box not checked")->excludes(on);
    sub.add_option("--step3", step3, "Step 3: credits for dependents and others, a year's amount");
    sub.add_option("--step4a", step4a, "Step 4(a): other income, a year's amount");
    sub.add_option("--step4b", step4b, "Step 4(b): deductions, a year's amount");
    sub.add_option("--step4c", step4c, "Step 4(c): extra withholding each pay period");
}

std::string W4Options::check() const {
    const std::pair<const char*, const std::optional<std::string>*> amounts[] = {
        {"--step3", &step3}, {"--step4a", &step4a}, {"--step4b", &step4b}, {"--step4c", &step4c}};
    for (const auto& [name, text] : amounts) {
        if (!*text) continue;
        const auto v = convertNumber(**text);
        // The first bad amount in table order is reported: an absent --step3 is skipped, while a
        // --step4a of -5 fails here.
        if (!v || *v < 0 || *v > 1e9)
            return std::string(name) + " must be an amount of at least 0, such as 2000 or 1,234.56.";
    }
    return {};
}

Currency W4Options::amount(const std::optional<std::string>& text) {
    if (!text) return {};
    // value_or(0) only matters if check() was skipped.
    return Currency::fromDouble(convertNumber(*text).value_or(0));
}

FormW4 W4Options::formW4(W4Status status, bool from2020) const {
    FormW4 w;
    w.from2020 = from2020;
    w.status = status;
    w.step2 = step2;
    w.step3 = amount(step3);
    w.step4a = amount(step4a);
    w.step4b = amount(step4b);
    return w;
}

}  // namespace qv::cli
