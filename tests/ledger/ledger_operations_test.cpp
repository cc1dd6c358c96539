// The ledger operations apart from the window against the ledger window: a
// year with periods posted, then one row deleted or the year cleared both
// ways. The grid the operation leaves and the file closing with Yes writes
// must agree to the byte.
#include <gtest/gtest.h>

#include <functional>

#include "common/file_io.h"
#include "engine/ledger/ledger_posting.h"
#include "engine/ledger/ledger_years.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/year_files.h"
#include "paysheet/paysheet_fixture.h"

namespace qv {
namespace {

class LedgerOperations : public testing::PaySheetSession {
protected:
    // Posts three periods for Smith at 21.50 an hour, each calculated with 40 in the first amount
    // and 3 in the third. Each period goes through the window: the ledger is opened, the pay sheet
    // is pasted into the given row, and the ledger is closed with Yes. Afterwards the open ledger
    // file on disk holds rows 0, 3 and 26.
    void postPeriods(bool weekly) {
        app.UserFile = "Smith";
        editProfile([weekly](EmployeeProfile& p) {
            p.HourRate = 21.5f;
            p.Weekly = weekly;
            p.BiWeekly = !weekly;
        });
        // Row 3 is the posted row the first case deletes. Row 5 is never posted, so the second
        // case deletes an empty row.
        const std::vector<std::pair<const char*, int>> periods = {{"6/1/2018", 0}, {"6/8/2018", 3}, {"6/15/2018", 26}};
        for (const auto& [date, row] : periods) {
            sheet().txtWeek = date;
            calculate({"40", "", "3"});
            openYearLedger(app);
            app.ledgerGridForm().PasteMe(row);
            // The Yes answer is queued before closing because closing asks whether to save; the
            // row reaches the file only with that answer.
            ui.answerYes();
            ASSERT_TRUE(closeLedger(app));
        }
    }
    // Dereferences the read result directly, so the file must already exist, as it does after
    // postPeriods.
    std::string ledgerBytes(bool weekly) { return *readWholeFile(openLedgerPath(dir, "Smith", weekly)); }
};

// Each case applies the same operation twice: once through the engine on a ledger read from disk,
// and once through the grid. The grid's cells must match the engine's cells, and the file the grid
// writes must match the engine's text.
TEST_F(LedgerOperations, DeletingAndClearingEqualTheWindow) {
    struct Case {
        const char* what;
        // The engine side returns success and fills the text it would write and the cells the grid
        // should show.
        std::function<bool(YearLedger&, bool, std::string*, LedgerCells*)> engine;
        std::function<void(LedgerGridForm&)> window;
    };
    const std::vector<Case> cases = {
        {"delete a posted row",
         [](YearLedger& l, bool w, std::string* t, LedgerCells* c) { return deleteLedgerRow(l, w, 3, t, c); },
         [](LedgerGridForm& g) { g.DeleteRow(3); }},
        {"delete an empty row",
         [](YearLedger& l, bool w, std::string* t, LedgerCells* c) { return deleteLedgerRow(l, w, 5, t, c); },
         [](LedgerGridForm& g) { g.DeleteRow(5); }},
        {"clear the year",
         [](YearLedger& l, bool w, std::string* t, LedgerCells* c) { return clearLedgerRows(l, w, t, c); },
         [](LedgerGridForm& g) { g.ClearAll(); }},
    };
    // Both frequencies are tried because they use different files and a different number of active
    // slots.
    for (bool weekly : {true, false}) {
        postPeriods(weekly);
        const std::string posted = ledgerBytes(weekly);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (weekly ? " weekly" : " bi-weekly"));
            // The posted file is restored before each case, so every case starts from the same
            // three periods rather than from the previous case's result.
            ASSERT_TRUE(replaceFile(openLedgerPath(dir, "Smith", weekly), posted));
            YearLedger ledger;
            ASSERT_TRUE(readOpenLedgerFile(dir, "Smith", weekly, ledger, nullptr));
            std::string text;
            LedgerCells cells;
            // The engine side follows the window's order: read the file, open the ledger for the
            // frequency, then apply the operation.
            ASSERT_TRUE(openedLedger(ledger, weekly));
            ASSERT_TRUE(c.engine(ledger, weekly, &text, &cells));

            openYearLedger(app);
            LedgerGridForm& grid = app.ledgerGridForm();
            c.window(grid);
            // Only the active slots of the frequency are compared.
            for (int i = 0; i < activeSlots(weekly); ++i) {
                const auto s = static_cast<std::size_t>(i);
                EXPECT_EQ(cells.date[s], grid.txtDate[s]) << "row " << i;
                for (auto f : kLedgerCellColumns) EXPECT_EQ(cells.cell(i, f), grid.cell(f)[s]) << "row " << i;
            }
            ui.answerYes();
            ASSERT_TRUE(closeLedger(app));
            // The bytes written by closing with Yes must equal the engine's text exactly.
            EXPECT_EQ(text, ledgerBytes(weekly));
        }
    }
}

}  // namespace
}  // namespace qv
