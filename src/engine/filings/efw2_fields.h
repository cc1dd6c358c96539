// The field rules of the EFW2 file, shared by its writer and its reader:
// where each amount stands, how a record is filled, and how the employer's
// and each employee's texts become fields (or are refused). Positions are
// 1-based, as the SSA's Publication No. 42-007 numbers them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/text.h"
#include "engine/filings/efw2.h"
#include "engine/filings/employer.h"
#include "engine/filings/w2_figures.h"

namespace qv::efw2 {

// An amount field of the RW record (11 characters) and of the RT record (15).
struct MoneyField {
    W2Box box;
    std::size_t rw;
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
// The money fields this program has no figure for (dependent care, the other
// deferral codes, group-term life, the Roth codes, ...): written as zeros,
// as every money field must be, and read back as digits.
constexpr std::array<std::size_t, 16> kUnusedRwMoney{276, 298, 309, 320, 331, 353, 364, 375,
                                                     386, 408, 419, 430, 441, 452, 463, 474};
constexpr std::array<std::size_t, 17> kUnusedRtMoney{130, 160, 175, 190, 205, 235, 250, 265, 280,
                                                     295, 310, 325, 340, 355, 370, 385, 400};
// The RS record of one state's wages of an employee: the state's numeric
// code stands twice, the money fields are 11 characters like the RW's.
constexpr std::size_t kRsStateCode = 3, kRsStateCodeAgain = 274;
constexpr std::size_t kRsSsn = 10;
constexpr std::size_t kRsPeriod = 197;  // MMYYYY: December of the tax year
constexpr std::size_t kRsAccount = 248, kRsAccountLength = 20;
constexpr std::size_t kRsStateWages = 276, kRsStateTax = 287;
// The quarterly unemployment wages and the local wages and tax: no figure here.
constexpr std::array<std::size_t, 4> kUnusedRsMoney{203, 214, 309, 320};

// The numeric code a state has in the file (the FIPS code: Oregon 41, Texas
// 48); empty for a code that is no state.
std::string_view stateNumericCode(std::string_view postal);
// The postal code of a numeric one; empty when none has it.
std::string_view statePostalCode(std::string_view numeric);

constexpr std::size_t kRwMoneyLength = 11;
constexpr std::size_t kRtMoneyLength = 15;
constexpr std::size_t kRtCountStart = 3, kRtCountLength = 7;
constexpr std::size_t kRfCountStart = 8, kRfCountLength = 9;

// One record of 512 blanks that fields are written into.
class Record {
public:
    explicit Record(std::string_view id) : text_(kEfw2RecordLength, ' ') { put(1, 2, id); }
    void put(std::size_t start, std::size_t length, std::string_view value) {
        text_.replace(start - 1, std::min(length, value.size()), value.substr(0, length));
    }
    // Right-justified and zero-filled.
    void number(std::size_t start, std::size_t length, std::uint64_t value) {
        std::string digits = std::to_string(value);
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
    bool failed() const { return !message_.empty(); }
    const std::string& message() const { return message_; }

private:
    std::string message_;
};


// A text field: upper case, printable ASCII only, no longer than the field.
std::string textField(Refusal& r, const std::string& who, const std::string& field, std::string_view value,
                      std::size_t length, bool required);

struct PersonName {
    std::string first, middle, last, suffix;
};
// "First Middle Last Suffix", or "Last, First Middle" when the name has a comma.
PersonName splitName(Refusal& r, const std::string& who, std::string_view typed);

struct Address {
    std::string delivery, city, state, zip, zipExtension;
};
// The street line and "City, ST 12345" (or 12345-6789).
Address splitAddress(Refusal& r, const std::string& who, std::string_view street, std::string_view cityStateZip);
// An address into a record, its parts starting at the positions given.
void putAddress(Record& rec, std::size_t delivery, std::size_t city, std::size_t state, std::size_t zip,
                const Address& a);

// Where e-mail addresses stand (start, length): the one field whose letters
// may be lower case.
constexpr std::array<std::pair<std::string_view, std::pair<std::size_t, std::size_t>>, 2> kEmailFields{{
    {"RA", {446, 40}},
    {"RE", {279, 40}},
}};

// The employer's EIN as nine digits, refused when the IRS never assigns it.
std::string einOf(Refusal& r, std::string_view typed);

struct Contact {
    std::string name, phone, email;
};
Contact contactOf(Refusal& r, const EmployerRecord& e);

// The eight letters and digits Business Services Online gives the submitter.
std::string bsoUserIdOf(Refusal& r, std::string_view typed);

// How a refusal names an employee.
std::string employeeWho(const W2Figures& f);

}  // namespace qv::efw2
