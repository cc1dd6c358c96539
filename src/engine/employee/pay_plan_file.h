// The employee's pay file "NAME.pay": the pay schedule and the salary. One
// record line: the schedule's word, the annual salary, the salary per period
// and the hours a week, the amounts as plain decimals:
//   "semimonthly","60000.00","0.00","40.00"
// Without the file the employee is paid by the hour, weekly or bi-weekly as
// the profile says; the profile's own files never change for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/paysheet/pay_schedule.h"

namespace qv {

inline constexpr std::string_view kPayPlanExt = ".pay";

std::string payPlanFileText(const PayPlan& plan);

// Throws RecordReadError naming `fileName` when the text is no pay file: an
// unknown schedule, an amount that is not a plain decimal of at most two
// places or beyond 10,000,000, hours over 168, or more than the one line.
PayPlan readPayPlanFileText(std::string_view content, const std::string& fileName);

// A plain decimal amount ("60000", "2500.5", "40.25"): digits, at most two
// places, no sign, at most 10,000,000. Nothing for any other text.
std::optional<Currency> plainAmount(std::string_view text);

// The text the file and the windows show for an amount: "60000.00".
std::string plainAmountText(Currency amount);

}  // namespace qv
