// quorvane-cli deposit-file: reads a direct deposit file back with the
// program's own reader, checks every record and shows its entries and totals.
#include <nlohmann/json.hpp>

#include <iostream>
#include <string>

#include "cli/command.h"
#include "cli/report.h"
#include "common/file_io.h"
#include "engine/deposit/ach_file.h"
#include "forms/filings/filing_report.h"

namespace qv::cli {
namespace {

struct DepositFileOptions {
    std::string file;
    bool json = false;
};

DepositFileOptions& opts() {
    static DepositFileOptions o;
    return o;
}

// Reads the whole file, hands its text to readAchFile and prints what comes back. An unreadable
// file and a file readAchFile rejects each end with kFailed before any output.
int run(Session&) {
    const DepositFileOptions& o = opts();
    const auto content = readWholeFile(o.file);
    if (!content) {
        reportError("deposit-file", o.file + " cannot be read.");
        return kFailed;
    }
    std::string problem;
    // On failure readAchFile fills problem, which reaches the user unchanged.
    const auto back = readAchFile(*content, &problem);
    if (!back) {
        reportError("deposit-file", problem);
        return kFailed;
    }
    // The totals are the ones readAchFile returns with the file. They are printed as given and not
    // summed again here.
    const AchTotals& t = back->totals;
    if (o.json) {
        nlohmann::ordered_json out;
        out["destination"] = back->destination;
        out["company"] = back->companyName;
        out["companyId"] = back->companyId;
        out["effective"] = back->effective;
        out["entries"] = nlohmann::ordered_json::array();
        for (const AchEntry& e : back->entries) {
            nlohmann::ordered_json j;
            // Both outputs work out the transaction code from the entry with achTransactionCode
            // rather than reading it from a field.
            j["code"] = achTransactionCode(e);
            j["routing"] = e.routing;
            j["id"] = e.id;
            j["name"] = e.name;
            j["amount"] = moneyText(e.amount);
            out["entries"].push_back(j);
        }
        out["entryCount"] = t.entries;
        out["entryHash"] = t.entryHash;
        out["debits"] = moneyText(t.debits);
        out["credits"] = moneyText(t.credits);
        out["blocks"] = t.blocks;
        std::cout << out.dump(2) << "\n";
        return kOk;
    }
    // The text form also prints destinationName after the destination, which the JSON object does
    // not carry.
    std::cout << "Bank " << back->destination << " " << back->destinationName << ", company " << back->companyName
              << " (" << back->companyId << "), effective " << back->effective << "\n";
    for (const AchEntry& e : back->entries)
        std::cout << achTransactionCode(e) << "  " << e.routing << "  " << e.id << "  " << e.name << "  "
                  << moneyText(e.amount) << "\n";
    std::cout << "Entries: " << t.entries << "   Hash: " << t.entryHash << "   Debits: " << moneyText(t.debits)
              << "   Credits: " << moneyText(t.credits) << "   Blocks: " << t.blocks << "\n";
    return kOk;
}

Registrar registrar{Command{
    "deposit-file",
    "Check a direct deposit file record by record and show its entries and totals",
    [](CLI::App& sub) {
        DepositFileOptions& o = opts();
        // The file argument is enforced by required(), and the command's validator has nothing
        // else to check, so it returns an empty string.
        sub.add_option("file", o.file, "The deposit file")->required();
        sub.add_flag("--json", o.json, "Print one JSON object");
    },
    [] { return std::string(); },
    run,
    false,
}};

}  // namespace
}  // namespace qv::cli
