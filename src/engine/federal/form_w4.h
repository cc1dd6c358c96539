// The employee's Form W-4 as the federal withholding of a year by the annual
// percentage method reads it. An employee who never handed in a form from
// 2020 or later has the older form: the profile's federal status and
// exemption count are its filing status and allowances.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/numbers.h"

namespace qv {

// The filing statuses of the form from 2020 on (Step 1(c)).
enum class W4Status { SingleOrSeparate, MarriedJointly, HeadOfHousehold };

inline constexpr std::array<std::string_view, 3> kW4StatusNames = {"Single or Married filing separately",
                                                                   "Married filing jointly", "Head of household"};
// Which form the employee handed in.
inline constexpr std::string_view kW4Form2019 = "2019 or earlier";
inline constexpr std::string_view kW4Form2020 = "2020 or later";

inline std::string_view statusName(W4Status s) { return kW4StatusNames[static_cast<std::size_t>(s)]; }
// The status of its name, exactly as the form prints it.
std::optional<W4Status> statusOfName(std::string_view name);

struct FormW4 {
    // False: the form of 2019 or earlier (the profile's status and allowances).
    bool from2020 = false;
    W4Status status = W4Status::SingleOrSeparate;
    // Step 2(c): the box for two jobs held at once.
    bool step2 = false;
    Currency step3;   // credits for dependents, a year's amount
    Currency step4a;  // other income, a year's amount
    Currency step4b;  // deductions beyond the standard deduction, a year's amount
    // Step 4(c), the extra withholding of each period, is the profile's
    // "Additional Federal Withholdings" (`FedAddL`): one value, kept there.

    friend bool operator==(const FormW4&, const FormW4&) = default;
};

}  // namespace qv
