// Exact decimals for the state withholding methods: a whole number and the
// count of its decimals. Sums and products are exact; the only roundings are
// the ones a method asks for by name (to cents, to whole dollars, a ratio to
// four decimals). A result beyond 128 bits throws ExactOverflow.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/numbers.h"

namespace qv::statetax {

struct ExactOverflow : std::overflow_error {
    ExactOverflow() : std::overflow_error("an amount is too large for the calculation") {}
};

enum class Rounding { HalfAway, Floor, Ceiling };

class Exact {
public:
    constexpr Exact() = default;
    static Exact whole(long long v) { return Exact(v, 0); }
    static Exact of(Currency c) { return Exact(c.units(), 4); }
    // "1,234.5", "-.0475", "12": digits with one optional point and thousands
    // commas; nothing for anything else or more than 18 decimals.
    static std::optional<Exact> parse(std::string_view text);

    friend Exact operator+(Exact a, Exact b);
    friend Exact operator-(Exact a, Exact b);
    friend Exact operator*(Exact a, Exact b);
    Exact& operator+=(Exact b) { return *this = *this + b; }
    Exact& operator-=(Exact b) { return *this = *this - b; }
    friend bool operator==(Exact a, Exact b) { return compare(a, b) == 0; }
    friend bool operator<(Exact a, Exact b) { return compare(a, b) < 0; }
    friend bool operator<=(Exact a, Exact b) { return compare(a, b) <= 0; }
    friend bool operator>(Exact a, Exact b) { return compare(a, b) > 0; }
    friend bool operator>=(Exact a, Exact b) { return compare(a, b) >= 0; }

    // `a` / `b` to `decimals` places (b non-zero).
    static Exact divide(Exact a, Exact b, int decimals, Rounding how = Rounding::HalfAway);
    Exact rounded(int decimals, Rounding how = Rounding::HalfAway) const { return divide(*this, whole(1), decimals, how); }

    bool isZero() const { return units_ == 0; }
    bool negative() const { return units_ < 0; }
    bool isWhole() const { return scale_ == 0; }
    int decimals() const { return scale_; }
    // To currency: exact when it has at most four decimals, else rounded half
    // away from zero; throws when beyond the range of currency.
    Currency toCurrency() const;
    // Plain text without separators: "1234.5", "-0.0475".
    std::string text() const;
    // Whole number when this is one that fits an int; nothing otherwise.
    std::optional<long long> wholeValue() const;

private:
    Exact(WideInt units, int scale);
    static int compare(Exact a, Exact b);
    WideInt units_ = 0;
    int scale_ = 0;  // the value is units_ / 10^scale_
};

inline Exact max(Exact a, Exact b) { return a < b ? b : a; }
inline Exact min(Exact a, Exact b) { return a < b ? a : b; }

}  // namespace qv::statetax
