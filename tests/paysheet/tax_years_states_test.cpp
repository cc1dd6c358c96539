// The Tax Years window's state files: a state's figures of a year shown by
// name with their source notes, a figure typed checked as the calculation
// reads the file (refused with its line and figure, nothing saved), a sound
// one saved in the shipped format, and a new year carrying every state file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/file_io.h"
#include "engine/statetax/state_rules.h"
#include "engine/statetax/state_year_draft.h"
#include "forms/federal/tax_years_form.h"
#include "paysheet_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Each test gets its own copies of the 2018 and 2026 federal year files and of the 2026 state
// folder in the session folder, so edits and saves never touch the shipped data.
class TaxYearsStates : public testing::PaySheetSession {
protected:
    TaxYearsStates() {
        for (const char* name : {"TaxYear2018.txt", "TaxYear2026.txt"})
            fs::copy_file(fs::path(QUORVANE_DATA) / name, dir / name);
        // The recursive copy makes only the year folder itself, so its state parent has to exist
        // first.
        fs::create_directories(dir / "state");
        fs::copy(fs::path(QUORVANE_DATA) / "state" / "2026", dir / "state" / "2026", fs::copy_options::recursive);
    }
    TaxYearsForm& window() { return app.taxYearsForm(); }
    // The row of the first figure `name` whose values begin with `key`.
    std::size_t rowOf(const std::string& name, const std::string& key = {}) {
        // Several rows share one name, one per status or bracket, so the key is matched as a
        // prefix of the row's typed values. rfind at position 0 is that prefix test, and an empty
        // key matches the first row of the name.
        for (std::size_t i = 0; i < window().rowNames.size(); ++i)
            if (window().rowNames[i] == name && window().typed[i].rfind(key, 0) == 0) return i;
        // A miss is a non-fatal failure, and row 0 is returned so the test still runs to its end.
        ADD_FAILURE() << "no figure " << name << " " << key;
        return 0;
    }
    // Picks an item as the user would: the combo's text is set before its click handler runs.
    void choose(const std::string& item) {
        window().cboFigures = item;
        window().cboFigures_Click();
    }
    // Dereferences the read result, so the copied Oregon file must exist.
    std::string orFile() { return *readWholeFile(dir / "state/2026/OR.txt"); }
};

TEST_F(TaxYearsStates, AStatesFiguresShownByNameWithTheirSources) {
    window().open();
    ASSERT_EQ(window().shownYear, 2026);
    ASSERT_FALSE(window().figuresItems.empty());
    EXPECT_EQ(window().figuresItems.front(), TaxYearsForm::kFederalItem);
    EXPECT_NE(std::find(window().figuresItems.begin(), window().figuresItems.end(), "OR"), window().figuresItems.end());
    choose("OR");
    EXPECT_EQ(window().shownState, "OR");
    EXPECT_TRUE(window().editable);
    EXPECT_NE(window().lblSources.find("Oregon 2026"), std::string::npos) << window().lblSources;
    // The "S" key picks the single status's standard deduction among the rows of that name.
    const std::size_t deduction = rowOf("Standard deduction", "\"S\"");
    EXPECT_EQ(window().typed[deduction], "\"S\",2910");
    // Each figure's source notes go with it.
    EXPECT_NE(window().rowAbout[rowOf("Brackets", "\"S\",4550")].find("Wages up to 50,000"), std::string::npos);
    // Back to the federal figures.
    choose(std::string(TaxYearsForm::kFederalItem));
    // Back on the federal item no state is shown, and the rows again line up one for one with the
    // federal draft's figures.
    EXPECT_TRUE(window().shownState.empty());
    EXPECT_EQ(window().rowNames.size(), window().draft.figures.size());
}

TEST_F(TaxYearsStates, AFigureTypedIsCheckedAsTheFileIsRead) {
    window().open();
    choose("OR");
    const std::string before = orFile();
    // name and key find the row, typed is the refused text, and says is the figure name the
    // problem must contain.
    struct Case {
        const char* name;
        const char* key;
        const char* typed;
        const char* says;
    } refused[] = {
        {"Standard deduction", "\"S\"", "\"S\",twenty", "Standard deduction"},
        {"Rounding", "", "\"sometimes\"", "Rounding"},
        {"Brackets", "\"S\",4550", "\"S\",4550", "Brackets"},
        {"Standard deduction", "\"S\"", "\"Q\",2910", "Standard deduction"},
    };
    // Each refused case is undone before the next, so only one figure is refused at a time and it
    // alone stops the save.
    for (const Case& c : refused) {
        const std::size_t row = rowOf(c.name, c.key);
        window().figure_Change(row, c.typed);
        EXPECT_NE(window().problems[row].find(c.says), std::string::npos) << c.typed << ": " << window().problems[row];
        EXPECT_NE(window().problems[row].find("line"), std::string::npos) << window().problems[row];
        EXPECT_FALSE(window().cmdSave_Click()) << c.typed;
        EXPECT_EQ(orFile(), before) << "nothing is saved while a figure is refused";
        // Typing back the row's stored values undoes the case: figureRows maps a window row to its
        // line in the state draft, whose values are still the ones read from the file.
        window().figure_Change(row, window().stateDraft.lines[window().stateDraft.figureRows()[row]].values);
        EXPECT_TRUE(window().problems[row].empty());
    }
}

TEST_F(TaxYearsStates, ASoundFigureIsSavedInTheShippedFormatAndRead) {
    window().open();
    choose("OR");
    const std::string before = orFile();
    window().figure_Change(rowOf("Standard deduction", "\"S\""), "\"S\",3000");
    ASSERT_TRUE(window().cmdSave_Click()) << window().lblStatus;
    // The expected file is the original with one line's text swapped, so any other change of
    // order, spacing or notes fails the comparison.
    std::string expected = before;
    const std::string was = "\"Standard deduction\",\"S\",2910";
    expected.replace(expected.find(was), was.size(), "\"Standard deduction\",\"S\",3000");
    EXPECT_EQ(orFile(), expected) << "only the typed figure changes";
    statetax::StateRules rules;
    std::string problem;
    // The saved file must also read back through the calculation's own reader.
    ASSERT_TRUE(statetax::readStateRules(dir, 2026, "OR", rules, &problem)) << problem;
}

TEST_F(TaxYearsStates, ANewYearCarriesEveryStateFile) {
    window().open();
    window().cmdNewYear_Click();
    ASSERT_EQ(window().shownYear, 2027);
    // Before the save the new year has no state folder, so only the federal item is listed.
    EXPECT_EQ(window().figuresItems, (std::vector<std::string>{std::string(TaxYearsForm::kFederalItem)}));
    ASSERT_TRUE(window().cmdSave_Click());
    const std::vector<std::string> carried = statetax::stateCodesOfYear(dir, 2027);
    EXPECT_EQ(carried, statetax::stateCodesOfYear(dir, 2026));
    for (const std::string& code : carried) {
        statetax::StateRules rules;
        std::string problem;
        EXPECT_TRUE(statetax::readStateRules(dir, 2027, code, rules, &problem)) << problem;
        EXPECT_EQ(rules.year, 2027) << code;
        // One set per state: figures that changed during 2026 start 2027 as the year's last
        // values, from January 1.
        EXPECT_EQ(rules.sets.size(), 1u) << code << ": the year's last figures from January 1";
    }
    // Georgia changed its figures in May 2026: 2027 starts with the later ones.
    const std::string georgia = *readWholeFile(dir / "state/2027/GA.txt");
    // Georgia's carried file has no "From" change line, keeps the later 15000 deduction over the
    // earlier 12000, and notes where it came from.
    EXPECT_EQ(georgia.find("\"From\""), std::string::npos);
    EXPECT_NE(georgia.find("\"Standard deduction\",\"A B D\",15000"), std::string::npos);
    EXPECT_EQ(georgia.find("\"Standard deduction\",\"A B D\",12000"), std::string::npos);
    EXPECT_NE(georgia.find("# Carried from 2026"), std::string::npos);
    // The carried year's states are in the list, and a user's own file is never replaced.
    EXPECT_NE(std::find(window().figuresItems.begin(), window().figuresItems.end(), "OR"), window().figuresItems.end());
    // The user edits the carried Oregon deduction. Copying 2026 to 2027 again must then copy
    // nothing and leave the edit byte for byte.
    std::string own = *readWholeFile(dir / "state/2027/OR.txt");
    own.replace(own.find("\"S\",2910"), 9, "\"S\",3050");
    ASSERT_TRUE(replaceFile(dir / "state/2027/OR.txt", own));
    // Starting at -1 shows that the call itself set the count to 0.
    int copied = -1;
    std::string problem;
    ASSERT_TRUE(statetax::copyStateYear(dir, 2026, 2027, &copied, &problem)) << problem;
    EXPECT_EQ(copied, 0);
    EXPECT_EQ(*readWholeFile(dir / "state/2027/OR.txt"), own);
}

}  // namespace
}  // namespace qv
