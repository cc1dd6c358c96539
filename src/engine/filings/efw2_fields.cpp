/*
 * Turns the employer's and each employee's typed texts into EFW2 field values, or refuses them
 * through a Refusal. Refused parts come back empty or partial, so callers can go on checking the
 * other fields. textField and namePart upper-case the text, then check its characters and length.
 * splitName and splitAddress break free text into parts and pass each part through those checks.
 * einOf, contactOf and bsoUserIdOf check the employer's identifiers, putAddress writes an Address
 * into a Record, and two lookups map postal state codes to numeric codes and back.
 */
#include "engine/filings/efw2_fields.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <vector>

#include "common/text_encoding.h"
#include "common/text.h"

namespace qv {

namespace efw2 {

namespace {

// Postal abbreviations splitAddress accepts: the states and DC, then the territories and the
// military codes; only the states and DC also have numeric codes in kStateNumericCodes.
constexpr std::array<std::string_view, 62> kStateCodes{
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID", "IL", "IN", "IA",
    "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM",
    "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA",
    "WV", "WI", "WY", "AS", "FM", "GU", "MH", "MP", "PW", "PR", "VI", "AA", "AE", "AP"};

// Keeps only the decimal digits, in order, so "(503) 555-0100" gives "5035550100"; the cast keeps
// isdigit defined for bytes above 0x7f.
std::string digitsOf(std::string_view s) {
    std::string out;
    for (char c : s)
        if (std::isdigit(static_cast<unsigned char>(c))) out += c;
    return out;
}

// A person's name part: letters, blanks, hyphens and apostrophes; periods and
// commas are left out as the format asks.
std::string namePart(Refusal& r, const std::string& who, const std::string& field, std::string_view value,
                     std::size_t length) {
    std::string v;
    // withoutMarks runs before upper-casing, so the letter test below sees its output rather than
    // the typed text.
    for (char c : upper(withoutMarks(value))) {
        if (c == '.' || c == ',') continue;
        if ((c >= 'A' && c <= 'Z') || c == ' ' || c == '-' || c == '\'') {
            v += c;
            continue;
        }
        // The first character outside the set refuses the whole part; the message quotes the value
        // as typed, not the cleaned one.
        r.fail(who, field,
               "\"" + std::string(value) +
                   "\" holds a character a name in the file cannot carry (letters, blanks, hyphens and apostrophes "
                   "only).");
        // On refusal the part is empty, so the caller's field stays blank.
        return {};
    }
    // Trimming comes after periods and commas are dropped, so the length check counts the cleaned
    // text: "O'Neil," is checked as "O'NEIL".
    v = trimmed(v);
    if (v.size() > length) {
        r.fail(who, field,
               "\"" + v + "\" is longer than the " + std::to_string(length) + " characters the file holds.");
        return {};
    }
    return v;
}

// Matches regardless of case and periods, so "Jr." and "jr" both count; only the six listed forms
// are suffixes.
bool isSuffix(std::string_view word) {
    static constexpr std::array<std::string_view, 6> kSuffixes{"JR", "SR", "II", "III", "IV", "V"};
    std::string w = upper(word);
    w.erase(std::remove(w.begin(), w.end(), '.'), w.end());
    return std::find(kSuffixes.begin(), kSuffixes.end(), w) != kSuffixes.end();
}

// Splits on blanks and tabs only and drops empty runs, so "  Ann   Lee " gives {"Ann", "Lee"};
// other whitespace such as a newline stays inside a word.
std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::string w;
    for (char c : s) {
        if (c == ' ' || c == '\t') {
            if (!w.empty()) out.push_back(std::move(w));
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty()) out.push_back(std::move(w));
    return out;
}

}  // namespace

// A text field: upper case, printable ASCII only, no longer than the field.
std::string textField(Refusal& r, const std::string& who, const std::string& field, std::string_view value,
                      std::size_t length, bool required) {
    // Marks are removed and blanks trimmed before any check, so an all-blank value counts as
    // missing; an empty value that is not required comes back empty with no refusal.
    std::string v = upper(trimmed(withoutMarks(value)));
    if (v.empty()) {
        if (required) r.fail(who, field, "it is missing.");
        return v;
    }
    for (char c : v) {
        const auto u = static_cast<unsigned char>(c);
        // Any byte outside 0x20 to 0x7e refuses the field; the cast stops bytes above 0x7f from
        // comparing as negative.
        if (u < 0x20 || u > 0x7e) {
            r.fail(who, field,
                   "\"" + std::string(value) +
                       "\" holds a character the file cannot carry (letters, digits and ordinary punctuation only).");
            return {};
        }
    }
    // Length is checked last, on the trimmed upper-case text.
    if (v.size() > length) {
        r.fail(who, field,
               "\"" + v + "\" is longer than the " + std::to_string(length) + " characters the file holds.");
        return {};
    }
    return v;
}

// "First Middle Last Suffix", or "Last, First Middle" when the name has a comma.
PersonName splitName(Refusal& r, const std::string& who, std::string_view typed) {
    std::vector<std::string> given, family;
    std::string suffix;
    const auto comma = typed.find(',');
    // With a comma, the words before it form the family name and the words after it the given
    // names: "Lee Jr, Ann Marie" gives last LEE, suffix JR, first ANN, middle MARIE.
    if (comma != std::string_view::npos) {
        family = words(typed.substr(0, comma));
        given = words(typed.substr(comma + 1));
        // A suffix is split off the family side only when another word remains, so "Jr, Ann" keeps
        // JR as the last name.
        if (family.size() > 1 && isSuffix(family.back())) {
            suffix = family.back();
            family.pop_back();
        }
    } else {
        std::vector<std::string> all = words(typed);
        // Without a comma, a trailing suffix needs two other words before it: "Ann Lee Jr" gives
        // suffix JR, while "Ann Jr" keeps JR as the last name.
        if (all.size() > 2 && isSuffix(all.back())) {
            suffix = all.back();
            all.pop_back();
        }
        // Only the last remaining word becomes the family name, so "Ann de la Cruz" gives middle
        // "DE LA" and last CRUZ; a multi-word surname needs the comma form.
        if (!all.empty()) {
            family.push_back(all.back());
            all.pop_back();
        }
        given = std::move(all);
    }
    PersonName n;
    // A single word, or a comma with nothing on one side, refuses the name and returns every part
    // empty.
    if (given.empty() || family.empty()) {
        r.fail(who, "name", "\"" + std::string(typed) + "\" needs a first and a last name.");
        return n;
    }
    std::string middle;
    // Given names after the first are joined with single blanks into the middle name.
    for (std::size_t i = 1; i < given.size(); ++i) middle += (middle.empty() ? "" : " ") + given[i];
    std::string last;
    for (const auto& w : family) last += (last.empty() ? "" : " ") + w;
    // Each part has its own limit (15, 15, 20 and 4); an empty middle name or suffix passes as
    // empty.
    n.first = namePart(r, who, "first name", given.front(), 15);
    n.middle = namePart(r, who, "middle name", middle, 15);
    n.last = namePart(r, who, "last name", last, 20);
    n.suffix = namePart(r, who, "name suffix", suffix, 4);
    return n;
}

// The street line and "City, ST 12345" (or 12345-6789).
Address splitAddress(Refusal& r, const std::string& who, std::string_view street, std::string_view cityStateZip) {
    Address a;
    // The street line is required and limited to 22 characters; it is checked even when the city
    // line then fails.
    a.delivery = textField(r, who, "address", street, 22, true);
    const std::string csz = trimmed(cityStateZip);
    if (csz.empty()) {
        r.fail(who, "city, state and ZIP code", "they are missing.");
        return a;
    }
    // A lazy city group, blanks or commas, two letters, five digits, then an optional four-digit
    // extension joined by a hyphen, a blank or nothing: "Salem, OR 97301-1234" gives SALEM, OR,
    // 97301 and 1234.
    static const std::regex kCityStateZip(R"(^(.*?)[ ,]+([A-Za-z]{2})[ ,]+([0-9]{5})(?:[- ]?([0-9]{4}))?$)");
    std::smatch m;
    // A match that leaves the city blank, as "OR 97301" does, is refused too.
    if (!std::regex_match(csz, m, kCityStateZip) || trimmed(m[1].str()).empty()) {
        r.fail(who, "city, state and ZIP code", "\"" + csz + "\" is not of the form \"City, ST 12345\".");
        return a;
    }
    std::string city = trimmed(m[1].str());
    if (!city.empty() && city.back() == ',') city.pop_back();
    a.city = textField(r, who, "city", city, 22, true);
    // The state is upper-cased before the lookup, so "or" passes; an unknown code is refused but
    // still stored.
    a.state = upper(m[2].str());
    if (std::find(kStateCodes.begin(), kStateCodes.end(), a.state) == kStateCodes.end())
        r.fail(who, "state", "\"" + m[2].str() + "\" is not a state's postal abbreviation.");
    a.zip = m[3].str();
    // m[4] is empty when no extension was typed, which leaves the extension field blank.
    a.zipExtension = m[4].str();
    return a;
}

// Each part goes at its start with its fixed width (longer values are cut by Record::put); the ZIP
// extension follows the five-digit ZIP at zip + 5.
void putAddress(Record& rec, std::size_t delivery, std::size_t city, std::size_t state, std::size_t zip,
                const Address& a) {
    rec.put(delivery, 22, a.delivery);
    rec.put(city, 22, a.city);
    rec.put(state, 2, a.state);
    rec.put(zip, 5, a.zip);
    rec.put(zip + 5, 4, a.zipExtension);
}

// einDigits gives empty for text that is not nine digits; that, or a prefix einAssignable rejects,
// refuses the EIN and yields empty.
std::string einOf(Refusal& r, std::string_view typed) {
    std::string digits = einDigits(typed);
    if (digits.empty()) {
        r.fail("the employer", "EIN", "\"" + std::string(typed) + "\" is not nine digits (NN-NNNNNNN).");
        return {};
    }
    if (!einAssignable(digits)) {
        r.fail("the employer", "EIN",
               "\"" + std::string(typed) + "\" begins with " + digits.substr(0, 2) + ", which the IRS never assigns.");
        return {};
    }
    return digits;
}

Contact contactOf(Refusal& r, const EmployerRecord& e) {
    Contact c;
    c.name = textField(r, "the employer", "contact", e.contact, 27, true);
    // Only digits are kept, and 10 to 15 are needed: "503-555-0100" passes, "555-0100" is refused;
    // the digits are stored even when refused.
    c.phone = digitsOf(e.phone);
    if (c.phone.size() < 10 || c.phone.size() > 15)
        r.fail("the employer", "phone", "\"" + e.phone + "\" is not a telephone number with its area code.");
    const std::string email = trimmed(e.email);
    // Only an at sign and the absence of blanks are checked, and the address keeps its case, since
    // kEmailFields lets lower case stand there.
    if (email.empty() || email.find('@') == std::string::npos || email.find(' ') != std::string::npos)
        r.fail("the employer", "e-mail",
               email.empty() ? "it is missing." : "\"" + email + "\" is not an e-mail address.");
    else if (email.size() > 40)
        r.fail("the employer", "e-mail", "\"" + email + "\" is longer than the 40 characters the file holds.");
    // Bytes above 0x7e are checked on their own; Refusal keeps only the first message, so an
    // earlier e-mail refusal wins.
    for (char ch : email)
        if (static_cast<unsigned char>(ch) > 0x7e)
            r.fail("the employer", "e-mail", "\"" + email + "\" holds a character the file cannot carry.");
    // The trimmed address is stored whatever the checks found.
    c.email = email;
    return c;
}

std::string bsoUserIdOf(Refusal& r, std::string_view typed) {
    // Trimmed and upper-cased before the check, so " ab12cd34 " passes as "AB12CD34"; the ID comes
    // back even when refused.
    std::string id = upper(trimmed(typed));
    const bool shaped = id.size() == 8 && std::all_of(id.begin(), id.end(), [](char c) {
                            return std::isalnum(static_cast<unsigned char>(c)) != 0;
                        });
    if (!shaped)
        r.fail("the employer", "BSO user ID",
               id.empty() ? "it is missing (the eight characters Business Services Online gave you)."
                          : "\"" + std::string(typed) +
                                "\" is not the eight letters and digits Business Services Online gives.");
    return id;
}

// Base "E7" and name "Ann Lee" give: employee E7 ("Ann Lee").
std::string employeeWho(const W2Figures& f) { return "employee " + f.base + " (\"" + f.name + "\")"; }

}  // namespace efw2

// Blanks and hyphens are skipped and any other non-digit gives empty, so "123-45-6789" gives
// "123456789".
std::string ssnDigits(std::string_view typed) {
    std::string t = trimmed(typed);
    std::string digits;
    for (char c : t) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if (c != '-' && c != ' ')
            return {};
    }
    if (digits.size() != 9) return {};
    const std::string_view d = digits;
    // Area 000, 666 or any 9xx is refused, as are group 00 and serial 0000; a refusal is an empty
    // string, so a caller can compare the result with what it passed in.
    if (d.substr(0, 3) == "000" || d.substr(0, 3) == "666" || d[0] == '9') return {};
    if (d.substr(3, 2) == "00" || d.substr(5, 4) == "0000") return {};
    return digits;
}

}  // namespace qv

namespace qv::efw2 {

namespace {

// Postal code to two-digit numeric code for the states and DC only; the territories and military
// codes have no entry.
constexpr std::array<std::pair<std::string_view, std::string_view>, 51> kStateNumericCodes{{
    {"AL", "01"}, {"AK", "02"}, {"AZ", "04"}, {"AR", "05"}, {"CA", "06"}, {"CO", "08"}, {"CT", "09"}, {"DE", "10"},
    {"DC", "11"}, {"FL", "12"}, {"GA", "13"}, {"HI", "15"}, {"ID", "16"}, {"IL", "17"}, {"IN", "18"}, {"IA", "19"},
    {"KS", "20"}, {"KY", "21"}, {"LA", "22"}, {"ME", "23"}, {"MD", "24"}, {"MA", "25"}, {"MI", "26"}, {"MN", "27"},
    {"MS", "28"}, {"MO", "29"}, {"MT", "30"}, {"NE", "31"}, {"NV", "32"}, {"NH", "33"}, {"NJ", "34"}, {"NM", "35"},
    {"NY", "36"}, {"NC", "37"}, {"ND", "38"}, {"OH", "39"}, {"OK", "40"}, {"OR", "41"}, {"PA", "42"}, {"RI", "44"},
    {"SC", "45"}, {"SD", "46"}, {"TN", "47"}, {"TX", "48"}, {"UT", "49"}, {"VT", "50"}, {"VA", "51"}, {"WA", "53"},
    {"WV", "54"}, {"WI", "55"}, {"WY", "56"},
}};

}  // namespace

// Linear search by postal code; a code not in the table, such as PR, gives empty.
std::string_view stateNumericCode(std::string_view postal) {
    for (const auto& [p, n] : kStateNumericCodes)
        if (p == postal) return n;
    return {};
}

// Reverse lookup: "01" gives AL, while "03", which no entry has, gives empty.
std::string_view statePostalCode(std::string_view numeric) {
    for (const auto& [p, n] : kStateNumericCodes)
        if (n == numeric) return p;
    return {};
}

}  // namespace qv::efw2
