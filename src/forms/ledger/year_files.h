// The employee's year ledger file (".yrw" or ".yrb") and the ledger windows
// that show the record.
#pragma once

#include <filesystem>
#include <string>

#include "engine/ledger/ledger_years.h"
#include "engine/ledger/year_ledger.h"

namespace qv {

class App;

// The file name of the current employee's ledger for a frequency: the open
// ledger's, or the closed year's while the ledger window shows one.
std::string annualFileName(const App& app, PaySchedule weekly);

// True when the ledger file of that frequency can be opened for reading.
bool AnnualExists(const App& app, PaySchedule weekly);

// Recomputes every year sum from the rows and shows them on the totals
// window. Shows "CHECK YOUR ENTRY FOR NON NUMBER TYPE" when an amount is out
// of range.
void AddAnnual(App& app);

// Recomputes the sums (refreshing the totals window), then reads the file of
// the current frequency when one exists and shows the rows on the ledger
// grid. A damaged file is reported, the record keeps what it held and false
// is returned.
bool LoadAnnual(App& app);

// The text SaveAnnual writes: the rows with the grid's cells when the grid
// is loaded, else the record's; the trailer from the sums as they stand.
std::string annualFileText(App& app);

// Recomputes the sums and writes the file of the current frequency
// atomically. Callers copy the grid into the record first (`Update`).
// Returns false (after telling the user) when the file cannot be written.
bool SaveAnnual(App& app);

}  // namespace qv
