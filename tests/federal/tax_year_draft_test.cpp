#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/file_io.h"
#include "engine/federal/tax_year_draft.h"
#include "engine/federal/tax_year_file.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

constexpr const char* kSingle = "Single or Married filing separately";

TaxYearDraft shipped2026() {
    std::string problem;
    auto d = readTaxYearDraft(fs::path(QUORVANE_DATA), 2026, &problem);
    EXPECT_TRUE(d) << problem;
    return d.value_or(TaxYearDraft{});
}

AnnualRow row(double over, double base, double rate) {
    return {Currency::fromDouble(over), Currency::fromDouble(base), Currency::fromDouble(rate)};
}

// The published figures are read back out of the shipped tables by name.
TEST(TaxYearDraft, ShowsThePublishedFiguresOfTheShippedYear) {
    const TaxYearDraft d = shipped2026();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Social Security rate", ".062"},
        {"Social Security wage base", "184500"},
        {"Standard deduction, Single or Married filing separately", "16100"},
        {"Standard deduction, Married filing jointly", "32200"},
        {"Standard deduction, Head of household", "24150"},
        {"Bracket 1 rate", ".10"},
        {"Bracket 7 rate", ".37"},
        {"Bracket 2 start, Single or Married filing separately", "12400"},
        {"Bracket 7 start, Married filing jointly", "768700"},
        {"Bracket 5 start, Head of household", "201750"},
    };
    for (const auto& [name, value] : expected) {
        const DraftFigure* f = d.find(name);
        ASSERT_TRUE(f) << name;
        EXPECT_EQ(f->value, value) << name;
        EXPECT_FALSE(f->about.empty()) << name;
    }
    EXPECT_FALSE(d.sources.empty());
    EXPECT_NE(d.sources.front().find("2026"), std::string::npos);
}

// Carried forward unchanged, every table is rebuilt exactly as shipped, and
// the saved file is read by the program like a shipped one.
TEST(TaxYearDraft, NextYearRebuildsTheShippedTablesAndReadsBack) {
    TempFolder folder;
    const TaxYearDraft next = nextYearDraft(shipped2026(), 2027);
    std::string problem;
    ASSERT_TRUE(saveTaxYearDraft(folder, next, &problem)) << problem;
    TaxYear y2026, y2027;
    ASSERT_TRUE(readTaxYearFile(QUORVANE_DATA, 2026, y2026, &problem)) << problem;
    ASSERT_TRUE(readTaxYearFile(folder, 2027, y2027, &problem)) << problem;
    EXPECT_EQ(y2027.edition, "2027 Pub 15-T Annual Percentage Method");
    y2027.year = 2026;
    y2027.edition = y2026.edition;
    EXPECT_EQ(y2027, y2026);
    EXPECT_TRUE(taxYearFileProblems(folder, 2027).empty());
    EXPECT_TRUE(taxYearFileProblems(QUORVANE_DATA, 2026).empty());
    // Its notes say where its figures came from.
    const auto back = readTaxYearDraft(folder, 2027, &problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->sources, next.sources);
}

// New figures typed: the tables follow them as the shipped tables follow
// theirs (A from the deduction less line 1g, Step 2 halves rounded up, C
// carried from the unrounded bounds).
TEST(TaxYearDraft, TablesAreBuiltFromTheTypedFigures) {
    TaxYearDraft d = nextYearDraft(shipped2026(), 2027);
    std::string problem;
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"Standard deduction, Single or Married filing separately", "16,701"},
             {"Bracket 2 start, Single or Married filing separately", "12775"},
             {"Bracket 2 rate", ".13"},
             {"Social Security wage base", "190800"}})
        ASSERT_TRUE(setFigure(d, name, value, &problem)) << problem;
    const auto y = buildTaxYear(d, &problem);
    ASSERT_TRUE(y) << problem;
    EXPECT_EQ(y->ssWageBase, Currency::fromDouble(190800));
    const AnnualTable& standard = y->standardTables[0];
    EXPECT_EQ(standard[1], row(8101, 0, .10));
    EXPECT_EQ(standard[2], row(8101 + 12775, 1277.50, .13));
    // 1277.50 + (50400 - 12775) x .13 = 6168.75
    EXPECT_EQ(standard[3], row(8101 + 50400, 6168.75, .22));
    const AnnualTable& step2 = y->step2Tables[0];
    EXPECT_EQ(step2[1], row(8351, 0, .10));  // 8350.50 rounded up
    // (16701 + 12775) / 2 = 14738 exactly; C from the unrounded 8350.50
    EXPECT_EQ(step2[2], row(14738, 638.75, .13));
    // (16701 + 50400) / 2 = 33550.50 -> 33551; C 638.75 + 18812.50 x .13 = 3084.375 -> 3084.38
    EXPECT_EQ(step2[3], row(33551, 3084.38, .22));
    // The other statuses keep their tables.
    EXPECT_EQ(y->standardTables[1][2], row(44100, 2480, .13));
}

// Each refused figure names itself and says why; the draft keeps its value
// and a save of a draft with a bad figure writes nothing.
TEST(TaxYearDraft, RefusedFiguresAreNamedAndNothingIsSaved) {
    struct Case {
        std::string name, value, says;
    };
    const std::string start3 = std::string("Bracket 3 start, ") + kSingle;
    const std::vector<Case> cases = {
        {start3, "12400", "\"" + start3 + "\": 12400 does not rise above bracket 2's start, 12400"},
        {std::string("Bracket 2 start, ") + kSingle, "60000", "is not below bracket 3's start, 50400"},
        {"Medicare rate", "1.45", "\"Medicare rate\": 1.45 is 100 % or more"},
        {"Bracket 4 rate", "1", "\"Bracket 4 rate\": 1 is 100 % or more"},
        {"Social Security wage base", "0", "\"Social Security wage base\" must be above 0"},
        {"Social Security wage base", "184,500.005", "has more than two decimals"},
        {"Social Security rate", "6.2%", "is not a number"},
        {"Allowance value", "-4300", "must not be negative"},
        {"Edition", " ", "\"Edition\" must not be empty"},
        {"Edition", "2027 \"new\"", "double quote"},
        {"Federal method", "x", "\"Federal method\" is not a figure of a tax year"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " = " + c.value);
        TaxYearDraft d = nextYearDraft(shipped2026(), 2027);
        const TaxYearDraft before = d;
        std::string problem;
        EXPECT_FALSE(setFigure(d, c.name, c.value, &problem));
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
        EXPECT_EQ(d.figures.size(), before.figures.size());
        for (std::size_t i = 0; i < d.figures.size(); ++i) EXPECT_EQ(d.figures[i].value, before.figures[i].value);
        // Forced past the check, the save refuses it too.
        if (!d.find(c.name)) continue;
        for (DraftFigure& f : d.figures)
            if (f.name == c.name) f.value = c.value;
        TempFolder folder;
        EXPECT_FALSE(saveTaxYearDraft(folder, d, &problem));
        EXPECT_NE(problem.find("\""), std::string::npos) << problem;
        EXPECT_FALSE(fs::exists(folder / "TaxYear2027.txt"));
    }
}

TEST(TaxYearDraft, ALineIgAboveItsDeductionIsRefused) {
    TaxYearDraft d = nextYearDraft(shipped2026(), 2027);
    std::string problem;
    ASSERT_TRUE(setFigure(d, "Line 1g, other statuses", "20000", &problem));
    EXPECT_FALSE(buildTaxYear(d, &problem));
    EXPECT_NE(problem.find("\"Standard deduction, Single or Married filing separately\": 16100 is below line 1g"),
              std::string::npos)
        << problem;
}

// A hand edit that breaks a row against its brackets is found and named.
TEST(TaxYearDraft, CheckNamesARowThatDoesNotFollowFromTheBrackets) {
    TempFolder folder;
    std::string text = *readWholeFile(fs::path(QUORVANE_DATA) / "TaxYear2026.txt");
    const std::string was = "\"Married filing jointly, Step 2\",66500,5800,.22";
    ASSERT_NE(text.find(was), std::string::npos);
    text.replace(text.find(was), was.size(), "\"Married filing jointly, Step 2\",66500,5900,.22");
    folder.write("TaxYear2026.txt", text);
    const std::vector<std::string> problems = taxYearFileProblems(folder, 2026);
    // The reader's own check of each row against the one before finds it
    // first; either way the table, the row and the right amount are named.
    ASSERT_EQ(problems.size(), 1u);
    for (const char* part : {"\"Married filing jointly, Step 2\"", "66500", "5800"})
        EXPECT_NE(problems[0].find(part), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace qv
