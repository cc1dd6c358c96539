// The state dialog's side of the state methods: for each method box, the
// check box and the dialog's preset (which shows the engine's tables and
// captions them). The engine's table of rules (state/state_boxes.h) holds the
// flag, the computation and the tables; adding a state is a method file, a
// rule with its preset tables, a dialog preset and one row here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "state/dialog_state.h"
#include "state/state_boxes.h"
#include "state/state_methods.h"
#include "state/state_settings.h"

namespace qv {

class App;

// The dialog's own columns of each method; the engine's rule (the flag, the
// computation, the preset's tables) is reached through rule().
struct StateMethodRow {
    DialogState::MethodBox box;
    int DialogState::*checkBox;
    void (DialogState::*preset)();  // none for Arizona, which keeps the typed table
    // Run when the pressed box was checked, i.e. the user is unchecking it.
    void (DialogState::*uncheck)() = nullptr;

    const StateMethodRule& rule() const { return stateMethodRule(box); }
};

// In the order the presets run and the calculation tries the methods.
inline constexpr std::array<StateMethodRow, 12> kStateMethods = {{
    {DialogState::MethodBox::Ariz, &DialogState::ckAriz, nullptr},
    {DialogState::MethodBox::Louis, &DialogState::ckLouis, &DialogState::LouisianaSet},
    {DialogState::MethodBox::Iowa, &DialogState::ckIowa, &DialogState::IowaSet},
    {DialogState::MethodBox::Missouri, &DialogState::ckMissouri, &DialogState::MissouriSet},
    {DialogState::MethodBox::Mass, &DialogState::ckMass, &DialogState::MassSet},
    {DialogState::MethodBox::Oregon, &DialogState::ckOregon, &DialogState::OregonSet},
    {DialogState::MethodBox::Utah, &DialogState::ckUtah, &DialogState::UtahSet},
    {DialogState::MethodBox::Alabama, &DialogState::ckAlabama, &DialogState::AlabamaSet},
    {DialogState::MethodBox::Kentucky, &DialogState::ckKentucky, &DialogState::KentuckySet,
     &DialogState::KentuckyUnset},
    {DialogState::MethodBox::Wiscon, &DialogState::ckWiscon, &DialogState::WisconsinSet},
    {DialogState::MethodBox::WisconApril, &DialogState::ckWisconApril, &DialogState::WisconsinAprilSet},
    {DialogState::MethodBox::NC, &DialogState::ckNC, &DialogState::NCSet},
}};

constexpr const StateMethodRow& stateMethod(DialogState::MethodBox box) {
    for (const StateMethodRow& row : kStateMethods)
        if (row.box == box) return row;
    return kStateMethods[0];
}

// What the state methods read, taken from the records and the state dialog's
// "Spouse Works" box.
StateMethodInput stateMethodInput(App& app);

// Runs, in the table's order, every method whose flag is set in the state
// settings (several flags run several methods); the generic table when none
// is set. Louisiana takes the pay sheet's "Louisiana- Prior to July 1" box
// into account. A method whose computation checks "Round State" checks it in
// the dialog, where the calculation reads it.
void RunStateMethods(App& app);

}  // namespace qv
