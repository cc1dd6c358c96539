/*
 * Converts an employee's state certificate to and from record text and checks it against the state
 * and locality rules files in a working folder. The reader checks codes, field names, empty values
 * and duplicates as it goes. canonicalFields and fieldsOfForm reshape a field map for one set of
 * rules. certificateSaveRefusal picks a rules year with stateRulesYearFor, then runs
 * stateCertificateProblem. That reads the state's rules and any locality's, then splits the fields
 * between the two forms.
 */
#include "engine/statetax/certificate_file.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "common/record_line.h"

namespace qv::statetax {

namespace {

bool knownField(std::string_view name) {
    return std::find(std::begin(kCertificateFieldNames), std::end(kCertificateFieldNames), name) !=
           std::end(kCertificateFieldNames);
}

bool sameText(std::string_view a, std::string_view b) {
    // Case-blind comparison one byte at a time; the cast to unsigned char keeps tolower defined
    // for bytes above 127. Lengths are compared first, so "OR" never matches "ORE".
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

StateCertificate canonicalFields(const StateRules& rules, const StateCertificate& c) {
    StateCertificate out = c;
    // Values are rewritten in place and keys are left alone; a field the rules do not know keeps
    // its value as given.
    for (auto& [name, value] : out.fields) {
        const CertificateField* f = rules.field(name);
        if (!f) continue;
        if (f->type == FieldType::Choice) {
            // Only the field named "status" is matched against the statuses; every other choice
            // field is matched against the counties. The first code or label that matches wins.
            for (const Choice& choice : name == "status" ? rules.statuses : rules.counties)
                if (sameText(choice.code, value) || sameText(choice.label, value)) {
                    value = choice.code;
                    break;
                }
        } else if (f->type == FieldType::Flag) {
            // "Yes" becomes "1" and "FALSE" becomes "0"; any other text stays as it was.
            if (sameText(value, "yes") || sameText(value, "true")) value = "1";
            if (sameText(value, "no") || sameText(value, "false")) value = "0";
        }
    }
    return out;
}

bool isJurisdictionCode(std::string_view code) {
    // "OR" and "YONKERS" pass; "ny", "O" and the eight-letter "NEWYORKC" fail.
    return code.size() >= 2 && code.size() <= 7 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string stateCertificateFileText(const EmployeeStateCertificate& c) {
    RecordWriter out;
    out.text(c.state).text(c.locality).boolean(c.useStateRules).endLine();
    // After the header line, one line per field, in the map's key order.
    for (const auto& [name, value] : c.certificate.fields) out.text(name).text(value).endLine();
    return out.str();
}

EmployeeStateCertificate readStateCertificateFileText(std::string_view content, const std::string& fileName) {
    // Every line holds a fixed number of fields: the first three, each field line two.
    const auto lines = static_cast<int>(std::count(content.begin(), content.end(), '\n'));
    LineLayout layout{3};
    for (int i = 1; i < lines; ++i) layout.push_back(2);
    RecordReader in(content, fileName, layout);
    EmployeeStateCertificate c;
    c.state = in.text();
    // An empty state fails here, as it is shorter than two letters.
    if (!isJurisdictionCode(c.state))
        throw RecordReadError(fileName, "the state \"" + c.state + "\" is not a state's code");
    c.locality = in.text();
    if (!c.locality.empty() && !isJurisdictionCode(c.locality))
        throw RecordReadError(fileName, "the locality \"" + c.locality + "\" is not a locality's code");
    c.useStateRules = in.boolean();
    for (int i = 1; i < lines; ++i) {
        std::string name = in.text();
        std::string value = in.text();
        if (!knownField(name)) throw RecordReadError(fileName, "\"" + name + "\" is not a certificate field");
        if (value.empty()) throw RecordReadError(fileName, "the field \"" + name + "\" is empty");
        // emplace leaves the first value in place and reports false when the name is already
        // present.
        if (!c.certificate.fields.emplace(std::move(name), std::move(value)).second)
            throw RecordReadError(fileName, "a certificate field is given twice");
    }
    if (!in.atEnd()) throw RecordReadError(fileName, "the file goes on after its last field");
    return c;
}

StateCertificate fieldsOfForm(const StateRules& rules, const StateCertificate& c) {
    StateCertificate out;
    // Values are copied unchanged; names the form lacks are dropped.
    for (const auto& [name, value] : c.fields)
        if (rules.field(name)) out.fields.emplace(name, value);
    return out;
}

std::string stateCertificateProblem(const std::filesystem::path& folder, int year, const EmployeeStateCertificate& c) {
    StateRules state;
    std::string problem;
    if (!readStateRules(folder, year, c.state, state, &problem)) return problem;
    // With no locality, the state's form checks every field, unknown ones included.
    if (c.locality.empty()) return certificateRefusal(state, c.certificate);
    StateRules local;
    if (!readStateRules(folder, year, c.locality, local, &problem)) return problem;
    // Each form checks the fields it has; a field neither has is refused by the state's.
    StateCertificate forState = fieldsOfForm(state, c.certificate);
    // Yonkers' "resident" is in the locality's form only, so it goes to the locality's check
    // alone. A name neither form has goes to the state's check, which refuses it.
    for (const auto& [name, value] : c.certificate.fields)
        if (!state.field(name) && !local.field(name)) forState.fields.emplace(name, value);
    // The locality is checked only once the state's form accepts its share of the fields.
    if (std::string why = certificateRefusal(state, forState); !why.empty()) return why;
    return certificateRefusal(local, fieldsOfForm(local, c.certificate));
}

int stateRulesYearFor(const std::filesystem::path& folder, std::string_view code, int year) {
    std::set<int> years;
    for (const std::filesystem::path& f : stateRulesFiles(folder)) {
        // The file's stem must equal the code exactly; its year is taken from a parent folder
        // named with four digits.
        if (f.stem().string() != code) continue;
        const std::string y = f.parent_path().filename().string();
        if (y.size() == 4 && std::all_of(y.begin(), y.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
            years.insert(std::stoi(y));
    }
    if (years.empty()) return 0;
    // With years {2024, 2026}: 2025 gives 2024, 2023 gives 2024 (the earliest after it), and 2030
    // gives 2026.
    auto after = years.upper_bound(year);
    if (after != years.begin()) return *std::prev(after);
    return *after;
}

std::string certificateSaveRefusal(const std::filesystem::path& folder, int payYear, const EmployeeStateCertificate& c) {
    const int year = stateRulesYearFor(folder, c.state, payYear);
    // 0 means no year folder holds a file for the state.
    if (year == 0) return "No state withholding figures for " + c.state + " in the working folder.";
    return stateCertificateProblem(folder, year, c);
}

}  // namespace qv::statetax
