/*
 * Picks the single or married column set of the state settings; any status but exactly "Single",
 * empty included, gets the married columns.
 */
#include "engine/state/bracket_table.h"

#include "engine/state/state_settings.h"

namespace qv {

BracketColumns stateTableFor(const StateTaxSettings& s, std::string_view status) {
    if (status == "Single") return {s.StateMinBS, s.StateAmtBS, s.StatePerBS};
    return {s.StateMinBM, s.StateAmtBM, s.StatePerBM};
}

}  // namespace qv
