/*
 * Reads and writes an employee's profile files: the .use, .and and .cfe record files, the overtime
 * rows file, whose extension depends on the Weekly flag, and the W-4 file, each named by UserFile
 * plus its extension. Each writer's field order and line lengths must match its reader and the
 * per-line counts given to RecordReader. LoadProfile builds a ProfileFileSet from the App's
 * profile, overtime and state, reads whatever files exist into it, and assigns the result back
 * only when no read throws. SaveOT mends the profile, takes rows from an open tracker, then writes
 * the files in order, stopping at the first failed write.
 */
#include "employee/profile_files.h"

#include "common/file_io.h"
#include "common/format.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/record_line.h"
#include "employee/frm_tax_info.h"
#include "employee/w4_file.h"
#include "overtime/form2.h"
#include "paysheet/app.h"
#include "state/state_files.h"

namespace qv {

namespace {

// The tracker's screen shows these values formatted; the file has always held
// what the screen shows, read back as a number.
double asShown(float v, std::string_view fmt) { return convertNumber(formatNumber(v, fmt)).value_or(0.0); }

// The whole text of an employee file that exists; an unreadable one counts as
// corrupt.
std::string contentOf(const App& app, std::string_view ext) {
    // The error carries UserFile plus the extension, the same name the readers use, so LoadProfile
    // can name the damaged file.
    const std::string name = app.UserFile + std::string(ext);
    auto content = readWholeFile(app.userPath(ext));
    // A file that exists but cannot be read throws, so it is reported as corrupt like a malformed
    // one.
    if (!content) throw RecordReadError(name, name + ": cannot be read");
    return *content;
}

// The state settings that ride in the profile files.
void carryStateFields(const StateTaxSettings& from, StateTaxSettings& to) {
    // Only these eight settings are copied; any other member of `to` keeps its value.
    to.UseWisconApril = from.UseWisconApril;
    to.SpouseWorks = from.SpouseWorks;
    to.CalAllow = from.CalAllow;
    to.RoundState = from.RoundState;
    to.UseUtah = from.UseUtah;
    to.UseWiscon = from.UseWiscon;
    to.UseAlabama = from.UseAlabama;
    to.UseNC = from.UseNC;
}

// A save always leaves one frequency and one K plan kind chosen.
void mendBeforeSave(EmployeeProfile& p) {
    // With neither frequency set, weekly is chosen; both set are left as they are.
    if (!p.Weekly && !p.BiWeekly) p.Weekly = true;
    // Afterwards exactly one of KpPer and KpFix is 1: neither 1 gives KpPer 1 and KpFix 0, both 1
    // gives KpFix 0, and KpPer 3 with KpFix 1 gives KpPer 0.
    if (p.KpPer != 1 && p.KpFix != 1) p.KpPer = 1;
    if (p.KpPer == 1) p.KpFix = 0;
    else p.KpPer = 0;
}

}  // namespace

bool ProfileFileExists(const App& app, std::string_view ext) { return fileExists(app.userPath(ext)); }

// Writes twelve lines, seven of three fields and five of four, the layout readUseFile expects.
std::string useFileText(const ProfileFileSet& s) {
    const EmployeeProfile& p = s.profile;
    const OvertimeTracker& ot = s.overtime;
    RecordWriter w;
    // OtMax and OtAvail are stored as the screen's dollar format rounds them, not at full
    // precision.
    w.num(ot.OtEarned).num(asShown(ot.OtMax, kFmtDollarOpt)).num(asShown(ot.OtAvail, kFmtDollarOpt)).endLine();
    w.num(ot.AnnualSalary).num(ot.ApPercent).num(asShown(ot.OtPercent, kFmtTwoPlaces)).endLine();
    w.num(p.HourRate).num(p.HourRate2).num(p.TipsRate).endLine();
    w.text(p.FedExemptions).text(p.FedStatus).num(p.PensionPct).endLine();
    w.num(p.CrUnion).num(p.Bond).num(p.HealthIns).endLine();
    w.num(p.Dues).num(p.KPlan).integer(p.NonCity).endLine();
    w.boolean(p.Weekly).boolean(p.BiWeekly).text(p.DedName5).endLine();
    w.text(p.DedName6).text(p.DedName7).text(p.DedName8).text(p.DedName9).endLine();
    w.integer(s.state.UseWisconApril).value(p.SpareVar[0]).value(p.SpareVar[1]).value(p.SpareVar[2]).endLine();
    // Three lines of four spare values: indices 3-6, 7-10 and 11-14, after 0-2 on the line before.
    for (std::size_t line = 0; line < 3; ++line) {
        const std::size_t first = 3 + line * 4;
        for (std::size_t i = first; i < first + 4; ++i) w.value(p.SpareVar[i]);
        w.endLine();
    }
    return w.str();
}

void readUseFile(std::string_view content, const std::string& fileName, ProfileFileSet& s) {
    // The counts are the fields on each line, in the order useFileText writes them.
    RecordReader in(content, fileName, {3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4});
    EmployeeProfile& p = s.profile;
    OvertimeTracker& ot = s.overtime;
    ot.OtEarned = in.single();
    ot.OtMax = in.single();
    ot.OtAvail = in.single();
    ot.AnnualSalary = in.single();
    ot.ApPercent = in.single();
    ot.OtPercent = in.single();
    p.HourRate = in.single();
    p.HourRate2 = in.single();
    p.TipsRate = in.single();
    p.FedExemptions = in.text();
    p.FedStatus = in.text();
    p.PensionPct = in.single();
    p.CrUnion = in.single();
    p.Bond = in.single();
    p.HealthIns = in.single();
    p.Dues = in.single();
    p.KPlan = in.single();
    p.NonCity = in.integer();
    p.Weekly = in.boolean();
    p.BiWeekly = in.boolean();
    p.DedName5 = in.text();
    p.DedName6 = in.text();
    p.DedName7 = in.text();
    p.DedName8 = in.text();
    p.DedName9 = in.text();
    // UseWisconApril is read into the state settings, not the profile.
    s.state.UseWisconApril = in.integer();
    // Spare values are read in array order, matching the writer's indices 0 to 14.
    for (auto& v : p.SpareVar) v = in.value();
}

// Writes nine lines, the layout readAndFile expects: six of three fields, one of four, one of
// three and one of two.
std::string andFileText(const ProfileFileSet& s) {
    const EmployeeProfile& p = s.profile;
    const StateTaxSettings& st = s.state;
    RecordWriter w;
    w.num(p.CheckHorz).num(p.CheckVert).integer(st.SpouseWorks).endLine();
    w.num(st.CalAllow).num(p.SpareAmt1).num(p.SpareAmt2).endLine();
    w.num(p.SpareAmt3).num(p.SpareAmt4).num(p.SpareAmt5).endLine();
    w.boolean(p.SpareFlag1).boolean(p.SpareFlag2).boolean(p.SpareFlag3).endLine();
    w.text(p.EmpAddress).text(p.EmpCityStateZip).text(p.EmpSsn).endLine();
    w.text(p.EmpName).text(p.SpareText1).text(p.SpareText2).endLine();
    w.integer(st.RoundState).integer(st.UseUtah).integer(st.UseWiscon).integer(st.UseAlabama).endLine();
    w.integer(st.UseNC).integer(p.SpareInt1).integer(p.SpareInt2).endLine();
    w.integer(p.KpPer).integer(p.KpFix).endLine();
    return w.str();
}

void readAndFile(std::string_view content, const std::string& fileName, ProfileFileSet& s) {
    // One count per line written by andFileText.
    RecordReader in(content, fileName, {3, 3, 3, 3, 3, 3, 4, 3, 2});
    EmployeeProfile& p = s.profile;
    StateTaxSettings& st = s.state;
    p.CheckHorz = in.single();
    p.CheckVert = in.single();
    st.SpouseWorks = in.integer();
    st.CalAllow = in.single();
    p.SpareAmt1 = in.single();
    p.SpareAmt2 = in.single();
    p.SpareAmt3 = in.single();
    p.SpareAmt4 = in.single();
    p.SpareAmt5 = in.single();
    p.SpareFlag1 = in.boolean();
    p.SpareFlag2 = in.boolean();
    p.SpareFlag3 = in.boolean();
    p.EmpAddress = in.text();
    p.EmpCityStateZip = in.text();
    p.EmpSsn = in.text();
    p.EmpName = in.text();
    p.SpareText1 = in.text();
    p.SpareText2 = in.text();
    st.RoundState = in.integer();
    st.UseUtah = in.integer();
    st.UseWiscon = in.integer();
    st.UseAlabama = in.integer();
    st.UseNC = in.integer();
    p.SpareInt1 = in.integer();
    p.SpareInt2 = in.integer();
    p.KpPer = in.integer();
    p.KpFix = in.integer();
}

// A single line of three fields: the cafeteria amount and two integer flags.
std::string cfeFileText(const ProfileFileSet& s) {
    RecordWriter w;
    w.num(s.profile.Cafe).integer(s.profile.CafeDeductState).integer(s.profile.SelfEmp).endLine();
    return w.str();
}

void readCfeFile(std::string_view content, const std::string& fileName, ProfileFileSet& s) {
    RecordReader in(content, fileName, {3});
    s.profile.Cafe = in.single();
    s.profile.CafeDeductState = in.integer();
    s.profile.SelfEmp = in.integer();
}

bool LoadProfile(App& app) {
    // The files are read into this set and assigned to the App only after every read succeeds.
    ProfileFileSet set{app.profile, app.overtime, app.state};
    try {
        // A missing file is skipped, and the set keeps the values it was built with.
        if (ProfileFileExists(app, ".use")) readUseFile(contentOf(app, ".use"), app.UserFile + ".use", set);
        if (ProfileFileExists(app, ".and")) readAndFile(contentOf(app, ".and"), app.UserFile + ".and", set);
        if (ProfileFileExists(app, ".cfe")) readCfeFile(contentOf(app, ".cfe"), app.UserFile + ".cfe", set);
        // The overtime file's extension comes from the Weekly flag just read from .use, so .use
        // must be read first.
        const std::string_view ext = overtimeExt(set.profile.Weekly);
        if (OvertimeFileExists(app, ext)) {
            const std::string name = app.UserFile + std::string(ext);
            RecordReader in(contentOf(app, ext), name, overtimeRowsLayout(set.profile.Weekly));
            readOvertimeRows(in, set.overtime, set.profile.Weekly);
        }
        // With no W-4 file, set.w4 keeps the value it was built with, and app.w4 gets that value
        // below.
        if (fileExists(app.userPath(kW4Ext)))
            set.w4 = readW4FileText(contentOf(app, kW4Ext), app.UserFile + std::string(kW4Ext));
    } catch (const RecordReadError& e) {
        // A read error marks the named file damaged, reports it and returns before anything is
        // assigned to the App.
        app.fileDamaged(app.pathOf(e.fileName()));
        app.ui().message(corruptFileMessage(e.fileName()));
        return false;
    }
    app.profile = std::move(set.profile);
    app.overtime = std::move(set.overtime);
    app.w4 = set.w4;
    // Only the state settings carried in the profile files are copied back.
    carryStateFields(set.state, app.state);

    FrmTaxInfo& screen = app.frmTaxInfo();
    // The table notice is shown whatever the screen's state; the profile is shown only on a loaded
    // screen.
    screen.showTableNotice();
    if (screen.loaded) screen.showProfile();
    // A tracker the user has open keeps what was typed there (the save takes
    // it); one loaded out of sight shows the rows just read.
    Form2& tracker = app.form2();
    if (tracker.loaded && !tracker.visible) tracker.FillInOT();
    return true;
}

// Writes one employee file; on failure the message names UserFile plus the extension and
// saveFile's error text.
bool writeEmployeeFile(App& app, std::string_view ext, const std::string& content) {
    std::string error;
    if (app.saveFile(app.userPath(ext), content, &error)) return true;
    app.ui().message(cannotSaveFileMessage(app.UserFile + std::string(ext), error));
    return false;
}

bool SaveOT(App& app) {
    // Mended first, so the Weekly flag read next and the screen refreshed below reflect what is
    // saved.
    mendBeforeSave(app.profile);
    const bool weekly = app.profile.Weekly;
    // Rows typed into an open tracker are saved as typed, TOTAL or not.
    Form2& tracker = app.form2();
    // The tracker's boxes go into app.overtime before its rows are written.
    if (tracker.loaded) tracker.boxesIntoRecord();
    const std::size_t rows = otRowsInUse(weekly);
    // An empty row in use is stored as "0".
    for (std::size_t i = 0; i < rows; ++i)
        if (app.overtime.OtAmount[i].empty()) app.overtime.OtAmount[i] = "0";

    // The screen's frequency and K plan boxes follow what is saved.
    FrmTaxInfo& screen = app.frmTaxInfo();
    if (screen.loaded) screen.showFrequencyAndKPlan();

    ProfileFileSet set{app.profile, app.overtime, app.state};
    // The && chain stops at the first failed write: files already written stay written, and later
    // ones, the W-4 file last, are not.
    return writeEmployeeFile(app, ".use", useFileText(set)) && writeEmployeeFile(app, ".and", andFileText(set)) &&
           writeEmployeeFile(app, ".cfe", cfeFileText(set)) &&
           writeEmployeeFile(app, overtimeExt(weekly), overtimeRowsText(set.overtime, weekly)) && SaveW4(app);
}

}  // namespace qv
