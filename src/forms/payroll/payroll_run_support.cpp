#include "forms/payroll/payroll_run_support.h"

#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/employee/employee_records.h"
#include "engine/employee/profile_files.h"
#include "engine/ledger/year_edges.h"
#include "forms/employee/new_open_save.h"
#include "forms/paysheet/pay_sheet_form.h"

namespace qv {

SheetBefore::SheetBefore(App& app) : user(app.UserFile), folder(app.folder()) {
    PaySheetForm& s = app.paySheetForm();
    boxes = s.txtAmount;
    week = s.txtWeek;
    caption = s.Caption;
    label = s.lbUser;
    opt1x = s.opt1x;
    opt2x = s.opt2x;
}

void SheetBefore::restore(App& app) const {
    openEmployee(app, folder, user);
    PaySheetForm& s = app.paySheetForm();
    s.txtAmount = boxes;
    s.txtWeek = week;
    s.opt1x = opt1x;
    s.opt2x = opt2x;
    // Without an employee open the sheet keeps its designed title.
    s.Caption = caption;
    s.lbUser = label;
}

bool readWeekly(const std::filesystem::path& folder, App& app, const std::string& name) {
    ProfileFileSet set{app.profile, app.overtime, app.state};
    if (auto use = readWholeFile(folder / (name + ".use"))) {
        try {
            readUseFile(*use, name + ".use", set);
            return set.profile.Weekly;
        } catch (const RecordReadError&) {}
    }
    return true;
}

std::optional<YearLedger> readOpenLedger(const std::filesystem::path& folder, const std::string& name, bool weekly) {
    const std::string ledgerName = ledgerFileName(name, weekly);
    auto content = readWholeFile(folder / ledgerName);
    if (!content) return std::nullopt;
    YearLedger ledger;
    try {
        readYearLedgerText(*content, ledgerName, weekly, ledger);
    } catch (const RecordReadError&) {
        return std::nullopt;
    }
    return ledger;
}

void readRowDefaults(const std::filesystem::path& folder, App& app, PayrollRow& row, const std::string& payDate) {
    row.weekly = readWeekly(folder, app, row.name);
    row.txtRow = "1";
    const auto ledger = readOpenLedger(folder, row.name, row.weekly);
    if (!ledger) return;
    // The run moves on: the row after the last one posted.
    const std::optional<int> next = proposedLedgerRow(*ledger, row.weekly, payDate);
    row.txtRow = next ? std::to_string(*next + 1) : std::string();
}

}  // namespace qv
