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
#include "engine/employee/profile_entry.h"
#include "engine/employee/ssn_on_paper.h"
#include "forms/employee/new_open_save.h"

namespace qv::cli {
namespace {

struct ProfileOptions {
    std::optional<std::string> name, ssn, address, cityStateZip, rate, status, exemptions;
    std::optional<std::string> hired, ended;
    bool weekly = false, biWeekly = false, rehire = false;
    bool json = false;
    bool setsProfile() const {
        return name || ssn || address || cityStateZip || rate || status || exemptions || weekly || biWeekly;
    }
    bool setsDates() const { return hired || ended || rehire; }
};

ProfileOptions& opts() {
    static ProfileOptions o;
    return o;
}

std::string validate() {
    const ProfileOptions& o = opts();
    if (o.ssn && !ssnShaped(*o.ssn)) return "--ssn must be nine digits, as 123456789 or 123-45-6789.";
    for (const auto* d : {&o.hired, &o.ended})
        if (*d && !parseShortDate(**d)) return "\"" + **d + "\" is not a date (M/D/YYYY).";
    if (o.rehire && o.ended) return "--rehire clears the end date: give --ended after the rehire, not with it.";
    return {};
}

const char* frequencyName(const ProfileBoxes& b) { return b.optWeek ? "Weekly" : "Bi-Weekly"; }

std::string dateOrEmpty(const std::optional<Date>& d) { return d ? shortDate(*d) : std::string(); }

void show(const ProfileBoxes& b, const Employment& e, bool json) {
    if (json) {
        nlohmann::ordered_json j;
        j["name"] = b.txtName;
        j["ssn"] = b.txtSSnum;
        j["address"] = b.txtAddress;
        j["cityStateZip"] = b.txtStateCityZip;
        j["rate"] = b.txtHourRate;
        j["status"] = b.cboStatus;
        j["exemptions"] = b.cboDepend;
        j["frequency"] = frequencyName(b);
        // Only an employee with dates has them: older scripts read the same object.
        if (!e.empty()) {
            j["hired"] = dateOrEmpty(e.current.hired);
            j["ended"] = dateOrEmpty(e.current.ended);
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
        {"Pay frequency", frequencyName(b)},
    };
    for (const auto& [label, value] : lines) std::cout << label << ": " << value << "\n";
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
    if (!readEmployment(app.folder(), app.UserFile, employment, &problem)) {
        reportError("profile", problem);
        return kFailed;
    }
    if (o.setsDates()) {
        if (app.UserFile.empty()) {
            reportError("profile", "--hired, --ended and --rehire need an employee: give --user.");
            return kFailed;
        }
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
        if (o.weekly || o.biWeekly) {
            boxes.optWeek = o.weekly;
            boxes.optBiWeek = o.biWeekly;
        }
        const ProfileEntry entry = profileFromBoxes(opened, boxes);
        if (!entry.profile) {
            reportMessage(entry.refusal);
            return kFailed;
        }
        app.profile = *entry.profile;
        // The screen's Save: the profile files, then every other file of the
        // employee, as the save-all writes them.
        if (!saveEmployeeFiles(app)) {
            reportMessages(s.ui);
            return kFailed;
        }
        boxes = openedBoxes(app.profile);
    }
    if (o.setsDates()) {
        std::string error;
        if (!writeEmployment(app.folder(), app.UserFile, employment, &error)) {
            reportError("profile", error);
            return kFailed;
        }
    }
    reportMessages(s.ui);
    show(boxes, employment, o.json);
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
        sub.add_flag("--json", o.json, "Show the profile as one JSON object");
    },
    validate,
    run,
}};

}  // namespace
}  // namespace qv::cli
