/*
 * Writes and reads the employee's state tax settings as line-based record text, pairing a
 * StateTaxSettings with the few EmployeeProfile fields kept in the same file. stateFileText emits
 * the fields in a fixed order and line grouping. readStateFileText must take them in exactly that
 * order, with a layout that gives the field count of each line. A change to either function has to
 * be mirrored in the other and in kLayout.
 */
#include "engine/state/state_settings.h"

#include <string>

#include "common/record_line.h"
#include "engine/paysheet/model.h"

namespace qv {

std::string stateFileText(const StateTaxSettings& s, const EmployeeProfile& p) {
    RecordWriter w;
    // Each of the ten lines holds one bracket row of the single table and then the same row of the
    // married table, six numbers in all.
    for (int r = 0; r < 10; ++r) {
        w.num(s.StateMinBS[r]).num(s.StateAmtBS[r]).num(s.StatePerBS[r]);
        w.num(s.StateMinBM[r]).num(s.StateAmtBM[r]).num(s.StatePerBM[r]).endLine();
    }
    w.integer(s.NoStateTax).endLine();
    for (int n = 0; n < 10; ++n) w.num(s.StateSgExp[n]).num(s.StateMarExp[n]).endLine();
    w.num(s.SDIPercent).num(s.SUIPercent).num(s.SDIWageBase).num(s.SUIWageBase).num(s.StateAdj);
    w.integer(s.SDIUseBase).integer(s.SUIUseBase).integer(p.SSMediExempt).integer(s.UseAlabama).endLine();
    w.integer(s.UseAriz).integer(s.UseLouis).integer(s.UseIowa).integer(p.StateExemptions);
    w.text(p.StateStatus).integer(p.FedExempt).num(p.FedAddL);
    w.integer(s.UseMass).integer(s.UseOregon).integer(s.UseKentucky).integer(s.UseMissouri).endLine();
    return w.str();
}

void readStateFileText(std::string_view content, const std::string& fileName, StateTaxSettings& s, EmployeeProfile& p) {
    // The layout is ten lines of six fields, one of one, ten of two, then nine and eleven, 23
    // lines in all; being a static local, it is built once, on the first call.
    static const LineLayout kLayout = [] {
        LineLayout l = repeatLayout({6}, 10);
        l.push_back(1);
        for (int n : repeatLayout({2}, 10)) l.push_back(n);
        l.push_back(9);
        l.push_back(11);
        return l;
    }();
    RecordReader in(content, fileName, kLayout);
    for (int r = 0; r < 10; ++r) {
        // Fields are assigned straight into `s` and `p` as they are read, so a later failure
        // leaves a mix of old and new values.
        s.StateMinBS[r] = in.single();
        s.StateAmtBS[r] = in.single();
        s.StatePerBS[r] = in.single();
        s.StateMinBM[r] = in.single();
        s.StateAmtBM[r] = in.single();
        s.StatePerBM[r] = in.single();
    }
    s.NoStateTax = in.integer();
    for (int n = 0; n < 10; ++n) {
        s.StateSgExp[n] = in.single();
        s.StateMarExp[n] = in.single();
    }
    s.SDIPercent = in.single();
    s.SUIPercent = in.single();
    s.SDIWageBase = in.single();
    s.SUIWageBase = in.single();
    s.StateAdj = in.single();
    s.SDIUseBase = in.integer();
    s.SUIUseBase = in.integer();
    p.SSMediExempt = in.integer();
    s.UseAlabama = in.integer();
    s.UseAriz = in.integer();
    s.UseLouis = in.integer();
    s.UseIowa = in.integer();
    // The count picks an entry of the ten-entry allowance tables: a count the
    // tables cannot hold makes the file unreadable rather than reaching a
    // computation.
    const std::int16_t exemptions = in.integer();
    // A count of 10 or -1 throws here, before StateExemptions is touched.
    if (exemptions < 0 || exemptions > 9)
        throw RecordReadError(fileName, "state exemptions " + std::to_string(exemptions) + " outside 0 to 9");
    p.StateExemptions = exemptions;
    p.StateStatus = in.text();
    p.FedExempt = in.integer();
    p.FedAddL = in.single();
    s.UseMass = in.integer();
    s.UseOregon = in.integer();
    s.UseKentucky = in.integer();
    s.UseMissouri = in.integer();
}

}  // namespace qv
