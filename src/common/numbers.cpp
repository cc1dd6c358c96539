#include "common/numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace qv {

std::optional<float> singleOf(long double v) {
    // A value between the largest single and the next power of two rounds
    // to the largest single; only beyond that is the conversion undefined.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<long double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(v);
}

std::optional<Currency> Currency::checkedFromDouble(long double v) {
    if (!std::isfinite(v)) return std::nullopt;
    // rintl rounds half to even in the default rounding mode, as nearbyintl
    // does, without saving and restoring the floating-point environment.
    const long double units = std::rintl(v * 10000.0L);
    // 2^63 is exactly representable; anything from it on is out of range.
    constexpr long double kLimit = 9223372036854775808.0L;
    if (units >= kLimit || units < -kLimit) return std::nullopt;
    return fromUnits(static_cast<std::int64_t>(units));
}

Currency Currency::fromDouble(long double v) {
    if (auto c = checkedFromDouble(v)) return *c;
    if (std::isnan(v)) return fromUnits(0);
    return fromUnits(v > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min());
}

std::optional<Currency> Currency::checkedAdd(Currency a, Currency b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.units_, b.units_, &sum)) return std::nullopt;
    return fromUnits(sum);
}

std::optional<Currency> Currency::checkedSub(Currency a, Currency b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.units_, b.units_, &difference)) return std::nullopt;
    return fromUnits(difference);
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Parses a plain decimal (sign, digits, point, digits, optional exponent) from
// already-cleaned text; returns the number of characters consumed (0: none).
std::size_t parseDecimal(std::string_view s, double& out) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return 0;
    std::size_t end = i;
    bool dExponent = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0) {
            end = j;
            dExponent = s[i] == 'd' || s[i] == 'D';
        }
    }
    std::string_view text = s.substr(s[0] == '+' ? 1 : 0, s[0] == '+' ? end - 1 : end);
    // Only a "d" exponent needs a copy: from_chars reads "e" alone.
    std::string withE;
    if (dExponent) {
        withE.assign(text);
        for (char& c : withE)
            if (c == 'd' || c == 'D') c = 'e';
        text = withE;
    }
    // from_chars reads the decimal point whatever the C locale says; a value
    // beyond a double's range reads as infinity, as strtod gives it.
    auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    if (res.ec == std::errc::result_out_of_range) {
        const bool negative = !text.empty() && text[0] == '-';
        std::size_t e = text.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && text.find('-', e) != std::string_view::npos;
        out = tiny ? (negative ? -0.0 : 0.0)
                   : (negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity());
    }
    return end;
}

}  // namespace

double valueOf(std::string_view text) {
    auto spaceOrLineEnd = [](char c) { return isBlank(c) || c == '\n' || c == '\r'; };
    // Most texts hold no blank: those are read in place.
    std::string cleaned;
    if (std::any_of(text.begin(), text.end(), spaceOrLineEnd)) {
        cleaned.reserve(text.size());
        for (char c : text)
            if (!spaceOrLineEnd(c)) cleaned.push_back(c);
        text = cleaned;
    }
    double v = 0;
    if (parseDecimal(text, v) == 0) return 0;
    if (!std::isfinite(v)) return 0;
    return v;
}

std::optional<double> convertNumber(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    std::string_view t = text.substr(b, e - b);
    if (t.empty()) return std::nullopt;

    std::string s;
    bool negative = false;
    std::size_t i = 0;
    auto takeSign = [&] {
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
            negative = t[i] == '-';
            ++i;
            return true;
        }
        return false;
    };
    bool signed1 = takeSign();
    if (i < t.size() && t[i] == '$') ++i;
    if (!signed1) takeSign();
    bool seenPoint = false, seenExp = false, seenDigit = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            s.push_back(c);
            seenDigit = true;
            continue;
        }
        if (c == ',' && !seenPoint && !seenExp && seenDigit) continue;
        if (c == '.' && !seenPoint && !seenExp) {
            seenPoint = true;
            s.push_back(c);
            continue;
        }
        if ((c == 'e' || c == 'E') && seenDigit && !seenExp) {
            seenExp = true;
            s.push_back('e');
            if (i + 1 < t.size() && (t[i + 1] == '+' || t[i + 1] == '-')) s.push_back(t[++i]);
            continue;
        }
        return std::nullopt;
    }
    if (!seenDigit) return std::nullopt;
    double v = 0;
    if (parseDecimal(s, v) != s.size()) return std::nullopt;
    if (!std::isfinite(v)) return std::nullopt;
    return negative ? -v : v;
}

std::optional<float> convertSingle(std::string_view text) {
    std::optional<double> v = convertNumber(text);
    if (!v) return std::nullopt;
    return singleOf(*v);
}

bool isNumberOrBlank(std::string_view text) {
    for (char c : text)
        if (!isBlank(c)) return convertNumber(text).has_value();
    return true;
}

long double roundWholeEven(long double v) { return std::rintl(v); }

WideInt divideHalfAway(WideInt numerator, WideInt denominator) {
    const WideInt q = numerator / denominator;
    const WideInt r = numerator % denominator;
    if (2 * (r < 0 ? -r : r) >= denominator) return numerator < 0 ? q - 1 : q + 1;
    return q;
}

namespace {

// A decimal text's digits as a whole number and the power of ten it is
// scaled by: "1.2345e+03" -> 12345, -1. False when it is no decimal or has
// more digits than 38.
bool exactDecimal(std::string_view text, WideInt& mantissa, int& exponent) {
    mantissa = 0;
    exponent = 0;
    bool negative = false, point = false, any = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int digits = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        any = true;
        if (mantissa == 0 && c == '0') {
            if (point) --exponent;
            continue;
        }
        if (++digits > 38) return false;
        mantissa = mantissa * 10 + (c - '0');
        if (point) --exponent;
    }
    if (!any) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        int e = 0;
        std::size_t from = i + 1;
        if (from < text.size() && text[from] == '+') ++from;
        auto res = std::from_chars(text.data() + from, text.data() + text.size(), e);
        if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
        exponent += e;
    } else if (i != text.size()) {
        return false;
    }
    if (negative) mantissa = -mantissa;
    return true;
}

// mantissa x 10^exponent in units of 10^-decimals, a half away from zero;
// nothing beyond `limit` in magnitude.
std::optional<WideInt> scaled(WideInt mantissa, int exponent, int decimals, WideInt limit) {
    int shift = exponent + decimals;
    if (mantissa == 0) return WideInt(0);
    if (shift >= 0) {
        WideInt v = mantissa;
        for (; shift > 0; --shift) {
            v *= 10;
            if (v > limit || v < -limit) return std::nullopt;
        }
        if (v > limit || v < -limit) return std::nullopt;
        return v;
    }
    if (shift < -38) return WideInt(0);
    WideInt divisor = 1;
    for (; shift < 0; ++shift) divisor *= 10;
    const WideInt v = divideHalfAway(mantissa, divisor);
    if (v > limit || v < -limit) return std::nullopt;
    return v;
}

constexpr WideInt kLargestUnits = std::numeric_limits<std::int64_t>::max();

}  // namespace

std::optional<Rate> Rate::ofDecimal(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    WideInt m = 0;
    int e = 0;
    if (!exactDecimal(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), m, e)) return std::nullopt;
    // No more decimals than a billionth: a rate is never rounded.
    if (m != 0) {
        WideInt t = m;
        int trailing = e;
        while (t % 10 == 0) {
            t /= 10;
            ++trailing;
        }
        if (trailing < -9) return std::nullopt;
    }
    const auto n = scaled(m, e, 9, WideInt(kScale) * kScale);
    if (!n) return std::nullopt;
    return fromBillionths(static_cast<std::int64_t>(*n));
}

std::optional<Rate> Rate::ofPercent(double percent) {
    const auto r = ofDecimal(percent);
    if (!r) return std::nullopt;
    // Hundredths of a billionth would be lost: refuse them as ofDecimal does.
    if (r->billionths() % 100 != 0) return std::nullopt;
    return fromBillionths(r->billionths() / 100);
}

Currency centsShown(float v) {
    // An empty row's zero (either sign) shows no cents.
    if (std::isnan(v) || v == 0) return Currency();
    if (std::isinf(v)) return Currency::fromDouble(v);
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 6);
    WideInt m = 0;
    int e = 0;
    exactDecimal(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), m, e);
    const auto cents = scaled(m, e, 2, kLargestUnits / 100);
    if (!cents) return Currency::fromDouble(v);
    return Currency::fromUnits(static_cast<std::int64_t>(*cents * 100));
}

Currency taxOn(Currency amount, Rate rate) { return taxOn({{amount, rate}}); }

Currency taxOn(std::initializer_list<RateOf> parts) {
    WideInt exact = 0;  // units of currency times billionths
    for (const RateOf& p : parts) exact += WideInt(p.amount.units()) * p.rate.billionths();
    // Whole cents are 100 units of currency.
    const WideInt cents = divideHalfAway(exact, WideInt(Rate::kScale) * 100);
    const WideInt units = cents * 100;
    if (units > kLargestUnits) return Currency::fromUnits(std::numeric_limits<std::int64_t>::max());
    if (units < -kLargestUnits) return Currency::fromUnits(std::numeric_limits<std::int64_t>::min());
    return Currency::fromUnits(static_cast<std::int64_t>(units));
}

}  // namespace qv
