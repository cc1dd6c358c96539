// What the state settings are when a calculation reads them: the saved file
// opened as the state dialog opens it (the chosen state's tables applied),
// and the state methods run on a period.
#pragma once

#include "engine/state/state_boxes.h"
#include "engine/state/state_methods.h"
#include "engine/state/state_settings.h"

namespace qv {

// What opening the settings yields: the record, and the boxes it was copied from.
struct OpenedStateSettings {
    StateTaxSettings record;
    StateBoxes boxes;
    // False when a box could not be read back (the record is then `saved`).
    bool read = true;
};

// The settings as the state dialog's opening leaves them. `saved` is the
// record as the employee's ".sta" file and profile files give it
// (`fileRead` false when there is no ".sta": the boxes then start blank);
// `stateFileUseAlabama` is the Alabama flag of the ".sta" itself, which the
// method boxes take before the profile files are read again. Blank boxes get
// their defaults unless a method with its own tables is chosen; each chosen
// method's preset runs in the fixed order; the boxes are read back into the
// record through their texts.
OpenedStateSettings openStateSettings(const StateTaxSettings& saved, bool fileRead, std::int16_t stateFileUseAlabama,
                                      const EmployeeProfile& profile);

// Runs, in the fixed order, every method whose flag is set (several flags run
// several methods); the generic table when none is set. Louisiana takes
// "Louisiana- Prior to July 1" into account. Returns true when a method that
// rounds its own tax to whole dollars ran, which turns "Round State" on.
bool runStateMethods(const StateMethodInput& in, bool louisianaPrior, PayPeriod& period);

}  // namespace qv
