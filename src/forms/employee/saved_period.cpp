/*
 * Saves the pay sheet as shown into a ".prv" file and shows such a file again without
 * recalculating. SavePayPeriod names the file from the pay date and UserFile, snapshots the sheet,
 * turns the snapshot into text, shows it back on the sheet and writes the text. restorePayPeriod
 * reads a snapshot back and copies it onto the sheet; GetPayPeriod asks for the file first.
 */
#include "forms/employee/saved_period.h"

#include <array>
#include <cmath>
#include <optional>

#include "common/file_io.h"
#include "common/format.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/record_line.h"
#include "engine/paysheet/saved_period_file.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/calculate.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/paysheet/pay_sheet_snapshot.h"

namespace qv {

bool SavePayPeriod(App& app) {
    PaySheetForm& sheet = app.paySheetForm();
    std::string problem;
    const std::string name = savedPeriodFileName(sheet.txtWeek, app.UserFile, &problem);
    if (name.empty()) {
        app.ui().message(payDateNotAFileNameMessage(sheet.txtWeek, problem));
        return false;
    }
    PaySheetSnapshot shown = snapshotPaySheet(app);
    const std::optional<std::string> text = savedPeriodText(shown);
    if (!text) {
        app.ui().message(kNonNumeric);
        return false;
    }
    // The sheet shows what was saved: "0" in each empty box and line.
    sheet.showLines(shown);
    sheet.lbGross = shown.lbGross;
    std::string error;
    // The sheet already shows the snapshot at this point, so a failed write leaves those values on
    // screen.
    if (!app.saveFile(app.pathOf(name), *text, &error)) {
        app.ui().message(periodNotSavedMessage(name, error));
        return false;
    }
    return true;
}

bool GetPayPeriod(App& app) {
    auto chosen = app.ui().openFile("Get Pay Period", "Saved Files (*.prv)|*.prv", app.folder());
    if (!chosen) return false;
    return restorePayPeriod(app, *chosen);
}

bool restorePayPeriod(App& app, const std::filesystem::path& file) {
    // Choosing a file makes its folder the working folder.
    if (file.has_parent_path()) app.setFolder(file.parent_path());
    // A bare file name is resolved in the working folder.
    const std::filesystem::path path = file.has_parent_path() ? file : app.pathOf(file.string());
    // A missing file returns false with no message.
    if (!fileExists(path)) return false;
    const std::optional<PaySheetSnapshot> saved = restoredPeriodSheet(path);
    if (!saved) {
        // A later save of the same period keeps this one aside.
        app.fileDamaged(path);
        return false;
    }
    PaySheetForm& sheet = app.paySheetForm();
    sheet.txtAmount = saved->txtAmount;
    sheet.showLines(*saved);
    sheet.lbGross = saved->lbGross;
    sheet.txtWeek = saved->txtWeek;
    return true;
}

}  // namespace qv
