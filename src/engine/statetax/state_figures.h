// The figures a state file may hold: each name, whether it is given per
// status, and the kinds of its values; and the checks of one set of figures
// against what its shape reads.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/statetax/state_rules.h"

namespace qv::statetax {

struct FigureKind {
    std::string_view name;
    // A header line is given once for the whole file, before any "From".
    bool header = false;
    // The first value is the statuses the line applies to.
    bool keyed = false;
    bool repeatable = false;
    // One letter per value: T text, A amount, R rate, N whole count, D date,
    // S a share from 0 to 1, X a rate or the word "brackets". Keyed lines begin
    // with their key (T).
    std::string_view kinds;
    std::size_t minimum = 0;  // the values a line needs at least
};

const FigureKind* figureKind(std::string_view name);
bool isShape(std::string_view shape);
bool isFieldName(std::string_view name);

// A set that lacks what its shape reads, or whose tables do not rise.
struct FigureProblem {
    std::string what;
};

// Throws FigureProblem naming the line and the figure.
void checkFigureSet(const StateRules& rules, const FigureSet& set, const std::set<std::string>& statuses);

}  // namespace qv::statetax
