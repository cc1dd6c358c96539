/*
 * Keeps each value as a whole number of units and a count of decimals, with trailing zeros always
 * dropped by the constructor. Sums align both operands to the larger scale, products add scales,
 * and comparison subtracts and reads the sign. Division turns both operands into whole numbers and
 * rounds once by the asked rule; rounding and conversion to currency both go through it. The
 * checked helpers throw ExactOverflow rather than let a result wrap.
 */
#include "engine/statetax/exact.h"

#include <algorithm>
#include <cstdint>

namespace qv::statetax {

namespace {

// The constructor throws when more decimals than this remain after trailing zeros are dropped.
constexpr int kMaxScale = 36;

WideInt mul(WideInt a, WideInt b) {
    WideInt r = 0;
    // The builtin reports a product that does not fit WideInt, so a wrapped value never reaches a
    // sum.
    if (__builtin_mul_overflow(a, b, &r)) throw ExactOverflow();
    return r;
}

WideInt add(WideInt a, WideInt b) {
    WideInt r = 0;
    if (__builtin_add_overflow(a, b, &r)) throw ExactOverflow();
    return r;
}

WideInt pow10(int n) {
    WideInt r = 1;
    for (int i = 0; i < n; ++i) r = mul(r, 10);
    return r;
}

// Whole-number division rounded as asked (d > 0).
WideInt divideAs(WideInt n, WideInt d, Rounding how) {
    if (how == Rounding::HalfAway) return divideHalfAway(n, d);
    // Division truncates toward zero, so Floor steps down only for a negative numerator with a
    // remainder and Ceiling steps up only for a positive one: -7/2 gives -3, and Floor makes it
    // -4.
    WideInt q = n / d;
    const WideInt r = n % d;
    if (r != 0 && how == Rounding::Floor && n < 0) --q;
    if (r != 0 && how == Rounding::Ceiling && n > 0) ++q;
    return q;
}

}  // namespace

Exact::Exact(WideInt units, int scale) : units_(units), scale_(scale) {
    // Trailing zeros are dropped so that operands stay small.
    while (scale_ > 0 && units_ % 10 == 0) {
        units_ /= 10;
        --scale_;
    }
    // Checked after normalising, so "1.50" (150, scale 2) is kept as 15 with scale 1.
    if (scale_ > kMaxScale) throw ExactOverflow();
}

std::optional<Exact> Exact::parse(std::string_view text) {
    bool negative = false, point = false, any = false;
    WideInt units = 0;
    int scale = 0;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // A comma is skipped only after a digit and before the point, so "1,234" reads as 1234 and
        // a leading comma is refused.
        if (c == ',' && !point && any) continue;
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        // Bounding units at 2^100 keeps the step below, which multiplies by 10, within WideInt.
        if (units > WideInt(1) << 100) return std::nullopt;
        units = units * 10 + (c - '0');
        any = true;
        if (point) ++scale;
    }
    if (!any || scale > 18) return std::nullopt;
    return Exact(negative ? -units : units, scale);
}

Exact operator+(Exact a, Exact b) {
    const int s = std::max(a.scale_, b.scale_);
    // Both sides are scaled to the larger scale: 1.5 (15, 1) plus 0.25 (25, 2) gives 150 + 25 =
    // 175 at scale 2, which is 1.75.
    return Exact(add(mul(a.units_, pow10(s - a.scale_)), mul(b.units_, pow10(s - b.scale_))), s);
}

Exact operator-(Exact a, Exact b) { return a + Exact(-b.units_, b.scale_); }

Exact operator*(Exact a, Exact b) { return Exact(mul(a.units_, b.units_), a.scale_ + b.scale_); }

int Exact::compare(Exact a, Exact b) {
    const Exact d = a - b;
    return d.units_ < 0 ? -1 : d.units_ > 0 ? 1 : 0;
}

Exact Exact::divide(Exact a, Exact b, int decimals, Rounding how) {
    // a/b = (ua * 10^sb) / (ub * 10^sa); to `decimals` places multiply the
    // numerator by 10^decimals.
    WideInt n = mul(a.units_, pow10(b.scale_ + decimals));
    WideInt d = mul(b.units_, pow10(a.scale_));
    if (d == 0) throw ExactOverflow();
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // Example: 1.5 / 0.4 to 2 places gives n = 15 x 10^3 = 15000 and d = 4 x 10 = 40, so 375 at
    // scale 2, which is 3.75.
    return Exact(divideAs(n, d, how), decimals);
}

Currency Exact::toCurrency() const {
    const Exact four = scale_ > 4 ? rounded(4) : *this;
    // Units are counted in ten-thousandths, as in of(): 1.5 is 15 x 10^3 = 15000.
    const WideInt units = mul(four.units_, pow10(4 - four.scale_));
    if (units > INT64_MAX || units < INT64_MIN) throw ExactOverflow();
    return Currency::fromUnits(static_cast<std::int64_t>(units));
}

std::string Exact::text() const {
    WideInt u = units_ < 0 ? -units_ : units_;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(u % 10)));
        u /= 10;
    } while (u != 0);
    if (scale_ > 0) {
        // Short digit strings are padded so that a 0 precedes the point: units 5 at scale 3 become
        // "0005", then "0.005".
        if (digits.size() <= static_cast<std::size_t>(scale_))
            digits.insert(0, static_cast<std::size_t>(scale_) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(scale_), ".");
    }
    return (units_ < 0 ? "-" : "") + digits;
}

std::optional<long long> Exact::wholeValue() const {
    if (scale_ != 0 || units_ > INT32_MAX || units_ < INT32_MIN) return std::nullopt;
    return static_cast<long long>(units_);
}

}  // namespace qv::statetax
