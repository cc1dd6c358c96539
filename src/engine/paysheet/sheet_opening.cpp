/*
 * Works out what a freshly opened pay sheet shows for an employee: the proposed pay date, the
 * federal caption and edition for that date's tax year, the tax-table notice, the proposed salary,
 * and whether the prior-tax box appears. Each function reads the profile, the settings or the
 * folder's files on its own, without using another's result.
 */
#include "engine/paysheet/sheet_opening.h"

#include "engine/employee/pay_plan_file.h"
#include "engine/federal/tax_year_file.h"
#include "engine/payroll/pay_dates.h"
#include "engine/paysheet/pay_service.h"
#include "engine/state/state_boxes.h"

namespace qv {

Date payDateOnOrAfter(const std::filesystem::path& folder, PaySchedule s, const Date& today) {
    // When no calendar pay date is found, today is proposed. An unreadable weekend rule counts as
    // no move back.
    if (!s.byCalendar()) return today;
    return nextCalendarPayDate(s, today, weekendPayDatesMoveBack(folder).value_or(false)).value_or(today);
}

std::optional<FederalEditionShown> federalEditionOn(const std::filesystem::path& folder, const std::string& payDate,
                                                    const std::string& tableEdition) {
    const std::optional<Date> date = parseShortDate(payDate);
    TaxYear year;
    if (!date || !readTaxYearFile(folder, date->year, year, nullptr)) return std::nullopt;
    FederalEditionShown shown;
    shown.caption = federalEditionCaption(year.federalMethod);
    // Only the annual percentage method shows the tax year file's own edition; otherwise the
    // caller's allowance-table edition is shown.
    shown.edition = year.federalMethod == FederalMethod::AnnualPercentage ? year.edition : tableEdition;
    return shown;
}

std::string taxTablesNotice(const EmployeeProfile& p) {
    const PaySchedule schedule = scheduleOf(p);
    if (schedule.byCalendar()) return std::string(frequencyCaption(schedule.frequency())) + " Tax Tables";
    return p.Weekly ? "Weekly Tax Tables" : "Bi-Weekly Tax Tables";
}

std::string proposedSalaryText(const EmployeeProfile& p) {
    if (!p.Pay || !p.Pay->salaried()) return {};
    return plainAmountText(periodSalaryOf(*p.Pay, scheduleOf(p)));
}

bool asksPriorTax(const StateTaxSettings& state) {
    for (const StateMethodRule& m : kStateMethodRules)
        if (m.priorTax && state.*m.flag == 1) return true;
    return false;
}

}  // namespace qv
