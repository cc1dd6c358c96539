/*
 * Copies one control's value and its visible and enabled flags between two forms of one class,
 * element by element; resetToDesign uses it to restore a designed window.
 */
#include "forms/paysheet/controls.h"

namespace qv {

void Control::copy(Form& from, Form& to) const {
    // A single control has count 0, so it still copies its one element at index 0.
    const int n = isArray() ? count : 1;
    for (int i = 0; i < n; ++i) {
        // A null accessor is skipped, so a flags-only control copies just its flags.
        if (text) *text(to, i) = *text(from, i);
        if (check) *check(to, i) = *check(from, i);
        if (option) *option(to, i) = *option(from, i);
        if (date) *date(to, i) = *date(from, i);
        if (visible) *visible(to, i) = *visible(from, i);
        if (enabled) *enabled(to, i) = *enabled(from, i);
    }
}

}  // namespace qv
