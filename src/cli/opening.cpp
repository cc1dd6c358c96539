// quorvane-cli opening: the employee's opening balances of a year (what was
// paid before the first pay period kept here). With amount options they are
// set (the others kept) and saved; without, they are shown.
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "cli/command.h"
#include "cli/report.h"
#include "cli/sheet_output.h"
#include "common/file_io.h"
#include "common/format.h"
#include "common/messages.h"
#include "engine/ledger/ledger_years.h"

namespace qv::cli {
namespace {

// The command-line name of each amount, in the file's order.
constexpr std::array<const char*, 18> kOptionNames = {"gross", "federal", "socsec", "medicare", "state", "city",
                                                      "ded5",  "ded6",    "ded7",   "ded8",     "ded9",  "kplan",
                                                      "sdi",   "sui",     "cafe",   "tips",     "ot",    "net"};

// The options parsed for the command. Each amounts entry is the option of the same index in
// kOptionNames; an empty optional means that option was not given, so the balance on file is kept.
struct OpeningOptions {
    int year = 0;
    std::array<std::optional<std::string>, 18> amounts;
    bool json = false;
};

// A function-local static, so the registration lambda, validate and run all see one instance. The
// parser fills it before validate and run read it.
OpeningOptions& opts() {
    static OpeningOptions o;
    return o;
}

// In JSON, each field's column name maps to its amount in the ledger format. In text, each line
// holds the caption plus ":" left-aligned in 18 columns, the amount right-aligned in 14 columns,
// then the option that sets it, e.g. "   --gross".
void show(const OpeningBalances& b, int year, bool json) {
    if (json) {
        nlohmann::ordered_json out;
        out["year"] = year;
        for (std::size_t k = 0; k < kOpeningFields.size(); ++k)
            out[kOpeningFields[k].column] = formatNumber(b.*kOpeningFields[k].member, kFmtLedger);
        std::cout << jsonText(std::move(out)) << "\n";
        return;
    }
    std::cout << "Opening balances " << year << "\n";
    for (std::size_t k = 0; k < kOpeningFields.size(); ++k) {
        std::ostringstream line;
        line << std::left << std::setw(18) << std::string(kOpeningFields[k].caption) + ":" << std::right
             << std::setw(14) << formatNumber(b.*kOpeningFields[k].member, kFmtLedger) << "   --" << kOptionNames[k];
        std::cout << line.str() << "\n";
    }
}

int run(Session& s) {
    const OpeningOptions& o = opts();
    App& app = *s.app;
    OpeningBalances b;
    std::string problem;
    // The year's file is loaded even for a change, since amounts not given are kept from it. On
    // failure only the file name is reported, as corrupt.
    if (!loadOpeningBalances(app.folder(), app.UserFile, o.year, b, &problem)) {
        reportMessage(corruptFileMessage(openingBalancesPath(app.folder(), app.UserFile, o.year).filename().string()));
        return kFailed;
    }
    bool change = false;
    // Every field gets a text: a given option verbatim, any other re-formatted from the loaded
    // value. openingFromTexts then parses a complete set.
    std::array<std::string, 18> texts;
    for (std::size_t k = 0; k < kOpeningFields.size(); ++k) {
        if (o.amounts[k]) {
            texts[k] = *o.amounts[k];
            change = true;
        } else {
            texts[k] = formatNumber(b.*kOpeningFields[k].member, kFmtLedger);
        }
    }
    // Showing a closed year is still allowed; only a change is refused.
    if (change && fileExists(closedYearPath(app.folder(), app.UserFile, scheduleOf(app.profile), o.year))) {
        // A closed year keeps the figures it was closed with.
        reportMessage(closedYearReadOnlyMessage(o.year));
        return kFailed;
    }
    if (change) {
        // An empty result means some text was not a number; nothing is written then.
        auto typed = openingFromTexts(texts);
        if (!typed) {
            reportMessage(kNonNumeric);
            return kFailed;
        }
        const std::filesystem::path path = openingBalancesPath(app.folder(), app.UserFile, o.year);
        if (std::string error; !app.saveFile(path, openingBalancesText(*typed), &error)) {
            s.ui.message(cannotWriteMessage(path.filename().string(), error));
            reportMessages(s.ui);
            return kFailed;
        }
        // The shown amounts become the saved ones, so the output matches what was written.
        b = *typed;
    }
    show(b, o.year, o.json);
    reportMessages(s.ui);
    return kOk;
}

Registrar registrar{Command{
    "opening",
    "The opening balances of a year (paid before the first pay period kept here): set them, or show them",
    [](CLI::App& sub) {
        OpeningOptions& o = opts();
        sub.add_option("--year", o.year, "The year of the amounts")->required();
        for (std::size_t k = 0; k < kOpeningFields.size(); ++k)
            sub.add_option(std::string("--") + kOptionNames[k], o.amounts[k],
                           std::string(kOpeningFields[k].caption) + " paid before the first period kept");
        sub.add_flag("--json", o.json, "Print the amounts as JSON");
    },
    [] {
        const OpeningOptions& o = opts();
        // Years outside 1900 to 9999 are refused before run is called.
        if (o.year < 1900 || o.year > 9999) return std::string("--year must be a year from 1900 to 9999.");
        return std::string();
    },
    run,
}};

}  // namespace
}  // namespace qv::cli
