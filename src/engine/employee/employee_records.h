// Every saved record of one employee, read from the employee's files at once
// and held as values: what opening the employee on the pay sheet loads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "engine/federal/form_w4.h"
#include "engine/leave/leave_balances.h"
#include "engine/ledger/year_ledger.h"
#include "engine/local/city_tables.h"
#include "engine/local/non_city_table.h"
#include "engine/overtime/overtime_tracker.h"
#include "engine/paysheet/model.h"
#include "engine/state/state_settings.h"
#include "engine/statetax/certificate_file.h"

namespace qv {

struct EmployeeRecords {
    std::string name;  // the base name of the files
    EmployeeProfile profile;
    OvertimeTracker overtime;
    FormW4 w4{};
    bool w4FileExists = false;
    // The ".sta" record with the state settings the profile files carry.
    StateTaxSettings state;
    bool stateFileRead = false;
    // The ".sta" file's own Alabama flag (the profile files carry one too).
    std::int16_t stateFileUseAlabama = 0;
    // The ".sw4" state certificate; none when the employee has no file.
    std::optional<statetax::EmployeeStateCertificate> stateCertificate;
    std::optional<CityTaxTables> cityFile;
    std::optional<NonCityTable> nonCityFile;
    LeaveBalances leave;
    // The open year ledger of the employee's pay frequency, with the sums
    // its file does not carry; empty when there is no file.
    YearLedger ledger;
    // That file's bytes as they were read; none when there is no file.
    std::optional<std::string> ledgerFileBytes;
    // The bytes of every file read, by file name (a save that would write
    // the same bytes need not write).
    std::map<std::string, std::string> fileBytes;
    // While reading: the files already found damaged, read as missing.
    const DamagedFiles* setAside = nullptr;
};

// Reads every file of the employee `name` in `folder`: the profile files, the
// overtime rows of the pay frequency, the Form W-4, the year ledger, the state
// settings and certificate, the city and non-resident settings and the leave log. A file that is missing
// leaves its record at its empty value, and so does one noted in `setAside`
// (found damaged already: the next save keeps it aside). Returns the name of
// the first file that exists but cannot be read; `out` is then incomplete.
std::optional<std::string> readEmployeeRecords(const std::filesystem::path& folder, const std::string& name,
                                               EmployeeRecords& out, const DamagedFiles* setAside = nullptr);

// The employee's files one by one, for a reading of some of them.
enum class EmployeeFile {
    Use,          // the profile files ".use", ".and" and ".cfe"
    And,
    Cfe,
    PayPlan,      // ".pay"
    Overtime,     // ".ovw" or ".ovb", by the profile's frequency
    Ledger,       // the open year ledger of the pay schedule
    State,        // ".sta" (with the state fields the profile files carry)
    Certificate,  // the state certificate
    City,         // ".cti"
    NonCity,      // ".nci"
    W4,           // the Form W-4
    Leave,        // ".hol"
};

// Every file of the employee, in the order readEmployeeRecords reads them
// (the profile's frequency, read first, picks the overtime and year files).
inline constexpr std::initializer_list<EmployeeFile> kEveryEmployeeFile = {
    EmployeeFile::Use,      EmployeeFile::And,     EmployeeFile::Cfe,   EmployeeFile::PayPlan,
    EmployeeFile::Overtime, EmployeeFile::Ledger,  EmployeeFile::State, EmployeeFile::Certificate,
    EmployeeFile::City,     EmployeeFile::NonCity, EmployeeFile::W4,    EmployeeFile::Leave};

// Reads only the files in `order`, in that order, each one that cannot be
// read left at its empty value and its path added to `damaged`, the others
// read on. The profile's frequency picks the overtime and ledger files, so
// once one of the profile files, the pay file or the overtime file is found
// damaged, the overtime file, the Form W-4 and the ledger are not read. The
// state settings take the fields the profile files carry when those were
// read. `out.fileBytes` holds the files read whole.
void readEmployeeFiles(const std::filesystem::path& folder, const std::string& name,
                       std::initializer_list<EmployeeFile> order, EmployeeRecords& out,
                       std::vector<std::filesystem::path>& damaged);

// The ledger file's name for the pay schedule: NAME.yrw, .yrb, .yrs or .yrm.
std::string ledgerFileName(const std::string& name, PaySchedule schedule);

}  // namespace qv
