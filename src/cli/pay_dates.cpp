// quorvane-cli pay-dates: the year's pay dates of the semi-monthly or monthly
// schedule, as the pickers and the run propose them; --weekend-before yes|no
// sets the folder's rule for dates that fall on a weekend.
#include <iostream>

#include "cli/command.h"
#include "cli/report.h"
#include "common/date.h"
#include "common/file_io.h"
#include "engine/payroll/pay_dates.h"

namespace qv::cli {
namespace {

// An empty weekendBefore means the folder's weekend rule is left as it is.
struct PayDatesOptions {
    int year = 0;
    std::string frequency;
    std::string weekendBefore;
};

PayDatesOptions& opts() {
    static PayDatesOptions o;
    return o;
}

std::string validate() {
    const PayDatesOptions& o = opts();
    // Years before 2019 are refused.
    if (o.year < 2019 || o.year > 9999) return "--year must be 2019 or later.";
    const auto f = frequencyOfWord(o.frequency);
    // Weekly and biweekly parse as frequencies but are not calendar schedules, so they get the
    // same refusal as an unknown word.
    if (!f || !PaySchedule(*f).byCalendar()) return "--frequency must be semimonthly or monthly.";
    if (!o.weekendBefore.empty() && o.weekendBefore != "yes" && o.weekendBefore != "no")
        return "--weekend-before must be yes or no.";
    return {};
}

int run(Session& s) {
    const PayDatesOptions& o = opts();
    // The rule file is replaced first, so the read just below returns the value just set.
    if (!o.weekendBefore.empty()) {
        std::string error;
        const std::filesystem::path path = s.options.folder / kPayDatesFileName;
        if (!replaceFile(path, payDatesFileText(o.weekendBefore == "yes"), &error)) {
            reportError("pay-dates", std::string(kPayDatesFileName) + ": " + error);
            return kFailed;
        }
    }
    std::string problem;
    // The rule is read back from the folder; nullopt means it could not be read, with the reason
    // in problem.
    const std::optional<bool> moves = weekendPayDatesMoveBack(s.options.folder, &problem);
    if (!moves) {
        reportError("pay-dates", problem);
        return kFailed;
    }
    // The frequency is dereferenced without a check because validate already required it to parse.
    for (const Date& d : calendarPayDates(*frequencyOfWord(o.frequency), o.year, *moves))
        std::cout << shortDate(d) << "\n";
    return kOk;
}

const Registrar registrar{Command{
    "pay-dates",
    "The year's semi-monthly or monthly pay dates; --weekend-before sets whether a weekend date moves to Friday",
    [](CLI::App& sub) {
        PayDatesOptions& o = opts();
        sub.add_option("--year", o.year, "The year")->required();
        sub.add_option("--frequency", o.frequency, "semimonthly or monthly")->required();
        sub.add_option("--weekend-before", o.weekendBefore,
                       "yes: a pay date on a weekend moves to the Friday before; no: it stays");
    },
    validate,
    run,
    false,
}};

}  // namespace
}  // namespace qv::cli
