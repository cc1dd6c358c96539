// quorvane-cli profile: shows the employee's profile as the profile screen
// shows it, or sets the values given and saves as the screen's Save does:
// the same checks and messages, the same files and bytes. A refused value
// writes nothing.
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/command.h"
#include "cli/report.h"
#include "cli/sheet_output.h"
#include "common/key_filter.h"
#include "common/messages.h"
#include "common/date.h"
#include "engine/employee/employment.h"
#include "engine/employee/pay_plan_file.h"
#include "engine/employee/profile_entry.h"
#include "engine/employee/ssn_on_paper.h"

namespace qv::cli {
namespace {

// The parsed options of the profile command. An empty optional means the option was not given,
// which differs from an empty value.
struct ProfileOptions {
    std::optional<std::string> name, ssn, address, cityStateZip, rate, status, exemptions;
    std::optional<std::string> hired, ended;
    bool weekly = false, biWeekly = false, rehire = false;
    std::optional<std::string> frequency, salary, periodSalary, hoursPerWeek;
    bool json = false;
    // setsProfile counts the pay options too, so any pay change also re-saves the profile. Dates
    // are tracked apart because they are written to their own file.
    bool setsPay() const { return frequency || salary || periodSalary || hoursPerWeek; }
    bool setsProfile() const {
        return name || ssn || address || cityStateZip || rate || status || exemptions || weekly || biWeekly ||
               setsPay();
    }
    bool setsDates() const { return hired || ended || rehire; }
};

ProfileOptions& opts() {
    static ProfileOptions o;
    return o;
}

std::string validate() {
    const ProfileOptions& o = opts();
    // The SSN's shape is checked here; the profile entry checks the rest on save.
    if (o.ssn && !ssnShaped(*o.ssn)) return "--ssn must be nine digits, as 123456789 or 123-45-6789.";
    for (const auto* d : {&o.hired, &o.ended})
        if (*d && !parseShortDate(**d)) return "\"" + **d + "\" is not a date (M/D/YYYY).";
    if (o.rehire && o.ended) return "--rehire clears the end date: give --ended after the rehire, not with it.";
    if (o.frequency && !frequencyOfWord(*o.frequency))
        return "--frequency must be weekly, biweekly, semimonthly or monthly.";
    if (o.frequency && (o.weekly || o.biWeekly)) return "give --frequency or --weekly/--biweekly, not both.";
    if (o.salary && !plainAmount(*o.salary)) return "--salary must be an annual amount such as 60000 or 52000.50.";
    if (o.periodSalary && !plainAmount(*o.periodSalary))
        return "--period-salary must be an amount such as 2500 or 2500.50.";
    if (o.hoursPerWeek) {
        const auto h = plainAmount(*o.hoursPerWeek);
        // The limit is 168 * 10000 units, so 168 hours passes and 168.5 does not; zero or a
        // negative number is refused.
        if (!h || h->units() <= 0 || h->units() > 168 * 10000) return "--hours-per-week must be from 1 to 168.";
    }
    return {};
}

// Anything but optWeek reads as Bi-Weekly, even when optBiWeek is also false.
const char* frequencyName(const ProfileBoxes& b) { return b.optWeek ? "Weekly" : "Bi-Weekly"; }

std::string dateOrEmpty(const std::optional<Date>& d) { return d ? shortDate(*d) : std::string(); }

// The pay file's figures, shown only for an employee who has one; the dates
// only for one who has them.
void show(const ProfileBoxes& b, const Employment& e, const std::optional<PayPlan>& pay, bool json) {
    // A semi-monthly or monthly pay plan shows its own caption. Otherwise the weekly or bi-weekly
    // choice comes from the boxes.
    const std::string frequency = pay && PaySchedule(pay->frequency).byCalendar()
                                      ? std::string(frequencyCaption(pay->frequency))
                                      : frequencyName(b);
    if (json) {
        nlohmann::ordered_json j;
        j["name"] = b.txtName;
        j["ssn"] = b.txtSSnum;
        j["address"] = b.txtAddress;
        j["cityStateZip"] = b.txtStateCityZip;
        j["rate"] = b.txtHourRate;
        j["status"] = b.cboStatus;
        j["exemptions"] = b.cboDepend;
        j["frequency"] = frequency;
        if (pay) {
            j["salary"] = plainAmountText(pay->annualSalary);
            j["periodSalary"] = plainAmountText(pay->periodSalary);
            j["hoursPerWeek"] = plainAmountText(pay->hoursPerWeek);
        }
        // Only an employee with dates has them: older scripts read the same object.
        if (!e.empty()) {
            j["hired"] = dateOrEmpty(e.current.hired);
            j["ended"] = dateOrEmpty(e.current.ended);
            // Only the number of earlier spells is given in JSON; the text form lists each one.
            j["earlierSpells"] = e.earlier.size();
        }
        std::cout << jsonText(std::move(j)) << "\n";
        return;
    }
    const std::pair<const char*, std::string> lines[] = {
        {"Name", b.txtName},
        {"Social Security Number", b.txtSSnum},
        {"Address", b.txtAddress},
        {"City, State, Zip Code", b.txtStateCityZip},
        {"Hourly Rate 1", b.txtHourRate},
        {"Federal status", b.cboStatus},
        {"Federal exemptions", b.cboDepend},
        {"Pay frequency", frequency},
    };
    for (const auto& [label, value] : lines) std::cout << label << ": " << value << "\n";
    if (pay) {
        std::cout << "Annual salary: " << plainAmountText(pay->annualSalary) << "\n";
        std::cout << "Salary per period: " << plainAmountText(pay->periodSalary) << "\n";
        std::cout << "Hours a week: " << plainAmountText(pay->hoursPerWeek) << "\n";
    }
    if (e.empty()) return;
    std::cout << "Hired: " << dateOrEmpty(e.current.hired) << "\n";
    std::cout << "Ended: " << dateOrEmpty(e.current.ended) << "\n";
    for (const EmploymentSpell& s : e.earlier)
        std::cout << "Earlier: " << dateOrEmpty(s.hired) << " to " << dateOrEmpty(s.ended) << "\n";
}

// The dates the options ask for, from those on disk; a refusal in `problem`.
Employment datesAsked(const Employment& before, std::string& problem) {
    const ProfileOptions& o = opts();
    Employment e = before;
    if (o.rehire) {
        if (!before.current.ended) {
            problem = "--rehire: the employee has no end date; only one who left is rehired.";
            return e;
        }
        // parseShortDate cannot fail here, since validate already parsed every given date.
        rehire(e, o.hired ? parseShortDate(*o.hired) : std::nullopt);
    } else if (o.hired) {
        e.current.hired = parseShortDate(*o.hired);
    }
    if (o.ended) e.current.ended = parseShortDate(*o.ended);
    problem = employmentProblem(e);
    return e;
}

int run(Session& s) {
    App& app = *s.app;
    const ProfileOptions& o = opts();
    // What the screen shows when it opens: the blanks filled in.
    const EmployeeProfile opened = profileAsOpened(app.profile);
    ProfileBoxes boxes = openedBoxes(opened);
    Employment employment;
    std::string problem;
    // The dates are read even for a plain show, because show prints them.
    if (!readEmployment(app.folder(), app.UserFile, employment, &problem)) {
        reportError("profile", problem);
        return kFailed;
    }
    if (o.setsDates()) {
        if (app.UserFile.empty()) {
            reportError("profile", "--hired, --ended and --rehire need an employee: give --user.");
            return kFailed;
        }
        // The dates are worked out before anything is saved but written only after the profile. A
        // refused date therefore writes nothing, and a failed profile save keeps the old dates.
        employment = datesAsked(employment, problem);
        if (!problem.empty()) {
            reportError("profile", problem);
            return kFailed;
        }
    }
    if (o.setsProfile()) {
        if (o.name) boxes.txtName = *o.name;
        if (o.ssn) boxes.txtSSnum = *o.ssn;
        if (o.address) boxes.txtAddress = *o.address;
        if (o.cityStateZip) boxes.txtStateCityZip = *o.cityStateZip;
        if (o.rate) {
            // A script types what a user could type: the rate box takes only
            // digits, blanks, "-" and ".".
            for (char c : *o.rate)
                if (!numericKeyAccepted(c)) {
                    reportMessage(kHourRate1NotNumber);
                    return kFailed;
                }
            boxes.txtHourRate = *o.rate;
        }
        if (o.status) boxes.cboStatus = *o.status;
        if (o.exemptions) boxes.cboDepend = *o.exemptions;
        // Only a given flag changes the boxes; the parser stops both flags from being given
        // together.
        if (o.weekly || o.biWeekly) {
            boxes.optWeek = o.weekly;
            boxes.optBiWeek = o.biWeekly;
        }
        const std::optional<PayFrequency> frequency =
            o.frequency ? frequencyOfWord(*o.frequency) : std::optional<PayFrequency>();
        // Weekly and bi-weekly stay the profile's own choice.
        if (frequency && !PaySchedule(*frequency).byCalendar()) {
            boxes.optWeek = *frequency == PayFrequency::Weekly;
            boxes.optBiWeek = !boxes.optWeek;
        }
        // profileFromBoxes applies the screen's checks; a refusal is shown with its message and
        // nothing is written.
        const ProfileEntry entry = profileFromBoxes(opened, boxes);
        if (!entry.profile) {
            reportMessage(entry.refusal);
            return kFailed;
        }
        // The old pay plan is kept aside because the profile rebuilt from the boxes replaces
        // app.profile; it is attached again below.
        std::optional<PayPlan> pay = app.profile.Pay;
        app.profile = *entry.profile;
        if (o.setsPay() || pay) {
            PayPlan plan = pay.value_or(PayPlan{});
            // The plan takes the profile's weekly or bi-weekly choice when there was no plan, when
            // a weekly or biweekly --frequency was given, or when --weekly/--biweekly was given.
            // For example, a semimonthly plan plus --weekly becomes Weekly, while a semimonthly
            // plan with only --name stays semimonthly.
            if (!pay || (frequency && !PaySchedule(*frequency).byCalendar()) ||
                (!frequency && (o.weekly || o.biWeekly)))
                plan.frequency = app.profile.Weekly ? PayFrequency::Weekly : PayFrequency::BiWeekly;
            // A calendar frequency given on the command line overrides the choice made above.
            if (frequency && PaySchedule(*frequency).byCalendar()) plan.frequency = *frequency;
            // The amounts are dereferenced without a check because validate already parsed them.
            if (o.salary) plan.annualSalary = *plainAmount(*o.salary);
            if (o.periodSalary) plan.periodSalary = *plainAmount(*o.periodSalary);
            if (o.hoursPerWeek) plan.hoursPerWeek = *plainAmount(*o.hoursPerWeek);
            pay = plan;
        }
        app.profile.Pay = pay;
        // The screen's Save: the profile files, then every other file of the
        // employee, as the save-all writes them.
        if (!saveFiles(s, employeeFileWrites(app.folder(), s.records, app.profile,
                                             PreparedSettings{app.state, app.city, app.nonCity}))) {
            reportMessages(s.ui);
            return kFailed;
        }
        // The boxes are rebuilt from the saved profile, so the output shows the values as stored.
        boxes = openedBoxes(app.profile);
    }
    if (o.setsDates()) {
        std::string error;
        if (!writeEmployment(app.folder(), app.UserFile, employment, &error)) {
            reportError("profile", error);
            return kFailed;
        }
    }
    // The queued messages are written before the profile is printed.
    reportMessages(s.ui);
    show(boxes, employment, app.profile.Pay, o.json);
    return kOk;
}

const Registrar registrar{Command{
    "profile",
    "Show the employee's profile, or set the values given as the profile screen's Save does",
    [](CLI::App& sub) {
        ProfileOptions& o = opts();
        sub.add_option("--name", o.name, "The employee's name, printed on the check");
        sub.add_option("--ssn", o.ssn, "Social Security number, nine digits");
        sub.add_option("--address", o.address, "The employee's address for the check");
        sub.add_option("--city-state-zip", o.cityStateZip, "City, state and ZIP code for the check");
        sub.add_option("--rate", o.rate, "Hourly Rate 1");
        sub.add_option("--status", o.status, "Federal filing status: Single or Married")
            ->check(CLI::IsMember({"Single", "Married"}));
        sub.add_option("--exemptions", o.exemptions, "Federal exemptions, 0 to 9");
        auto* weekly = sub.add_flag("--weekly", o.weekly, "Paid weekly");
        sub.add_flag("--biweekly", o.biWeekly, "Paid every two weeks")->excludes(weekly);
        sub.add_option("--hired", o.hired, "Hire date (M/D/YYYY): not paid on an earlier pay date");
        sub.add_option("--ended", o.ended, "End date (M/D/YYYY): not paid on a later pay date");
        sub.add_flag("--rehire", o.rehire,
                     "Rehire one who left: the end date is cleared, the earlier dates kept (--hired gives the new one)");
        sub.add_option("--frequency", o.frequency, "Pay schedule: weekly, biweekly, semimonthly or monthly");
        sub.add_option("--salary", o.salary, "Annual salary (0: paid by the hour)");
        sub.add_option("--period-salary", o.periodSalary, "Salary per pay period, used without an annual salary");
        sub.add_option("--hours-per-week", o.hoursPerWeek, "The hours a week the salary pays for (overtime rate)");
        sub.add_flag("--json", o.json, "Show the profile as one JSON object");
    },
    validate,
    run,
}};

}  // namespace
}  // namespace qv::cli
