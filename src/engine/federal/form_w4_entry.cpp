/*
 * Converts between a FormW4 plus the per-period extra withholding and the text boxes of the form's
 * window. boxesOfFormW4 turns each field into text. formW4FromBoxes starts from a copy of the
 * current form, checks the filing status, then reads each amount in box order. It returns at the
 * first refusal and fills `w4` and `fedAddL` only when every check passes.
 */
#include "engine/federal/form_w4_entry.h"

#include <cmath>

#include "common/format.h"
#include "common/messages.h"
#include "common/numbers.h"

namespace qv {

namespace {

// An amount of exactly zero shows as "0".
std::string amountText(Currency c) { return c == Currency() ? std::string("0") : plainNumber(c.toDouble()); }

// Empty text, or text of spaces and tabs only, counts as blank.
bool blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// A Step amount as typed: blank is 0; otherwise the whole text must be a
// number ("$1,234.50" too).
std::optional<double> amountOf(const std::string& text) {
    if (blank(text)) return 0.0;
    return convertNumber(text);
}

}  // namespace

W4Boxes boxesOfFormW4(const FormW4& w, float fedAddL) {
    W4Boxes b;
    b.from2020 = w.from2020;
    b.filingStatus = std::string(statusName(w.status));
    b.step2 = w.step2 ? 1 : 0;
    b.step3 = amountText(w.step3);
    b.step4a = amountText(w.step4a);
    b.step4b = amountText(w.step4b);
    b.step4c = plainNumber(fedAddL);
    return b;
}

W4Entry formW4FromBoxes(const FormW4& current, const W4Boxes& b) {
    W4Entry out;
    FormW4 w = current;
    w.from2020 = b.from2020;
    if (w.from2020) {
        const auto status = statusOfName(b.filingStatus);
        if (!status) {
            out.refusal = w4StatusMessage(b.filingStatus);
            out.title = kW4Caption;
            // An unknown status stops the reading before any amount is read, so `w4` stays empty.
            return out;
        }
        w.status = *status;
        w.step2 = b.step2 == 1;
    }
    // Every amount is checked before anything changes.
    struct Box {
        const std::string* text;
        Currency* into;
        std::string_view label;
    };
    Currency step4c;
    const Box boxes[] = {{&b.step3, &w.step3, kW4Step3Label},
                         {&b.step4a, &w.step4a, kW4Step4aLabel},
                         {&b.step4b, &w.step4b, kW4Step4bLabel},
                         {&b.step4c, &step4c, kW4Step4cLabel}};
    for (const Box& box : boxes) {
        // With the older form only Step 4(c) is read. Steps 3, 4(a) and 4(b) keep the values
        // `current` had.
        if (!w.from2020 && box.into != &step4c) continue;  // the older form keeps what the newer one had
        const auto v = amountOf(*box.text);
        const auto c = v ? Currency::checkedFromDouble(*v) : std::nullopt;
        const auto single = v ? singleOf(*v) : std::nullopt;
        // This refusal carries kNonNumeric with no title. It covers text that is not a number, a
        // value that fails either conversion, and a magnitude above one billion.
        if (!c || !single || std::fabs(*v) > 1e9) {
            out.refusal = std::string(kNonNumeric);
            return out;
        }
        // The negative check comes after the number check, so "-abc" is refused as non-numeric.
        if (*c < Currency()) {
            out.refusal = w4NegativeAmountMessage(box.label);
            out.title = kW4Caption;
            return out;
        }
        // Cents are what the form holds.
        *box.into = Currency::fromDouble(roundCents(static_cast<double>(c->toLongDouble())));
    }
    out.w4 = w;
    // `fedAddL` comes from the rounded Step 4(c), which is read for both forms.
    out.fedAddL = static_cast<float>(step4c.toDouble());
    return out;
}

}  // namespace qv
