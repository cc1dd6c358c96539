#include "forms/paysheet/sheet_records.h"

#include <optional>
#include <string>
#include <string_view>

#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/employee/profile_files.h"
#include "engine/employee/w4_file.h"
#include "engine/local/city_tables.h"
#include "engine/local/non_city_table.h"
#include "engine/state/state_settings.h"
#include "engine/statetax/certificate_file.h"
#include "forms/leave/leave_form.h"
#include "forms/ledger/year_close.h"
#include "forms/local/city_form.h"
#include "forms/local/non_city_form.h"
#include "forms/overtime/overtime_form.h"
#include "forms/paysheet/app.h"
#include "forms/state/state_form.h"

namespace qv {

SheetRecords paySheetRecords(App& app) {
    SheetRecords out;
    EmployeeRecords& rec = out.records;

    // The settings as saved, with the fields the profile files carry; the
    // profile files, the overtime rows and the Form W-4 are read to find
    // them damaged. An employee without a state file has none of its own:
    // it starts from the defaults, never from the settings of the employee
    // open before it.
    using F = EmployeeFile;
    readEmployeeFiles(app.folder(), app.UserFile,
                      {F::City, F::State, F::Use, F::And, F::Cfe, F::Overtime, F::W4, F::NonCity, F::Certificate},
                      rec, out.damaged);
    // What the calculation saves is written whether or not it matches.
    rec.fileBytes.clear();

    // An open settings window counts as it stands.
    if (StateForm& dialog = app.stateForm(); dialog.visible) {
        dialog.CheckFor();
        if (std::optional<StateTaxSettings> typed = dialog.settingsAsTyped()) {
            rec.state = *typed;
            rec.stateFileRead = true;
            rec.stateFileUseAlabama = typed->UseAlabama;
        } else {
            out.typedSettingsRefused = true;
        }
    }
    if (CityForm& dialog = app.cityForm(); dialog.visible) {
        dialog.CheckFor();
        if (std::optional<CityTaxTables> typed = dialog.tablesAsTyped())
            rec.cityFile = *typed;
        else
            out.typedSettingsRefused = true;
    }
    if (NonCityForm& dialog = app.nonCityForm(); dialog.visible) {
        dialog.ChkFor();
        if (std::optional<NonCityTable> typed = dialog.tableAsTyped())
            rec.nonCityFile = *typed;
        else
            out.typedSettingsRefused = true;
    }

    // The rest as it is in memory; an open tracker or leave window is the
    // working copy of its record.
    if (OvertimeForm& tracker = app.overtimeForm(); tracker.loaded) tracker.boxesIntoRecord();
    if (LeaveForm& leave = app.leaveForm(); leave.loaded) leave.boxesIntoRecord();
    rec.profile = app.profile;
    rec.overtime = app.overtime;
    rec.w4 = app.w4;
    rec.w4FileExists = fileExists(app.userPath(kW4Ext));
    rec.leave = app.leave;
    rec.ledger = openLedgerRecord(app);
    return out;
}

}  // namespace qv
