// A tax year's figures as a user types them: the published figures by name
// (rates, wage base, line 1g, standard deductions, bracket starts and rates),
// each checked as it is typed, from which the six annual tables are built the
// way the shipped files' tables are. Saved as an ordinary tax year file
// (federal/tax_year_file.h), which the program then reads like a shipped one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/federal/tax_year.h"

namespace qv {

enum class DraftValueKind {
    Text,            // the edition
    Rate,            // a fraction below 1: .062 for 6.2 %
    Amount,          // dollars and cents, 0 or more
    PositiveAmount,  // dollars and cents, above 0
};

struct DraftFigure {
    std::string name;
    std::string value;  // as typed
    DraftValueKind kind = DraftValueKind::Amount;
    std::string about;  // where the figure is published, what it does
};

struct TaxYearDraft {
    int year = 0;
    // The notes at the head of the file: where the year's figures come from,
    // one line each, without the "#".
    std::vector<std::string> sources;
    std::vector<DraftFigure> figures;  // in the order a window shows them

    const DraftFigure* find(std::string_view name) const;
};

// The draft of a year of the annual percentage method, the brackets and
// standard deductions read back from its standard tables. Nothing, with
// `problem`, for a year of the allowance tables.
std::optional<TaxYearDraft> draftOf(const TaxYear& year, std::vector<std::string> sources, std::string* problem);
// The year's file in `folder` read as a draft.
std::optional<TaxYearDraft> readTaxYearDraft(const std::filesystem::path& folder, int year, std::string* problem);
// `from` carried to `year`: every figure kept, the edition and notes renamed.
TaxYearDraft nextYearDraft(const TaxYearDraft& from, int year);

// Why `value` cannot be the figure `name` of `draft` - alone (not a number, a
// rate of 100 % or more, a wage base of 0) or beside the others (a bracket
// start that does not rise) - with the figure's name; empty when it can.
std::string figureProblem(const TaxYearDraft& draft, std::string_view name, std::string_view value);
// Sets a figure after that check; false, with `problem`, when it is refused
// or the draft has no figure of that name.
bool setFigure(TaxYearDraft& draft, std::string_view name, std::string_view value, std::string* problem);
// Every figure checked, then the record with its six tables built from the
// brackets and standard deductions.
std::optional<TaxYear> buildTaxYear(const TaxYearDraft& draft, std::string* problem);
// The file's text for a built year.
std::string taxYearFileText(const TaxYearDraft& draft, const TaxYear& built);
// Checks, builds and writes "TaxYearNNNN.txt" atomically, after reading the
// text back as the program will. Nothing is written when anything is wrong.
bool saveTaxYearDraft(const std::filesystem::path& folder, const TaxYearDraft& draft, std::string* problem);

// What is wrong with the year's file in `folder`: it cannot be read, a figure
// is refused, or a table row is not what its brackets give. Empty when sound.
std::vector<std::string> taxYearFileProblems(const std::filesystem::path& folder, int year);

}  // namespace qv
