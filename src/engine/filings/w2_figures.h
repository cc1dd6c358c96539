// One employee's Form W-2 for a year: who the employee is and the amount of
// each box the program fills, in cents. The W-3 is the same boxes summed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The boxes the program fills, in the order they appear on the form.
enum class W2Box {
    Wages,          // 1  wages, tips, other compensation
    FederalTax,     // 2  federal income tax withheld
    SsWages,        // 3  social security wages
    SsTax,          // 4  social security tax withheld
    MedicareWages,  // 5  Medicare wages and tips
    MedicareTax,    // 6  Medicare tax withheld
    SsTips,         // 7  social security tips
    CodeD,          // 12 code D, elective deferrals to a 401(k)
    StateWages,     // 16 state wages, tips, etc.
    StateTax,       // 17 state income tax
    LocalWages,     // 18 local wages, tips, etc.
    LocalTax,       // 19 local income tax
};
inline constexpr std::size_t kW2BoxCount = 12;

struct W2BoxInfo {
    W2Box box;
    std::string_view number;  // "1" ... "19", "12D": the key of the box everywhere
    std::string_view words;   // the form's own caption
};
inline constexpr std::array<W2BoxInfo, kW2BoxCount> kW2Boxes{{
    {W2Box::Wages, "1", "Wages, tips, other compensation"},
    {W2Box::FederalTax, "2", "Federal income tax withheld"},
    {W2Box::SsWages, "3", "Social security wages"},
    {W2Box::SsTax, "4", "Social security tax withheld"},
    {W2Box::MedicareWages, "5", "Medicare wages and tips"},
    {W2Box::MedicareTax, "6", "Medicare tax withheld"},
    {W2Box::SsTips, "7", "Social security tips"},
    {W2Box::CodeD, "12D", "Elective deferrals to a 401(k) plan (code D)"},
    {W2Box::StateWages, "16", "State wages, tips, etc."},
    {W2Box::StateTax, "17", "State income tax"},
    {W2Box::LocalWages, "18", "Local wages, tips, etc."},
    {W2Box::LocalTax, "19", "Local income tax"},
}};

// Amounts in cents, indexed by W2Box.
using W2Amounts = std::array<std::int64_t, kW2BoxCount>;

// One state's boxes 15 to 17: the state, the employer's account number with
// it, and the wages and tax of the pay the employee had in it.
struct W2StateLine {
    std::string state;    // two letters
    std::string stateId;  // the employer's withholding account with the state; empty when none is kept
    std::int64_t wages = 0, tax = 0;
    // The line goes to the EFW2 file as a state record (RS): the employee's
    // state came from the certificate, worked by the state's own figures.
    bool stateRecord = false;

    friend bool operator==(const W2StateLine&, const W2StateLine&) = default;
};

struct W2Figures {
    std::string base;          // the employee's base name (the files' name)
    std::string name;          // as the profile holds it
    std::string address;       // street line
    std::string cityStateZip;  // "City, ST 12345"
    std::string ssn;           // as typed: "123-45-6789" or nine digits
    std::string locality;      // box 20, the city's name; empty when no local tax
    // Box 15, the employee's own state from the state certificate (a year
    // after the first); empty: the employer's state.
    std::string state;
    // Boxes 15 to 17 line by line, one a state the employee was paid in,
    // where state tax was withheld; boxes 16 and 17 of `amounts` are their
    // sums. The local boxes stand on the first line.
    std::vector<W2StateLine> states;
    W2Amounts amounts{};

    std::int64_t& operator[](W2Box b) { return amounts[static_cast<std::size_t>(b)]; }
    std::int64_t operator[](W2Box b) const { return amounts[static_cast<std::size_t>(b)]; }
};

// The W-3: every box summed over the employees.
inline W2Amounts w3Totals(const std::vector<W2Figures>& all) {
    W2Amounts sum{};
    for (const W2Figures& f : all)
        for (std::size_t i = 0; i < kW2BoxCount; ++i) sum[i] += f.amounts[i];
    return sum;
}

// Cents as the forms show them: "1234.50", "-3.05".
inline std::string centsText(std::int64_t cents) {
    const bool negative = cents < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string fraction = std::to_string(magnitude % 100);
    if (fraction.size() < 2) fraction.insert(0, "0");
    return (negative ? "-" : "") + std::to_string(magnitude / 100) + "." + fraction;
}

}  // namespace qv
