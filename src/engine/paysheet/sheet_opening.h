// What the pay sheet shows of an employee before any calculation: the pay
// date it proposes, the edition of the federal figures for that date, the
// notice of the tax tables in use and the salary proposed for the period.
// The pay sheet's opening and the command line both take them from here, so
// an employee opened either way starts from the same sheet.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/date.h"
#include "engine/paysheet/model.h"
#include "engine/paysheet/pay_schedule.h"
#include "engine/state/state_settings.h"

namespace qv {

// The pay date a cleared sheet proposes: `today` for weekly and bi-weekly
// pay; the schedule's next pay date on or after it for semi-monthly and
// monthly pay, moved by the folder's weekend rule.
Date payDateOnOrAfter(const std::filesystem::path& folder, PaySchedule s, const Date& today);

// The caption and edition the sheet shows for the federal figures of the
// pay date's year: the method's caption, and the year's edition for the
// annual method or `tableEdition` (the allowance tables' own) for the
// allowance tables. Nothing when the text is no date or the year has no
// readable tax year file (the calculation says why).
struct FederalEditionShown {
    std::string caption;
    std::string edition;
};
std::optional<FederalEditionShown> federalEditionOn(const std::filesystem::path& folder, const std::string& payDate,
                                                    const std::string& tableEdition);

// "Weekly Tax Tables", "Bi-Weekly Tax Tables", "Semi-Monthly Tax Tables"...
std::string taxTablesNotice(const EmployeeProfile& p);

// A salaried employee's period pay as the additional pay box proposes it;
// empty for an employee paid by the hour.
std::string proposedSalaryText(const EmployeeProfile& p);

// True when a state method the settings use had another formula before
// July 1: the sheet then shows the "Louisiana- Prior to July 1" box.
bool asksPriorTax(const StateTaxSettings& state);

}  // namespace qv
