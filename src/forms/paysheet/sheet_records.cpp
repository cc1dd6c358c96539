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

namespace {

// Reads one of the employee's files with `parse` when it exists. False when
// it exists but cannot be read whole (then noted in `damaged`).
class SavedFiles {
public:
    SavedFiles(const App& app, std::vector<std::filesystem::path>& damaged) : app_(app), damaged_(damaged) {}

    template <class Parse>
    bool read(std::string_view ext, Parse parse, bool* exists = nullptr) {
        const std::string fileName = app_.UserFile + std::string(ext);
        const std::filesystem::path path = app_.pathOf(fileName);
        if (exists) *exists = false;
        if (!fileExists(path)) return true;
        try {
            auto content = readWholeFile(path);
            if (!content) throw RecordReadError(fileName, "cannot be read");
            parse(*content, fileName);
        } catch (const RecordReadError&) {
            damaged_.push_back(path);
            return false;
        }
        if (exists) *exists = true;
        return true;
    }

private:
    const App& app_;
    std::vector<std::filesystem::path>& damaged_;
};

// The profile files as saved: they carry eight of the state settings. Read
// to their first damaged file, which is told (the save moves it aside).
ProfileFileSet savedProfileFiles(SavedFiles& files, bool& andExists) {
    ProfileFileSet set{};
    andExists = false;
    const bool whole =
        files.read(".use", [&](std::string_view c, const std::string& n) { readUseFile(c, n, set); }) &&
        files.read(
            ".and", [&](std::string_view c, const std::string& n) { readAndFile(c, n, set); }, &andExists) &&
        files.read(".cfe", [&](std::string_view c, const std::string& n) { readCfeFile(c, n, set); });
    if (!whole) return set;
    const bool weekly = set.profile.Weekly;
    if (!files.read(overtimeExt(weekly), [&](std::string_view c, const std::string& n) {
            RecordReader in(c, n, overtimeRowsLayout(weekly));
            readOvertimeRows(in, set.overtime, weekly);
        }))
        return set;
    files.read(kW4Ext, [&](std::string_view c, const std::string& n) { set.w4 = readW4FileText(c, n); });
    return set;
}

}  // namespace

SheetRecords paySheetRecords(App& app) {
    SheetRecords out;
    EmployeeRecords& rec = out.records;
    rec.name = app.UserFile;

    // The settings as saved. An employee without a state file has none of
    // its own: it starts from the defaults, never from the settings of the
    // employee open before it.
    SavedFiles files(app, out.damaged);
    std::optional<CityTaxTables> city;
    files.read(".cti", [&](std::string_view c, const std::string& n) {
        CityTaxTables t;
        readCityTables(c, n, t);
        city = t;
    });
    StateTaxSettings state;
    EmployeeProfile stateProfile = app.profile;  // the state file carries five of its fields
    bool stateFileRead = false;
    files.read(
        ".sta",
        [&](std::string_view c, const std::string& n) {
            StateTaxSettings read;
            readStateFileText(c, n, read, stateProfile);
            state = read;
        },
        &stateFileRead);
    bool andExists = false;
    const ProfileFileSet saved = savedProfileFiles(files, andExists);
    std::optional<NonCityTable> nonCity;
    files.read(".nci", [&](std::string_view c, const std::string& n) { nonCity = parseNonCityTable(c, n); });
    rec.stateFileUseAlabama = state.UseAlabama;
    carryProfileStateFields(saved.state, state);
    if (!andExists) state.UseAlabama = rec.stateFileUseAlabama;
    rec.state = state;
    rec.stateFileRead = stateFileRead;
    rec.cityFile = city;
    rec.nonCityFile = nonCity;
    files.read(statetax::kStateCertificateExt, [&](std::string_view c, const std::string& n) {
        rec.stateCertificate = statetax::readStateCertificateFileText(c, n);
    });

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
