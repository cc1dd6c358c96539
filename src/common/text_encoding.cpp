#include "common/text_encoding.h"

#include <cstdint>

namespace qv {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five it leaves undefined keep their
// code point, as Windows itself maps them.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The length of the valid UTF-8 sequence at the start of `s`, 0 when none:
// no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t validSequence(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const auto cont = [&](std::size_t i) { return i < s.size() && (b(i) & 0xC0) == 0x80; };
    const std::uint8_t lead = b(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return cont(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!cont(1) || !cont(2)) return 0;
        if (lead == 0xE0 && b(1) < 0xA0) return 0;
        if (lead == 0xED && b(1) >= 0xA0) return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3)) return 0;
        if (lead == 0xF0 && b(1) < 0x90) return 0;
        if (lead == 0xF4 && b(1) >= 0x90) return 0;
        return 4;
    }
    return 0;
}

// The plain letters of U+00C0 to U+00FF; 0 where there is none (× ÷) or
// the letter is written with two (handled apart).
constexpr char kLatin1Letters[] = "AAAAAA\0CEEEEIIIIDNOOOOO\0OUUUUY\0\0aaaaaa\0ceeeeiiiidnooooo\0ouuuuy\0y";
// U+0100 to U+017F, in the same way.
constexpr char kLatinExtendedLetters[] =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi\0\0JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo\0\0RrRrRrSsSsSsSsTtTtTtUuUuUu"
    "UuUu"
    "UuWwYyYZzZzZzs";
static_assert(sizeof kLatin1Letters == 0x40 + 1 && sizeof kLatinExtendedLetters == 0x80 + 1);

// The plain form of one code point, or nothing.
std::string_view plainLetters(char32_t c) {
    switch (c) {
    case 0xC6:
        return "AE";
    case 0xE6:
        return "ae";
    case 0xDE:
        return "TH";
    case 0xFE:
        return "th";
    case 0xDF:
        return "ss";
    case 0x132:
        return "IJ";
    case 0x133:
        return "ij";
    case 0x152:
        return "OE";
    case 0x153:
        return "oe";
    default:
        break;
    }
    if (c >= 0xC0 && c <= 0xFF && kLatin1Letters[c - 0xC0] != 0) return {&kLatin1Letters[c - 0xC0], 1};
    if (c >= 0x100 && c <= 0x17F && kLatinExtendedLetters[c - 0x100] != 0)
        return {&kLatinExtendedLetters[c - 0x100], 1};
    return {};
}

}  // namespace

std::string withoutMarks(std::string_view bytes) {
    const std::string text = displayText(bytes);
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // displayText left only valid UTF-8: two bytes cover U+0080 to U+07FF.
        if (lead >= 0xC2 && lead <= 0xDF && i + 1 < text.size()) {
            const char32_t c =
                static_cast<char32_t>(((lead & 0x1F) << 6) | (static_cast<std::uint8_t>(text[i + 1]) & 0x3F));
            if (std::string_view plain = plainLetters(c); !plain.empty()) {
                out.append(plain);
                i += 2;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

std::string displayText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t n = validSequence(bytes.substr(i));
        if (n > 0) {
            out.append(bytes.substr(i, n));
            i += n;
            continue;
        }
        const auto byte = static_cast<std::uint8_t>(bytes[i++]);
        appendUtf8(out, byte < 0xA0 ? kHighControls[byte - 0x80] : static_cast<char32_t>(byte));
    }
    return out;
}

}  // namespace qv
