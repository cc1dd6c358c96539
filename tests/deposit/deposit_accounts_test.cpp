/*
 * Checks the deposit engine through its free functions: routing-number checks, splitting net pay
 * across accounts, the rules an account list must keep, parsing typed figures, masking, and the
 * Adams.dep and EmployerBank.sav formats. The helpers build one account of each share kind, so
 * each case in a table fits on a line. Files go into a temporary folder and are read back both raw
 * and through the loaders.
 */
#include "engine/deposit/deposit_accounts.h"

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "engine/deposit/employer_bank.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

// Takes cents despite its name: dollars(123457) is 1234.57, since 100 units make a cent.
Currency dollars(std::int64_t cents) { return Currency::fromUnits(cents * 100); }

DepositAccount amount(const char* routing, const char* number, std::int64_t cents) {
    DepositAccount a;
    a.routing = routing;
    a.account = number;
    a.share = DepositShare::Amount;
    a.amount = dollars(cents);
    return a;
}
DepositAccount percent(const char* routing, const char* number, double p) {
    DepositAccount a;
    a.routing = routing;
    a.account = number;
    a.share = DepositShare::Percent;
    a.percent = *Rate::ofPercent(p);
    return a;
}
// An account left at its defaults takes the rest, is checking, and is written to the file as
// "Checking" and "Rest".
DepositAccount rest(const char* routing, const char* number) {
    DepositAccount a;
    a.routing = routing;
    a.account = number;
    return a;
}

TEST(DepositRouting, CheckDigitOnATableOfNumbers) {
    struct Case {
        const char* typed;
        bool valid;
    } cases[] = {
        {"011000015", true},  {"021000021", true},  {"121000358", true},  {"026009593", true},
        {"111000025", true},  {"011000016", false}, {"021000012", false}, {"121000385", false},
        {"000000000", false},  // the sum is a multiple of ten, but no bank has it
        {"02100002", false},  {"0210000211", false}, {"02100002a", false}, {" 21000021", false},
        {"", false},
    };
    // Valid numbers appear beside their last two digits swapped (021000021 and 021000012,
    // 121000358 and 121000385), and each swapped copy fails. Numbers of the wrong length, or
    // holding a letter, a space or nothing, are refused too.
    for (const Case& c : cases) {
        EXPECT_EQ(routingNumberValid(c.typed), c.valid) << c.typed;
        // routingProblem is empty exactly when routingNumberValid accepts, so the two cannot
        // disagree.
        EXPECT_EQ(routingProblem(c.typed).empty(), c.valid) << c.typed;
    }
    // These messages name no field. The rule tests below show callers adding "the routing number"
    // in front.
    EXPECT_EQ(routingProblem("011000016"), "\"011000016\" fails its check digit");
    EXPECT_EQ(routingProblem("12345"), "\"12345\" is not nine digits");
    EXPECT_EQ(routingProblem(""), "is missing");
}

TEST(DepositSplit, NetSplitInOrderTheRestToTheLastCentsExact) {
    struct Case {
        const char* what;
        std::vector<DepositAccount> accounts;
        std::int64_t net;
        std::vector<std::int64_t> parts;
    } cases[] = {
        {"one account takes it all", {rest("011000015", "1")}, 123457, {123457}},
        {"amount then rest", {amount("011000015", "1", 20000), rest("021000021", "2")}, 123457, {20000, 103457}},
        {"three-way", {amount("011000015", "1", 10000), percent("021000021", "2", 25), rest("121000358", "3")},
         100001, {10000, 25000, 65001}},
        // 33.3 % of 1000.01 is 333.00333: whole cents, the rest keeps the difference.
        {"percent rounds to cents", {percent("011000015", "1", 33.3), rest("021000021", "2")}, 100001, {33300, 66701}},
        // A half cent goes away from zero: 50 % of 0.01 is 0.005.
        {"half cent", {percent("011000015", "1", 50), rest("021000021", "2")}, 1, {1, 0}},
        {"amount beyond the net", {amount("011000015", "1", 500000), rest("021000021", "2")}, 123400, {123400, 0}},
        {"amounts beyond the net", {amount("011000015", "1", 100000), amount("021000021", "2", 100000),
                                    rest("121000358", "3")}, 150000, {100000, 50000, 0}},
        // The last account takes the rest whatever it was given.
        {"last account by amount", {amount("011000015", "1", 10000), amount("021000021", "2", 5000)}, 50000,
         {10000, 40000}},
        {"nothing to pay", {amount("011000015", "1", 10000), rest("021000021", "2")}, 0, {0, 0}},
        {"no accounts", {}, 50000, {}},
    };
    // In "three-way" the net is 1000.01. The amount takes 100.00. The percent is 25% of the whole
    // net: 250.0025 rounds to 250.00, whereas 25% of the 900.01 left would give 225.00. The rest
    // gets 650.01. Amounts are capped by what is left: with a net of 1500.00, two amounts of
    // 1000.00 get 1000.00 and 500.00, and the rest gets 0.
    for (const Case& c : cases) {
        const std::vector<Currency> parts = splitNetPay(c.accounts, dollars(c.net));
        ASSERT_EQ(parts.size(), c.parts.size()) << c.what;
        Currency sum;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i], dollars(c.parts[i])) << c.what << " account " << i + 1;
            sum += parts[i];
        }
        // No accounts give no parts, so the sum is checked only when there are parts, and then it
        // must equal the net to the cent.
        if (!parts.empty()) EXPECT_EQ(sum, dollars(c.net)) << c.what;
    }
}

TEST(DepositAccounts, EachRuleNamesTheEmployeeAccountAndField) {
    struct Case {
        std::vector<DepositAccount> accounts;
        const char* problem;
    } cases[] = {
        {{rest("011000016", "123")}, "Adams, deposit account 1: the routing number \"011000016\" fails its check digit"},
        {{amount("011000015", "1", 100), rest("021000021", "")}, "Adams, deposit account 2: the account number is missing"},
        {{rest("011000015", "12 34")}, "Adams, deposit account 1: the account number may hold only digits, letters and hyphens"},
        {{rest("011000015", "123456789012345678")}, "Adams, deposit account 1: the account number is longer than 17 characters"},
        {{rest("011000015", "1"), rest("021000021", "2")}, "Adams, deposit account 1: only the last account can take the rest"},
        {{amount("011000015", "1", 0), rest("021000021", "2")}, "Adams, deposit account 1: the amount must be more than zero"},
        {{rest("011000015", "1"), rest("011000015", "1")}, "Adams, deposit account 1: only the last account can take the rest"},
        {{amount("011000015", "1", 5), rest("011000015", "1")},
         "Adams, deposit account 2: the account number is the same as account 1's"},
        {{amount("011000015", "1", 5), amount("011000015", "2", 5), amount("011000015", "3", 5), rest("011000015", "4")},
         "Adams: at most three deposit accounts"},
        {{amount("011000015", "1-A", 5), percent("021000021", "2", 100), rest("121000358", "3")}, ""},
    };
    // Only one problem comes back, for the earliest failing account. Two rest accounts with equal
    // numbers report account 1's rest rule, not account 2's duplicate. An empty string means the
    // list is accepted, as with a hyphenated number and a 100% share in the middle.
    for (const Case& c : cases) EXPECT_EQ(depositAccountsProblem("Adams", c.accounts), c.problem);
}

TEST(DepositAccounts, TypedFigures) {
    EXPECT_EQ(depositAmountOf("$1,250.50"), dollars(125050));
    EXPECT_EQ(depositAmountOf("250"), dollars(25000));
    // A dollar sign and thousands commas are accepted. Zero, negatives, three decimals, words and
    // empty text are refused.
    for (const char* bad : {"0", "-5", "12.345", "abc", ""}) EXPECT_FALSE(depositAmountOf(bad)) << bad;
    EXPECT_EQ(depositPercentOf("12.5"), Rate::ofPercent(12.5));
    // Percents must be above zero and at most 100.
    for (const char* bad : {"0", "100.01", "x"}) EXPECT_FALSE(depositPercentOf(bad)) << bad;
    EXPECT_EQ(maskedAccount("123456789"), "*****6789");
    // A three-digit number is shown as typed, with nothing hidden.
    EXPECT_EQ(maskedAccount("123"), "123");
    EXPECT_EQ(lastFour("000123456789"), "6789");
}

TEST(DepositAccounts, FileRoundTripsAndNoAccountsRemovesIt) {
    testing::TempFolder folder;
    std::vector<DepositAccount> accounts = {amount("011000015", "1-A", 12345), percent("021000021", "22", 12.5),
                                            rest("121000358", "333")};
    accounts[1].savings = true;
    accounts[2].prenoted = "1/9/2026";
    std::string problem;
    ASSERT_TRUE(saveDepositAccounts(folder, "Adams", accounts, &problem)) << problem;
    // The file is a count line, then one line per account of six quoted fields: routing, number,
    // Checking or Savings, the share, the figure (dollars and cents, the percent as typed, or
    // blank for the rest) and the prenote date. Every line ends in CRLF.
    EXPECT_EQ(*readWholeFile(folder / "Adams.dep"),
              "3\r\n\"011000015\",\"1-A\",\"Checking\",\"Amount\",\"123.45\",\"\"\r\n"
              "\"021000021\",\"22\",\"Savings\",\"Percent\",\"12.5\",\"\"\r\n"
              "\"121000358\",\"333\",\"Checking\",\"Rest\",\"\",\"1/9/2026\"\r\n");
    EXPECT_EQ(loadDepositAccounts(folder, "Adams", &problem), accounts);
    // An employee with no file loads as an empty list, not as a failure.
    EXPECT_EQ(loadDepositAccounts(folder, "Baker", &problem), std::vector<DepositAccount>{});
    ASSERT_TRUE(saveDepositAccounts(folder, "Adams", {}, &problem));
    // Saving an empty list removes the file rather than writing a count of zero.
    EXPECT_FALSE(fileExists(folder / "Adams.dep"));
}

TEST(DepositAccounts, DamagedFileIsRefusedNamingIt) {
    testing::TempFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {"1\r\n\"011000015\",\"1\",\"Checking\",\"Rest\",\"\"\r\n", "Adams.dep is damaged"},
        {"1\r\n\"011000016\",\"1\",\"Checking\",\"Rest\",\"\",\"\"\r\n",
         "Adams.dep is damaged: Adams, deposit account 1: the routing number \"011000016\" fails its check digit"},
        {"1\r\n\"011000015\",\"1\",\"Money\",\"Rest\",\"\",\"\"\r\n", "Adams.dep is damaged: the account type \"Money\""},
        {"2\r\n\"011000015\",\"1\",\"Checking\",\"Amount\",\"x\",\"\"\r\n\"021000021\",\"2\",\"Checking\",\"Rest\",\"\",\"\"\r\n",
         "Adams.dep is damaged: the amount \"x\""},
        {"4\r\n", "Adams.dep is damaged: it holds 4 accounts"},
    };
    // Only the start of each message is compared, so whatever follows the named cause may vary. A
    // five-field row, a broken rule, an unknown account type, an unreadable amount and a count
    // above three are each refused.
    for (const auto& [content, problem] : cases) {
        folder.write("Adams.dep", content);
        std::string why;
        EXPECT_FALSE(loadDepositAccounts(folder, "Adams", &why)) << content;
        EXPECT_EQ(why.substr(0, std::string(problem).size()), problem) << content;
    }
}

TEST(EmployerBankFile, RoundTripsAndNamesEachMissingField) {
    testing::TempFolder folder;
    EmployerBank b;
    b.routing = "021000021";
    b.bankName = "First Harbor Bank";
    b.companyId = "1123456789";
    b.companyName = "HARBOR BAKERY";
    b.balanced = true;
    b.account = "998877";
    b.prenoteFirst = true;
    std::string problem;
    EXPECT_EQ(employerBankProblem(b), "");
    ASSERT_TRUE(saveEmployerBank(folder, b, &problem)) << problem;
    // Booleans are written as #TRUE#. The entry description, never set on b, is written as PAYROLL
    // and still loads equal, so a new EmployerBank starts with that value.
    EXPECT_EQ(*readWholeFile(folder / "EmployerBank.sav"),
              "\"021000021\",\"First Harbor Bank\",\"1123456789\",\"HARBOR BAKERY\",\"PAYROLL\",#TRUE#,\"998877\",#TRUE#\r\n");
    EXPECT_EQ(loadEmployerBank(folder, &problem), b);

    struct Case {
        void (*change)(EmployerBank&);
        const char* problem;
    } cases[] = {
        {[](EmployerBank& x) { x.routing.clear(); }, "The employer's bank: the routing number is missing"},
        {[](EmployerBank& x) { x.routing = "021000012"; }, "The employer's bank: the routing number \"021000012\" fails its check digit"},
        {[](EmployerBank& x) { x.bankName.clear(); }, "The employer's bank: the bank's name is missing"},
        {[](EmployerBank& x) { x.companyId.clear(); }, "The employer's bank: the company identification is missing"},
        {[](EmployerBank& x) { x.companyId = "12345678901"; }, "The employer's bank: the company identification is longer than 10 characters"},
        {[](EmployerBank& x) { x.companyName.clear(); }, "The employer's bank: the company name at the bank is missing"},
        {[](EmployerBank& x) { x.entryDescription.clear(); }, "The employer's bank: the entry description is missing"},
        {[](EmployerBank& x) { x.account.clear(); }, "The employer's bank: the account number is missing (the file is balanced)"},
    };
    // Each case changes one field of a valid record. The account number is demanded only because
    // balanced is set.
    for (const Case& c : cases) {
        EmployerBank changed = b;
        c.change(changed);
        EXPECT_EQ(employerBankProblem(changed), c.problem);
    }
    // A field still to be filled in is kept; one filled in wrongly is not.
    EmployerBank partial;
    partial.bankName = "First Harbor Bank";
    // Empty fields are accepted at save time. The bad routing number below is refused, and the
    // file keeps the earlier empty routing.
    EXPECT_TRUE(saveEmployerBank(folder, partial, &problem));
    partial.routing = "021000012";
    EXPECT_FALSE(saveEmployerBank(folder, partial, &problem));
    EXPECT_EQ(problem, "The employer's bank: the routing number \"021000012\" fails its check digit");
    EXPECT_EQ(loadEmployerBank(folder, &problem)->routing, "");
}

}  // namespace
}  // namespace qv
