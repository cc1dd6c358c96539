// A new employee's state: from the first year with state files on, the
// employer's state by that state's own rules and no city tax; the earlier
// presets (New York's tables) stay for the years before.
#pragma once

namespace qv {

class App;

enum class NewEmployeeState {
    Presets,     // the pay date's year has no state files: the earlier presets
    StateRules,  // the state's own rules, no city tax
    NoState,     // neither the employer record nor the user named a state
};

// Run by File "New" after the new employee's name is taken. With state files
// for the pay date's year (the clock's year when the sheet has no date), the
// new employee's certificate names the employer's state, or, without one,
// the state the user is asked for; the certificate and the city tables
// without tax are written. Says why when no state could be had.
NewEmployeeState applyNewEmployeeState(App& app);

// The question asked when the employer record names no state.
inline constexpr const char* kAskEmployeeState =
    "The employer record names no state. Which state does the new employee work in (its two-letter code)?";

}  // namespace qv
