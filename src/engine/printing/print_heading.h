// The employer's heading printed at the top of the pay stub, the check, the
// ledger print and the register: the heading the user typed into
// "Header.sav" (shared by every employee), else the employer's record.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/filings/employer.h"

namespace qv {

struct PrintHeading {
    std::string HeadCompany;
    std::string HeadAddress;
    std::string HeadZip;
    std::string HeadIdNumber;

    friend bool operator==(const PrintHeading&, const PrintHeading&) = default;
};

// The heading file, one per working folder.
inline constexpr const char* kHeadingFileName = "Header.sav";

// The heading dialog's placeholders for empty texts.
inline constexpr std::array<const char*, 4> kHeadingPlaceholders{"Company", "Address", "Zip Code", "ID Number"};

// True when the heading is one the user typed: a text neither empty nor its
// placeholder.
bool typedHeading(const PrintHeading& h);

// The employer's record as a heading: its name, address, city/state/zip line
// and EIN.
PrintHeading headingOfEmployer(const EmployerRecord& e);

// The heading's company, address and zip code line on one line, the
// placeholders left out ("Acme, 1 Main St, Salem, OR 97301").
std::string employerLineOf(const PrintHeading& h);

// The heading the prints use, starting from `current` (what the program
// holds): "Header.sav" when it can be read (a damaged one keeps `current`
// and sets `headingFileDamaged`); then, unless that heading is a typed one,
// the employer record's when it names the employer.
PrintHeading printHeadingOf(const std::filesystem::path& folder, PrintHeading current, bool* headingFileDamaged);

}  // namespace qv
