#include "engine/state/state_opening.h"

#include "engine/state/generic_state_tax.h"

namespace qv {

OpenedStateSettings openStateSettings(const StateTaxSettings& saved, bool fileRead, std::int16_t stateFileUseAlabama,
                                      const EmployeeProfile& profile) {
    OpenedStateSettings out{saved, {}, true};
    StateBoxes& b = out.boxes;
    // The file's record into the boxes, then the method boxes: these are set
    // before the profile files are read again, so Alabama is the state file's.
    StateTaxSettings beforeReload = saved;
    beforeReload.UseAlabama = stateFileUseAlabama;
    if (fileRead) stateBoxesFromRecord(b, beforeReload, profile);
    methodBoxesFromRecord(b, beforeReload, profile);
    bool builtInTables = false;
    for (const StateMethodRule& m : kStateMethodRules)
        if (m.builtInTables && b.methodBox(m.id)) builtInTables = true;
    if (!builtInTables) checkForBlanks(b);
    // Each preset sees the boxes as the presets before it left them.
    for (const StateMethodRule& m : kStateMethodRules)
        if (b.methodBox(m.id) && m.preset) m.preset(b, saved, profile);
    out.read = stateBoxesIntoRecord(b, out.record);
    return out;
}

bool runStateMethods(const StateMethodInput& in, bool louisianaPrior, PayPeriod& period) {
    bool ran = false;
    bool roundsState = false;
    for (const StateMethodRule& m : kStateMethodRules) {
        if (in.state.*m.flag != 1 || !m.tax) continue;
        const StateMethod tax = louisianaPrior && m.priorTax ? m.priorTax : m.tax;
        tax(in, period);
        if (m.taxChecksRoundState) roundsState = true;
        ran = true;
    }
    if (!ran) GetStateTax(in, period);
    return roundsState;
}

}  // namespace qv
