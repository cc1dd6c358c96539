// The print heading taken from the employer's record: what the stubs, the
// checks, the ledger and the register print while the user has typed no
// heading of their own.
#pragma once

#include <array>

#include "engine/filings/employer.h"
#include "forms/printing/print_heading.h"

namespace qv {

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

}  // namespace qv
