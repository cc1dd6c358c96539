// The state each posted pay period was withheld for, in a file of the
// employee's own beside the ledgers: "NAME.yst" for the open year and
// "NAME.YYYY.yst" once that year is closed, one line a period:
//   "3/13/2026","OH",""
//   "7/10/2026","IN","Marion County"
// the pay date, the state's code and the locality whose tax the period
// withheld (empty for none). An employee who moves during a year is filed in
// each state for the periods paid there. Only pay dates after the first tax
// year are recorded; a period with no line is filed by the employee's state
// as it stands (what a folder from before these files reads as). The ledger
// files keep their bytes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date.h"
#include "common/file_batch.h"
#include "engine/ledger/year_ledger.h"

namespace qv {

inline constexpr std::string_view kPeriodStatesExt = ".yst";

struct PeriodState {
    Date payDate;
    std::string state;     // "OH", "DC"
    std::string locality;  // box 20's name; empty when none

    friend bool operator==(const PeriodState&, const PeriodState&) = default;
};

// By pay date, one line a date.
using PeriodStates = std::vector<PeriodState>;

std::string periodStatesFileText(const PeriodStates& states);
// Throws RecordReadError naming the file when a line is cut short or has the
// wrong number of fields, a date is no date, a state no state code, or a
// date is given twice. An empty file holds no period.
PeriodStates readPeriodStatesText(std::string_view content, const std::string& fileName);

// "NAME.yst" and "NAME.YYYY.yst".
std::filesystem::path periodStatesPath(const std::filesystem::path& folder, const std::string& name);
std::filesystem::path closedPeriodStatesPath(const std::filesystem::path& folder, const std::string& name, int year);

// The file at `path`: nothing in it when there is none. False, with the file
// named in `problem`, when it is damaged. `bytes`, when given, receives the
// file's bytes (none when there is no file).
bool readPeriodStatesFile(const std::filesystem::path& path, PeriodStates& out, std::string* problem,
                          std::optional<std::string>* bytes = nullptr);

// The periods of `year` the filings read: the closed year's file, then the
// open file's lines of that year over it (a year reopened and posted again).
bool periodStatesOfYear(const std::filesystem::path& folder, const std::string& name, int year, PeriodStates& out,
                        std::string* problem);

// The line of a pay date; null when the period has none.
const PeriodState* periodStateOn(const PeriodStates& states, const Date& payDate);

// Whether a pay date is recorded at all: those of the first tax year are not.
bool recordsPeriodState(const Date& payDate);

// The lines after a ledger of the employee changed from `before` to `after`
// (both of `schedule`): the line of each pay date the change took out of the
// ledger dropped, and `posted` (when given and recorded) set for its date.
PeriodStates periodStatesAfter(PeriodStates states, const YearLedger& before, const YearLedger& after,
                               PaySchedule schedule, const std::optional<PeriodState>& posted);

// The new text of the open file after that change, or nothing when the file
// needs no write (unchanged, or no file and no line to write).
std::optional<std::string> periodStatesWrite(const std::optional<std::string>& fileBytes,
                                             const PeriodStates& after);

// What a change of the employee's ledger of `schedule` from `before` to
// `after` writes, as one batch: the ledger's new text, and the states file
// when its lines change. False, with the file named in `problem`, when the
// states file is damaged (nothing is to be written then).
bool ledgerChangeFiles(const std::filesystem::path& folder, const std::string& name, PaySchedule schedule,
                       const YearLedger& before, const YearLedger& after, std::string ledgerText,
                       const std::optional<PeriodState>& posted, std::vector<FileReplacement>& out,
                       std::string* problem);

// Closing `year`: its lines move from the open file into the closed year's
// (merged with what that file holds, the open file's line winning). The two
// writes, closed file first; none when the open file holds no line of it.
// False, with the damaged file named in `problem`, when a file cannot be read.
struct PeriodStatesClose {
    std::filesystem::path closedPath;
    std::string closedText;
    std::filesystem::path openPath;
    std::string openText;
};
bool planPeriodStatesClose(const std::filesystem::path& folder, const std::string& name, int year,
                           std::optional<PeriodStatesClose>& out, std::string* problem);
// Writes them, each atomically, closed file first. False, with the file's
// name and the error, when one could not be written.
bool writePeriodStatesClose(const PeriodStatesClose& close, std::string* fileName, std::string* error);

}  // namespace qv
