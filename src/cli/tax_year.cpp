// quorvane-cli tax-year: a later year's figures added without a text editor
// (new), a year's figures by name (show) and a year's file checked (check).
#include <nlohmann/json.hpp>

#include <iostream>

#include "cli/command.h"
#include "cli/report.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "engine/federal/tax_year_draft.h"
#include "engine/federal/tax_year_file.h"
#include "engine/statetax/state_year_draft.h"

namespace qv::cli {
namespace {

// Creates, shows or checks a year's federal tax figures file in the working folder, according to
// the positional action. The single Options instance is filled by the parser and checked by the
// validator lambda, which ties --from and --set to new and --json to show; run() then dispatches.
// newYear() derives the new year from an earlier year's draft, applies each --set in order and
// saves it. It then copies the state rule files of the latest earlier state year to the new year.
struct Options {
    std::string action;
    int year = 0;
    std::optional<int> from;
    std::vector<std::string> sets;
    bool json = false;
} o;

int newYear(Session& s) {
    const std::filesystem::path& folder = s.options.folder;
    const std::string name = taxYearFileName(o.year);
    // A symlink by that name also blocks creation, even one whose target does not exist.
    if (fileExists(folder / name) || std::filesystem::is_symlink(folder / name)) {
        reportError("tax-year", "\"" + name + "\" already exists; change it in the Tax Years window.");
        return kFailed;
    }
    // Without --from, the loop keeps the last year below the new one in the order taxYearsInFolder
    // yields them; 0 remains when there is none.
    int from = 0;
    if (o.from) {
        from = *o.from;
    } else {
        // The latest year before the new one.
        for (int y : taxYearsInFolder(folder))
            if (y < o.year) from = y;
        if (from == 0) {
            reportError("tax-year", "no earlier year in the working folder to start from; name one with --from.");
            return kFailed;
        }
    }
    std::string problem;
    std::optional<TaxYearDraft> source = readTaxYearDraft(folder, from, &problem);
    if (!source) {
        reportError("tax-year", problem);
        return kFailed;
    }
    TaxYearDraft draft = nextYearDraft(*source, o.year);
    // Every --set is applied to the in-memory draft before anything is saved, so one bad name or
    // value leaves the folder untouched.
    for (const std::string& set : o.sets) {
        const std::size_t eq = set.find('=');
        if (eq == std::string::npos) {
            reportError("tax-year", "--set \"" + set + "\": write NAME=VALUE.");
            return kUsage;
        }
        if (!setFigure(draft, set.substr(0, eq), set.substr(eq + 1), &problem)) {
            reportError("tax-year", problem + " Nothing was written.");
            return kFailed;
        }
    }
    if (!saveTaxYearDraft(folder, draft, &problem)) {
        reportError("tax-year", problem + " Nothing was written.");
        return kFailed;
    }
    std::cout << "Wrote \"" << (folder / name).string() << "\" from the figures of " << from << ".\n";
    // The state files go along, as the Tax Years window carries them.
    const int stateFrom = statetax::latestStateYearBefore(folder, o.year);
    int copied = 0;
    if (stateFrom != 0 && !statetax::copyStateYear(folder, stateFrom, o.year, &copied, &problem)) {
        reportError("tax-year", "the state files of " + std::to_string(stateFrom) + " were not carried: " + problem);
        return kFailed;
    }
    if (copied > 0)
        std::cout << "Carried the " << copied << " state files of " << stateFrom << " to " << o.year << ".\n";
    return kOk;
}

int show(Session& s) {
    std::string problem;
    std::optional<TaxYearDraft> d = readTaxYearDraft(s.options.folder, o.year, &problem);
    if (!d) {
        reportError("tax-year", problem);
        return kFailed;
    }
    TaxYear y;
    // The text view lists only the draft; the tax tables read here appear only in the JSON.
    readTaxYearFile(s.options.folder, o.year, y, &problem);
    if (o.json) {
        nlohmann::ordered_json j;
        j["year"] = d->year;
        j["sources"] = d->sources;
        nlohmann::ordered_json figures = nlohmann::ordered_json::array();
        for (const DraftFigure& f : d->figures)
            figures.push_back({{"name", f.name}, {"value", f.value}, {"about", f.about}});
        j["figures"] = figures;
        nlohmann::ordered_json tables;
        // The first three table names index standardTables and the rest index step2Tables from 0;
        // each row becomes [over, base, rate] as doubles.
        for (std::size_t i = 0; i < kAnnualTableNames.size(); ++i) {
            nlohmann::ordered_json rows = nlohmann::ordered_json::array();
            for (const AnnualRow& r : i < 3 ? y.standardTables[i] : y.step2Tables[i - 3])
                rows.push_back({r.over.toDouble(), r.base.toDouble(), r.rate.toDouble()});
            tables[std::string(kAnnualTableNames[i])] = rows;
        }
        j["tables"] = tables;
        std::cout << j.dump(2) << "\n";
        return kOk;
    }
    std::cout << "Tax year " << d->year << " (\"" << taxYearFileName(d->year) << "\")\n";
    for (const std::string& line : d->sources) std::cout << "# " << line << "\n";
    // Each figure is printed as NAME = VALUE, the form --set takes, followed by its description as
    // a comment.
    for (const DraftFigure& f : d->figures) std::cout << f.name << " = " << f.value << "    # " << f.about << "\n";
    return kOk;
}

int check(Session& s) {
    const std::vector<std::string> problems = taxYearFileProblems(s.options.folder, o.year);
    // Every problem is reported before the command fails, so one run shows them all.
    for (const std::string& p : problems) reportMessage(p);
    if (!problems.empty()) return kFailed;
    std::cout << "\"" << taxYearFileName(o.year) << "\": every figure and every table row is sound.\n";
    return kOk;
}

int run(Session& s) {
    if (o.action == "new") return newYear(s);
    if (o.action == "show") return show(s);
    // The parser's IsMember check admits only new, show and check, so any action reaching here is
    // check.
    return check(s);
}

Registrar registrar{Command{
    "tax-year",
    "A year's federal figures: `new YEAR [--from YEAR] [--set NAME=VALUE]...` writes its file with the tables "
    "built from the brackets and standard deductions; `show YEAR [--json]` lists its figures; `check YEAR` "
    "checks its file",
    [](CLI::App& sub) {
        sub.add_option("action", o.action, "new, show or check")
            ->required()
            ->check(CLI::IsMember({"new", "show", "check"}));
        sub.add_option("year", o.year, "The tax year")->required()->check(CLI::Range(1900, 9999));
        sub.add_option("--from", o.from, "new: the year whose figures it starts from (the latest before it)");
        sub.add_option("--set", o.sets, "new: a figure by its name as `show` lists it, NAME=VALUE");
        sub.add_flag("--json", o.json, "show: as one JSON object");
    },
    [] {
        if (o.action != "new" && (o.from || !o.sets.empty())) return std::string("--from and --set go with new");
        if (o.action != "show" && o.json) return std::string("--json goes with show");
        return std::string();
    },
    run,
    false,
}};

}  // namespace
}  // namespace qv::cli
