#include "forms/employee/new_open_save.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "common/file_io.h"
#include "common/messages.h"
#include "common/record_line.h"
#include "engine/employee/employee_list.h"
#include "engine/employee/employment.h"
#include "engine/employee/new_employee.h"
#include "engine/employee/pay_plan_file.h"
#include "engine/employee/profile_files.h"
#include "engine/employee/w4_file.h"
#include "engine/federal/federal_tables.h"
#include "engine/leave/leave_balances.h"
#include "engine/ledger/year_ledger.h"
#include "engine/local/city_tables.h"
#include "engine/local/non_city_table.h"
#include "engine/paysheet/pay_service.h"
#include "engine/state/state_settings.h"
#include "engine/statetax/certificate_file.h"
#include "forms/employee/profile_files.h"
#include "forms/employee/profile_form.h"
#include "forms/employee/save_employee_form.h"
#include "forms/federal/federal_files.h"
#include "forms/leave/leave_files.h"
#include "forms/leave/leave_form.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/year_files.h"
#include "forms/ledger/year_totals_form.h"
#include "forms/local/city_files.h"
#include "forms/local/city_form.h"
#include "forms/local/non_city_files.h"
#include "forms/local/non_city_form.h"
#include "forms/overtime/overtime_form.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/calculate.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "platform/list_chooser.h"
#include "forms/printing/check_form.h"
#include "forms/state/state_files.h"
#include "forms/state/state_form.h"

namespace qv {

namespace {

constexpr std::string_view kUserExt = ".use";

bool endsWithUse(const std::string& name) {
    if (name.size() < kUserExt.size()) return false;
    std::string tail = name.substr(name.size() - kUserExt.size());
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == kUserExt;
}

void showUserOnSheet(App& app) {
    PaySheetForm& sheet = app.paySheetForm();
    sheet.Caption = "  User:  " + app.UserFile;
    sheet.lbUser = app.UserFile;
    sheet.show();
}

// The other parts of an employee, reset, loaded and shown. The whole year
// goes: the new employee's frequency may show rows the previous one's hid.
void resetLedger(App& app) { app.ledgerGridForm().clearWholeYear(); }

// A new employee starts from nothing: the overtime rows, the leave log, the
// pay sheet, the ledger and the profile are reset, and their windows closed.
void resetForNewUser(App& app) {
    app.overtimeForm().ClearAll();
    app.overtimeForm().unload();
    app.leaveForm().clearVac();
    app.leaveForm().unload();
    Clear_All(app);
    resetLedger(app);
    closeLedgerWindows(app);
    app.profileForm().ClearAll();
    app.profileForm().unload();
    // The sheet's deduction captions are the new employee's.
    const EmployeeProfile& p = app.profile;
    auto& captions = app.paySheetForm().lbTaxTag;
    captions[5] = p.DedName5;
    captions[6] = p.DedName6;
    captions[7] = p.DedName7;
    captions[8] = p.DedName8;
    captions[9] = p.DedName9;
    closeCheckWindow(app);
    // The previous employee's settings must not become the new one's: a save
    // before the first calculation writes the new-employee ones.
    app.stateForm().unload();
    app.cityForm().unload();
    app.nonCityForm().unload();
    EmployeeRecords none;
    none.name = app.UserFile;
    none.profile = app.profile;
    const PreparedSettings fresh = prepareSettings(none);
    app.state = fresh.state;
    app.city = fresh.city;
    app.nonCity = fresh.nonCity;
}
// The new employee's records and first calculation from the engine: the
// state asked for when the employer record names none, its message shown,
// the state files written, then the calculation shown and saved as ADD does.
bool makeNewUser(App& app, const EmployeeProfile& before) {
    NewEmployeeRequest request;
    request.name = app.UserFile;
    request.payDate = app.paySheetForm().txtWeek;
    request.todayYear = app.clock().today().year;
    request.before = before;
    request.defaultRate = app.DefaultRate;
    if (newEmployeeAsksState(app.folder(), request.payDate, request.todayYear))
        request.stateAnswer = app.ui().inputBox(kAskEmployeeState, "New Employee");
    const NewEmployeeFiles made = newEmployeeFiles(app.folder(), request);
    if (!made.refusal.empty()) {
        app.ui().message(made.refusal);
        return false;
    }
    if (!made.stateMessage.empty()) app.ui().message(made.stateMessage);
    for (const FileWrite& f : made.settingsFiles) {
        std::string error;
        if (!app.saveFile(f.path, f.bytes, &error)) {
            app.ui().message(cannotSaveFileMessage(f.path.filename().string(), error));
            return false;
        }
    }
    app.profile = made.records.profile;
    app.overtime = made.records.overtime;
    // The employee open before keeps its own Form W-4.
    app.w4 = made.records.w4;
    if (made.records.cityFile) app.city = *made.records.cityFile;
    if (!made.year) {
        for (const std::string& m : made.first.messages) app.ui().message(m);
        return false;
    }
    app.taxYear = made.year->taxYear;
    return showCalculation(app, *made.year, made.first) == CalcOutcome::Done;
}
bool loadEmployeeFiles(App& app) {
    if (!LoadProfile(app)) return false;
    if (LoadFederalTables(app)) app.paySheetForm().lbTaxVer = app.federal.FedTableVer;
    showPayDateEdition(app);
    if (!LoadAnnual(app)) return false;
    if (!LoadStateFile(app)) return false;
    StateForm& state = app.stateForm();
    state.ensureLoaded();
    state.CheckFor();
    if (!state.fillVari()) return false;
    if (!OpenCityTables(app)) return false;
    if (!OpenNonCityTable(app)) return false;
    if (!app.leaveForm().GetVac()) return false;
    app.overtimeForm().FillInOT();
    return true;
}

// Reads `folder`/`name` + ext with `read` when the file exists. Returns the
// file's name when it exists but cannot be read to its end, else nothing.
template <class Read>
std::optional<std::string> unreadable(const std::filesystem::path& folder, const std::string& name,
                                      std::string_view ext, Read read) {
    const std::string fileName = name + std::string(ext);
    const std::filesystem::path path = folder / fileName;
    if (!fileExists(path)) return std::nullopt;
    auto content = readWholeFile(path);
    if (!content) return fileName;
    try {
        read(*content, fileName);
    } catch (const RecordReadError&) {
        return fileName;
    }
    return std::nullopt;
}

// Reads every file of the employee `name` in `folder` without keeping
// anything, so that an employee whose files cannot all be read is refused
// before anything of the current employee changes. Returns the name of the
// first file that exists but cannot be read.
std::optional<std::string> firstUnreadableFile(const App& app, const std::filesystem::path& folder,
                                               const std::string& name) {
    ProfileFileSet set{app.profile, app.overtime, app.state};
    if (auto f =
            unreadable(folder, name, ".use", [&](std::string_view c, const std::string& n) { readUseFile(c, n, set); }))
        return f;
    if (auto f =
            unreadable(folder, name, ".and", [&](std::string_view c, const std::string& n) { readAndFile(c, n, set); }))
        return f;
    if (auto f =
            unreadable(folder, name, ".cfe", [&](std::string_view c, const std::string& n) { readCfeFile(c, n, set); }))
        return f;
    set.profile.Pay.reset();
    if (auto f = unreadable(folder, name, kPayPlanExt, [&](std::string_view c, const std::string& n) {
            set.profile.Pay = readPayPlanFileText(c, n);
        }))
        return f;
    // The frequency just read picks the overtime and year files.
    const bool weekly = set.profile.Weekly;
    if (auto f = unreadable(folder, name, overtimeExt(weekly), [&](std::string_view c, const std::string& n) {
            RecordReader in(c, n, overtimeRowsLayout(weekly));
            readOvertimeRows(in, set.overtime, weekly);
        }))
        return f;
    if (auto f = unreadable(folder, name, ledgerExtension(scheduleOf(set.profile)),
                            [&](std::string_view c, const std::string& n) {
                                YearLedger ledger = app.ledger;
                                readYearLedgerText(c, n, scheduleOf(set.profile), ledger);
                            }))
        return f;
    if (auto f = unreadable(folder, name, ".sta", [&](std::string_view c, const std::string& n) {
            StateTaxSettings state = app.state;
            readStateFileText(c, n, state, set.profile);
        }))
        return f;
    if (auto f = unreadable(folder, name, ".cti", [&](std::string_view c, const std::string& n) {
            CityTaxTables city = app.city;
            readCityTables(c, n, city);
        }))
        return f;
    if (auto f = unreadable(folder, name, ".nci",
                            [&](std::string_view c, const std::string& n) { parseNonCityTable(c, n); }))
        return f;
    if (auto f =
            unreadable(folder, name, kW4Ext, [&](std::string_view c, const std::string& n) { readW4FileText(c, n); }))
        return f;
    if (auto f = unreadable(folder, name, statetax::kStateCertificateExt, [](std::string_view c, const std::string& n) {
            statetax::readStateCertificateFileText(c, n);
        }))
        return f;
    return unreadable(folder, name, ".hol", [&](std::string_view c, const std::string& n) { readLeaveFile(c, n); });
}
// The profile screen shows the opened profile (its K plan boxes among it) and
// the pay sheet takes its deduction captions.
void showProfileCaptions(App& app) {
    ProfileForm& screen = app.profileForm();
    screen.ensureLoaded();
    screen.showProfile();
    screen.showDeductionCaptions();
}

}  // namespace

bool NewUser(App& app) {
    platform::Ui& ui = app.ui();
    // With no employee open (the default files) there is nobody to save.
    if (!app.UserFile.empty() && ui.askYesNo(kSavePreviousUser, "Save")) {
        app.saveEmployeeForm().showModal(SaveEmployeeForm::kLine1New);
        if (app.paySheetForm().programEnded) return false;
    }
    const std::string previous = app.UserFile;
    const std::string name = ui.inputBox("Enter new user:", "File New");
    // No name (the box cancelled) starts no new employee.
    if (name.empty()) return false;
    if (std::string problem = employeeNameProblem(name); !problem.empty()) {
        ui.message(notAnEmployeeNameMessage(name, problem));
        return false;
    }
    app.UserFile = name;
    app.saveEmployeeForm().txtSaveUser = name;
    if (fileExists(app.userPath(kUserExt))) {
        ui.message(employeeExistsMessage(name));
        // The existing employee's files must not receive the current values.
        app.UserFile = previous;
        app.saveEmployeeForm().txtSaveUser = previous;
        return false;
    }
    showUserOnSheet(app);
    const EmployeeProfile before = app.profile;
    resetForNewUser(app);
    return makeNewUser(app, before);
}

bool OpenUser(App& app) {
    app.saveEmployeeForm().showModal();
    if (app.paySheetForm().programEnded) return false;
    if (!OpenFile(app)) return false;
    closeLedgerWindows(app);
    return true;
}

bool OpenFromEmployeeList(App& app) {
    constexpr std::string_view kTitle = "Open Employee";
    app.saveEmployeeForm().showModal();
    if (app.paySheetForm().programEnded) return false;
    bool opened = false;
    if (auto* chooser = dynamic_cast<platform::ListChooser*>(&app.ui())) {
        const Date on = parseShortDate(app.paySheetForm().txtWeek).value_or(app.clock().today());
        const std::vector<RosterEntry> roster = employeeRoster(app.folder(), on);
        if (roster.empty()) {
            app.ui().message("The working folder has no employees yet: make one with File, New.", kTitle);
            return false;
        }
        std::vector<platform::ListItem> items;
        for (const RosterEntry& e : roster) items.push_back({e.label(), e.left});
        const std::optional<std::size_t> chosen = chooser->chooseFromList(kTitle, items, "Show those who left");
        opened = chosen && *chosen < roster.size() && openEmployee(app, app.folder(), roster[*chosen].name);
    } else {
        // No list here: the file dialog, as File, Open has it.
        opened = OpenFile(app);
    }
    if (!opened) return false;
    closeLedgerWindows(app);
    return true;
}

bool OpenFile(App& app) {
    auto chosen = app.ui().openFile("Open", "Saved Files (*.use)|*.use", app.folder());
    // A cancelled choice leaves the current employee open and untouched:
    // with the name emptied, the next calculation would write this
    // employee's values into the default files.
    if (!chosen) return false;
    const std::string fileName = chosen->filename().string();
    if (!endsWithUse(fileName)) {
        app.ui().message(notAnEmployeeFileMessage(fileName));
        return false;
    }
    const std::filesystem::path folder = chosen->has_parent_path() ? chosen->parent_path() : app.folder();
    const std::string name = fileName.substr(0, fileName.size() - kUserExt.size());
    if (std::string problem = employeeNameProblem(name); !problem.empty()) {
        app.ui().message(notAnEmployeeNameMessage(name, problem));
        return false;
    }
    return openEmployee(app, folder, name);
}

bool openEmployee(App& app, const std::filesystem::path& folder, const std::string& name) {
    // The current employee stays open, untouched, unless the other one can be
    // read whole: otherwise the next calculation would write this employee's
    // values into the other one's files.
    if (auto bad = firstUnreadableFile(app, folder, name)) {
        app.ui().message(corruptFileMessage(*bad));
        return false;
    }
    resetLedger(app);
    app.setFolder(folder);
    app.UserFile = name;
    if (!loadEmployeeFiles(app)) return false;
    showUserOnSheet(app);
    app.saveEmployeeForm().txtSaveUser = app.UserFile;
    showProfileCaptions(app);
    Clear_All(app);
    return true;
}

void SaveUser(App& app) { app.saveEmployeeForm().showModal(SaveEmployeeForm::kLine1Save); }

void ExitProgram(App& app) {
    if (app.ui().askYesNo(kSaveUserSettings, "Save")) {
        app.saveEmployeeForm().showModal(SaveEmployeeForm::kLine1Exit);
        if (app.paySheetForm().programEnded) return;
    }
    closeAllWindows(app);
    PaySheetForm& sheet = app.paySheetForm();
    sheet.programEnded = true;
    sheet.hide();
}

namespace {
// The leave window's boxes are the working copy of the log while it is
// loaded: what was typed there is saved, "Save" pressed or not.
bool saveLeave(App& app) {
    LeaveForm& window = app.leaveForm();
    return window.loaded ? window.SaveVac() : saveLeaveFile(app);
}
}  // namespace

bool saveEmployeeFiles(App& app) {
    if (!SaveOT(app)) return false;
    if (!saveLeave(app)) return false;
    if (!SaveStateFile(app)) return false;
    if (!SaveCityTables(app)) return false;
    if (!SaveNonCityTable(app)) return false;
    return true;
}
void closeEmployeeWindows(App& app) {
    closeLedgerWindows(app);
    app.overtimeForm().unload();
    app.leaveForm().unload();
    app.stateForm().unload();
    app.cityForm().unload();
    app.nonCityForm().unload();
}
void closePromptCompanions(App& app) {
    app.yearTotalsForm().unload();
    app.profileForm().unload();
    closeCheckWindow(app);
}
void closeCheckWindow(App& app) { app.checkForm().unload(); }
void closeAllWindows(App& app) {
    closeEmployeeWindows(app);
    closePromptCompanions(app);
    app.saveEmployeeForm().unload();
}

}  // namespace qv
