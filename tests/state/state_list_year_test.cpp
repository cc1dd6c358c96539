// The state settings window's list of states serves the pay sheet's date:
// a December computer paying a January date lists the new year's states, and
// a sheet dated in a year without state files keeps the table alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ledger/ledger_years.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/state/certificate_file.h"
#include "forms/state/state_form.h"
#include "state/state_fixture.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class StateListYear : public StateFixture {
protected:
    StateListYear() {
        fs::create_directories(dir / "state");
        fs::copy(fs::path(QUORVANE_DATA) / "state" / "2026", dir / "state" / "2026");
        app.UserFile = "Ada";
    }
};

TEST_F(StateListYear, TheListFollowsThePayDatesYearNotTheClocks) {
    struct Case {
        Date today;
        const char* payDate;
        bool listed;
    } cases[] = {
        {{2025, 12, 29}, "1/2/2026", true},                            // paying next year's first week
        {{2026, 3, 6}, "6/1/2018", false},                             // a 2018 sheet keeps the table and methods
        {{2018, 6, 1}, "3/6/2026", true},   {{2026, 3, 6}, "", true},  // no date on the sheet: the clock's year
        {{2025, 6, 1}, "", false},
    };
    for (const Case& c : cases) {
        clock.set(c.today);
        app.paySheetForm().txtWeek = c.payDate;
        StateForm& d = app.stateForm();
        d.ShowFromMenu();
        EXPECT_EQ(d.stateRulesVisible, c.listed) << shortDate(c.today) << " paying " << c.payDate;
        EXPECT_EQ(sheetPayYear(app), c.payDate[0] ? payDateYear(c.payDate) : c.today.year);
        d.unload();
    }
}

}  // namespace
}  // namespace qv::test
