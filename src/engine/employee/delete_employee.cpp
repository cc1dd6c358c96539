/*
 * Decides whether an employee may be deleted, then moves all of their files into a fresh folder
 * under Deleted/. deleteEmployeeRefusal checks, in order: that the profile exists, that the weekly
 * and bi-weekly open ledgers are unreadable or hold a posted row, and that no year-shaped file
 * exists. deleteEmployee asks it first. The move itself is all or nothing: on a failed rename, the
 * files already moved are put back and the new folder is removed.
 */
#include "engine/employee/delete_employee.h"

#include <system_error>

#include "common/file_io.h"
#include "engine/employee/employee_files.h"
#include "engine/employee/employee_list.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/year_ledger.h"
#include "engine/payroll/payroll_run.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

bool hasPostedRow(const YearLedger& ledger) {
    // A row equal to a default-constructed LedgerRow is an empty slot; any other row was posted.
    for (const LedgerRow& row : ledger.rows)
        if (!(row == LedgerRow{})) return true;
    return false;
}

// A free folder below "Deleted/" for the employee's files.
fs::path freeKeepingFolder(const fs::path& deleted, const std::string& name) {
    std::error_code ec;
    fs::path p = deleted / name;
    // symlink_status makes any entry, even a dangling link, count as taken. For example, with
    // Deleted/Ann and Deleted/Ann.2 present, the files go to Deleted/Ann.3.
    for (int n = 2; fs::exists(fs::symlink_status(p, ec)); ++n) p = deleted / (name + "." + std::to_string(n));
    return p;
}

}  // namespace

std::string deleteEmployeeRefusal(const fs::path& folder, const std::string& name) {
    const std::string quoted = "\"" + name + "\"";
    // The name is validated before it is used in a path. The .use profile is what makes the
    // employee exist.
    if (name.empty() || !employeeNameProblem(name).empty() || !fileExists(folder / (name + ".use")))
        return "There is no employee " + quoted + " in the folder.";
    const std::string endInstead = " Give the employee an end date instead: the year's reports keep them.";
    for (const bool weekly : {true, false}) {
        const fs::path open = openLedgerPath(folder, name, weekly);
        if (!fileExists(open)) continue;
        const std::optional<YearLedger> ledger = readOpenLedger(folder, name, weekly);
        // A ledger that cannot be read may hold anything: it is history too.
        if (!ledger || hasPostedRow(*ledger))
            return quoted + " has posted pay periods and cannot be deleted." + endInstead;
    }
    // A closed year, or a year's opening balances: paid before.
    for (const fs::path& f : employeeFilesOnDisk(folder, name)) {
        const EmployeeFileKind* kind = employeeFileKindOf(name, f.filename().string());
        // Only the OfAYear kinds block a delete: closed ledgers, opening balances and a closed
        // year's period states. The first such file found is named.
        if (kind == nullptr || kind->shape != EmployeeFileShape::OfAYear) continue;
        return quoted + " has " + std::string(kind->what) + " (" + f.filename().string() +
               ") and cannot be deleted." + endInstead;
    }
    return {};
}

DeletedEmployee deleteEmployee(const fs::path& folder, const std::string& name) {
    DeletedEmployee out;
    out.message = deleteEmployeeRefusal(folder, name);
    if (!out.message.empty()) return out;
    // The list is taken before the keeping folder is made. That folder is not a regular file, so
    // it would not be listed anyway.
    const std::vector<fs::path> files = employeeFilesOnDisk(folder, name);
    std::error_code ec;
    const fs::path deleted = folder / kDeletedFolderName;
    const fs::path keep = freeKeepingFolder(deleted, name);
    // create_directories also makes Deleted/ itself when it is absent.
    fs::create_directories(keep, ec);
    if (ec) {
        out.message = "The folder " + keep.string() + " cannot be made: " + ec.message() + ". Nothing was moved.";
        return out;
    }
    std::vector<fs::path> moved;
    for (const fs::path& f : files) {
        fs::rename(f, keep / f.filename(), ec);
        if (ec) {
            const std::string why = ec.message();
            // All or nothing: what was moved goes back.
            for (const fs::path& m : moved) {
                std::error_code back;
                // Errors while putting files back are not reported.
                fs::rename(keep / m.filename(), m, back);
            }
            // Removes the keeping folder only if it is empty; Deleted/ itself stays.
            fs::remove(keep, ec);
            out.message = f.filename().string() + " cannot be moved: " + why + ". Nothing was moved.";
            return out;
        }
        moved.push_back(f);
        out.files.push_back(f.filename().string());
    }
    out.ok = true;
    out.keptIn = keep;
    // The message names the folder relative to the employee folder, for example Deleted/Ann.2.
    out.message = "\"" + name + "\" was deleted: " + std::to_string(files.size()) + " files were moved into " +
                  (fs::path(kDeletedFolderName) / keep.filename()).string() + ".";
    return out;
}

std::string deleteEmployeeQuestion(const std::string& name) {
    return "Delete the employee \"" + name + "\"? The files are moved into the folder \"" + kDeletedFolderName +
           "\", not erased.";
}

}  // namespace qv
