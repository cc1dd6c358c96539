// The Tax Years window: a later year added from the latest with figures typed
// and checked as they go, saved as the file the command line writes, and a
// pay date of that year worked out with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/file_io.h"
#include "engine/federal/tax_year_draft.h"
#include "engine/federal/tax_year_file.h"
#include "forms/federal/tax_years_form.h"
#include "forms/paysheet/calculate.h"
#include "paysheet_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class TaxYearsWindow : public testing::PaySheetSession {
protected:
    TaxYearsWindow() {
        for (const char* name : {"TaxYear2018.txt", "TaxYear2026.txt"})
            fs::copy_file(fs::path(QUORVANE_DATA) / name, dir / name);
    }
    TaxYearsForm& window() { return app.taxYearsForm(); }
    // Types into the box of the figure `name`.
    void type(const std::string& name, const std::string& text) {
        for (std::size_t i = 0; i < window().draft.figures.size(); ++i)
            if (window().draft.figures[i].name == name) return window().figure_Change(i, text);
        ADD_FAILURE() << "no figure " << name;
    }
    std::string problemOf(const std::string& name) {
        for (std::size_t i = 0; i < window().draft.figures.size(); ++i)
            if (window().draft.figures[i].name == name) return window().problems[i];
        return "<no figure>";
    }
};

TEST_F(TaxYearsWindow, ListsTheYearsAndShowsTheLatestByName) {
    window().open();
    ASSERT_TRUE(window().visible);
    EXPECT_EQ(window().years, (std::vector<int>{2018, 2026}));
    EXPECT_EQ(window().shownYear, 2026);
    EXPECT_TRUE(window().editable);
    EXPECT_NE(window().lblSources.find("Rev. Proc. 2025-32"), std::string::npos);
    // 2018 is worked out with its allowance tables: shown, not edited.
    window().lstYears_Click(2018);
    EXPECT_FALSE(window().editable);
    EXPECT_TRUE(window().typed.empty());
}

TEST_F(TaxYearsWindow, ANewYearTypedSavedAndCalculated) {
    window().open();
    window().cmdNewYear_Click();
    EXPECT_EQ(window().shownYear, 2027);
    EXPECT_EQ(window().years, (std::vector<int>{2018, 2026, 2027}));
    type("Allowance value", "5000");
    type("Standard deduction, Married filing jointly", "33,000");
    ASSERT_TRUE(window().cmdSave_Click());
    EXPECT_EQ(window().unsavedYear, 0);

    // The same figures through the engine the command line's `tax-year new
    // 2027 --from 2026 --set ...` runs give the same bytes.
    testing::TempFolder other;
    std::string problem;
    TaxYearDraft d = nextYearDraft(*readTaxYearDraft(dir, 2026, &problem), 2027);
    ASSERT_TRUE(setFigure(d, "Allowance value", "5000", &problem)) << problem;
    ASSERT_TRUE(setFigure(d, "Standard deduction, Married filing jointly", "33,000", &problem)) << problem;
    ASSERT_TRUE(saveTaxYearDraft(other, d, &problem)) << problem;
    EXPECT_EQ(dir.read("TaxYear2027.txt"), other.read("TaxYear2027.txt"));

    // Weekly, married, 3 allowances, 1,000: 52,000 - 3 x 5,000 = 37,000 on a
    // jointly table starting at 33,000 - 12,900 = 20,100: 1,690 / 52.
    editProfile([](EmployeeProfile& p) {
        p.HourRate = 25;
        p.Weekly = true;
        p.BiWeekly = false;
        p.FedStatus = "Married";
        p.FedExemptions = "3";
    });
    sheet().txtWeek = "1/8/2027";
    for (auto& box : sheet().txtAmount) box.clear();
    sheet().txtAmount[0] = "40";
    ASSERT_EQ(sheet().cmdCal_Click(), CalcOutcome::Done) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_EQ(sheet().lbTaxDed[0], "32.50");
    EXPECT_EQ(sheet().lbTaxVer, "2027 Pub 15-T Annual Percentage Method");
}

// A refused figure is named with its reason as it is typed, keeps what was
// typed in its box, and stops the save: nothing is written.
TEST_F(TaxYearsWindow, RefusedFiguresStopTheSave) {
    struct Case {
        std::string name, value, says;
    };
    const std::vector<Case> cases = {
        {"Medicare rate", "1.45", "\"Medicare rate\": 1.45 is 100 % or more"},
        {"Social Security wage base", "0", "\"Social Security wage base\" must be above 0"},
        {"Bracket 3 start, Head of household", "17000",
         "\"Bracket 3 start, Head of household\": 17000 does not rise above bracket 2's start, 17700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().open();
        window().cmdNewYear_Click();
        type(c.name, c.value);
        EXPECT_EQ(problemOf(c.name).rfind(c.says, 0), 0u) << problemOf(c.name);
        EXPECT_EQ(window().lblStatus, problemOf(c.name));
        ui.clearShown();
        EXPECT_FALSE(window().cmdSave_Click());
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_NE(ui.messages()[0].find(c.says), std::string::npos) << ui.messages()[0];
        EXPECT_FALSE(dir.has("TaxYear2027.txt"));
        // Closing asks to save; No drops the new year.
        ui.answerNo();
        window().cmdClose_Click();
        EXPECT_FALSE(window().loaded);
        EXPECT_FALSE(dir.has("TaxYear2027.txt"));
    }
}

// A bracket start refused against the next one is taken once that one moves.
TEST_F(TaxYearsWindow, ABracketStartIsTakenOnceItsNeighbourMakesRoom) {
    window().open();
    window().cmdNewYear_Click();
    type("Bracket 2 start, Single or Married filing separately", "60000");
    EXPECT_FALSE(problemOf("Bracket 2 start, Single or Married filing separately").empty());
    type("Bracket 3 start, Single or Married filing separately", "70000");
    EXPECT_EQ(problemOf("Bracket 2 start, Single or Married filing separately"), "");
    EXPECT_EQ(window().draft.find("Bracket 2 start, Single or Married filing separately")->value, "60000");
    EXPECT_TRUE(window().cmdSave_Click());
}

}  // namespace
}  // namespace qv
