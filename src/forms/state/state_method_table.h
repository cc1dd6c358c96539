// The state dialog's side of the state methods: for each method box, the
// check box and the dialog's preset (which shows the engine's tables and
// captions them). The engine's table of rules (state/state_boxes.h) holds the
// flag, the computation and the tables; adding a state is a method file, a
// rule with its preset tables, a dialog preset and one row here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/state/state_boxes.h"
#include "engine/state/state_methods.h"
#include "engine/state/state_settings.h"
#include "forms/state/state_form.h"

namespace qv {

class App;

// The dialog's own columns of each method; the engine's rule (the flag, the
// computation, the preset's tables) is reached through rule().
struct StateMethodRow {
    StateForm::MethodBox box;
    int StateForm::*checkBox;
    void (StateForm::*preset)();  // none for Arizona, which keeps the typed table
    // Run when the pressed box was checked, i.e. the user is unchecking it.
    void (StateForm::*uncheck)() = nullptr;

    const StateMethodRule& rule() const { return stateMethodRule(box); }
};

// In the order the presets run and the calculation tries the methods.
inline constexpr std::array<StateMethodRow, 12> kStateMethods = {{
    {StateForm::MethodBox::Ariz, &StateForm::ckAriz, nullptr},
    {StateForm::MethodBox::Louis, &StateForm::ckLouis, &StateForm::LouisianaSet},
    {StateForm::MethodBox::Iowa, &StateForm::ckIowa, &StateForm::IowaSet},
    {StateForm::MethodBox::Missouri, &StateForm::ckMissouri, &StateForm::MissouriSet},
    {StateForm::MethodBox::Mass, &StateForm::ckMass, &StateForm::MassSet},
    {StateForm::MethodBox::Oregon, &StateForm::ckOregon, &StateForm::OregonSet},
    {StateForm::MethodBox::Utah, &StateForm::ckUtah, &StateForm::UtahSet},
    {StateForm::MethodBox::Alabama, &StateForm::ckAlabama, &StateForm::AlabamaSet},
    {StateForm::MethodBox::Kentucky, &StateForm::ckKentucky, &StateForm::KentuckySet, &StateForm::KentuckyUnset},
    {StateForm::MethodBox::Wiscon, &StateForm::ckWiscon, &StateForm::WisconsinSet},
    {StateForm::MethodBox::WisconApril, &StateForm::ckWisconApril, &StateForm::WisconsinAprilSet},
    {StateForm::MethodBox::NC, &StateForm::ckNC, &StateForm::NCSet},
}};

constexpr const StateMethodRow& stateMethod(StateForm::MethodBox box) {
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
