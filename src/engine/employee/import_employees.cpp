/*
 * Imports employees from CSV text in two phases, so that either every row takes effect or none
 * does. readRows checks the header and each row against the column rules, against the other rows
 * and against the folder's employees, and any message stops the import there. The rows are then
 * applied one by one inside a temporary copy of the folder, each through the functions the
 * program's windows use. Only when every row has succeeded are the row employees' files read back
 * from the copy and written into the folder by a single commitFileBatch.
 */
#include "engine/employee/import_employees.h"

#include <stdlib.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "common/csv.h"
#include "common/date.h"
#include "common/file_batch.h"
#include "common/file_io.h"
#include "common/key_filter.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/text.h"
#include "engine/employee/employee_files.h"
#include "engine/employee/employee_list.h"
#include "engine/employee/employee_records.h"
#include "engine/employee/employment.h"
#include "engine/employee/new_employee.h"
#include "engine/employee/profile_entry.h"
#include "engine/employee/ssn_on_paper.h"
#include "engine/federal/form_w4.h"
#include "engine/federal/form_w4_entry.h"
#include "engine/paysheet/pay_service.h"
#include "engine/paysheet/sheet_opening.h"
#include "engine/statetax/certificate_file.h"
#include "engine/employee/import_bank_account.h"

namespace qv {

namespace {

namespace fs = std::filesystem;

// One row: its number in the file (the header is row 1) and its cells by
// column name; an empty cell is left out.
struct Row {
    // The line number in the file, with blank lines counted, so messages point at the line the
    // user sees.
    std::size_t number = 0;
    std::map<std::string, std::string> cells;
    bool exists = false;  // an employee of that name is in the folder
    const std::string* cell(const std::string& column) const {
        auto it = cells.find(column);
        return it == cells.end() ? nullptr : &it->second;
    }
};

// The certificate field a "state_" column names; empty for none.
std::string_view certificateFieldOf(const std::string& column) {
    if (!column.starts_with(kImportCertificateFieldPrefix)) return {};
    const std::string_view field = std::string_view(column).substr(kImportCertificateFieldPrefix.size());
    // Returns the table's own entry rather than `field`, so the returned view does not point into
    // `column`.
    for (std::string_view n : statetax::kCertificateFieldNames)
        if (n == field) return n;
    return {};
}

bool certificateColumn(const std::string& name) {
    return !certificateFieldOf(name).empty() ||
           std::any_of(kImportCertificateColumns.begin(), kImportCertificateColumns.end(),
                       [&](const ImportColumn& c) { return c.name == name; });
}

bool knownColumn(const std::string& name) {
    // A header name must be the state column, a certificate or bank column, or one of
    // kImportColumns; readRows refuses any other name.
    if (name == kImportStateColumn.name || certificateColumn(name) || importBankColumn(name)) return true;
    return std::any_of(kImportColumns.begin(), kImportColumns.end(),
                       [&](const ImportColumn& c) { return c.name == name; });
}

bool typedNumber(const std::string& text) {
    // Every character must pass numericKeyAccepted, and the whole text must also convert as a
    // number.
    return std::all_of(text.begin(), text.end(), numericKeyAccepted) && convertNumber(text).has_value();
}

std::optional<bool> yesNo(const std::string& text) {
    // Case-insensitive: yes, 1 or true; no, 0 or false. Any other text gives none, which
    // cellProblem refuses for w4_step2.
    const std::string t = lower(text);
    if (t == "yes" || t == "1" || t == "true") return true;
    if (t == "no" || t == "0" || t == "false") return false;
    return std::nullopt;
}

// What is wrong with one cell; empty when it is fine.
std::string cellProblem(const std::string& column, const std::string& v) {
    // Each check fires only for its own column. A column that none of them names falls through to
    // the bank checks, which pass any column outside the bank columns.
    if (column == "ssn" && !ssnShaped(v)) return "\"" + v + "\" is not nine digits (123456789 or 123-45-6789).";
    // The rates and the W-4 steps must be numbers, except w4_step2, which is yes or no.
    if ((column == "rate" || column == "rate2" || column.starts_with("w4_step")) && column != "w4_step2" &&
        !typedNumber(v))
        return "\"" + v + "\" is not a number.";
    // Status is matched exactly, so "single" is refused, while frequency, locality and rules
    // ignore case.
    if (column == "status" && v != "Single" && v != "Married") return "\"" + v + "\" is not Single or Married.";
    // Exactly one digit is allowed: "10" and "-1" are both refused.
    if (column == "exemptions" && (v.size() != 1 || v[0] < '0' || v[0] > '9'))
        return "\"" + v + "\" is not an exemption count from 0 to 9.";
    if (column == "frequency" && lower(v) != "weekly" && lower(v) != "bi-weekly" && lower(v) != "biweekly")
        return "\"" + v + "\" is not Weekly or Bi-Weekly.";
    if ((column == "hired" || column == "ended") && !parseShortDate(v))
        return "\"" + v + "\" is not a date (M/D/YYYY).";
    if (column == "w4" && v != "2019" && v != "2020") return "\"" + v + "\" is not 2019 or 2020.";
    if (column == "w4_status" && std::find(kW4StatusNames.begin(), kW4StatusNames.end(), v) == kW4StatusNames.end())
        return "\"" + v + "\" is not a filing status of the form (\"" + std::string(kW4StatusNames[0]) + "\", \"" +
               std::string(kW4StatusNames[1]) + "\" or \"" + std::string(kW4StatusNames[2]) + "\").";
    if (column == "w4_step2" && !yesNo(v)) return "\"" + v + "\" is not yes or no.";
    if (column == kImportStateColumn.name && (v.size() != 2 || !statetax::isJurisdictionCode(v)))
        return "\"" + v + "\" is not a state's two-letter code.";
    if (column == "state_locality" && lower(v) != "nyc" && lower(v) != "yonkers" && lower(v) != "none")
        return "\"" + v + "\" is not NYC, Yonkers or none.";
    if (column == "state_rules" && lower(v) != "state" && lower(v) != "table")
        return "\"" + v + "\" is not state or table.";
    return importBankCellProblem(column, v);
}

std::string at(const Row& r, const std::string& column) {
    // Gives "Row 4, column "ssn": " for a cell and "Row 4: " for the row as a whole.
    return "Row " + std::to_string(r.number) + (column.empty() ? "" : ", column \"" + column + "\"") + ": ";
}

// The rows of the file, each checked on its own and against the others and
// the folder; the refusals in `problems`.
std::vector<Row> readRows(const fs::path& folder, std::string_view text, bool update,
                          std::vector<std::string>& problems) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The `<=` lets a text ending in a newline produce a final empty line, and an empty text
    // produce one empty line; blank lines are skipped below.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        // Strips the carriage return of CRLF line endings.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first column's name.
    if (!lines.empty() && lines[0].starts_with("\xEF\xBB\xBF")) lines[0].erase(0, 3);
    std::vector<std::string> header;
    // A header that does not split as CSV leaves no columns, which the missing-employee-column
    // check below then reports.
    if (auto h = lines.empty() ? std::nullopt : splitCsv(lines[0])) header = *h;
    std::set<std::string> seen;
    for (std::string& name : header) {
        name = lower(trimmed(name));
        if (!knownColumn(name))
            problems.push_back("Row 1: \"" + name + "\" is not a column this import knows.");
        else if (!seen.insert(name).second)
            problems.push_back("Row 1: the column \"" + name + "\" is named twice.");
    }
    if (!seen.count("employee")) problems.push_back("Row 1: the header names no \"employee\" column.");
    // Any header problem ends the reading, because rows cannot be checked against a wrong header.
    if (!problems.empty()) return {};

    // Sorted, which the binary_search below requires.
    const std::vector<std::string> existing = employeesOfFolder(folder);
    std::vector<Row> rows;
    std::map<std::string, std::size_t> names;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // A blank line is skipped but still counted, so the rows after it keep their line numbers.
        if (trimmed(lines[i]).empty()) continue;
        Row r;
        r.number = i + 1;
        const auto fields = splitCsv(lines[i]);
        // A row of the wrong width, or with an unclosed quote, cannot be matched to the columns,
        // so it is skipped after its message.
        if (!fields || fields->size() != header.size()) {
            problems.push_back(at(r, "") + (fields ? "it has " + std::to_string(fields->size()) +
                                                         " cells, the header " + std::to_string(header.size()) + "."
                                                   : std::string("a quoted cell is not closed.")));
            continue;
        }
        for (std::size_t c = 0; c < header.size(); ++c) {
            const std::string v = trimmed((*fields)[c]);
            if (v.empty()) continue;
            if (std::string p = cellProblem(header[c], v); !p.empty()) problems.push_back(at(r, header[c]) + p);
            // A refused cell is still stored, since its message already stops the import.
            r.cells[header[c]] = v;
        }
        const std::string* name = r.cell("employee");
        if (!name) {
            problems.push_back(at(r, "employee") + "the employee's name is empty.");
            continue;
        }
        if (std::string p = employeeNameProblem(*name); !p.empty()) problems.push_back(at(r, "employee") + p);
        if (BankCellRefusal b = importBankRowProblem(r.cells); !b.why.empty())
            problems.push_back(at(r, b.column) + b.why);
        // Only the first row of each name is remembered, so every later copy points back to that
        // row.
        if (auto [it, fresh] = names.emplace(*name, r.number); !fresh)
            problems.push_back(at(r, "employee") + "\"" + *name + "\" is also on row " + std::to_string(it->second) +
                               ".");
        r.exists = std::binary_search(existing.begin(), existing.end(), *name);
        // Without update, an existing employee is refused; with update, the row changes only the
        // columns it fills.
        if (r.exists && !update)
            problems.push_back(at(r, "employee") + "\"" + *name +
                               "\" is an employee already (import with update to "
                               "change the named fields).");
        rows.push_back(std::move(r));
    }
    // Rows are returned even when there are problems, because the caller stops on any message
    // rather than on an empty list.
    if (rows.empty() && problems.empty()) problems.push_back("The file has no employee rows.");
    return rows;
}

// A folder of the system's temporary folder, removed at the end.
struct Staging {
    Staging() {
        std::string pattern = (fs::temp_directory_path() / "quorvane_import_XXXXXX").string();
        // mkdtemp fills in the X's with a unique name and creates the folder. On failure `path`
        // stays empty, and importEmployees checks for that before staging.
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~Staging() {
        std::error_code ec;
        // Runs on every return from importEmployees, whether it succeeded or refused, and ignores
        // any error from the removal.
        if (!path.empty()) fs::remove_all(path, ec);
    }
    // Not copyable, so only one object ever removes the folder.
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;
    fs::path path;
};

// The folder's own files (the tax years, the federal tables, the employer
// record, the state figures) into the staging folder, and the files of the
// employees that rows update; no other employee's.
bool stage(const fs::path& folder, const fs::path& to, const std::vector<Row>& rows, std::string& problem) {
    std::error_code ec;
    const std::vector<std::string> employees = employeesOfFolder(folder);
    // Iteration and copying share `ec`, so the first error from either stops the loop and becomes
    // the problem reported below.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        std::error_code typeError;
        // Uses its own error code, so an entry whose type cannot be read is skipped instead of
        // failing the staging.
        if (!it->is_regular_file(typeError) || file.starts_with(".")) continue;
        // A file belonging to any employee of the folder is left out here; the loop below adds
        // back the employees that rows update.
        if (std::any_of(employees.begin(), employees.end(),
                        [&](const std::string& e) { return employeeFileKindOf(e, file) != nullptr; }))
            continue;
        fs::copy_file(it->path(), to / file, ec);
        if (ec) break;
    }
    if (!ec && fs::is_directory(folder / "state"))
        fs::copy(folder / "state", to / "state", fs::copy_options::recursive, ec);
    for (const Row& r : rows) {
        if (ec || !r.exists) continue;
        // Only existing employees have files to copy. The employee cell is always present, because
        // readRows keeps no row without it.
        for (const fs::path& f : employeeFilesOnDisk(folder, r.cells.at("employee"))) {
            fs::copy_file(f, to / f.filename(), ec);
            if (ec) break;
        }
    }
    if (ec) problem = "The files cannot be prepared for the import: " + ec.message() + ".";
    return !ec;
}

// The messages of one step as one text.
std::string joined(const std::vector<std::string>& messages) {
    std::string out;
    for (const std::string& m : messages) out += (out.empty() ? "" : " ") + m;
    return out;
}

// Writes each file into the staging folder; false, with the message naming
// the file in `why`, at the first that cannot be written.
bool writeStaged(const std::vector<FileWrite>& files, std::string& why) {
    // Stops at the first file that fails; files written before it remain in the staging folder,
    // which is discarded anyway.
    for (const FileWrite& f : files) {
        std::string error;
        if (!replaceFile(f.path, f.bytes, &error)) {
            why = cannotSaveFileMessage(f.path.filename().string(), error);
            return false;
        }
    }
    return true;
}

bool anyOf(const Row& r, std::initializer_list<const char*> columns) {
    return std::any_of(columns.begin(), columns.end(), [&](const char* c) { return r.cell(c) != nullptr; });
}

// The row's certificate cells laid over the employee's certificate (a new
// one when there is none, worked by the state's rules), the state from the
// "state" cell or the certificate; another state's form starts blank. Saved
// as the certificate window saves it; the refusal in `problem`.
bool saveRowCertificate(const fs::path& stage, const EmployeeRecords& rec, const Date& today, const Row& r,
                        std::string& problem) {
    const std::optional<statetax::EmployeeStateCertificate>& saved = rec.stateCertificate;
    // A blank certificate starts with the state's rules turned on; a saved certificate keeps its
    // own choice.
    statetax::EmployeeStateCertificate c = saved.value_or(statetax::EmployeeStateCertificate{});
    if (!saved) c.useStateRules = true;
    if (const std::string* state = r.cell(std::string(kImportStateColumn.name)); state && *state != c.state) {
        // Everything except the rules choice is reset.
        c = {*state, "", c.useStateRules, {}};
    }
    if (c.state.empty()) {
        problem = at(r, std::string(kImportStateColumn.name)) + "the state certificate needs the employee's state.";
        return false;
    }
    // Cells are visited in column-name order. "none" clears the locality, any other locality is
    // stored in upper case, and each prefixed column sets its field exactly as typed.
    for (const auto& [column, value] : r.cells) {
        if (column == "state_locality")
            c.locality = lower(value) == "none" ? "" : upper(value);
        else if (column == "state_rules")
            c.useStateRules = lower(value) == "state";
        else if (const std::string_view field = certificateFieldOf(column); !field.empty())
            c.certificate.fields[std::string(field)] = value;
    }
    // The year of the pay date a cleared sheet proposes for the employee.
    const int payYear = payDateOnOrAfter(stage, scheduleOf(rec.profile), today).year;
    statetax::StateRules rules;
    // When a rules year is found and its rules can be read, the fields are rewritten by
    // canonicalFields; otherwise they stay as typed. The save check below judges them in both
    // cases.
    if (const int year = statetax::stateRulesYearFor(stage, c.state, payYear);
        year != 0 && statetax::readStateRules(stage, year, c.state, rules, nullptr))
        c.certificate = statetax::canonicalFields(rules, c.certificate);
    std::string why = statetax::certificateSaveRefusal(stage, payYear, c);
    // The refusal check runs before the write, so a refused certificate is never written.
    if (!why.empty() || !writeStaged({{stage / (rec.name + std::string(statetax::kStateCertificateExt)),
                                       statetax::stateCertificateFileText(c)}},
                                     why)) {
        problem = at(r, "") + "the state certificate is refused. " + why;
        return false;
    }
    return true;
}

// Makes or changes the row's employee in the staging folder as File "New",
// the profile window, the Form W-4 window, the Direct Deposit window and the
// dates would, each step a fresh start of the program on the employee; the
// refusal in `problem`.
bool makeEmployee(const fs::path& stageFolder, const Date& today, const Row& r, std::string& problem) {
    const std::string name = r.cells.at("employee");
    const std::string rowAt = at(r, "");
    if (!r.exists) {
        // As File "New" makes the employee on a fresh start of the program:
        // the start-up's profile of no files before, the sheet on today.
        NewEmployeeRequest request;
        request.name = name;
        request.payDate = shortDate(today);
        request.todayYear = today.year;
        if (const std::string* state = r.cell("state")) request.stateAnswer = *state;
        request.before = profileOnScreenOpening(EmployeeProfile{});
        const NewEmployeeFiles made = newEmployeeFiles(stageFolder, request);
        // Builds the messages to show: the state message goes ahead of the first pay's messages,
        // or the refusal alone replaces them when there is one.
        std::vector<std::string> said = made.first.messages;
        if (!made.stateMessage.empty()) said.insert(said.begin(), made.stateMessage);
        if (!made.refusal.empty()) said = {made.refusal};
        std::string why;
        // Success requires no refusal, a first pay that is Done, and both batches of files
        // written, settings first.
        if (!made.refusal.empty() || made.first.outcome != PayOutcome::Done || !writeStaged(made.settingsFiles, why) ||
            !writeStaged(made.first.files, why)) {
            problem = rowAt + "the employee cannot be made. " + joined(said) + (why.empty() ? "" : " " + why);
            return false;
        }
    }
    // Each step reads the employee's files as they stand after the one before.
    EmployeeRecords rec;
    auto opened = [&]() {
        // readEmployeeRecords clears `rec` first; when a file is damaged, corruptFileMessage names
        // it in the problem.
        if (auto bad = readEmployeeRecords(stageFolder, name, rec); !bad)
            return true;
        else
            problem = rowAt + "the employee's files cannot be read. " + corruptFileMessage(*bad);
        return false;
    };
    // Runs only for rows with a profile column. The cells go into the window's boxes as typed, so
    // profileFromBoxes applies the window's own checks.
    if (anyOf(r, {"name", "ssn", "address", "city_state_zip", "rate", "rate2", "status", "exemptions", "frequency"})) {
        if (!opened()) return false;
        const EmployeeProfile before = profileAsOpened(rec.profile);
        ProfileBoxes b = openedBoxes(before);
        auto set = [&](const char* column, std::string& box) {
            if (const std::string* v = r.cell(column)) box = *v;
        };
        set("name", b.txtName);
        set("ssn", b.txtSSnum);
        set("address", b.txtAddress);
        set("city_state_zip", b.txtStateCityZip);
        set("rate", b.txtHourRate);
        set("rate2", b.txtHourRate2);
        set("status", b.cboStatus);
        set("exemptions", b.cboDepend);
        if (const std::string* f = r.cell("frequency")) {
            // Any accepted frequency other than weekly means bi-weekly.
            b.optWeek = lower(*f) == "weekly";
            b.optBiWeek = !b.optWeek;
        }
        const ProfileEntry entry = profileFromBoxes(before, b);
        if (!entry.profile) {
            problem = rowAt + std::string(entry.refusal);
            return false;
        }
        // The screen's Save: every file of the employee, as the save-all writes them.
        std::string why;
        if (!writeStaged(employeeFileWrites(stageFolder, rec, *entry.profile, prepareSettings(rec)), why)) {
            problem = rowAt + "the profile cannot be saved. " + why;
            return false;
        }
    }
    if (anyOf(r, {"w4", "w4_status", "w4_step2", "w4_step3", "w4_step4a", "w4_step4b", "w4_step4c"})) {
        if (!opened()) return false;
        // The boxes start from the saved form and its Step 4(c) amount, so blank cells keep the
        // saved values.
        W4Boxes b = boxesOfFormW4(rec.w4, rec.profile.FedAddL);
        if (const std::string* v = r.cell("w4")) b.from2020 = *v == "2020";
        if (const std::string* v = r.cell("w4_status")) b.filingStatus = *v;
        // yesNo cannot return none here, because readRows refused any other w4_step2 text and a
        // refusal stops the import.
        if (const std::string* v = r.cell("w4_step2")) b.step2 = *yesNo(*v) ? 1 : 0;
        for (auto [column, box] : {std::pair{"w4_step3", &b.step3}, std::pair{"w4_step4a", &b.step4a},
                                   std::pair{"w4_step4b", &b.step4b}, std::pair{"w4_step4c", &b.step4c}})
            if (const std::string* v = r.cell(column)) *box = *v;
        // w4_step4c is not in this list, so it is the only step cell allowed with a pre-2020 form.
        // `from2020` comes from the w4 cell or, without one, from the saved form.
        if (!b.from2020 && anyOf(r, {"w4_status", "w4_step2", "w4_step3", "w4_step4a", "w4_step4b"})) {
            problem = at(r, "w4") + "the steps of a Form W-4 from 2020 on need w4 2020.";
            return false;
        }
        const W4Entry entry = formW4FromBoxes(rec.w4, b);
        if (!entry.w4) {
            problem = rowAt + entry.refusal;
            return false;
        }
        // The form and its Step 4(c), which the state file carries with the
        // profile's other federal fields.
        rec.w4 = *entry.w4;
        rec.profile.FedAddL = entry.fedAddL;
        std::string why;
        if (!writeStaged(formW4FileWrites(stageFolder, rec, rec.profile, prepareSettings(rec).state), why)) {
            problem = rowAt + "the Form W-4 cannot be saved. " + why;
            return false;
        }
    }
    if (std::any_of(r.cells.begin(), r.cells.end(), [](const auto& c) { return certificateColumn(c.first); })) {
        // Rereads the files so that the pay schedule and the saved certificate reflect the earlier
        // steps.
        if (!opened() || !saveRowCertificate(stageFolder, rec, today, r, problem)) return false;
    }
    if (std::any_of(r.cells.begin(), r.cells.end(), [](const auto& c) { return importBankColumn(c.first); }))
        if (BankCellRefusal b = saveImportedBankAccount(stageFolder, name, r.cells); !b.why.empty()) {
            problem = at(r, b.column) + b.why;
            return false;
        }
    if (anyOf(r, {"hired", "ended"})) {
        Employment e;
        // A missing NAME.emp gives empty dates. Only the current spell's dates change, so an
        // import never creates a rehire.
        if (!readEmployment(stageFolder, name, e, &problem)) {
            problem = rowAt + problem;
            return false;
        }
        // parseShortDate cannot fail here, because readRows already checked both dates.
        if (const std::string* v = r.cell("hired")) e.current.hired = parseShortDate(*v);
        if (const std::string* v = r.cell("ended")) e.current.ended = parseShortDate(*v);
        // The check runs on the merged dates, so a row that gives only ended is judged against the
        // saved hire date.
        if (std::string p = employmentProblem(e); !p.empty()) {
            problem = at(r, "ended") + p;
            return false;
        }
        if (!writeEmployment(stageFolder, name, e, &problem)) {
            problem = rowAt + problem;
            return false;
        }
    }
    return true;
}

}  // namespace

ImportOutcome importEmployees(const fs::path& folder, const Date& today, std::string_view csvText, bool update) {
    ImportOutcome out;
    const std::vector<Row> rows = readRows(folder, csvText, update, out.messages);
    // Any message from the reading means nothing is staged or written.
    if (!out.messages.empty()) return out;
    Staging staging;
    std::string problem;
    if (staging.path.empty() || !stage(folder, staging.path, rows, problem)) {
        out.messages.push_back(problem.empty() ? "No temporary folder can be made for the import." : problem);
        return out;
    }
    // Rows are applied in file order within one staging folder, and the first refusal stops them
    // all.
    for (const Row& r : rows)
        if (!makeEmployee(staging.path, today, r, problem)) {
            out.messages.push_back(problem + " Nothing was imported.");
            return out;
        }
    // Every file of every row's employee, written into the folder as one step.
    std::vector<FileReplacement> files;
    for (const Row& r : rows) {
        const std::string& name = r.cells.at("employee");
        // Every file the employee has in the copy is taken, changed or not, so the batch holds the
        // employee's files whole.
        for (const fs::path& f : employeeFilesOnDisk(staging.path, name)) {
            auto bytes = readWholeFile(f);
            if (!bytes) {
                out.messages.push_back(f.filename().string() + " cannot be read back. Nothing was imported.");
                return out;
            }
            files.push_back({folder / f.filename(), std::move(*bytes)});
        }
        (r.exists ? out.updated : out.created).push_back(name);
    }
    // One batch covers all rows; if it fails, neither the created nor the updated list is
    // reported.
    if (!commitFileBatch(folder, files, &problem)) {
        out.created.clear();
        out.updated.clear();
        out.messages.push_back(problem + " Nothing was imported.");
        return out;
    }
    out.ok = true;
    out.messages.push_back(std::to_string(out.created.size()) + " employees made, " +
                           std::to_string(out.updated.size()) + " changed.");
    return out;
}

}  // namespace qv
