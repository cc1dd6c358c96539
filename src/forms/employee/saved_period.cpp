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

namespace {

constexpr std::string_view kSeparator = "  ";

// The sheet's labels in file order after the eight amounts.
std::array<std::string*, 18> sheetLabels(PaySheetForm& s) {
    return {&s.lbTaxDed[0], &s.lbTaxDed[1], &s.lbTaxDed[2], &s.lbTaxDed[3], &s.lbTaxDed[4],  &s.lbTaxDed[5],
            &s.lbTaxDed[6], &s.lbTaxDed[7], &s.lbTaxDed[8], &s.lbTaxDed[9], &s.lbTaxDed[10], &s.lbSDI,
            &s.lbSUI,       &s.lbCafe,      &s.lbGross,     &s.lbTaxes,     &s.lbDeduct,     &s.lbNet};
}

}  // namespace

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
    const std::filesystem::path path = file.has_parent_path() ? file : app.pathOf(file.string());
    if (!fileExists(path)) return false;
    auto values = readSavedPeriod(path);
    if (!values) {
        // A later save of the same period keeps this one aside.
        app.fileDamaged(path);
        return false;
    }
    PaySheetForm& sheet = app.paySheetForm();
    for (int i = 0; i < 8; ++i) sheet.txtAmount[i] = plainNumber((*values)[i]);
    auto labels = sheetLabels(sheet);
    for (std::size_t i = 0; i < labels.size(); ++i) *labels[i] = formatNumber((*values)[8 + i], kFmtLedger);
    // The pay date is the part of the name before the employee's name.
    std::string name = file.filename().string();
    std::size_t end = name.find(kSeparator);
    if (end == std::string::npos) end = name.size() >= 4 ? name.size() - 4 : name.size();
    std::string date = name.substr(0, end);
    for (char& c : date)
        if (c == '_') c = '/';
    sheet.txtWeek = date;
    return true;
}

}  // namespace qv
