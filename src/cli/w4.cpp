// quorvane-cli w4: shows the open employee's Form W-4, and sets it as the
// "Form W-4" window's Save does (the same checks and messages, the profile
// files and the ".fw4" file written).
#include <iostream>
#include <string>

#include "cli/command.h"
#include "cli/report.h"
#include "cli/w4_options.h"
#include "common/format.h"
#include "engine/employee/w4_file.h"
#include "engine/federal/form_w4_entry.h"
#include "engine/employee/w4_file.h"

namespace qv::cli {
namespace {

// Shows the open employee's federal Form W-4 and, when any setting is given, changes and saves it
// as the Form W-4 window does. The options sit in one shared W4CommandOptions instance, and
// validate() catches settings that contradict --w4. run() rebuilds the window's boxes from the
// records, lays the given settings over them and turns them back into a form through
// formW4FromBoxes. It then saves the W-4 and profile files and prints the form from the updated
// records.
struct W4CommandOptions {
    std::string status;
    W4Options w4;
};

W4CommandOptions& opts() {
    static W4CommandOptions o;
    return o;
}

// Converts the Currency through long double to double for formatNumber.
std::string amountShown(Currency c) { return formatNumber(static_cast<double>(c.toLongDouble()), kFmtAmount); }

void printForm(const App& app) {
    const FormW4& w = app.w4;
    const EmployeeProfile& p = app.profile;
    std::cout << "Form W-4: " << (w.from2020 ? kW4Form2020 : kW4Form2019) << "\n";
    if (w.from2020) {
        std::cout << "Filing status: " << statusName(w.status) << "\n"
                  << "Step 2(c): " << (w.step2 ? "checked" : "not checked") << "\n"
                  << "Step 3: " << amountShown(w.step3) << "\n"
                  << "Step 4(a): " << amountShown(w.step4a) << "\n"
                  << "Step 4(b): " << amountShown(w.step4b) << "\n";
    } else {
        // A pre-2020 form has no status or steps of its own, so the profile's fields are shown,
        // with Single and 0 when they are empty.
        std::cout << "Filing status (profile): " << (p.FedStatus.empty() ? "Single" : p.FedStatus) << "\n"
                  << "Allowances (profile): " << (p.FedExemptions.empty() ? "0" : p.FedExemptions) << "\n";
    }
    // Step 4(c) comes from the profile's FedAddL for both form years.
    std::cout << "Step 4(c): " << formatNumber(p.FedAddL, kFmtAmount) << "\n";
}

bool setsSomething() {
    const W4CommandOptions& o = opts();
    const W4Options& w = o.w4;
    return !w.which.empty() || !o.status.empty() || w.step2 || w.noStep2 || w.step3 || w.step4a || w.step4b || w.step4c;
}

std::string validate() {
    const W4CommandOptions& o = opts();
    if (!o.w4.which.empty() && o.w4.which != "2019" && o.w4.which != "2020") return "--w4 must be 2019 or 2020.";
    // Only settings that contradict an explicit --w4 2019 are caught here; run() checks the same
    // against the saved form when --w4 is omitted.
    if (o.w4.which == "2019" && (!o.status.empty() || o.w4.step2 || o.w4.step3 || o.w4.step4a || o.w4.step4b))
        return "a Form W-4 from 2019 or earlier takes the profile's status and exemptions; --status and the "
               "steps 2 to 4(b) belong to --w4 2020.";
    return {};
}

int run(Session& s) {
    App& app = *s.app;
    const W4CommandOptions& o = opts();
    if (setsSomething()) {
        // The boxes as the window shows the records, then what was given.
        W4Boxes boxes = boxesOfFormW4(app.w4, app.profile.FedAddL);
        if (!o.w4.which.empty()) boxes.from2020 = o.w4.which == "2020";
        if (!boxes.from2020 &&
            (!o.status.empty() || o.w4.step2 || o.w4.noStep2 || o.w4.step3 || o.w4.step4a || o.w4.step4b)) {
            reportError("w4", "the employee has a Form W-4 from 2019 or earlier: give --w4 2020 with these steps.");
            return kUsage;
        }
        if (!o.status.empty()) boxes.filingStatus = o.status;
        if (o.w4.step2) boxes.step2 = 1;
        // This is applied after --step2, so when both flags are given the box ends unchecked.
        if (o.w4.noStep2) boxes.step2 = 0;
        if (o.w4.step3) boxes.step3 = *o.w4.step3;
        if (o.w4.step4a) boxes.step4a = *o.w4.step4a;
        if (o.w4.step4b) boxes.step4b = *o.w4.step4b;
        if (o.w4.step4c) boxes.step4c = *o.w4.step4c;
        const W4Entry entry = formW4FromBoxes(app.w4, boxes);
        // On a refusal, the queued UI messages are reported before the refusal itself, and nothing
        // is saved.
        if (!entry.w4) {
            reportMessages(s.ui);
            reportMessage(entry.refusal);
            return kFailed;
        }
        // Step 4(c) travels in the state file with the profile's other
        // federal fields, which the calculation reads back.
        app.w4 = *entry.w4;
        app.profile.FedAddL = entry.fedAddL;
        // The records are copied, so the new W-4 is written without changing s.records.
        EmployeeRecords rec = s.records;
        rec.w4 = app.w4;
        if (!saveFiles(s, formW4FileWrites(app.folder(), rec, app.profile, app.state))) {
            reportMessages(s.ui);
            return kFailed;
        }
    }
    reportMessages(s.ui);
    printForm(app);
    return kOk;
}

Registrar registrar{Command{
    "w4",
    "Show the employee's Form W-4, or set it as the Form W-4 window saves it",
    [](CLI::App& sub) {
        W4CommandOptions& o = opts();
        sub.add_option("--status", o.status,
                       "Filing status of a Form W-4 from 2020 on: \"Single or Married filing separately\", "
                       "\"Married filing jointly\" or \"Head of household\"");
        o.w4.declare(sub, true);
    },
    validate,
    run,
}};

}  // namespace
}  // namespace qv::cli
