// Reading a state file: the lines split into the header and the dated sets,
// every value checked against the list of figures, and each set checked for
// what its shape needs, so that a damaged file is refused before any pay is
// worked out with it.
#include <algorithm>
#include <set>

#include "common/figure_lines.h"
#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/statetax/state_figures.h"
#include "engine/statetax/state_rules.h"

namespace qv::statetax {

namespace {

// Thrown anywhere in the reading; parseStateRules catches it and makes `what` the whole problem
// message, so one throw abandons the file and no part of it is returned.
struct Damaged {
    std::string what;
};

// One figure line: its first field as the name, the fields after it as values, and its line number
// for messages.
struct RawLine {
    int number = 0;
    std::string name;
    std::vector<std::string> values;
};

std::string at(int line, std::string_view name) {
    return "line " + std::to_string(line) + ", \"" + std::string(name) + "\": ";
}

// figureLines does the splitting; when it fails, its problem text is thrown as is. Fields are
// moved out of the returned lines rather than copied.
std::vector<RawLine> rawLines(std::string_view content, const std::string& fileName) {
    std::string problem;
    std::optional<std::vector<qv::FigureLine>> figures = figureLines(content, fileName, &problem);
    if (!figures) throw Damaged{problem};
    std::vector<RawLine> lines;
    for (qv::FigureLine& f : *figures) {
        RawLine line;
        line.number = f.number;
        line.name = std::move(f.fields.front());
        line.values.assign(std::make_move_iterator(f.fields.begin() + 1), std::make_move_iterator(f.fields.end()));
        lines.push_back(std::move(line));
    }
    return lines;
}

// Checks value i against the kind letter at the same position in figure.kinds, so i must stay
// below kinds.size(), which the count check in parseStateRules ensures before any call. The result
// keeps the text, and a number only for numeric kinds.
FigureValue valueOf(const RawLine& l, const FigureKind& figure, std::size_t i) {
    const std::string& text = l.values[i];
    const char kind = figure.kinds[i];
    FigureValue v{text, std::nullopt};
    if (kind == 'T') {
        if (text.empty()) throw Damaged{at(l.number, l.name) + "value " + std::to_string(i + 1) + " is empty"};
        return v;
    }
    if (kind == 'D') {
        if (!parseShortDate(text)) throw Damaged{at(l.number, l.name) + "\"" + text + "\" is not a date (M/D/YYYY)"};
        return v;
    }
    // An X value may be the word "brackets" instead of a rate; it then carries no number.
    if (kind == 'X' && text == "brackets") return v;
    // Every kind that has not returned yet is read as a number that must not be negative.
    v.number = Exact::parse(text);
    if (!v.number) throw Damaged{at(l.number, l.name) + "\"" + text + "\" is not a number"};
    if (v.number->negative()) throw Damaged{at(l.number, l.name) + "\"" + text + "\" must not be negative"};
    // Rates are fractions below 1: ".0475" passes and "4.75" is refused. A share (S) may equal 1,
    // but a rate may not.
    if ((kind == 'R' || kind == 'X') && *v.number >= Exact::whole(1))
        throw Damaged{at(l.number, l.name) + "the rate \"" + text + "\" must be a fraction below 1 (.0475 for 4.75 %)"};
    if (kind == 'S' && *v.number > Exact::whole(1))
        throw Damaged{at(l.number, l.name) + "the share \"" + text + "\" must be from 0 to 1"};
    if (kind == 'N' && !v.number->wholeValue())
        throw Damaged{at(l.number, l.name) + "\"" + text + "\" is not a whole number"};
    return v;
}

// The status codes a key names: "*" is every status.
std::vector<std::string> statusesOf(const RawLine& l, const std::string& key, const std::set<std::string>& reachable) {
    // "*" expands to every reachable status in the set's sorted order.
    if (key == "*") return {reachable.begin(), reachable.end()};
    std::vector<std::string> codes;
    // Splits the key on spaces. Runs of spaces give empty pieces, which the j > i test skips, so
    // "S  M" names S and M.
    std::size_t i = 0;
    while (i < key.size()) {
        const std::size_t j = std::min(key.find(' ', i), key.size());
        if (j > i) {
            std::string code = key.substr(i, j - i);
            if (!reachable.count(code))
                throw Damaged{at(l.number, l.name) + "\"" + code + "\" is not a status of this file"};
            codes.push_back(std::move(code));
        }
        i = j + 1;
    }
    // A key made only of spaces names nothing and is refused.
    if (codes.empty()) throw Damaged{at(l.number, l.name) + "names no status"};
    return codes;
}

// Header lines are read in file order. figureKind is never null here, because parseStateRules
// refuses unknown names before calling this. The value count is already bounded by the figure's
// minimum and its number of kinds.
void readHeader(StateRules& r, const std::vector<const RawLine*>& header) {
    std::set<std::string> once;
    for (const RawLine* l : header) {
        const FigureKind* figure = figureKind(l->name);
        // Each value is checked first, so the parses below read text that valueOf has already
        // accepted.
        for (std::size_t i = 0; i < l->values.size(); ++i) valueOf(*l, *figure, i);
        // Only figures that are not repeatable enter `once`. The final check for required names
        // therefore finds a name only if its figure is not repeatable.
        if (!figure->repeatable && !once.insert(l->name).second)
            throw Damaged{at(l->number, l->name) + "is given twice"};
        const auto& v = l->values;
        if (l->name == "Jurisdiction") {
            r.code = v[0];
            r.name = v[1];
        } else if (l->name == "Year") {
            r.year = static_cast<int>(*Exact::parse(v[0])->wholeValue());
        } else if (l->name == "Form") {
            r.form = v[0];
        } else if (l->name == "Verdict") {
            r.verdict = v[0];
            // The verdict must begin with VERIFIED or SINGLE unless the rules count as partial.
            if (r.verdict.rfind("VERIFIED", 0) != 0 && r.verdict.rfind("SINGLE", 0) != 0 && !r.isPartial())
                throw Damaged{at(l->number, l->name) + "must begin VERIFIED, SINGLE or PARTIAL"};
        } else if (l->name == "Missing") {
            r.missing = v[0];
        } else if (l->name == "Shape") {
            r.shape = v[0];
            if (!isShape(r.shape)) throw Damaged{at(l->number, l->name) + "\"" + r.shape + "\" is no known shape"};
        } else if (l->name == "Field") {
            // A field is a choice until its type says otherwise. status and county must have no
            // type; every other field needs count, dollars or flag, and a missing type ("") is
            // refused.
            CertificateField f{v[0], FieldType::Choice};
            const std::string type = v.size() > 1 ? v[1] : "";
            if (!isFieldName(f.name)) throw Damaged{at(l->number, l->name) + "\"" + f.name + "\" is no field name"};
            if (f.name == "status" || f.name == "county") {
                if (!type.empty()) throw Damaged{at(l->number, l->name) + "\"" + f.name + "\" takes no type"};
            } else if (type == "count") {
                f.type = FieldType::Count;
            } else if (type == "dollars") {
                f.type = FieldType::Dollars;
            } else if (type == "flag") {
                f.type = FieldType::Flag;
            } else {
                throw Damaged{at(l->number, l->name) + "the type of \"" + f.name + "\" must be count, dollars or flag"};
            }
            // r.field looks through the fields already pushed, so a second Field line with the
            // same name is refused.
            if (r.field(f.name)) throw Damaged{at(l->number, l->name) + "\"" + f.name + "\" is given twice"};
            r.fields.push_back(f);
        } else if (l->name == "Default status") {
            r.defaultStatus = v[0];
        } else if (l->name == "Extra may be negative") {
            if (v[0] != "yes") throw Damaged{at(l->number, l->name) + "must be yes"};
            r.negativeExtra = true;
        } else if (l->name == "Status with allowances") {
            // Stored in file order, as status, allowance threshold and the status it is worked as.
            // workedStatus uses the first alias that matches.
            r.aliases.push_back({v[0], *Exact::parse(v[1])->wholeValue(), v[2]});
        } else if (l->name == "Status" || l->name == "County") {
            // Status and County lines share this code. Duplicates are checked within each list
            // only, and only a County line's third value is parsed as a number.
            auto& list = l->name == "Status" ? r.statuses : r.counties;
            for (const Choice& c : list)
                if (c.code == v[0]) throw Damaged{at(l->number, l->name) + "\"" + v[0] + "\" is given twice"};
            list.push_back({v[0], v[1], l->name == "County" ? Exact::parse(v[2]) : std::nullopt});
        }
    }
    // The five figures a file cannot do without; their messages carry no line number, since no
    // line holds them.
    for (std::string_view need : {"Jurisdiction", "Year", "Form", "Verdict", "Shape"})
        if (!once.count(std::string(need))) throw Damaged{"\"" + std::string(need) + "\" is missing"};
    if (r.isPartial() && r.missing.empty()) throw Damaged{"a PARTIAL file must say what is \"Missing\""};
    if (r.field("status") && r.statuses.empty()) throw Damaged{"the field \"status\" has no \"Status\" lines"};
    if (r.field("county") && r.counties.empty()) throw Damaged{"the field \"county\" has no \"County\" lines"};
    // Without a "Default status" line, the first Status line's code is the default.
    if (!r.statuses.empty() && r.defaultStatus.empty()) r.defaultStatus = r.statuses.front().code;
    // A default given with no Status lines at all fails here too, because none_of over an empty
    // list is true.
    if (!r.defaultStatus.empty() &&
        std::none_of(r.statuses.begin(), r.statuses.end(), [&](const Choice& c) { return c.code == r.defaultStatus; }))
        throw Damaged{"the \"Default status\" \"" + r.defaultStatus + "\" is not a status of this file"};
}

}  // namespace

// Reads in this order: split the lines, sort them into the header and the dated sets, read the
// header, gather the reachable statuses, then build each set from the one before it and check it.
// Damaged and FigureProblem both become one problem sentence, and nullopt is returned.
std::optional<StateRules> parseStateRules(std::string_view content, const std::string& fileName, std::string* problem) {
    try {
        StateRules r;
        r.fileName = fileName;
        const std::vector<RawLine> lines = rawLines(content, fileName);
        // The header, then the sets: the first from the year's start, each
        // "From" line beginning another.
        std::vector<const RawLine*> header;
        // Set 0 holds the figures before any "From" and starts on 1 January. fromLines runs
        // parallel to sets, with 0 for that first set.
        std::vector<std::vector<const RawLine*>> sets(1);
        std::vector<int> fromLines{0};
        for (const RawLine& l : lines) {
            const FigureKind* figure = figureKind(l.name);
            if (!figure)
                throw Damaged{"line " + std::to_string(l.number) + ": \"" + l.name +
                              "\" is not a figure of a state file"};
            const std::size_t count = l.values.size();
            // For example, a figure with minimum 2 and three kinds, given one value, gets "needs 2
            // to 3 values, has 1". The message drops the range when the two counts are equal.
            if (count < figure->minimum || count > figure->kinds.size())
                throw Damaged{
                    at(l.number, l.name) + "needs " + std::to_string(figure->minimum) +
                    (figure->minimum == figure->kinds.size() ? "" : " to " + std::to_string(figure->kinds.size())) +
                    " values, has " + std::to_string(count)};
            if (l.name == "From") {
                sets.emplace_back();
                fromLines.push_back(l.number);
                // The From line opens its set and stays in it, so its date can be read when the
                // set is built.
                sets.back().push_back(&l);
            } else if (figure->header) {
                // Header figures must all come before the first "From". Plain figures placed
                // before it join set 0.
                if (sets.size() > 1) throw Damaged{at(l.number, l.name) + "belongs before the first \"From\""};
                header.push_back(&l);
            } else {
                sets.back().push_back(&l);
            }
        }
        readHeader(r, header);
        // The status codes that keyed figures may name. A file without Status lines gets the
        // single code "", so "*" still reaches one status.
        std::set<std::string> reachable;
        for (const Choice& c : r.statuses) reachable.insert(c.code);
        if (reachable.empty()) reachable.insert("");
        // Each alias's status must already be reachable, and its target then becomes reachable. An
        // alias may therefore start from the target of an earlier alias, but not from a later one.
        for (const StateRules::Alias& a : r.aliases) {
            if (!reachable.count(a.status))
                throw Damaged{"\"Status with allowances\": \"" + a.status + "\" is not a status of this file"};
            reachable.insert(a.as);
        }
        // Each set: the previous set's lines, less the figures it names again.
        std::vector<const RawLine*> inForce;
        // inForce carries the previous set's lines. A figure named again in this set drops all of
        // its inherited lines, even a repeatable figure's, and the new lines follow the inherited
        // ones in file order.
        for (std::size_t s = 0; s < sets.size(); ++s) {
            FigureSet set;
            set.from = Date{r.year, 1, 1};
            std::set<std::string> named;
            for (const RawLine* l : sets[s])
                if (l->name != "From") named.insert(l->name);
            std::vector<const RawLine*> next;
            for (const RawLine* l : inForce)
                if (!named.count(l->name)) next.push_back(l);
            for (const RawLine* l : sets[s]) {
                if (l->name == "From") {
                    // The date must fall in the file's year and come strictly after the previous
                    // set's date. A "From" of 1/1 therefore clashes with set 0's start.
                    // r.sets.back() is the previous set, because each pass pushes its set at the
                    // end.
                    valueOf(*l, *figureKind(l->name), 0);
                    set.from = *parseShortDate(l->values[0]);
                    if (set.from.year != r.year)
                        throw Damaged{at(l->number, l->name) + "\"" + l->values[0] + "\" is not in " +
                                      std::to_string(r.year)};
                    const Date& before = r.sets.back().from;
                    if (std::tie(set.from.month, set.from.day) <= std::tie(before.month, before.day))
                        throw Damaged{at(l->number, l->name) + "the sets' dates must rise"};
                } else {
                    next.push_back(l);
                }
            }
            inForce = next;
            std::map<std::string, std::set<std::string>> onceFor;
            for (const RawLine* l : inForce) {
                const FigureKind& figure = *figureKind(l->name);
                FigureLine fl{l->number, {}};
                // A keyed figure's first value is its status key; it is not put through valueOf
                // and does not join the stored values.
                const std::size_t first = figure.keyed ? 1 : 0;
                for (std::size_t i = first; i < l->values.size(); ++i) fl.values.push_back(valueOf(*l, figure, i));
                if (!figure.keyed) {
                    auto& v = set.plain[l->name];
                    if (!figure.repeatable && !v.empty()) throw Damaged{at(l->number, l->name) + "is given twice"};
                    v.push_back(fl);
                    continue;
                }
                // A key is stored once for each status it names. "*" on one line and "S" on
                // another clash on S unless the figure is repeatable.
                for (const std::string& status : statusesOf(*l, l->values[0], reachable)) {
                    auto& v = set.keyed[l->name][status];
                    if (!figure.repeatable && !v.empty())
                        throw Damaged{at(l->number, l->name) + "is given twice for status \"" + status + "\""};
                    v.push_back(fl);
                }
            }
            // The finished set is checked against what the file's rules need before it is kept.
            checkFigureSet(r, set, reachable);
            r.sets.push_back(std::move(set));
        }
        return r;
    } catch (const Damaged& d) {
        // problem may be null, in which case only the nullopt return reports the damage.
        if (problem) *problem = "The state file \"" + fileName + "\" is damaged: " + d.what + ".";
    } catch (const FigureProblem& d) {
        if (problem) *problem = "The state file \"" + fileName + "\" is damaged: " + d.what + ".";
    }
    return std::nullopt;
}

// A path relative to the working folder, e.g. stateRulesPath(2025, "OR") is state/2025/OR.txt.
std::filesystem::path stateRulesPath(int year, std::string_view code) {
    return std::filesystem::path("state") / std::to_string(year) / (std::string(code) + ".txt");
}

// Checks, in order, that the file exists, that it can be read, that it parses, and that its
// Jurisdiction code and Year are the ones asked for. out is assigned only when all of these pass.
bool readStateRules(const std::filesystem::path& folder, int year, std::string_view code, StateRules& out,
                    std::string* problem) {
    const std::filesystem::path relative = stateRulesPath(year, code);
    const std::string name = relative.generic_string();
    const std::filesystem::path path = folder / relative;
    // Messages use the relative generic name, with forward slashes on every platform.
    if (!fileExists(path)) {
        if (problem)
            *problem = "No state withholding figures for " + std::string(code) + " in " + std::to_string(year) +
                       " in the working folder (\"" + name + "\" is missing).";
        return false;
    }
    std::optional<std::string> content = readWholeFile(path);
    if (!content) {
        if (problem) *problem = "The state file \"" + name + "\" could not be read.";
        return false;
    }
    std::optional<StateRules> r = parseStateRules(*content, name, problem);
    if (!r) return false;
    if (r->code != code || r->year != year) {
        if (problem)
            *problem = "The state file \"" + name + "\" is damaged: it holds " + r->code + " " +
                       std::to_string(r->year) + ", not " + std::string(code) + " " + std::to_string(year) + ".";
        return false;
    }
    out = std::move(*r);
    return true;
}

// Gathers each .txt file in every folder under state/, as paths relative to `folder`, sorted.
// Errors go into ec instead of throwing, so a missing state folder gives an empty list, and folder
// names are not checked to be years here.
std::vector<std::filesystem::path> stateRulesFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& year : std::filesystem::directory_iterator(folder / "state", ec)) {
        if (!year.is_directory(ec)) continue;
        for (const auto& e : std::filesystem::directory_iterator(year.path(), ec))
            if (e.is_regular_file(ec) && e.path().extension() == ".txt")
                files.push_back(std::filesystem::path("state") / year.path().filename() / e.path().filename());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace qv::statetax
