// The year's W-2s as the Social Security Administration takes them
// electronically (the EFW2 layout of its Publication 42-007): a submitter
// record RA, the employer's RE, one RW per employee (each followed by an RS
// record for each of its states' lines marked for it), the totals RT and the
// final RF, every record 512 characters followed by CR LF. The reader checks a
// file back against the figures it should carry.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/filings/employer.h"
#include "engine/filings/w2_figures.h"

namespace qv {

inline constexpr std::size_t kEfw2RecordLength = 512;

// The whole file's text, or nothing when a field cannot be written as the
// format asks (an SSN or EIN of the wrong shape, a missing address, a name
// or amount that does not fit): `problem` then names the employee (or the
// employer) and the field.
std::optional<std::string> efw2Text(const EmployerRecord& employer, int year, const std::vector<W2Figures>& employees,
                                    std::string* problem);

// efw2Text written atomically to `file`; on refusal or a failed write nothing
// is written and false is returned with `problem`.
bool writeEfw2(const std::filesystem::path& file, const EmployerRecord& employer, int year,
               const std::vector<W2Figures>& employees, std::string* problem);

// What a file read back holds.
struct Efw2Contents {
    int year = 0;
    std::string ein;
    struct Employee {
        std::string ssn;
        W2Amounts amounts{};  // boxes 1 to 7 and 12 code D; the state and local boxes stay 0
        // The RS records after the RW: state (postal code), account, boxes 16 and 17.
        std::vector<W2StateLine> states;
    };
    std::vector<Employee> employees;
    W2Amounts totals{};  // the RT records' totals, boxes 1 to 7 and code D
};

// Reads a file and checks its shape: every record 512 characters and CR LF,
// the records in the order RA, RE, RW..., RT, RF, each RT and the RF counting
// the RW records, the RT totals equal to the sums of the RW amounts, digits
// where amounts stand. Returns the problems found, each naming the record by
// its line number; none when the file is sound. `out` receives what was read.
std::vector<std::string> readEfw2(std::string_view text, Efw2Contents& out);

// readEfw2, then the contents against the figures of the year: the same
// employees by SSN, each amount of boxes 1 to 7 and code D equal, each state
// record's state, account, wages and tax those of the W-2's line, the year and
// the EIN the employer's. Returns every problem; none when the file agrees.
std::vector<std::string> checkEfw2(std::string_view text, const EmployerRecord& employer, int year,
                                   const std::vector<W2Figures>& employees);

// The nine digits of an SSN typed as "123-45-6789", "123 45 6789" or nine
// digits, when they can be a real number (area not 000, 666 or 900-999, group
// not 00, serial not 0000); empty otherwise.
std::string ssnDigits(std::string_view typed);

}  // namespace qv
