/*
 * Moves the state settings between the record and the dialog's text boxes: floats go out as
 * plainNumber text and come back through convertSingle, so every value passes through its text
 * form. The helpers shared with the presets (setTableRow, clearTableRows, clearAllTables) and the
 * blank defaults edit only the boxes. setStateCheck copies what a click does, and can recurse into
 * other check boxes or rerun the Missouri preset. openStateSettings calls these in a fixed order:
 * record into boxes, then method boxes, then blank defaults, then presets, and last
 * stateBoxesIntoRecord. That last step works on a copy, so a box that fails to read changes
 * nothing.
 */
#include "engine/state/state_boxes.h"

#include <algorithm>

#include "common/format.h"
#include "common/numbers.h"

namespace qv {

namespace {

// clearTableRows writes this as the minimum of every row it clears, with "0" as the amount and the
// rate.
constexpr std::string_view kUnusedMin = "999999";

// The text a box gets when it is exactly empty: the tables and allowances of
// the default state table, and "0" for the six SDI/SUI/adjustment boxes.
struct RowDefault {
    // One row of both default tables: minimum, amount and rate for single (S), then the same for
    // married (M).
    std::string_view minS, amtS, perS, minM, amtM, perM;
};
// Index r fills box index r. The single and married columns agree through index 5, and from index
// 6 on their rates or amounts differ.
constexpr std::array<RowDefault, 10> kBlankRows = {{
    {"0", "0", "0.04", "0", "0", "0.04"},
    {"327", "13.08", "0.045", "327", "13.08", "0.045"},
    {"450", "18.62", "0.0525", "450", "18.62", "0.0525"},
    {"535", "23.08", "0.059", "535", "23.08", "0.059"},
    {"823", "40.08", "0.0633", "823", "40.08", "0.0633"},
    {"3102", "184.35", "0.0657", "3102", "184.35", "0.0657"},
    {"3723", "225.15", "0.0758", "3723", "225.15", "0.0783"},
    {"4140", "256.77", "0.0808", "4140", "257.81", "0.0833"},
    {"6063", "412.15", "0.0707", "6063", "418", "0.0785"},
    {"8285", "569.19", "0.0856", "8137", "580.73", "0.0707"},
}};
// Indexed by exemption count 0..9. Each entry is 38.5 above the one before, in both the single and
// married tables (284.6 to 323.1, 305.8 to 344.3).
constexpr std::array<std::string_view, 10> kBlankSingleAllow = {"284.6", "323.1", "361.6", "400.1", "438.6",
                                                                "477.1", "515.6", "554.1", "592.6", "631.1"};
constexpr std::array<std::string_view, 10> kBlankMarriedAllow = {"305.8", "344.3", "382.8", "421.3", "459.8",
                                                                 "498.3", "536.8", "575.3", "613.8", "652.3"};
// "New York" writes the same tables except single row 9's minimum.
constexpr std::string_view kNewYorkSingleRow9Min = "6213";

// Only a string of length zero counts as empty, so a box holding a space or "0" keeps its text.
void fillIfEmpty(std::string& box, std::string_view text) {
    if (box.empty()) box = std::string(text);
}

// setStateCheck calls this whichever way "NO STATE TAX" changes, so these six boxes always show
// `saved` after that click.
void sixBoxesFromRecord(StateBoxes& b, const StateTaxSettings& s) {
    b.txtSDIpercent = plainNumber(s.SDIPercent);
    b.txtSDIwageBase = plainNumber(s.SDIWageBase);
    b.txtStateAdj = plainNumber(s.StateAdj);
    b.txtCalAllow = plainNumber(s.CalAllow);
    b.txtSUIpercent = plainNumber(s.SUIPercent);
    b.txtSUIwageBase = plainNumber(s.SUIWageBase);
}

// Covers all ten rows of all eight table and allowance columns, but none of the six
// SDI/SUI/adjustment boxes.
void tablesFromRecord(StateBoxes& b, const StateTaxSettings& s) {
    for (std::size_t r = 0; r < 10; ++r) {
        b.txtStateMinBS[r] = plainNumber(s.StateMinBS[r]);
        b.txtStateAmtBS[r] = plainNumber(s.StateAmtBS[r]);
        b.txtStatePerBS[r] = plainNumber(s.StatePerBS[r]);
        b.txtStateMinBM[r] = plainNumber(s.StateMinBM[r]);
        b.txtStateAmtBM[r] = plainNumber(s.StateAmtBM[r]);
        b.txtStatePerBM[r] = plainNumber(s.StatePerBM[r]);
        b.txtStateSgExp[r] = plainNumber(s.StateSgExp[r]);
        b.txtStateMarExp[r] = plainNumber(s.StateMarExp[r]);
    }
}

}  // namespace

// The range is clamped to 0..9, so (7, 12) clears 7..9 and a range with first above last clears
// nothing.
void StateBoxes::clearTableRows(int first, int last) {
    for (int r = std::max(first, 0); r <= std::min(last, 9); ++r) {
        setTableRow(true, r, kUnusedMin, "0", "0");
        setTableRow(false, r, kUnusedMin, "0", "0");
    }
}

void StateBoxes::setTableRow(bool single, int row, std::string_view min, std::string_view amount,
                             std::string_view rate) {
    // An out-of-range row is skipped without any sign, which is why clearTableRows can clamp and
    // then pass every row on.
    if (row < 0 || row > 9) return;
    const auto r = static_cast<std::size_t>(row);
    (single ? txtStateMinBS : txtStateMinBM)[r] = std::string(min);
    (single ? txtStateAmtBS : txtStateAmtBM)[r] = std::string(amount);
    (single ? txtStatePerBS : txtStatePerBM)[r] = std::string(rate);
}

// Zeroes all eight columns, where the presets clear only the rows they don't write.
void StateBoxes::clearAllTables() {
    clearTableRows(0, 9);
    txtStateSgExp.fill("0");
    txtStateMarExp.fill("0");
}

// Runs at the start of every stateBoxesIntoRecord, so an empty box is read back as its default and
// never fails the read.
void checkForBlanks(StateBoxes& b) {
    for (std::size_t r = 0; r < 10; ++r) fillIfEmpty(b.txtStateMinBS[r], kBlankRows[r].minS);
    for (std::size_t r = 0; r < 10; ++r) fillIfEmpty(b.txtStateAmtBS[r], kBlankRows[r].amtS);
    for (std::size_t r = 0; r < 10; ++r) fillIfEmpty(b.txtStatePerBS[r], kBlankRows[r].perS);
    for (std::size_t r = 0; r < 10; ++r) fillIfEmpty(b.txtStateMinBM[r], kBlankRows[r].minM);
    for (std::size_t r = 0; r < 10; ++r) fillIfEmpty(b.txtStateAmtBM[r], kBlankRows[r].amtM);
    for (std::size_t r = 0; r < 10; ++r) fillIfEmpty(b.txtStatePerBM[r], kBlankRows[r].perM);
    for (std::size_t n = 0; n < 10; ++n) fillIfEmpty(b.txtStateSgExp[n], kBlankSingleAllow[n]);
    for (std::size_t n = 0; n < 10; ++n) fillIfEmpty(b.txtStateMarExp[n], kBlankMarriedAllow[n]);
    for (auto* box :
         {&b.txtSDIpercent, &b.txtSDIwageBase, &b.txtStateAdj, &b.txtCalAllow, &b.txtSUIpercent, &b.txtSUIwageBase})
        fillIfEmpty(*box, "0");
}

// Overwrites every table and allowance whatever it held; only single index 8 (row 9) differs from
// kBlankRows, at 6213 instead of 6063.
void writeNewYorkTables(StateBoxes& b) {
    for (std::size_t r = 0; r < 10; ++r) {
        const RowDefault& d = kBlankRows[r];
        b.setTableRow(true, static_cast<int>(r), r == 8 ? kNewYorkSingleRow9Min : d.minS, d.amtS, d.perS);
        b.setTableRow(false, static_cast<int>(r), d.minM, d.amtM, d.perM);
        b.txtStateSgExp[r] = std::string(kBlankSingleAllow[r]);
        b.txtStateMarExp[r] = std::string(kBlankMarriedAllow[r]);
    }
    for (auto* box :
         {&b.txtSDIpercent, &b.txtSDIwageBase, &b.txtStateAdj, &b.txtCalAllow, &b.txtSUIpercent, &b.txtSUIwageBase})
        fillIfEmpty(*box, "0");
}

// Any non-zero value counts as checked. When the box already has that value nothing happens, and
// this early return is what ends the recursive calls below.
void setStateCheck(StateBoxes& b, int StateBoxes::*box, int value, const StateTaxSettings& saved,
                   const EmployeeProfile& profile) {
    value = value ? 1 : 0;
    if (b.*box == value) return;
    b.*box = value;
    if (box == &StateBoxes::ckNoStateTax) {
        // Checked, the tables are cleared; unchecked, they come back from the record.
        if (b.ckNoStateTax)
            b.clearAllTables();
        else
            tablesFromRecord(b, saved);
        // Both directions reload the six boxes first, so the "Use Base" clicks that follow may
        // then set a rate box just loaded to "0".
        sixBoxesFromRecord(b, saved);
        // If the box already matches the saved flag, this is a no-op and the rate box keeps the
        // value just reloaded.
        setStateCheck(b, &StateBoxes::ckSDI, saved.SDIUseBase, saved, profile);
        setStateCheck(b, &StateBoxes::ckSUI, saved.SUIUseBase, saved, profile);
        if (b.ckNoStateTax) {
            b.ckRoundOff = saved.RoundState ? 1 : 0;
            // The method boxes are cleared before Spouse is unchecked, so the Spouse branch finds
            // Missouri off and does not run its preset.
            b.method.fill(0);
            setStateCheck(b, &StateBoxes::ckSpouse, 0, saved, profile);
        }
    } else if (box == &StateBoxes::ckSDI) {
        // A flat amount has no rate.
        if (!b.ckSDI) b.txtSDIpercent = "0";
    } else if (box == &StateBoxes::ckSUI) {
        // Same as SDI: an unchecked "Use Base" sets the SUI rate box to "0".
        if (!b.ckSUI) b.txtSUIpercent = "0";
    } else if (box == &StateBoxes::ckSpouse) {
        // Missouri's standard deduction depends on it.
        if (b.methodBox(StateMethodId::Missouri)) stateMethodRule(StateMethodId::Missouri).preset(b, saved, profile);
    }
}

// The texts are set first. The "NO STATE TAX" click then replaces the tables only if that box
// actually changes; if it doesn't, the loaded texts stay.
void stateBoxesFromRecord(StateBoxes& b, const StateTaxSettings& s, const EmployeeProfile& profile) {
    tablesFromRecord(b, s);
    b.txtSDIpercent = plainNumber(s.SDIPercent);
    b.txtSUIpercent = plainNumber(s.SUIPercent);
    b.txtSDIwageBase = plainNumber(s.SDIWageBase);
    b.txtSUIwageBase = plainNumber(s.SUIWageBase);
    b.txtStateAdj = plainNumber(s.StateAdj);
    b.txtCalAllow = plainNumber(s.CalAllow);
    setStateCheck(b, &StateBoxes::ckNoStateTax, s.NoStateTax, s, profile);
    setStateCheck(b, &StateBoxes::ckSDI, s.SDIUseBase, s, profile);
    setStateCheck(b, &StateBoxes::ckSUI, s.SUIUseBase, s, profile);
}

// The Missouri box is set before the Spouse click. If that click changes Spouse, the Missouri
// preset runs here and then again in openStateSettings' preset loop.
void methodBoxesFromRecord(StateBoxes& b, const StateTaxSettings& s, const EmployeeProfile& profile) {
    // Method boxes answer only to the mouse: setting them from code runs nothing.
    for (const StateMethodRule& m : kStateMethodRules) b.methodBox(m.id) = s.*m.flag ? 1 : 0;
    setStateCheck(b, &StateBoxes::ckSpouse, s.SpouseWorks, s, profile);
    b.ckRoundOff = s.RoundState ? 1 : 0;
}

bool stateBoxesIntoRecord(StateBoxes& b, StateTaxSettings& record) {
    // This fills blanks in `b` itself, so the caller's boxes are changed even when the read fails.
    checkForBlanks(b);
    // A box that is no number leaves the whole record as it was.
    StateTaxSettings s = record;
    // Any non-zero box is stored as 1.
    auto flag = [](int box) { return static_cast<std::int16_t>(box ? 1 : 0); };
    s.NoStateTax = flag(b.ckNoStateTax);
    bool ok = true;
    auto read = [&ok](const std::string& box, float& field) {
        // After the first failure the remaining reads are skipped; the copy is thrown away in any
        // case.
        if (!ok) return;
        if (auto v = convertSingle(box))
            field = *v;
        else
            ok = false;
    };
    for (std::size_t r = 0; r < 10; ++r) {
        read(b.txtStateMinBS[r], s.StateMinBS[r]);
        read(b.txtStateAmtBS[r], s.StateAmtBS[r]);
        read(b.txtStatePerBS[r], s.StatePerBS[r]);
        read(b.txtStateMinBM[r], s.StateMinBM[r]);
        read(b.txtStateAmtBM[r], s.StateAmtBM[r]);
        read(b.txtStatePerBM[r], s.StatePerBM[r]);
    }
    for (std::size_t n = 0; n < 10; ++n) {
        read(b.txtStateSgExp[n], s.StateSgExp[n]);
        read(b.txtStateMarExp[n], s.StateMarExp[n]);
    }
    read(b.txtSDIpercent, s.SDIPercent);
    read(b.txtSDIwageBase, s.SDIWageBase);
    read(b.txtStateAdj, s.StateAdj);
    read(b.txtCalAllow, s.CalAllow);
    read(b.txtSUIpercent, s.SUIPercent);
    read(b.txtSUIwageBase, s.SUIWageBase);
    // Returns before the flags are copied and before `record` is assigned, so the caller's record
    // is left as it was.
    if (!ok) return false;
    s.SDIUseBase = flag(b.ckSDI);
    s.SUIUseBase = flag(b.ckSUI);
    for (const StateMethodRule& m : kStateMethodRules) s.*m.flag = flag(b.methodBox(m.id));
    s.SpouseWorks = flag(b.ckSpouse);
    s.RoundState = flag(b.ckRoundOff);
    // The only write to the caller's record, made after every box has been read.
    record = s;
    return true;
}

}  // namespace qv
