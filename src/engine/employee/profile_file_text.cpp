// The profile files' text, apart from any file or window.
#include "engine/employee/profile_files.h"

#include "common/format.h"
#include "common/numbers.h"
#include "common/record_line.h"

namespace qv {

namespace {

// The tracker's screen shows these values formatted; the file has always held
// what the screen shows, read back as a number.
double asShown(float v, std::string_view fmt) { return convertNumber(formatNumber(v, fmt)).value_or(0.0); }

}  // namespace

// The state settings that ride in the profile files.
void carryProfileStateFields(const StateTaxSettings& from, StateTaxSettings& to) {
    // Only these eight fields are copied; every other setting in `to` keeps its value.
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
void mendProfileBeforeSave(EmployeeProfile& p) {
    if (!p.Weekly && !p.BiWeekly) p.Weekly = true;
    if (p.KpPer != 1 && p.KpFix != 1) p.KpPer = 1;
    // After the line above at least one flag is 1; when both were 1 the percentage kind wins and
    // KpFix becomes 0, and when only KpFix was 1, KpPer becomes 0.
    if (p.KpPer == 1)
        p.KpFix = 0;
    else
        p.KpPer = 0;
}

std::string useFileText(const ProfileFileSet& s) {
    const EmployeeProfile& p = s.profile;
    const OvertimeTracker& ot = s.overtime;
    // The .use text is twelve lines, the first seven of three fields and the last five of four,
    // which is the layout readUseFile passes.
    RecordWriter w;
    // OtMax and OtAvail go through their dollar display format and are read back as numbers, so
    // the file holds the figures as shown rather than the exact floats.
    w.num(ot.OtEarned).num(asShown(ot.OtMax, kFmtDollarOpt)).num(asShown(ot.OtAvail, kFmtDollarOpt)).endLine();
    // OtPercent is rounded through the two-place format in the same way; OtEarned, AnnualSalary
    // and ApPercent are written unchanged.
    w.num(ot.AnnualSalary).num(ot.ApPercent).num(asShown(ot.OtPercent, kFmtTwoPlaces)).endLine();
    w.num(p.HourRate).num(p.HourRate2).num(p.TipsRate).endLine();
    w.text(p.FedExemptions).text(p.FedStatus).num(p.PensionPct).endLine();
    w.num(p.CrUnion).num(p.Bond).num(p.HealthIns).endLine();
    w.num(p.Dues).num(p.KPlan).integer(p.NonCity).endLine();
    w.boolean(p.Weekly).boolean(p.BiWeekly).text(p.DedName5).endLine();
    w.text(p.DedName6).text(p.DedName7).text(p.DedName8).text(p.DedName9).endLine();
    // SpareVar[0] to [2] share this line with UseWisconApril; the loop below writes SpareVar[3] to
    // [14] four to a line, in index order.
    w.integer(s.state.UseWisconApril).value(p.SpareVar[0]).value(p.SpareVar[1]).value(p.SpareVar[2]).endLine();
    for (std::size_t line = 0; line < 3; ++line) {
        const std::size_t first = 3 + line * 4;
        for (std::size_t i = first; i < first + 4; ++i) w.value(p.SpareVar[i]);
        w.endLine();
    }
    return w.str();
}

void readUseFile(std::string_view content, const std::string& fileName, ProfileFileSet& s) {
    // Field counts per line, in the order useFileText writes them.
    RecordReader in(content, fileName, {3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4});
    EmployeeProfile& p = s.profile;
    OvertimeTracker& ot = s.overtime;
    // Each call takes the next field, so this sequence must mirror useFileText exactly, including
    // the fields that were written rounded.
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
    s.state.UseWisconApril = in.integer();
    // Fills SpareVar in index order, which matches how the writer spread it over the last four
    // lines.
    for (auto& v : p.SpareVar) v = in.value();
}

std::string andFileText(const ProfileFileSet& s) {
    const EmployeeProfile& p = s.profile;
    const StateTaxSettings& st = s.state;
    RecordWriter w;
    // The .and text is nine lines: six of three fields, then four, three and two, mirroring
    // readAndFile's layout.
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
    RecordReader in(content, fileName, {3, 3, 3, 3, 3, 3, 4, 3, 2});
    EmployeeProfile& p = s.profile;
    StateTaxSettings& st = s.state;
    p.CheckHorz = in.single();
    p.CheckVert = in.single();
    // State settings are interleaved with profile fields, so one file fills both parts of the set;
    // the reads must keep the writer's order.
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
    // The K plan flags are read last, as they are written on the final line of two fields.
    p.KpPer = in.integer();
    p.KpFix = in.integer();
}

std::string cfeFileText(const ProfileFileSet& s) {
    RecordWriter w;
    // The .cfe text is one line of three fields: Cafe, CafeDeductState and SelfEmp, read back by
    // readCfeFile in the same order.
    w.num(s.profile.Cafe).integer(s.profile.CafeDeductState).integer(s.profile.SelfEmp).endLine();
    return w.str();
}

void readCfeFile(std::string_view content, const std::string& fileName, ProfileFileSet& s) {
    RecordReader in(content, fileName, {3});
    s.profile.Cafe = in.single();
    s.profile.CafeDeductState = in.integer();
    s.profile.SelfEmp = in.integer();
}

}  // namespace qv
