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
#include "engine/employee/profile_entry.h"
#include "forms/employee/new_open_save.h"

namespace qv::cli {
namespace {

struct ProfileOptions {
    std::optional<std::string> name, ssn, address, cityStateZip, rate, status, exemptions;
    bool weekly = false, biWeekly = false;
    bool json = false;
    bool setsSomething() const {
        return name || ssn || address || cityStateZip || rate || status || exemptions || weekly || biWeekly;
    }
};

ProfileOptions& opts() {
    static ProfileOptions o;
    return o;
}

// Nine digits, with or without the dashes of 123-45-6789.
bool ssnShaped(const std::string& text) {
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digits += c;
        else if (!(c == '-' && (i == 3 || i == 6) && text.size() == 11))
            return false;
    }
    return digits.size() == 9;
}

std::string validate() {
    const ProfileOptions& o = opts();
    if (o.ssn && !ssnShaped(*o.ssn)) return "--ssn must be nine digits, as 123456789 or 123-45-6789.";
    return {};
}

const char* frequencyName(const ProfileBoxes& b) { return b.optWeek ? "Weekly" : "Bi-Weekly"; }

void show(const ProfileBoxes& b, bool json) {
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
}

int run(Session& s) {
    App& app = *s.app;
    const ProfileOptions& o = opts();
    // What the screen shows when it opens: the blanks filled in.
    const EmployeeProfile opened = profileAsOpened(app.profile);
    ProfileBoxes boxes = openedBoxes(opened);
    if (o.setsSomething()) {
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
    reportMessages(s.ui);
    show(boxes, o.json);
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
        sub.add_flag("--json", o.json, "Show the profile as one JSON object");
    },
    validate,
    run,
}};

}  // namespace
}  // namespace qv::cli
