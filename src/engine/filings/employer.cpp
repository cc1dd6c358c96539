/*
 * Turns typed employer details into the stored form and keeps the employer record in its file in
 * the working folder. einDigits, formatEin and scheduleName normalise input, and employerProblem
 * returns the first fault of a whole record. loadEmployer and saveEmployer both apply
 * employerProblem, so a record that fails it is neither saved nor accepted on load. The save
 * writes the fields in the same order the load reads them.
 */
#include "engine/filings/employer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "common/file_io.h"
#include "common/record_line.h"
#include "common/text.h"

namespace qv {

namespace {

// The fields per record: twelve text fields and two numbers. This count must match both
// saveEmployer and loadEmployer.
constexpr int kFields = 14;

// Any white space a typed or stored field may carry around it.
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

}  // namespace

std::string einDigits(std::string_view typed) {
    const std::string s = trimmed(typed, kWhiteSpace);
    // A hyphen is accepted only after the second digit. For example, " 12-3456789 " gives
    // "123456789", while "123-456789" and "12-34567a9" give "".
    if (s.size() == 10 && s[2] == '-') {
        std::string joined = std::string(s.substr(0, 2)) + std::string(s.substr(3));
        return allDigits(joined) ? joined : std::string();
    }
    if (s.size() == 9 && allDigits(s)) return std::string(s);
    return {};
}

bool einAssignable(std::string_view digits) {
    if (digits.size() != 9 || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
    // Prefixes the IRS never assigns; the SSA refuses a file that uses one.
    static constexpr std::array<std::string_view, 15> kNeverAssigned{"00", "07", "08", "09", "17", "18", "19", "28",
                                                                     "29", "49", "69", "70", "78", "79", "89"};
    // Checking only the first two digits against the list also catches an all-zero EIN, through
    // "00".
    return std::find(kNeverAssigned.begin(), kNeverAssigned.end(), digits.substr(0, 2)) == kNeverAssigned.end();
}

std::string formatEin(std::string_view digits) {
    if (digits.size() != 9 || !allDigits(digits)) return std::string(digits);
    // For example, "123456789" becomes "12-3456789".
    return std::string(digits.substr(0, 2)) + "-" + std::string(digits.substr(2));
}

std::string scheduleName(std::string_view typed) {
    // Matching ignores case and surrounding blanks, so " SemiWeekly " gives "Semiweekly", but
    // "semi-weekly" gives "".
    const std::string word = lower(trimmed(typed, kWhiteSpace));
    if (word == "monthly") return std::string(kScheduleMonthly);
    if (word == "semiweekly") return std::string(kScheduleSemiweekly);
    return {};
}

// Checks run in order and the first failure is returned. The EIN is checked only for nine digits,
// not with einAssignable. The state may be letters of either case.
std::string employerProblem(const EmployerRecord& r) {
    if (trimmed(r.name, kWhiteSpace).empty()) return "The employer's legal name is required.";
    if (r.ein.size() != 9 || !allDigits(r.ein)) return "The EIN must be nine digits (NN-NNNNNNN).";
    if (!r.state.empty()) {
        if (r.state.size() != 2 || !std::isalpha(static_cast<unsigned char>(r.state[0])) ||
            !std::isalpha(static_cast<unsigned char>(r.state[1])))
            return "The state must be two letters.";
    }
    if (r.schedule != kScheduleMonthly && r.schedule != kScheduleSemiweekly)
        return "The deposit schedule must be Monthly or Semiweekly.";
    if (!std::isfinite(r.suiRate) || r.suiRate < 0 || r.suiRate > 100)
        return "The state unemployment rate must be a percent from 0 to 100.";
    if (!std::isfinite(r.suiBase) || r.suiBase < 0 || r.suiBase > 1e9)
        return "The state unemployment wage base must be an amount of 0 or more.";
    return {};
}

bool loadEmployer(const std::filesystem::path& folder, EmployerRecord& out, std::string* problem) {
    const std::filesystem::path path = folder / kEmployerFileName;
    auto fail = [&](const std::string& why) {
        if (problem) *problem = why;
        return false;
    };
    // A missing file and an unreadable one get different messages.
    if (!fileExists(path)) return fail(std::string(kEmployerFileName) + " is missing");
    auto content = readWholeFile(path);
    if (!content) return fail(std::string(kEmployerFileName) + " cannot be read");
    try {
        // The reader throws RecordReadError when the content does not have the expected shape; the
        // catch below reports it as damage.
        RecordReader in(*content, kEmployerFileName, {kFields});
        EmployerRecord r;
        r.name = in.text();
        r.tradeName = in.text();
        r.ein = in.text();
        r.address = in.text();
        r.cityStateZip = in.text();
        r.state = in.text();
        r.stateId = in.text();
        r.schedule = in.text();
        r.contact = in.text();
        r.phone = in.text();
        r.email = in.text();
        r.bsoUserId = in.text();
        r.suiRate = in.dbl();
        r.suiBase = in.dbl();
        // Validation happens before `out` is assigned, so a record that fails it never replaces
        // the caller's.
        if (std::string why = employerProblem(r); !why.empty())
            return fail(std::string(kEmployerFileName) + " is damaged: " + why);
        out = std::move(r);
        return true;
    } catch (const RecordReadError& e) {
        return fail(std::string(kEmployerFileName) + " is damaged: " + e.what());
    }
}

bool saveEmployer(const std::filesystem::path& folder, const EmployerRecord& r, std::string* problem) {
    if (std::string why = employerProblem(r); !why.empty()) {
        if (problem) *problem = why;
        return false;
    }
    // This write order is the order loadEmployer reads in.
    RecordWriter out;
    out.text(r.name).text(r.tradeName).text(r.ein).text(r.address).text(r.cityStateZip).text(r.state);
    out.text(r.stateId).text(r.schedule).text(r.contact).text(r.phone).text(r.email).text(r.bsoUserId);
    out.num(r.suiRate).num(r.suiBase).endLine();
    std::string error;
    if (!replaceFile(folder / kEmployerFileName, out.str(), &error)) {
        if (problem) *problem = std::string(kEmployerFileName) + " could not be written: " + error;
        return false;
    }
    return true;
}

}  // namespace qv
