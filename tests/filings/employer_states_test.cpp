// The employer's accounts with each state: the file read and written, a
// damaged file refused naming the line, the employer's own state as the
// default, and the command line's per-state options.
#include <gtest/gtest.h>

#include "common/file_io.h"
#include "engine/filings/employer_states.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using testing::TempFolder;

// Builds a Texas employer whose own state ID, rate and base become the default TX account in the
// default-state test, the only test that reads it.
EmployerRecord texasEmployer() {
    EmployerRecord er;
    er.name = "Lone Star Freight";
    er.ein = "123456789";
    er.state = "TX";
    er.stateId = "99-887766-5";
    er.schedule = "Monthly";
    er.suiRate = 2.7;
    er.suiBase = 9000;
    return er;
}

// An absent file loads as true with an empty list, and saving an empty list where no file exists
// creates none. A saved list is one CRLF-terminated line per account, in the order given: state,
// withholding ID and SUI ID quoted, then rate and base unquoted. That file loads back equal.
TEST(EmployerStates, SavedAndReadBackInTheirOrder) {
    TempFolder dir;
    std::vector<EmployerStateAccount> none;
    std::string problem;
    EXPECT_TRUE(loadEmployerStates(dir, none, &problem)) << "an absent file holds no states";
    EXPECT_TRUE(none.empty());
    // Saving no states writes no file where there was none.
    ASSERT_TRUE(saveEmployerStates(dir, {}, &problem)) << problem;
    EXPECT_FALSE(fileExists(dir / kEmployerStatesFileName));

    // The second account has an empty SUI ID and a zero base, so empty text and zero must both
    // survive the round trip, written as "" and 0.
    const std::vector<EmployerStateAccount> accounts{{"OR", "0123456-7", "9876543", 2.4, 52800},
                                                     {"NY", "NY 11-22", "", 4.1, 0}};
    ASSERT_TRUE(saveEmployerStates(dir, accounts, &problem)) << problem;
    EXPECT_EQ(*readWholeFile(dir / kEmployerStatesFileName),
              "\"OR\",\"0123456-7\",\"9876543\",2.4,52800\r\n\"NY\",\"NY 11-22\",\"\",4.1,0\r\n");
    std::vector<EmployerStateAccount> back;
    ASSERT_TRUE(loadEmployerStates(dir, back, &problem)) << problem;
    EXPECT_EQ(back, accounts);
}

// Each case is one kind of damage: a line with four fields, a rate that is not a number, a rate
// above 100, a negative base, a state that is not two capitals, a state given twice, and a last
// line lacking its CRLF. The message must name both the file and the expected phrase, such as the
// line number.
TEST(EmployerStates, ADamagedFileIsRefusedNamingItsLine) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"\"OR\",\"1\",\"2\",2.4,52800\r\n\"TX\",\"3\",\"4\",2.7\r\n", "line 2"},
        {"\"OR\",\"1\",\"2\",two,52800\r\n", "line 1"},
        {"\"OR\",\"1\",\"2\",140,52800\r\n", "from 0 to 100"},
        {"\"OR\",\"1\",\"2\",2.4,-5\r\n", "0 or more"},
        {"\"Oregon\",\"1\",\"2\",2.4,52800\r\n", "two capital letters"},
        {"\"or\",\"1\",\"2\",2.4,52800\r\n", "two capital letters"},
        {"\"OR\",\"1\",\"2\",2.4,52800\r\n\"OR\",\"5\",\"6\",1,1\r\n", "given twice"},
        {"\"OR\",\"1\",\"2\",2.4,52800", "line 1"},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        ASSERT_TRUE(replaceFile(dir / kEmployerStatesFileName, c.text));
        // Seeds the list with a marker row so the test can see that a failed load leaves the
        // caller's vector untouched rather than cleared or half filled.
        std::vector<EmployerStateAccount> out{{"KEPT", "", "", 0, 0}};
        std::string problem;
        EXPECT_FALSE(loadEmployerStates(dir, out, &problem)) << c.text;
        EXPECT_NE(problem.find(kEmployerStatesFileName), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.says), std::string::npos) << c.text << " -> " << problem;
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out.front().state, "KEPT") << "a damaged file leaves the list as it was";
        // The employers' taxes read the same account and meet the same refusal.
        std::optional<EmployerStateAccount> account;
        EXPECT_FALSE(employerStateAccount(dir, "OR", account, &problem)) << c.text;
    }
}

// After one good save, each refused list must return false with a message and leave the file's
// bytes as they were. The lists hold a duplicate state, a one-letter state, a double quote inside
// an ID and a rate of 100.5.
TEST(EmployerStates, ARefusedListWritesNothing) {
    TempFolder dir;
    const std::vector<EmployerStateAccount> sound{{"OR", "1", "2", 2.4, 52800}};
    // A null message pointer is accepted when the caller does not need the reason.
    ASSERT_TRUE(saveEmployerStates(dir, sound, nullptr));
    const auto before = readWholeFile(dir / kEmployerStatesFileName);
    const std::vector<std::vector<EmployerStateAccount>> refused{
        {{"OR", "1", "2", 2.4, 52800}, {"OR", "3", "4", 1, 1}},
        {{"O", "1", "2", 2.4, 52800}},
        {{"OR", "a \"quoted\" id", "2", 2.4, 52800}},
        {{"OR", "1", "2", 100.5, 52800}},
    };
    for (const auto& list : refused) {
        std::string problem;
        EXPECT_FALSE(saveEmployerStates(dir, list, &problem));
        EXPECT_FALSE(problem.empty());
        EXPECT_EQ(readWholeFile(dir / kEmployerStatesFileName), before) << problem;
    }
}

// With no file line for the employer's own state, accountOfState builds it from the record, using
// the state ID as both withholding and SUI ID: TX gives 99-887766-5 twice, 2.7 and 9000. A state
// written in the file comes back as written. A state in neither place gives nothing, and so does
// an empty state with an empty record.
TEST(EmployerStates, TheEmployersOwnStateIsTheDefaultAndALineTakesItsPlace) {
    const EmployerRecord er = texasEmployer();
    const std::vector<EmployerStateAccount> file{{"OR", "0123456-7", "9876543", 2.4, 52800}};
    const auto tx = accountOfState(er, file, "TX");
    ASSERT_TRUE(tx);
    EXPECT_EQ(*tx, (EmployerStateAccount{"TX", "99-887766-5", "99-887766-5", 2.7, 9000}));
    const auto oregon = accountOfState(er, file, "OR");
    ASSERT_TRUE(oregon);
    EXPECT_EQ(oregon->suiId, "9876543");
    EXPECT_DOUBLE_EQ(oregon->suiRate, 2.4);
    EXPECT_FALSE(accountOfState(er, file, "WA"));
    EXPECT_FALSE(accountOfState(EmployerRecord{}, {}, "")) << "no state has no account";

    // A file line for the employer's own state takes the default's place: TX then yields SUI ID
    // U-1. allEmployerStates lists exactly two accounts, that TX line and then OR, with no extra
    // default TX.
    const std::vector<EmployerStateAccount> withTexas{{"TX", "W-1", "U-1", 1.0, 10000}, file.front()};
    EXPECT_EQ(accountOfState(er, withTexas, "TX")->suiId, "U-1");
    const auto all = allEmployerStates(er, withTexas);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].suiId, "U-1");
    EXPECT_EQ(all[1].state, "OR");
}

// employerStateAccount reads the folder itself and works with no employer record present. A state
// found returns true with the account, and a state absent returns true with an empty optional.
// Once Employer.sav is damaged it fails and names that file, so it reads the record as well.
TEST(EmployerStates, TheFolderAccountWithoutAnEmployerRecord) {
    TempFolder dir;
    ASSERT_TRUE(saveEmployerStates(dir, {{"OR", "1", "2", 2.4, 52800}}, nullptr));
    std::optional<EmployerStateAccount> account;
    std::string problem;
    ASSERT_TRUE(employerStateAccount(dir, "OR", account, &problem)) << problem;
    ASSERT_TRUE(account);
    EXPECT_DOUBLE_EQ(account->suiBase, 52800);
    ASSERT_TRUE(employerStateAccount(dir, "TX", account, &problem));
    EXPECT_FALSE(account);
    ASSERT_TRUE(replaceFile(dir / kEmployerFileName, "damaged\r\n"));
    EXPECT_FALSE(employerStateAccount(dir, "OR", account, &problem));
    EXPECT_NE(problem.find(kEmployerFileName), std::string::npos) << problem;
}

}  // namespace
}  // namespace qv
