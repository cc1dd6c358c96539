// The import's bank cells over an employee's accounts: only the first
// account changes, and it stays proved only while it is the same account.
#include "engine/employee/import_bank_account.h"

#include <gtest/gtest.h>

#include "engine/deposit/deposit_accounts.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

// Both accounts carry a prenote date; the first is a fixed 10,000-unit amount and the second takes
// the rest. That lets a test see whether the first keeps its proof while the second stays as it
// was.
std::vector<DepositAccount> twoProvedAccounts() {
    DepositAccount first{"011000015", "1-A", false, DepositShare::Amount, Currency::fromUnits(10'000), {}, "1/9/2026"};
    DepositAccount second{"021000021", "22", true, DepositShare::Rest, {}, {}, "1/9/2026"};
    return {first, second};
}

// Type and percent cells keep the first account proved. A new routing or account number clears its
// prenote. In every case the second account must come back equal to what was saved.
TEST(ImportBankAccount, UpdateChangesTheFirstAccountAndKeepsItsProofOnlyWhileItIsTheSame) {
    struct Case {
        std::map<std::string, std::string> cells;
        bool staysProved;
    };
    const Case cases[] = {
        {{{"bank_type", "savings"}, {"bank_percent", "40"}}, true},
        {{{"bank_routing", "026009593"}}, false},
        {{{"bank_account", "1-B"}}, false},
    };
    // Each case gets a fresh folder, so accounts written by one case are never the starting point
    // of the next.
    for (const Case& c : cases) {
        testing::TempFolder folder;
        const std::vector<DepositAccount> before = twoProvedAccounts();
        std::string problem;
        ASSERT_TRUE(saveDepositAccounts(folder, "Adams", before, &problem)) << problem;
        const BankCellRefusal refused = saveImportedBankAccount(folder, "Adams", c.cells);
        // An empty reason means the cells were accepted; the first cell's column name labels the
        // case that failed.
        ASSERT_EQ(refused.why, "") << c.cells.begin()->first;
        const auto after = loadDepositAccounts(folder, "Adams", &problem);
        ASSERT_TRUE(after && after->size() == 2) << problem;
        EXPECT_EQ((*after)[1], before[1]) << c.cells.begin()->first;
        EXPECT_EQ((*after)[0].prenoted.empty(), !c.staysProved) << c.cells.begin()->first;
    }
}

// Marking the first of two accounts as taking the rest is refused and names the column. The saved
// pair must still equal the original, so nothing is written before the refusal.
TEST(ImportBankAccount, AFirstOfSeveralCannotTakeTheRestAndNothingIsWritten) {
    testing::TempFolder folder;
    std::string problem;
    ASSERT_TRUE(saveDepositAccounts(folder, "Adams", twoProvedAccounts(), &problem)) << problem;
    const BankCellRefusal refused = saveImportedBankAccount(folder, "Adams", {{"bank_rest", "yes"}});
    EXPECT_EQ(refused.column, "bank_rest");
    EXPECT_NE(refused.why, "");
    EXPECT_EQ(loadDepositAccounts(folder, "Adams", &problem), twoProvedAccounts());
}

}  // namespace
}  // namespace qv
