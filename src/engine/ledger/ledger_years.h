// The years of an employee's ledger: the open ledger holds the current year;
// a closed year is kept whole in "NAME.YYYY.yrw" (weekly) or "NAME.YYYY.yrb"
// (bi-weekly), in exactly the ledger file's format.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ledger/year_ledger.h"

namespace qv {

// The year of the ledger's dated rows: the latest year among the row dates
// that read as dates; 0 when no row is dated.
int ledgerYear(const YearLedger& ledger);

// The year of a pay date as typed on the pay sheet; 0 when it is no date.
int payDateYear(const std::string& text);

// The file of a closed year: "NAME.YYYY.yrw" or "NAME.YYYY.yrb".
std::filesystem::path closedYearPath(const std::filesystem::path& folder, const std::string& base, PaySchedule schedule,
                                     int year);

// The open ledger file: "NAME.yrw" or "NAME.yrb".
std::filesystem::path openLedgerPath(const std::filesystem::path& folder, const std::string& base,
                                     PaySchedule schedule);

// Reads one year's ledger: the closed-year file when it exists (`closed` set);
// else the open ledger when its rows are of `year` (an open ledger without a
// dated row counts as an empty ledger); else an empty ledger. The sums are
// those of the rows. False, with `problem`, only when a file is damaged.
bool readLedgerOfYear(const std::filesystem::path& folder, const std::string& base, PaySchedule schedule, int year,
                      YearLedger& out, bool* closed, std::string* problem);

// The years of closed-year files of the employee for a frequency, ascending.
std::vector<int> closedYears(const std::filesystem::path& folder, const std::string& base, PaySchedule schedule);

// Reads the ledger file `path` over `ledger`: its rows and sums, the sums
// kept only in the rows (SDI, SUI, cafeteria) worked out from them; slots
// past the frequency's keep what they held. No file: nothing changes. False,
// with `ledger` unchanged and the file's name in `damaged`, when it cannot be
// read. The one reader of the ledger files the window and the commands use.
bool readLedgerFile(const std::filesystem::path& path, PaySchedule weekly, YearLedger& ledger, std::string* damaged);

// The open ledger file of the employee `base` in `folder` read as LoadAnnual
// reads it, into an empty ledger: the sums the file holds, those kept only in
// the rows (SDI, SUI, cafeteria) worked out from them. No file: an empty
// ledger. False, with the file's name in `damaged`, when it cannot be read.
bool readOpenLedgerFile(const std::filesystem::path& folder, const std::string& base, PaySchedule weekly,
                        YearLedger& out, std::string* damaged);

// The closed years of every employee of a folder from one listing of it: what
// closedYears gives, for a caller asking about a thousand employees, each of
// whose calls would list the whole folder again.
class ClosedYearFiles {
public:
    explicit ClosedYearFiles(const std::filesystem::path& folder);
    std::vector<int> of(const std::string& base, PaySchedule schedule) const;

private:
    // By the name without its year: NAME, a zero character, the extension.
    std::unordered_map<std::string, std::vector<int>> years_;
};

}  // namespace qv
