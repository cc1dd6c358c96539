// The state settings as the state dialog holds them between two copies into
// the record: every box as its text, every check box as 0 or 1. The road from
// the saved file to the record that a calculation reads goes through these
// texts (a float becomes its plainNumber text and is read back with
// convertSingle), so the engine walks the same road to reach the same record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/state/state_methods.h"
#include "engine/state/state_settings.h"

namespace qv {

// The state methods a state settings record can choose, in the order their
// presets run and the calculation tries them.
enum class StateMethodId {
    Ariz,
    Louis,
    Iowa,
    Missouri,
    Mass,
    Oregon,
    Kentucky,
    Utah,
    Alabama,
    Wiscon,
    WisconApril,
    NC
};
inline constexpr std::size_t kStateMethodCount = 12;

struct StateBoxes;

// The caption of each method's box.
constexpr std::string_view stateMethodCaption(StateMethodId id) {
    switch (id) {
    case StateMethodId::Ariz:
        return "Arizona";
    case StateMethodId::Louis:
        return "Louisiana";
    case StateMethodId::Iowa:
        return "Iowa";
    case StateMethodId::Missouri:
        return "Missouri";
    case StateMethodId::Mass:
        return "Mass";
    case StateMethodId::Oregon:
        return "Oregon";
    case StateMethodId::Kentucky:
        return "Kentucky";
    case StateMethodId::Utah:
        return "Utah";
    case StateMethodId::Alabama:
        return "Alabama";
    case StateMethodId::Wiscon:
        return "Wisconsin Prior to 4/1/14";
    case StateMethodId::WisconApril:
        return "Wisconsin";
    case StateMethodId::NC:
        return "N.C.";
    }
    return {};
}

// What the engine knows of each method: the record flag, the computation,
// the preset that fills the tables, and how the settings treat it.
struct StateMethodRule {
    StateMethodId id;
    std::int16_t StateTaxSettings::*flag;  // the saved choice
    StateMethod tax;                       // none for Arizona: the generic table taxes
    // Writes the method's tables into the boxes; none for Arizona, which
    // keeps the typed table. `saved` is the record as last loaded.
    void (*preset)(StateBoxes& boxes, const StateTaxSettings& saved, const EmployeeProfile& profile);
    // The tables are the method's own: blank boxes are not given the default
    // table when the settings open. Alabama keeps its blank-box defaults.
    bool builtInTables;
    // Pressing the box checks "Round State" or clears it.
    bool roundsOnPress;
    // The computation itself turns "Round State" on.
    bool taxChecksRoundState;
    // "Spouse Works" is offered for this method.
    bool showsSpouse;
    // The "WEEKLY/BIWEEKLY" captions over the tables stay visible.
    bool biWeeklyLabels;
    // The formula in force before July 1, when the pay sheet asks for it.
    StateMethod priorTax = nullptr;
};

// The table of methods in their fixed order (defined with the presets).
extern const std::array<StateMethodRule, kStateMethodCount> kStateMethodRules;
const StateMethodRule& stateMethodRule(StateMethodId id);

struct StateBoxes {
    // Tables (index = row - 1) and allowances (index = exemptions).
    std::array<std::string, 10> txtStateMinBS{}, txtStateAmtBS{}, txtStatePerBS{};
    std::array<std::string, 10> txtStateMinBM{}, txtStateAmtBM{}, txtStatePerBM{};
    std::array<std::string, 10> txtStateSgExp{}, txtStateMarExp{};
    std::string txtSDIpercent, txtSDIwageBase, txtSUIpercent, txtSUIwageBase;
    std::string txtStateAdj, txtCalAllow;
    int ckNoStateTax = 0;
    int ckSDI = 0;
    int ckSUI = 0;
    int ckRoundOff = 0;
    int ckSpouse = 0;
    // The method boxes, by StateMethodId.
    std::array<int, kStateMethodCount> method{};

    int& methodBox(StateMethodId id) { return method[static_cast<std::size_t>(id)]; }
    int methodBox(StateMethodId id) const { return method[static_cast<std::size_t>(id)]; }

    // ---- Helpers of the presets (rows 0..9, inclusive ranges) ----
    // Both tables: minimum 999999, amount 0, percentage 0.
    void clearTableRows(int first, int last);
    void setTableRow(bool single, int row, std::string_view min, std::string_view amount, std::string_view rate);
    // Every table row cleared and every allowance 0.
    void clearAllTables();
};

// Gives every exactly empty box its default text; a space is not empty.
void checkForBlanks(StateBoxes& b);
// "New York": the default tables into the boxes (single row 9 at 6213), the
// six SDI/SUI/adjustment boxes "0" where empty.
void writeNewYorkTables(StateBoxes& b);

// Sets a check box as a click would: a change of "NO STATE TAX", of either
// "Use Base" or of "Spouse Works" does what the click does to the boxes.
// `saved` is the record the dialog refills its boxes from.
void setStateCheck(StateBoxes& b, int StateBoxes::*box, int value, const StateTaxSettings& saved,
                   const EmployeeProfile& profile);
// Every table, allowance and SDI/SUI/adjustment box from the record, then
// "NO STATE TAX" and both "Use Base" (as clicks).
void stateBoxesFromRecord(StateBoxes& b, const StateTaxSettings& saved, const EmployeeProfile& profile);
// The method boxes, "Spouse Works" (as a click) and "Round State" from the record.
void methodBoxesFromRecord(StateBoxes& b, const StateTaxSettings& saved, const EmployeeProfile& profile);

// CheckFor, then every box into `record` (fillVari). False when a box is no
// number: the record is then left as it was.
bool stateBoxesIntoRecord(StateBoxes& b, StateTaxSettings& record);

}  // namespace qv
