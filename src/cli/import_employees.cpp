// quorvane-cli import-employees FILE.csv: a company's staff from a
// spreadsheet, one employee a row, made as `new`, `profile` and `w4` make
// them; every row checked first, then all written or none.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "cli/report.h"
#include "cli/sheet_output.h"
#include "common/file_io.h"
#include "engine/employee/import_employees.h"

namespace qv::cli {
namespace {

struct ImportOptions {
    std::string file;
    bool update = false;
    bool json = false;
};

ImportOptions& opts() {
    static ImportOptions o;
    return o;
}

// Builds the help footer from the column tables: the employee columns, then the state column, then
// the bank columns, one indented line each. The help therefore follows the tables as they stand.
std::string columnsHelp() {
    std::string out = "Import employees from a CSV file whose header row names the columns:\n";
    for (const ImportColumn& c : kImportColumns) out += "  " + std::string(c.name) + ": " + std::string(c.meaning) + "\n";
    out += "  " + std::string(kImportStateColumn.name) + ": " + std::string(kImportStateColumn.meaning) + "\n";
    for (const ImportColumn& c : kImportBankColumns) out += "  " + std::string(c.name) + ": " + std::string(c.meaning) + "\n";
    return out;
}

int run(Session& s) {
    const ImportOptions& o = opts();
    const std::optional<std::string> text = readWholeFile(o.file);
    if (!text) {
        reportError("import-employees", "\"" + o.file + "\" cannot be read.");
        return kFailed;
    }
    // The checking and writing happen inside importEmployees. Today's date from the session clock
    // is passed in, and --update decides whether rows of existing employees may change.
    const ImportOutcome outcome = importEmployees(s.options.folder, s.clock.today(), *text, o.update);
    // With --json, the messages go into the object instead of being reported, and the exit code
    // still follows ok.
    if (o.json) {
        nlohmann::ordered_json j;
        j["ok"] = outcome.ok;
        j["created"] = outcome.created;
        j["updated"] = outcome.updated;
        j["messages"] = outcome.messages;
        std::cout << jsonText(std::move(j)) << "\n";
    } else {
        // The same messages are reported as notes after a successful import and as errors after a
        // failed one.
        for (const std::string& m : outcome.messages) {
            if (outcome.ok)
                reportMessage(m);
            else
                reportError("import-employees", m);
        }
    }
    return outcome.ok ? kOk : kFailed;
}

const Registrar registrar{Command{
    "import-employees",
    "Make (or with --update change) employees from a CSV file, every row checked first, all written or none",
    [](CLI::App& sub) {
        ImportOptions& o = opts();
        sub.add_option("FILE", o.file, "The CSV file; its header row names the columns")->required();
        sub.add_flag("--update", o.update, "Rows of existing employees change the fields their columns give");
        sub.add_flag("--json", o.json, "Print the outcome as one JSON object");
        sub.footer(columnsHelp());
    },
    nullptr,
    run,
    // A new company folder is made ready first, as for `new`.
    true,
}};

}  // namespace
}  // namespace qv::cli
