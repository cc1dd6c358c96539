/*
 * Reads, writes and checks the hire and end dates kept in NAME.emp, and turns them into each
 * employee's standing on a date. readEmploymentText and employmentFileText convert between record
 * lines and an Employment, and readEmployment and writeEmployment wrap them with the file itself.
 * employeeRoster calls readEmployment and notEmployedOn for each name that employeesOfFolder
 * gives. Dates are ordered only by compareDates, one field at a time.
 */
#include "engine/employee/employment.h"

#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/employee/employee_list.h"

namespace qv {

namespace {

// A missing date is written as an empty field, and dateField reads an empty field back as no date.
std::string dateText(const std::optional<Date>& d) { return d ? shortDate(*d) : std::string(); }

// Reads the next field. An empty field is no date; any other text must parse as M/D/YYYY, or the
// whole reading fails with an error that names the file.
std::optional<Date> dateField(RecordReader& r) {
    const std::string text = r.text();
    if (text.empty()) return std::nullopt;
    const std::optional<Date> d = parseShortDate(text);
    if (!d) throw RecordReadError(r.fileName(), "\"" + text + "\" in " + r.fileName() + " is not a date.");
    return d;
}

}  // namespace

// Compares year first, then month, then day, so 12/31/2025 comes before 1/1/2026 even though its
// month and day are larger.
int compareDates(const Date& a, const Date& b) {
    if (a.year != b.year) return a.year < b.year ? -1 : 1;
    if (a.month != b.month) return a.month < b.month ? -1 : 1;
    if (a.day != b.day) return a.day < b.day ? -1 : 1;
    return 0;
}

std::string employmentFileText(const Employment& e) {
    RecordWriter w;
    w.text(dateText(e.current.hired)).text(dateText(e.current.ended)).endLine();
    for (const EmploymentSpell& s : e.earlier) w.text(dateText(s.hired)).text(dateText(s.ended)).endLine();
    return w.str();
}

// After the current spell's two fields, each further pair of fields is one earlier spell, kept in
// file order (latest first) until the reader reaches its end.
Employment readEmploymentText(std::string_view content, const std::string& fileName) {
    RecordReader r(content, fileName);
    Employment e;
    e.current.hired = dateField(r);
    e.current.ended = dateField(r);
    while (!r.atEnd()) {
        EmploymentSpell s;
        s.hired = dateField(r);
        s.ended = dateField(r);
        e.earlier.push_back(s);
    }
    return e;
}

bool readEmployment(const std::filesystem::path& folder, const std::string& name, Employment& out,
                    std::string* problem) {
    // Cleared first so that no dates left over from the caller survive a missing or failing file.
    out = {};
    const std::string fileName = name + std::string(kEmploymentExt);
    const std::filesystem::path path = folder / fileName;
    const std::optional<std::string> content = readWholeFile(path);
    if (!content) {
        std::error_code ec;
        // symlink_status looks at the link itself, so a dangling link counts as present but
        // unreadable; only a path with nothing at it is the no-dates case.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return true;
        if (problem) *problem = fileName + " cannot be read.";
        return false;
    }
    try {
        out = readEmploymentText(*content, fileName);
    } catch (const RecordReadError& e) {
        if (problem) *problem = e.what();
        // Spells parsed before the bad field are dropped too.
        out = {};
        return false;
    }
    return true;
}

bool writeEmployment(const std::filesystem::path& folder, const std::string& name, const Employment& e,
                     std::string* error) {
    return replaceFile(folder / (name + std::string(kEmploymentExt)), employmentFileText(e), error);
}

std::string notEmployedOn(const Employment& e, const Date& payDate) {
    // Both comparisons are strict: an end date or a hire date equal to the pay date still counts
    // as employed on that day.
    if (e.current.ended && compareDates(*e.current.ended, payDate) < 0) return "left on " + shortDate(*e.current.ended);
    if (e.current.hired && compareDates(*e.current.hired, payDate) > 0) return "hired on " + shortDate(*e.current.hired);
    return {};
}

std::string RosterEntry::label() const {
    if (!problem.empty()) return name + " (dates unreadable: " + problem + ")";
    return away.empty() ? name : name + " (" + away + ")";
}

std::vector<RosterEntry> employeeRoster(const std::filesystem::path& folder, const Date& on) {
    std::vector<RosterEntry> roster;
    for (const std::string& name : employeesOfFolder(folder)) {
        RosterEntry entry;
        entry.name = name;
        // When reading fails, readEmployment has left `dates` empty, so `away` and `left` keep
        // their defaults and only `problem` marks the entry.
        if (readEmployment(folder, name, entry.dates, &entry.problem)) {
            const EmploymentSpell& now = entry.dates.current;
            entry.away = notEmployedOn(entry.dates, on);
            entry.left = now.ended && compareDates(*now.ended, on) < 0;
        }
        roster.push_back(std::move(entry));
    }
    return roster;
}

std::string employmentProblem(const Employment& e) {
    if (e.current.hired && e.current.ended && compareDates(*e.current.ended, *e.current.hired) < 0)
        return "The end date " + shortDate(*e.current.ended) + " is before the hire date " +
               shortDate(*e.current.hired) + ".";
    return {};
}

void rehire(Employment& e, std::optional<Date> hired) {
    // A spell with neither date is discarded rather than kept. Inserting at the front keeps
    // `earlier` latest first.
    if (e.current.hired || e.current.ended) e.earlier.insert(e.earlier.begin(), e.current);
    e.current = EmploymentSpell{hired, std::nullopt};
}

}  // namespace qv
