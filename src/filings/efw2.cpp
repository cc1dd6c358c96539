// Field positions and rules from the SSA's Publication No. 42-007 (EFW2, the
// electronic W-2 layout): records RA (submitter), RE (employer), RW (employee
// wage), RT (total) and RF (final). Positions below are 1-based, as the
// publication numbers them.
#include "filings/efw2.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <regex>

#include "common/file_io.h"

namespace qv {

namespace {

// An amount field of the RW record (11 characters) and of the RT record (15).
struct MoneyField {
    // The box this amount comes from; it also indexes W2Amounts and kW2Boxes.
    W2Box box;
    // 1-based start of the box's 11-digit amount in the RW record.
    std::size_t rw;
    // 1-based start of the box's 15-digit total in the RT record.
    std::size_t rt;
};
// Box 1 to 7 and code D; the state and local boxes go in the optional RS
// record, which the SSA does not need.
constexpr std::array<MoneyField, 8> kMoneyFields{{
    {W2Box::Wages, 188, 10},
    {W2Box::FederalTax, 199, 25},
    {W2Box::SsWages, 210, 40},
    {W2Box::SsTax, 221, 55},
    {W2Box::MedicareWages, 232, 70},
    {W2Box::MedicareTax, 243, 85},
    {W2Box::SsTips, 254, 100},
    {W2Box::CodeD, 287, 145},
}};
constexpr std::size_t kRwMoneyLength = 11;
constexpr std::size_t kRtMoneyLength = 15;
// The RT record counts its RW records in positions 3-9; the RF record counts them in positions
// 8-16.
constexpr std::size_t kRtCountStart = 3, kRtCountLength = 7;
constexpr std::size_t kRfCountStart = 8, kRfCountLength = 9;

// The two-letter codes splitAddress accepts for a state; any other pair refuses the address.
constexpr std::array<std::string_view, 62> kStateCodes{
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID", "IL", "IN", "IA",
    "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM",
    "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA",
    "WV", "WI", "WY", "AS", "FM", "GU", "MH", "MP", "PW", "PR", "VI", "AA", "AE", "AP"};

// Each byte goes through unsigned char before toupper, so bytes above 0x7F do not pass a negative
// value.
std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Strips blanks and tabs from both ends; a string of only those becomes empty.
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

// Keeps only the digits, so "(555) 123-4567" becomes "5551234567".
std::string digitsOf(std::string_view s) {
    std::string out;
    for (char c : s)
        if (std::isdigit(static_cast<unsigned char>(c))) out += c;
    return out;
}

// One record of 512 blanks that fields are written into.
class Record {
public:
    // A record starts as kEfw2RecordLength blanks with its two-letter id at positions 1-2.
    explicit Record(std::string_view id) : text_(kEfw2RecordLength, ' ') { put(1, 2, id); }
    void put(std::size_t start, std::size_t length, std::string_view value) {
        // The 1-based start becomes an index. The number of characters replaced equals the number
        // inserted, at most `length`, so the record never changes size; a shorter value leaves the
        // rest of the field blank.
        text_.replace(start - 1, std::min(length, value.size()), value.substr(0, length));
    }
    // Right-justified and zero-filled.
    void number(std::size_t start, std::size_t length, std::uint64_t value) {
        std::string digits = std::to_string(value);
        // Zeros pad the digits to the field's width, e.g. 1234 in 11 positions is "00000001234";
        // callers keep values within the width.
        put(start, length, std::string(length - std::min(length, digits.size()), '0') + digits);
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Collects the first refusal; every field is still looked at so the message
// names the first one in the file's order.
class Refusal {
public:
    void fail(std::string who, std::string field, std::string why) {
        if (!message_.empty()) return;
        message_ = "The W-2 file was not written: " + who + ", " + field + ": " + why;
    }
    // A refusal is known only by its message, and fail always builds a non-empty one.
    bool failed() const { return !message_.empty(); }
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// A text field: upper case, printable ASCII only, no longer than the field.
std::string textField(Refusal& r, const std::string& who, const std::string& field, std::string_view value,
                      std::size_t length, bool required) {
    // The value is trimmed and upper-cased before any check, so " acme co " is measured and
    // written as "ACME CO".
    std::string v = upper(trimmed(value));
    // An empty value comes back empty; only a required field refuses it, so an optional one stays
    // blank.
    if (v.empty()) {
        if (required) r.fail(who, field, "it is missing.");
        return v;
    }
    for (char c : v) {
        const auto u = static_cast<unsigned char>(c);
        // Only bytes 0x20 to 0x7E pass; a tab, a line end or any non-ASCII byte refuses the field
        // and leaves it blank.
        if (u < 0x20 || u > 0x7e) {
            r.fail(who, field, "\"" + std::string(value) + "\" holds a character the file cannot carry (letters, digits and ordinary punctuation only).");
            return {};
        }
    }
    // The length is measured after trimming and upper-casing, and a field that is too long is
    // refused rather than cut.
    if (v.size() > length) {
        r.fail(who, field, "\"" + v + "\" is longer than the " + std::to_string(length) + " characters the file holds.");
        return {};
    }
    return v;
}

// A person's name part: letters, blanks, hyphens and apostrophes; periods and
// commas are left out as the format asks.
std::string namePart(Refusal& r, const std::string& who, const std::string& field, std::string_view value,
                     std::size_t length) {
    std::string v;
    // "St. John" becomes "ST JOHN"; a digit or any other punctuation refuses the whole part and
    // returns it empty.
    for (char c : upper(value)) {
        if (c == '.' || c == ',') continue;
        if ((c >= 'A' && c <= 'Z') || c == ' ' || c == '-' || c == '\'') {
            v += c;
            continue;
        }
        r.fail(who, field, "\"" + std::string(value) + "\" holds a character a name in the file cannot carry (letters, blanks, hyphens and apostrophes only).");
        return {};
    }
    // Trimming comes after filtering, so the limit applies to the cleaned text; an empty part
    // returns empty without a refusal.
    v = trimmed(v);
    if (v.size() > length) {
        r.fail(who, field, "\"" + v + "\" is longer than the " + std::to_string(length) + " characters the file holds.");
        return {};
    }
    return v;
}

struct PersonName {
    std::string first, middle, last, suffix;
};

// Periods are dropped before the match, so "Jr." and "jr" both count as suffixes.
bool isSuffix(std::string_view word) {
    static constexpr std::array<std::string_view, 6> kSuffixes{"JR", "SR", "II", "III", "IV", "V"};
    std::string w = upper(word);
    w.erase(std::remove(w.begin(), w.end(), '.'), w.end());
    return std::find(kSuffixes.begin(), kSuffixes.end(), w) != kSuffixes.end();
}

// Runs of blanks or tabs count as one separator, and no word is ever empty.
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

// "First Middle Last Suffix", or "Last, First Middle" when the name has a comma.
PersonName splitName(Refusal& r, const std::string& who, std::string_view typed) {
    std::vector<std::string> given, family;
    std::string suffix;
    // Only the first comma counts: everything before it is the family name and everything after it
    // the given names.
    const auto comma = typed.find(',');
    if (comma != std::string_view::npos) {
        family = words(typed.substr(0, comma));
        given = words(typed.substr(comma + 1));
        // A suffix is taken from the family part only when a family word remains, e.g. "Smith Jr,
        // John" gives last SMITH and suffix JR.
        if (family.size() > 1 && isSuffix(family.back())) {
            suffix = family.back();
            family.pop_back();
        }
    } else {
        std::vector<std::string> all = words(typed);
        // Without a comma, a trailing suffix is taken only from three or more words, so "John V"
        // keeps V as the last name, while "John Smith V" gives last SMITH and suffix V.
        if (all.size() > 2 && isSuffix(all.back())) {
            suffix = all.back();
            all.pop_back();
        }
        // The last remaining word is the family name; the words before it are the given names.
        if (!all.empty()) {
            family.push_back(all.back());
            all.pop_back();
        }
        given = std::move(all);
    }
    PersonName n;
    // A single word or a blank name is refused, and every part of the returned name is left empty.
    if (given.empty() || family.empty()) {
        r.fail(who, "name", "\"" + std::string(typed) + "\" needs a first and a last name.");
        return n;
    }
    std::string middle;
    // Given names after the first are joined as the middle name: "Mary Ann Lee Smith" gives first
    // MARY, middle ANN LEE and last SMITH.
    for (std::size_t i = 1; i < given.size(); ++i) middle += (middle.empty() ? "" : " ") + given[i];
    std::string last;
    for (const auto& w : family) last += (last.empty() ? "" : " ") + w;
    // The widths 15, 15, 20 and 4 match the RW fields at positions 12, 27, 42 and 62.
    n.first = namePart(r, who, "first name", given.front(), 15);
    n.middle = namePart(r, who, "middle name", middle, 15);
    n.last = namePart(r, who, "last name", last, 20);
    n.suffix = namePart(r, who, "name suffix", suffix, 4);
    return n;
}

struct Address {
    std::string delivery, city, state, zip, zipExtension;
};

// The street line and "City, ST 12345" (or 12345-6789).
Address splitAddress(Refusal& r, const std::string& who, std::string_view street, std::string_view cityStateZip) {
    Address a;
    // The street line is required and limited to 22 characters.
    a.delivery = textField(r, who, "address", street, 22, true);
    const std::string csz = trimmed(cityStateZip);
    if (csz.empty()) {
        r.fail(who, "city, state and ZIP code", "they are missing.");
        return a;
    }
    // The city is the shortest leading text. It is followed by blanks or commas, two letters,
    // blanks or commas, five digits, and an optional four-digit extension after a hyphen, a blank
    // or nothing. "Salem, or 97301-1234" gives Salem, OR, 97301 and 1234. The pattern is compiled
    // once.
    static const std::regex kCityStateZip(R"(^(.*?)[ ,]+([A-Za-z]{2})[ ,]+([0-9]{5})(?:[- ]?([0-9]{4}))?$)");
    std::smatch m;
    // A city that trims to nothing is refused as well as a line that does not match.
    if (!std::regex_match(csz, m, kCityStateZip) || trimmed(m[1].str()).empty()) {
        r.fail(who, "city, state and ZIP code", "\"" + csz + "\" is not of the form \"City, ST 12345\".");
        return a;
    }
    std::string city = trimmed(m[1].str());
    // One trailing comma left on the city text is dropped before the city is checked.
    if (!city.empty() && city.back() == ',') city.pop_back();
    a.city = textField(r, who, "city", city, 22, true);
    // The state is upper-cased before the lookup; an unknown code is refused but still kept in the
    // address.
    a.state = upper(m[2].str());
    if (std::find(kStateCodes.begin(), kStateCodes.end(), a.state) == kStateCodes.end())
        r.fail(who, "state", "\"" + m[2].str() + "\" is not a state's postal abbreviation.");
    a.zip = m[3].str();
    // No extension leaves an empty string, so the four positions after the ZIP stay blank.
    a.zipExtension = m[4].str();
    return a;
}

void putAddress(Record& rec, std::size_t delivery, std::size_t city, std::size_t state, std::size_t zip,
                const Address& a) {
    rec.put(delivery, 22, a.delivery);
    rec.put(city, 22, a.city);
    rec.put(state, 2, a.state);
    rec.put(zip, 5, a.zip);
    // The extension always follows the five ZIP digits, so each record passes only the ZIP's
    // start.
    rec.put(zip + 5, 4, a.zipExtension);
}

std::string einOf(Refusal& r, std::string_view typed) {
    // An empty result means the text was not nine digits in EIN form.
    std::string digits = einDigits(typed);
    if (digits.empty()) {
        r.fail("the employer", "EIN", "\"" + std::string(typed) + "\" is not nine digits (NN-NNNNNNN).");
        return {};
    }
    // Prefixes the IRS never assigns; the SSA refuses a file that uses one.
    static constexpr std::array<std::string_view, 14> kNeverAssigned{"07", "08", "09", "17", "18", "19", "28",
                                                                     "29", "49", "69", "70", "78", "79", "89"};
    // The first two digits are looked up in the list of prefixes that are refused.
    if (std::find(kNeverAssigned.begin(), kNeverAssigned.end(), digits.substr(0, 2)) != kNeverAssigned.end()) {
        r.fail("the employer", "EIN", "\"" + std::string(typed) + "\" begins with " + digits.substr(0, 2) +
                                          ", which the IRS never assigns.");
        return {};
    }
    return digits;
}

struct Contact {
    std::string name, phone, email;
};

Contact contactOf(Refusal& r, const EmployerRecord& e) {
    Contact c;
    // The contact name is required and limited to 27 characters.
    c.name = textField(r, "the employer", "contact", e.contact, 27, true);
    c.phone = digitsOf(e.phone);
    // Only the digits are counted, so any punctuation passes as long as 10 to 15 digits remain.
    if (c.phone.size() < 10 || c.phone.size() > 15)
        r.fail("the employer", "phone", "\"" + e.phone + "\" is not a telephone number with its area code.");
    const std::string email = trimmed(e.email);
    // An address counts when it has an '@' and no blank. The 40-character limit is checked only
    // once that shape passes.
    if (email.empty() || email.find('@') == std::string::npos || email.find(' ') != std::string::npos)
        r.fail("the employer", "e-mail", email.empty() ? "it is missing." : "\"" + email + "\" is not an e-mail address.");
    else if (email.size() > 40)
        r.fail("the employer", "e-mail", "\"" + email + "\" is longer than the 40 characters the file holds.");
    // This runs even after an earlier refusal, but Refusal keeps only the first message.
    for (char ch : email)
        if (static_cast<unsigned char>(ch) > 0x7e) r.fail("the employer", "e-mail", "\"" + email + "\" holds a character the file cannot carry.");
    c.email = email;
    return c;
}

std::string bsoUserIdOf(Refusal& r, std::string_view typed) {
    std::string id = upper(trimmed(typed));
    // After trimming and upper-casing, the ID must be exactly eight letters or digits.
    const bool shaped = id.size() == 8 && std::all_of(id.begin(), id.end(), [](char c) {
                            return std::isalnum(static_cast<unsigned char>(c)) != 0;
                        });
    if (!shaped)
        r.fail("the employer", "BSO user ID",
               id.empty() ? "it is missing (the eight characters Business Services Online gave you)."
                          : "\"" + std::string(typed) + "\" is not the eight letters and digits Business Services Online gives.");
    // The ID is returned even when refused; efw2Text then returns no text, so nothing carries it.
    return id;
}

// This label starts every refusal about this employee.
std::string employeeWho(const W2Figures& f) { return "employee " + f.base + " (\"" + f.name + "\")"; }

}  // namespace

// Digits may be split by hyphens or blanks, so "123-45-6789" gives "123456789". Any other
// character, or a count other than nine, gives an empty string.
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
    // Area numbers 000, 666 and 900-999 are refused.
    if (d.substr(0, 3) == "000" || d.substr(0, 3) == "666" || d[0] == '9') return {};
    // A group of 00 or a serial of 0000 is refused.
    if (d.substr(3, 2) == "00" || d.substr(5, 4) == "0000") return {};
    return digits;
}

// Every record is built even after a refusal, so each field is seen in the file's order. Only at
// the end is the text dropped and the first refusal reported.
std::optional<std::string> efw2Text(const EmployerRecord& employer, int year, const std::vector<W2Figures>& employees,
                                    std::string* problem) {
    Refusal r;
    const std::string ein = einOf(r, employer.ein);
    const std::string userId = bsoUserIdOf(r, employer.bsoUserId);
    const std::string company = textField(r, "the employer", "name", employer.name, 57, true);
    const Address companyAddress = splitAddress(r, "the employer", employer.address, employer.cityStateZip);
    const Contact contact = contactOf(r, employer);
    // The bounds keep the year to the four digits at RE positions 3-6.
    if (year < 1000 || year > 9999) r.fail("the employer", "tax year", std::to_string(year) + " is not a year.");
    if (employees.empty()) r.fail("the employer", "employees", "there is no W-2 to file.");

    std::string out;
    // Submitter: the employer files for itself (preparer code L), with a
    // program of its own (software code 98).
    Record ra("RA");
    ra.put(3, 9, ein);
    ra.put(12, 8, userId);
    ra.put(29, 1, "0");
    ra.put(36, 2, "98");
    ra.put(38, 57, company);
    // The same name and address fill both the block from position 38 and the one from position
    // 217.
    putAddress(ra, 117, 139, 161, 163, companyAddress);
    ra.put(217, 57, company);
    putAddress(ra, 296, 318, 340, 342, companyAddress);
    ra.put(396, 27, contact.name);
    ra.put(423, 15, contact.phone);
    ra.put(446, 40, contact.email);
    ra.put(500, 1, "L");
    // Every record ends with CR LF, which readEfw2 requires of each line.
    out += ra.text() + "\r\n";

    // Employer: none of the special kinds (N), regular Form 941 employment (R),
    // still in business (0), no third-party sick pay (0).
    Record re("RE");
    // The clamp keeps the conversion non-negative even for a year already refused.
    re.number(3, 4, static_cast<std::uint64_t>(std::clamp(year, 0, 9999)));
    re.put(8, 9, ein);
    re.put(26, 1, "0");
    re.put(40, 57, company);
    putAddress(re, 119, 141, 163, 165, companyAddress);
    re.put(174, 1, "N");
    re.put(219, 1, "R");
    re.put(221, 1, "0");
    re.put(222, 27, contact.name);
    re.put(249, 15, contact.phone);
    re.put(279, 40, contact.email);
    out += re.text() + "\r\n";

    W2Amounts totals{};
    // Each SSN maps to the first employee that used it, so a repeat names the earlier employee.
    std::map<std::string, std::string> seenSsn;
    for (const W2Figures& f : employees) {
        const std::string who = employeeWho(f);
        Record rw("RW");
        const std::string ssn = ssnDigits(f.ssn);
        if (ssn.empty())
            r.fail(who, "SSN", trimmed(f.ssn).empty() ? "it is missing." : "\"" + f.ssn + "\" is not a Social Security number (NNN-NN-NNNN).");
        else if (auto [it, fresh] = seenSsn.emplace(ssn, f.base); !fresh)
            r.fail(who, "SSN", "\"" + f.ssn + "\" is also the SSN of employee " + it->second + ".");
        // An invalid SSN comes back empty and leaves positions 3-11 blank.
        rw.put(3, 9, ssn);
        const PersonName n = splitName(r, who, f.name);
        rw.put(12, 15, n.first);
        rw.put(27, 15, n.middle);
        rw.put(42, 20, n.last);
        rw.put(62, 4, n.suffix);
        putAddress(rw, 88, 110, 132, 134, splitAddress(r, who, f.address, f.cityStateZip));
        for (const MoneyField& m : kMoneyFields) {
            // Amounts are in cents; 99999999999 is the largest value the 11-digit field can carry.
            const std::int64_t cents = f[m.box];
            const std::string box = std::string("box ") + std::string(kW2Boxes[static_cast<std::size_t>(m.box)].number);
            if (cents < 0)
                r.fail(who, box, centsText(cents) + " is negative; the file carries no negative amounts.");
            else if (cents > 99999999999LL)
                r.fail(who, box, centsText(cents) + " does not fit the file's 11 digits.");
            else
                rw.number(m.rw, kRwMoneyLength, static_cast<std::uint64_t>(cents));
            // A negative amount adds zero to the totals. An oversized one is still added, but its
            // refusal means the text is never returned.
            totals[static_cast<std::size_t>(m.box)] += std::max<std::int64_t>(cents, 0);
        }
        rw.put(486, 1, "0");
        // Elective deferrals make the employee an active plan participant (box 13).
        rw.put(488, 1, f[W2Box::CodeD] > 0 ? "1" : "0");
        rw.put(489, 1, "0");
        out += rw.text() + "\r\n";
    }

    Record rt("RT");
    // Both the RT and RF counts equal the number of employees, since the text has a single RE.
    rt.number(kRtCountStart, kRtCountLength, employees.size());
    for (const MoneyField& m : kMoneyFields)
        rt.number(m.rt, kRtMoneyLength, static_cast<std::uint64_t>(totals[static_cast<std::size_t>(m.box)]));
    out += rt.text() + "\r\n";

    Record rf("RF");
    rf.number(kRfCountStart, kRfCountLength, employees.size());
    out += rf.text() + "\r\n";

    // Refusals are checked only after the whole text is built, so the caller gets either complete
    // text or a reason.
    if (r.failed()) {
        if (problem) *problem = r.message();
        return std::nullopt;
    }
    return out;
}

bool writeEfw2(const std::filesystem::path& file, const EmployerRecord& employer, int year,
               const std::vector<W2Figures>& employees, std::string* problem) {
    // When efw2Text refuses, its message is already in `problem` and no file is touched.
    // replaceFile's error is reported with the file's path.
    std::optional<std::string> text = efw2Text(employer, year, employees, problem);
    if (!text) return false;
    std::string error;
    if (!replaceFile(file, *text, &error)) {
        if (problem) *problem = "The W-2 file \"" + file.string() + "\" was not written: " + error;
        return false;
    }
    return true;
}

namespace {

// One line's text without its line end, with its 1-based line number for messages.
struct RecordRef {
    std::size_t line;
    std::string_view text;
};

std::string at(std::size_t line) { return "line " + std::to_string(line); }

// Reads a 1-based field as a whole number; any non-digit, a blank included, gives nothing. Callers
// read only records of full length.
std::optional<std::uint64_t> digitsField(std::string_view rec, std::size_t start, std::size_t length) {
    std::string_view f = rec.substr(start - 1, length);
    std::uint64_t v = 0;
    for (char c : f) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return v;
}

}  // namespace

// Splits the text into lines and checks each for CR LF and a length of 512. It then walks the
// records through an order state machine, reading the year, EIN, SSNs, amounts and counts. Every
// problem is collected instead of stopping at the first, and `out` is reset before reading.
std::vector<std::string> readEfw2(std::string_view text, Efw2Contents& out) {
    std::vector<std::string> problems;
    out = {};
    std::vector<RecordRef> records;
    std::size_t pos = 0, line = 1;
    while (pos < text.size()) {
        const std::size_t end = text.find('\n', pos);
        // A last line without LF is still kept as a record, so the order checks see it.
        if (end == std::string_view::npos) {
            problems.push_back(at(line) + " has no line end (CR LF).");
            records.push_back({line, text.substr(pos)});
            break;
        }
        std::string_view rec = text.substr(pos, end - pos);
        // A bare LF is reported and the line is kept whole, so the length check usually flags it
        // as well.
        if (rec.empty() || rec.back() != '\r')
            problems.push_back(at(line) + " ends without a carriage return (CR LF).");
        else
            rec.remove_suffix(1);
        if (rec.size() != kEfw2RecordLength)
            problems.push_back(at(line) + " is " + std::to_string(rec.size()) + " characters long, not 512.");
        records.push_back({line, rec});
        pos = end + 1;
        ++line;
    }
    if (records.empty()) {
        problems.push_back("The file is empty.");
        return problems;
    }

    // The id is the first two characters, or fewer on a shorter line.
    auto id = [](const RecordRef& r) { return std::string(r.text.substr(0, std::min<std::size_t>(2, r.text.size()))); };
    // RA, then for each employer RE, its RW (each followed by its optional
    // RO and RS), RT (then the optional RU and RV); RF last.
    enum class Expect { RA, RE, RW, AfterRW, AfterRT, Done } expect = Expect::RA;
    std::size_t rwSinceRe = 0, rwAll = 0;
    W2Amounts sinceRe{};
    for (const RecordRef& r : records) {
        const std::string code = id(r);
        const bool whole = r.text.size() == kEfw2RecordLength;
        auto wrongOrder = [&](std::string_view wanted) {
            problems.push_back(at(r.line) + " is a \"" + code + "\" record where " + std::string(wanted) + " belongs.");
        };
        switch (expect) {
        case Expect::RA:
            // The first record moves the state to RE whether or not it was RA, so a wrong first
            // record is reported once.
            if (code != "RA") wrongOrder("the submitter record RA");
            expect = Expect::RE;
            continue;
        case Expect::RE:
            // A record out of order is reported and skipped without changing what is expected
            // next.
            if (code != "RE") {
                wrongOrder("an employer record RE");
                continue;
            }
            break;
        case Expect::RW:
            if (code != "RW") {
                wrongOrder("an employee record RW");
                continue;
            }
            break;
        case Expect::AfterRW:
            // RO and RS records are accepted here but not read, because no branch below handles
            // them; the same holds for RU and RV after an RT.
            if (code != "RW" && code != "RO" && code != "RS" && code != "RT") {
                wrongOrder("an RW, RO, RS or RT record");
                continue;
            }
            break;
        case Expect::AfterRT:
            if (code != "RU" && code != "RV" && code != "RE" && code != "RF") {
                wrongOrder("an RE or the final RF record");
                continue;
            }
            break;
        case Expect::Done:
            problems.push_back(at(r.line) + " follows the final record RF.");
            continue;
        }
        if (code == "RE") {
            // Fields are read only from records of full length, since their positions could run
            // past a short line; a short record still counts in the order.
            if (whole) {
                if (auto y = digitsField(r.text, 3, 4)) out.year = static_cast<int>(*y);
                else problems.push_back(at(r.line) + ": the tax year (positions 3-6) is not four digits.");
                // The EIN is positions 8-16. With several RE records, the last one's year and EIN
                // are what remain.
                out.ein = std::string(r.text.substr(7, 9));
            }
            // Counts and sums start again for each employer, because each RT totals only its own
            // RW records.
            rwSinceRe = 0;
            sinceRe = {};
            expect = Expect::RW;
        } else if (code == "RW") {
            ++rwSinceRe;
            ++rwAll;
            Efw2Contents::Employee e;
            // A short RW record is still added, with no SSN and zero amounts, so the employee
            // count stays right.
            if (whole) {
                e.ssn = std::string(r.text.substr(2, 9));
                for (const MoneyField& m : kMoneyFields) {
                    auto v = digitsField(r.text, m.rw, kRwMoneyLength);
                    if (!v) {
                        problems.push_back(at(r.line) + ": box " + std::string(kW2Boxes[static_cast<std::size_t>(m.box)].number) +
                                           " (positions " + std::to_string(m.rw) + "-" + std::to_string(m.rw + kRwMoneyLength - 1) +
                                           ") is not digits.");
                        // An unreadable box stays zero and is not added to the employer's sums.
                        continue;
                    }
                    e.amounts[static_cast<std::size_t>(m.box)] = static_cast<std::int64_t>(*v);
                    sinceRe[static_cast<std::size_t>(m.box)] += static_cast<std::int64_t>(*v);
                }
            }
            out.employees.push_back(e);
            expect = Expect::AfterRW;
        } else if (code == "RT") {
            if (whole) {
                auto count = digitsField(r.text, kRtCountStart, kRtCountLength);
                // The RT count must equal the RW records since the last RE.
                if (!count || *count != rwSinceRe)
                    problems.push_back(at(r.line) + ": the RT record counts " +
                                       (count ? std::to_string(*count) : std::string("no number of")) + " RW records; " +
                                       std::to_string(rwSinceRe) + " precede it.");
                for (const MoneyField& m : kMoneyFields) {
                    const auto box = std::string(kW2Boxes[static_cast<std::size_t>(m.box)].number);
                    auto v = digitsField(r.text, m.rt, kRtMoneyLength);
                    const std::int64_t sum = sinceRe[static_cast<std::size_t>(m.box)];
                    if (!v)
                        problems.push_back(at(r.line) + ": the total of box " + box + " is not digits.");
                    else if (static_cast<std::int64_t>(*v) != sum)
                        problems.push_back(at(r.line) + ": the total of box " + box + " is " +
                                           centsText(static_cast<std::int64_t>(*v)) + "; the RW records add up to " +
                                           centsText(sum) + ".");
                    // The readable totals of all RT records are summed, for checkEfw2 to compare
                    // with the W-3.
                    if (v) out.totals[static_cast<std::size_t>(m.box)] += static_cast<std::int64_t>(*v);
                }
            }
            expect = Expect::AfterRT;
        } else if (code == "RF") {
            if (whole) {
                auto count = digitsField(r.text, kRfCountStart, kRfCountLength);
                // The RF count must equal every RW record in the file.
                if (!count || *count != rwAll)
                    problems.push_back(at(r.line) + ": the RF record counts " +
                                       (count ? std::to_string(*count) : std::string("no number of")) + " RW records; the file has " +
                                       std::to_string(rwAll) + ".");
            }
            expect = Expect::Done;
        }
    }
    // Reported when RF was never reached, including when the text ends in the middle of the
    // records.
    if (expect != Expect::Done) problems.push_back("The file ends before its final record RF.");
    return problems;
}

// Reads the file back with readEfw2 and keeps its problems first. It then compares the year, EIN,
// number of W-2s, each employee's boxes and the totals with the employer record and the year's W-2
// figures.
std::vector<std::string> checkEfw2(std::string_view text, const EmployerRecord& employer, int year,
                                   const std::vector<W2Figures>& employees) {
    Efw2Contents got;
    std::vector<std::string> problems = readEfw2(text, got);
    if (got.year != year)
        problems.push_back("The file is for the tax year " + std::to_string(got.year) + ", not " + std::to_string(year) + ".");
    const std::string ein = einDigits(employer.ein);
    if (got.ein != ein) problems.push_back("The file's EIN is " + got.ein + "; the employer's is " + ein + ".");
    if (got.employees.size() != employees.size())
        problems.push_back("The file holds " + std::to_string(got.employees.size()) + " W-2s; the year has " +
                           std::to_string(employees.size()) + ".");
    for (const W2Figures& f : employees) {
        const std::string ssn = ssnDigits(f.ssn);
        // Employees are matched by SSN, so an employee whose SSN fails ssnDigits never matches and
        // is reported as missing.
        auto it = std::find_if(got.employees.begin(), got.employees.end(),
                               [&](const Efw2Contents::Employee& e) { return !ssn.empty() && e.ssn == ssn; });
        if (it == got.employees.end()) {
            problems.push_back("The file has no W-2 for employee " + f.base + " (SSN \"" + f.ssn + "\").");
            continue;
        }
        for (const MoneyField& m : kMoneyFields) {
            const std::size_t i = static_cast<std::size_t>(m.box);
            if (it->amounts[i] != f.amounts[i])
                problems.push_back("Employee " + f.base + ", box " + std::string(kW2Boxes[i].number) + ": the file says " +
                                   centsText(it->amounts[i]) + ", the W-2 " + centsText(f.amounts[i]) + ".");
        }
    }
    // The RT totals are checked here against the W-3 totals, while readEfw2 has already checked
    // them against the RW sums.
    const W2Amounts w3 = w3Totals(employees);
    for (const MoneyField& m : kMoneyFields) {
        const std::size_t i = static_cast<std::size_t>(m.box);
        if (got.totals[i] != w3[i])
            problems.push_back("The total of box " + std::string(kW2Boxes[i].number) + " is " + centsText(got.totals[i]) +
                               "; the W-3 says " + centsText(w3[i]) + ".");
    }
    return problems;
}

}  // namespace qv
