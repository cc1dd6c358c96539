// One jurisdiction's state withholding rules for one year, as read from its
// file in the working folder ("state/2026/OR.txt"). The file names the
// computation ("Shape"), the certificate's form and fields, and the figures
// the computation reads; a figure may be given per filing status, and a
// later dated set ("From",5/11/2026) replaces the figures it names.
//
// The file's lines, each a quoted name then its values ('#' lines are notes):
//   "Jurisdiction","OR","Oregon"      code and name
//   "Year",2026
//   "Form","OR-W-4"                   the employee's certificate
//   "Verdict","VERIFIED"              VERIFIED, SINGLE or PARTIAL, then any words
//   "Missing","the rate tables"       a PARTIAL file: what it lacks (refused)
//   "Shape","annual"                  annual, flat, none (no wage income tax)
//   "Field","allowances","count"      a certificate field: count, dollars or flag;
//   "Field","status"                    status and county take their values from
//   "Status","S","Single"               the "Status" and "County" lines
//   "County","49","Marion",.0202      code, name, rate (or "brackets")
// and the figures of state_figures.cpp's list, e.g.
//   "Standard deduction","S M",2910   statuses the line applies to ("*": all)
//   "Brackets","S",11400,941,.0875    over, base, rate: tax = base + rate x (over the row)
// Amounts are annual; rates are decimals (.0475 for 4.75 %).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date.h"
#include "engine/statetax/exact.h"

namespace qv::statetax {

// One value of a figure line: its text and, for a number, its exact value.
struct FigureValue {
    std::string text;
    std::optional<Exact> number;
};

struct FigureLine {
    int line = 0;  // in the file, from 1
    std::vector<FigureValue> values;
};

enum class FieldType { Choice, Count, Dollars, Flag };

struct CertificateField {
    std::string name;
    FieldType type = FieldType::Count;
};

struct Choice {
    std::string code, label;
    // A county's rate; nothing when the county taxes by "County brackets".
    std::optional<Exact> rate;
};

// The figures in force from one date on.
struct FigureSet {
    Date from;
    // Figures given for every status: name -> lines in file order.
    std::map<std::string, std::vector<FigureLine>, std::less<>> plain;
    // Figures given per status: name -> status code -> lines in file order.
    std::map<std::string, std::map<std::string, std::vector<FigureLine>>, std::less<>> keyed;

    const std::vector<FigureLine>* lines(std::string_view name) const;
    const std::vector<FigureLine>* lines(std::string_view name, const std::string& status) const;
    bool has(std::string_view name) const { return plain.count(name) || keyed.count(name); }
    // The first number of a plain or keyed one-line figure.
    std::optional<Exact> number(std::string_view name, std::size_t index = 0) const;
    std::optional<Exact> number(std::string_view name, const std::string& status, std::size_t index = 0) const;
    std::string text(std::string_view name, std::size_t index = 0) const;
};

struct StateRules {
    std::string fileName;  // as the messages name it
    std::string code, name;
    int year = 0;
    std::string form, verdict, missing, shape;
    std::vector<CertificateField> fields;
    std::vector<Choice> statuses;  // offered on the form, in file order
    std::vector<Choice> counties;
    std::string defaultStatus;  // without a certificate; else the first status
    bool negativeExtra = false;  // the form lets the employee reduce withholding
    // A status claiming at least `allowances` allowances is worked out as `as`.
    struct Alias {
        std::string status;
        long long allowances = 0;
        std::string as;
    };
    std::vector<Alias> aliases;
    // Ascending by date; the first is in force from the year's first day.
    std::vector<FigureSet> sets;

    // The set in force on `date`: the newest whose date is on or before it.
    const FigureSet& setOn(const Date& date) const;
    const CertificateField* field(std::string_view name) const;
    bool isPartial() const { return verdict.rfind("PARTIAL", 0) == 0; }
};

// The file of a jurisdiction's year, relative to the working folder (and to
// the folder of shipped files): "state/2026/OR.txt".
std::filesystem::path stateRulesPath(int year, std::string_view code);

// The rules of a file's text; nothing, with the file, line and figure that
// are wrong in `problem`, when it is damaged.
std::optional<StateRules> parseStateRules(std::string_view content, const std::string& fileName,
                                          std::string* problem);

// Reads the jurisdiction's file of `year` from the working folder. False,
// with the reason in `problem`, when there is none or it is damaged.
bool readStateRules(const std::filesystem::path& folder, int year, std::string_view code, StateRules& out,
                    std::string* problem);

// The relative paths of every state file below `folder` ("state/2026/OR.txt").
std::vector<std::filesystem::path> stateRulesFiles(const std::filesystem::path& folder);

}  // namespace qv::statetax
