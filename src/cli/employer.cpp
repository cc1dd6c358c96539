// quorvane-cli employer: shows the employer's record, or sets the fields
// given and saves it (the EIN, state and schedule checked first). With
// --state-account XX the account, unemployment rate and base given are that
// state's (EmployerStates.sav); --remove-state XX drops a state's line.
#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "cli/command.h"
#include "cli/employer_bank_options.h"
#include "cli/report.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "engine/filings/employer.h"
#include "engine/filings/employer_states.h"
#include "forms/filings/filing_report.h"
#include "common/text.h"

namespace qv::cli {
namespace {

// Every field is optional so run can tell a field left out from one that was given, and change
// only those given.
struct EmployerOptions {
    std::optional<std::string> name, tradeName, ein, address, cityStateZip, state, stateId, schedule, contact, phone,
        email, bsoId;
    std::optional<double> suiRate, suiBase;
    std::optional<std::string> stateAccount, withholdingId, suiId, removeState;
    bool json = false;
    // Covers the employer's own fields and the two unemployment figures. --state-account,
    // --withholding-id, --sui-id, --remove-state and --json are left out, so those alone do not
    // count as setting the record.
    bool anySet() const {
        return name || tradeName || ein || address || cityStateZip || state || stateId || schedule || contact ||
               phone || email || bsoId || suiRate || suiBase;
    }
    // run checks this before anySet, so --sui-rate with --state-account goes to that state's line
    // and not to the employer's record.
    bool anyStateSet() const { return stateAccount || removeState; }
};

EmployerOptions& opts() {
    static EmployerOptions o;
    return o;
}

// Formats a double through Currency. It is used for the rate and the wage base alike.
std::string amountText(double v) { return moneyText(Currency::fromDouble(v)); }

// Prints the record and each state's line, then the bank's fields through showBank, either into
// the JSON object or as text.
void show(const EmployerRecord& r, const std::vector<EmployerStateAccount>& states, bool json,
          const std::filesystem::path& folder) {
    if (json) {
        nlohmann::ordered_json j;
        j["name"] = r.name;
        j["tradeName"] = r.tradeName;
        j["ein"] = formatEin(r.ein);
        j["address"] = r.address;
        j["cityStateZip"] = r.cityStateZip;
        j["state"] = r.state;
        j["stateId"] = r.stateId;
        j["schedule"] = r.schedule;
        j["suiRate"] = r.suiRate;
        j["suiBase"] = r.suiBase;
        j["contact"] = r.contact;
        j["phone"] = r.phone;
        j["email"] = r.email;
        j["bsoId"] = r.bsoUserId;
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const EmployerStateAccount& a : states)
            list.push_back({{"state", a.state},
                            {"withholdingId", a.withholdingId},
                            {"suiId", a.suiId},
                            {"suiRate", a.suiRate},
                            {"suiBase", a.suiBase}});
        j["states"] = list;
        showBank(folder, &j);
        std::cout << j.dump(2) << "\n";
        return;
    }
    // A fixed table of labels and values keeps the text lines in this order.
    const std::pair<const char*, std::string> lines[] = {
        {"Legal name", r.name},
        {"Trade name", r.tradeName},
        {"EIN", formatEin(r.ein)},
        {"Address", r.address},
        {"City, state, ZIP", r.cityStateZip},
        {"State", r.state},
        {"State account number", r.stateId},
        {"Deposit schedule", r.schedule},
        {"State unemployment rate", amountText(r.suiRate) + " %"},
        {"State unemployment wage base", amountText(r.suiBase)},
        {"Contact", r.contact},
        {"Telephone", r.phone},
        {"E-mail", r.email},
        {"BSO user ID", r.bsoUserId},
    };
    for (const auto& [label, value] : lines) std::cout << label << ": " << value << "\n";
    for (const EmployerStateAccount& a : states)
        std::cout << "State " << a.state << ": withholding account " << a.withholdingId << ", unemployment account "
                  << a.suiId << ", rate " << amountText(a.suiRate) << " %, wage base " << amountText(a.suiBase) << "\n";
    showBank(folder, nullptr);
}

// Returns the first message that applies, checked in this order, and only then defers to
// validateBankOptions.
std::string validate() {
    const EmployerOptions& o = opts();
    if (o.ein && einDigits(*o.ein).empty()) return "--ein must be nine digits, as 123456789 or 12-3456789.";
    // The refusal message shows the EIN's first two digits.
    if (o.ein && !einAssignable(einDigits(*o.ein)))
        return "--ein \"" + *o.ein + "\" is not a number the IRS assigns (it begins with " +
               einDigits(*o.ein).substr(0, 2) + ").";
    if (o.schedule && scheduleName(*o.schedule).empty()) return "--schedule must be monthly or semiweekly.";
    if ((o.withholdingId || o.suiId) && !o.stateAccount)
        return "--withholding-id and --sui-id are a state's: give --state-account XX.";
    if (o.stateAccount && o.removeState) return "give either --state-account or --remove-state, not both.";
    // --sui-rate and --sui-base are not in this list because, with --state-account, they set that
    // state's figures.
    if (o.stateAccount && (o.name || o.tradeName || o.ein || o.address || o.cityStateZip || o.state || o.stateId ||
                           o.schedule || o.contact || o.phone || o.email || o.bsoId))
        return "--state-account sets one state's account; set the employer's own fields in another call.";
    if (o.anyStateSet() && bankOptionsSet())
        return "--state-account and --remove-state change one state's line; set the bank in another call.";
    return validateBankOptions();
}

// --state-account or --remove-state: one line of EmployerStates.sav changed,
// the employer's own record left as it is.
int runState(const std::filesystem::path& folder, const EmployerRecord& r, std::vector<EmployerStateAccount> states) {
    const EmployerOptions& o = opts();
    std::string problem;
    if (o.removeState) {
        // Codes are compared in upper case, so tx and TX find the same line.
        const std::string code = upper(*o.removeState);
        // erase_if returns how many lines were removed. Zero means the state had no line, and
        // nothing is saved.
        const auto gone = std::erase_if(states, [&](const EmployerStateAccount& a) { return a.state == code; });
        if (gone == 0) {
            reportError("employer",
                        "there is no account for the state \"" + code + "\" in " + kEmployerStatesFileName + ".");
            return kFailed;
        }
    } else {
        const std::string code = upper(*o.stateAccount);
        auto it =
            std::find_if(states.begin(), states.end(), [&](const EmployerStateAccount& a) { return a.state == code; });
        if (it == states.end()) {
            // A new line starts from what the employer's own record says of the state.
            states.push_back(accountOfState(r, {}, code).value_or(EmployerStateAccount{code, "", "", 0, 0}));
            // push_back can reallocate the vector, so the iterator is taken again from the new end
            // rather than kept.
            it = std::prev(states.end());
        }
        // Only the flags given overwrite the line; the rest keep what it had.
        if (o.withholdingId) it->withholdingId = *o.withholdingId;
        if (o.suiId) it->suiId = *o.suiId;
        if (o.suiRate) it->suiRate = *o.suiRate;
        if (o.suiBase) it->suiBase = *o.suiBase;
    }
    // The whole list is written back with the change in it. The employer's record is not saved on
    // this path.
    if (!saveEmployerStates(folder, states, &problem)) {
        reportError("employer", problem);
        return kFailed;
    }
    show(r, allEmployerStates(r, states), o.json, folder);
    return kOk;
}

// Loads both files, then takes one of three paths. It either changes one state line, or shows the
// record and saves the bank when no employer field is given, or updates the given fields and
// saves.
int run(Session& s) {
    const EmployerOptions& o = opts();
    const std::filesystem::path folder = s.options.folder;
    EmployerRecord r;
    std::string problem;
    // A failed load is not an error yet; whether it matters depends on the path taken below.
    const bool loaded = loadEmployer(folder, r, &problem);
    std::vector<EmployerStateAccount> states;
    if (!loadEmployerStates(folder, states, &problem)) {
        // A damaged file is named and never silently replaced.
        reportError("employer", problem);
        return kFailed;
    }
    if (o.anyStateSet()) {
        if (!loaded) {
            reportError("employer", problem + "; set it with --name, --ein and --schedule first");
            return kFailed;
        }
        return runState(folder, r, std::move(states));
    }
    if (!o.anySet()) {
        // The bank's fields alone: the employer's record is left as it is.
        if (bankOptionsSet()) {
            // The bank's fields are saved even when the employer record cannot be loaded. In that
            // case only the bank is shown.
            if (!saveBankOptions(folder)) return kFailed;
            if (!loaded) {
                showBank(folder, nullptr);
                return kOk;
            }
        }
        if (!loaded) {
            reportError("employer", problem + "; set it with --name, --ein and --schedule");
            return kFailed;
        }
        show(r, allEmployerStates(r, states), o.json, folder);
        return kOk;
    }
    if (!loaded && fileExists(folder / kEmployerFileName)) {
        // A damaged record is not silently replaced by a few fields.
        reportError("employer", problem);
        return kFailed;
    }
    // With no file at all the record starts blank, and only the fields given fill it.
    if (!loaded) r = EmployerRecord{};
    if (o.name) r.name = *o.name;
    if (o.tradeName) r.tradeName = *o.tradeName;
    if (o.ein) r.ein = einDigits(*o.ein);
    if (o.address) r.address = *o.address;
    if (o.cityStateZip) r.cityStateZip = *o.cityStateZip;
    if (o.state) {
        r.state = *o.state;
        // The state code is stored in upper case.
        for (char& c : r.state) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (o.stateId) r.stateId = *o.stateId;
    // scheduleName turns the accepted text into the stored name; validate has already refused any
    // text for which it gives an empty name.
    if (o.schedule) r.schedule = scheduleName(*o.schedule);
    if (o.suiRate) r.suiRate = *o.suiRate;
    if (o.suiBase) r.suiBase = *o.suiBase;
    if (o.contact) r.contact = *o.contact;
    if (o.phone) r.phone = *o.phone;
    if (o.email) r.email = *o.email;
    if (o.bsoId) r.bsoUserId = *o.bsoId;
    // The record is saved before the bank, so a failed bank save still leaves the new record
    // written.
    if (!saveEmployer(folder, r, &problem)) {
        reportError("employer", problem);
        return kFailed;
    }
    if (bankOptionsSet() && !saveBankOptions(folder)) return kFailed;
    show(r, allEmployerStates(r, states), o.json, folder);
    return kOk;
}

// Registers the employer command. addBankOptions adds the bank's flags, which bankOptionsSet and
// saveBankOptions read later.
const Registrar registrar{Command{
    "employer",
    "Show the employer's record for the filings, or set the fields given",
    [](CLI::App& sub) {
        EmployerOptions& o = opts();
        sub.add_option("--name", o.name, "Legal name");
        sub.add_option("--trade-name", o.tradeName, "Trade name");
        sub.add_option("--ein", o.ein, "Employer identification number, nine digits");
        sub.add_option("--address", o.address, "Street address");
        sub.add_option("--city-state-zip", o.cityStateZip, "City, state and ZIP code");
        sub.add_option("--state", o.state, "State, two letters");
        sub.add_option("--state-id", o.stateId, "State employer account number");
        sub.add_option("--schedule", o.schedule, "Deposit schedule: monthly or semiweekly");
        sub.add_option("--sui-rate", o.suiRate, "State unemployment rate, percent (of --state-account when given)");
        sub.add_option("--sui-base", o.suiBase,
                       "State unemployment wage base of the year (of --state-account when given)");
        sub.add_option("--state-account", o.stateAccount, "Set the account of another state, two letters");
        sub.add_option("--withholding-id", o.withholdingId, "That state's withholding account number");
        sub.add_option("--sui-id", o.suiId, "That state's unemployment account number");
        sub.add_option("--remove-state", o.removeState, "Remove a state's account, two letters");
        sub.add_option("--contact", o.contact, "Contact's name for the year-end files");
        sub.add_option("--phone", o.phone, "Contact's telephone");
        sub.add_option("--email", o.email, "Contact's e-mail");
        sub.add_option("--bso-id", o.bsoId, "The SSA Business Services Online user ID");
        sub.add_flag("--json", o.json, "Show the record as one JSON object");
        addBankOptions(sub);
    },
    validate,
    run,
    false,
}};

}  // namespace
}  // namespace qv::cli
