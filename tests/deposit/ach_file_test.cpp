/*
 * Builds a run of twelve payees whose deposit accounts live in per-payee .dep files next to a
 * saved employer bank. The tests plan the run with planRunPayments and write it with
 * writeRunDepositFile. They then check each 94-character record of the ACH file, the proving dates
 * written back to the .dep files, a balanced file's offsetting debit, the refusals, and
 * readAchFile's own checks. Every test starts from a fresh DozenRun. Because plan() reads the
 * folder on each call, a change made to the folder before the call changes the plan.
 */
#include "engine/deposit/ach_file.h"

#include <gtest/gtest.h>

#include "common/file_io.h"
#include "engine/deposit/run_deposits.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

// Currency units are ten-thousandths, so a cent is 100 units.
Currency cents(std::int64_t c) { return Currency::fromUnits(c * 100); }
const Date kCreated{2026, 1, 7};
const char* kPayDate = "1/9/2026";

EmployerBank bank() {
    EmployerBank b;
    b.routing = "021000021";
    b.bankName = "First Harbor Bank";
    b.companyId = "1123456789";
    b.companyName = "Harbor Bakery";
    b.prenoteFirst = true;
    return b;
}

// One .dep account line, all fields quoted: routing, account number, account type, how the share
// is taken (Rest, Amount or Percent), the share's figure, and the date the account was proved. An
// empty last field marks an account not yet proved.
std::string accountLine(const char* routing, const char* number, const char* type, const char* share,
                        const char* figure, const char* prenoted) {
    return std::string("\"") + routing + "\",\"" + number + "\",\"" + type + "\",\"" + share + "\",\"" + figure +
           "\",\"" + prenoted + "\"\r\n";
}

// A dozen employees: five with no account, one account to checking, one to
// savings, a split in three, two accounts still to be proved, one with
// nothing to pay, and one whose first account asks for more than the net.
struct DozenRun {
    testing::TempFolder folder;
    std::vector<RunPayee> payees;
    // Saves the bank, gives each payee a net, and writes .dep files for seven of them; the other
    // five have none and are paid by check.
    DozenRun() {
        std::string problem;
        EXPECT_TRUE(saveEmployerBank(folder, bank(), &problem)) << problem;
        const std::pair<const char*, std::int64_t> nets[] = {
            {"Adams", 52345}, {"Baker", 61200},  {"Chen", 48877},  {"Diaz", 70010},   {"Evans", 39999}, {"Ford", 81234},
            {"Gray", 45600},  {"Hill", 100001}, {"Ito", 55500},   {"Jones", 66600},  {"King", 0},      {"Lee", 30000},
        };
        for (const auto& [name, net] : nets) payees.push_back({name, std::string(name) + " Smith", cents(net)});
        folder.write("Ford.dep", "1\r\n" + accountLine("011000015", "F-1001", "Checking", "Rest", "", "1/2/2026"));
        folder.write("Gray.dep", "1\r\n" + accountLine("121000358", "GRAY2002", "Savings", "Rest", "", "1/2/2026"));
        // The split is taken from the whole net: 100.00 to H1, then 25 percent of 1000.01, which
        // rounds to 250.00, to H2, and the rest, 650.01, to H3.
        folder.write("Hill.dep", "3\r\n" + accountLine("011000015", "H1", "Checking", "Amount", "100.00", "1/2/2026") +
                                     accountLine("026009593", "H2", "Savings", "Percent", "25", "1/2/2026") +
                                     accountLine("111000025", "H3", "Checking", "Rest", "", "1/2/2026"));
        // An account with no proving date: the payee is paid by check, and the account is sent a
        // prenote.
        folder.write("Ito.dep", "1\r\n" + accountLine("011000015", "I-NEW", "Checking", "Rest", "", ""));
        // Only J1 lacks a date, yet the whole payee is paid by check, with a prenote for J1 alone.
        folder.write("Jones.dep", "2\r\n" + accountLine("121000358", "J1", "Savings", "Amount", "50", "") +
                                      accountLine("021000021", "J2", "Checking", "Rest", "", "1/2/2026"));
        // A net of zero leaves nothing to deposit, so this payee is paid by check.
        folder.write("King.dep", "1\r\n" + accountLine("011000015", "K1", "Checking", "Rest", "", "1/2/2026"));
        // L1 asks for 500.00 of a 300.00 net, so it takes all 300.00 and L2 gets nothing.
        folder.write("Lee.dep", "2\r\n" + accountLine("011000015", "L1", "Checking", "Amount", "500", "1/2/2026") +
                                    accountLine("021000021", "L2", "Savings", "Rest", "", "1/2/2026"));
    }
    // The pay date, compared with each account's proving date, decides which accounts may already
    // be paid.
    RunPayments plan(const char* payDate = kPayDate) const { return planRunPayments(folder, payDate, payees); }
};

// Cuts one field by the 1-based, inclusive column numbers the ACH layout uses, so field(r, 4, 12)
// is the nine characters starting at the fourth.
std::string field(const std::string& r, std::size_t from, std::size_t to) { return r.substr(from - 1, to - from + 1); }

// Splits the file into records at each CR LF, dropping the line ends.
std::vector<std::string> records(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

TEST(DepositRun, EachEmployeePaidByDepositOrCheckAndTheTotalsAreTheNet) {
    DozenRun run;
    const RunPayments p = run.plan();
    ASSERT_EQ(p.payees.size(), 12u);
    const std::pair<const char*, const char*> paid[] = {
        {"Adams", "Check"}, {"Ford", "Deposit"}, {"Gray", "Deposit"}, {"Hill", "Deposit"},
        {"Ito", "Check"},   {"Jones", "Check"},  {"King", "Check"},   {"Lee", "Deposit"},
    };
    for (const auto& [name, how] : paid) EXPECT_EQ(paidByText(*p.find(name)), how) << name;
    EXPECT_EQ(p.find("Ito")->prenotes.size(), 1u);
    EXPECT_EQ(p.find("Jones")->prenotes.size(), 1u);  // only the account not yet proved
    Currency net;
    for (const RunPayee& e : run.payees) net += e.net;
    // Deposits come only from the four payees with payable accounts. Deposits plus checks must
    // equal the total net, so no cent is lost or paid twice.
    EXPECT_EQ(p.deposited, cents(81234 + 45600 + 100001 + 30000));
    EXPECT_EQ(p.deposited + p.byCheck, net);
    Currency parts;
    for (const PayeePayment& e : p.payees)
        for (const DepositPart& d : e.deposits) parts += d.amount;
    EXPECT_EQ(parts, p.deposited);
}

TEST(DepositRun, TheFileReadBackRecordByRecord) {
    DozenRun run;
    const std::filesystem::path target = run.folder / "payroll.ach";
    std::string problem;
    // The 1405 passed after kCreated follows the creation day in the header, as the creation time.
    ASSERT_TRUE(writeRunDepositFile(run.folder, run.plan(), target, kCreated, 1405, &problem)) << problem;
    const std::string text = run.folder.read("payroll.ach");
    const std::vector<std::string> r = records(text);
    ASSERT_EQ(r.size(), 20u);  // header, batch header, 9 entries, two controls, 7 fillers
    for (const std::string& line : r) EXPECT_EQ(line.size(), 94u) << line;

    // File header: record type 1 and priority 01, the bank routing as destination, the company id
    // as origin, then the creation day and time. Next come the record size 094, the blocking
    // factor 10 and the format code, then the two names, uppercased and padded to 23.
    EXPECT_EQ(r[0], std::string("101 021000021") + "1123456789" + "2601071405" + "A094101" +
                        "FIRST HARBOR BANK      " + "HARBOR BAKERY          " + "        ");
    // Batch header: service class 220, credits only, since every entry here is a credit.
    EXPECT_EQ(field(r[1], 1, 4), "5220");
    EXPECT_EQ(field(r[1], 5, 20), "HARBOR BAKERY   ");
    EXPECT_EQ(field(r[1], 41, 63), "1123456789PPDPAYROLL   ");
    EXPECT_EQ(field(r[1], 70, 75), "260109");  // the pay date
    // Status 1, the first eight routing digits of the originating bank, and batch number 0000001.
    EXPECT_EQ(field(r[1], 79, 94), "1021000020000001");

    // Codes 22 and 32 are checking and savings credits; 23 and 33 are their zero-amount prenotes.
    struct Entry {
        const char* code;
        const char* routing;
        const char* account;
        std::int64_t cents;
        const char* id;
    } entries[] = {
        {"22", "011000015", "F-1001", 81234, "FORD"}, {"32", "121000358", "GRAY2002", 45600, "GRAY"},
        {"22", "011000015", "H1", 10000, "HILL"},     {"32", "026009593", "H2", 25000, "HILL"},
        {"22", "111000025", "H3", 65001, "HILL"},     {"23", "011000015", "I-NEW", 0, "ITO"},
        {"33", "121000358", "J1", 0, "JONES"},        {"22", "011000015", "L1", 30000, "LEE"},
        {"32", "021000021", "L2", 0, "LEE"},
    };
    // Lee's second account is given nothing: the first took the whole net.
    std::int64_t hash = 0, credits = 0;
    std::size_t row = 2;
    for (const Entry& e : entries) {
        // A live credit of zero cents is not written at all, while a prenote is written with zero.
        if (e.cents == 0 && std::string(e.code)[1] == '2') continue;
        const std::string& rec = r[row];
        SCOPED_TRACE(rec);
        EXPECT_EQ(field(rec, 1, 3), std::string("6") + e.code);
        EXPECT_EQ(field(rec, 4, 12), e.routing);
        EXPECT_EQ(field(rec, 13, 29), (std::string(e.account) + std::string(17, ' ')).substr(0, 17));
        EXPECT_EQ(std::stoll(field(rec, 30, 39)), e.cents);
        EXPECT_EQ(field(rec, 40, 54), (std::string(e.id) + std::string(15, ' ')).substr(0, 15));
        EXPECT_EQ(field(rec, 55, 76), (std::string(e.id) + " SMITH" + std::string(22, ' ')).substr(0, 22));
        // The trace is a 0 addenda flag, the bank's first eight routing digits, and a seven-digit
        // sequence that is 1 for the first entry.
        EXPECT_EQ(field(rec, 79, 94), "0021000020" + std::string(6 - std::to_string(row - 1).size(), '0') +
                                          std::to_string(row - 1));
        // The entry hash adds the first eight routing digits of each written entry, prenotes
        // included.
        hash += std::stoll(std::string(e.routing).substr(0, 8));
        credits += e.cents;
        ++row;
    }
    // Eight entries fill r[2] to r[9], so the batch control is r[10] and the file control r[11].
    ASSERT_EQ(row, 10u);
    // Batch control: type 8, service class 220 and an entry count of 8, then the hash, zero
    // debits, the credits, the company id, and the originating bank with its batch number.
    EXPECT_EQ(field(r[10], 1, 10), "8220000008");
    EXPECT_EQ(std::stoll(field(r[10], 11, 20)), hash);
    EXPECT_EQ(field(r[10], 21, 32), "000000000000");
    EXPECT_EQ(std::stoll(field(r[10], 33, 44)), credits);
    EXPECT_EQ(field(r[10], 45, 54), "1123456789");
    EXPECT_EQ(field(r[10], 80, 94), "021000020000001");
    // File control: one batch, two blocks of ten records and eight entries, then the same hash and
    // credit total.
    EXPECT_EQ(field(r[11], 1, 21), "900000100000200000008");
    EXPECT_EQ(std::stoll(field(r[11], 22, 31)), hash);
    EXPECT_EQ(std::stoll(field(r[11], 44, 55)), credits);
    // The twelve written records are padded to 20 with records of nines, making two full blocks.
    for (std::size_t i = 12; i < r.size(); ++i) EXPECT_EQ(r[i], std::string(94, '9'));
    EXPECT_EQ(credits, 81234 + 45600 + 100001 + 30000);

    // The program's own reader takes it, with the same totals.
    const auto back = readAchFile(text, &problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->totals.entries, 8u);
    EXPECT_EQ(back->totals.entryHash, hash);
    EXPECT_EQ(back->totals.credits, run.plan().deposited);
    EXPECT_EQ(back->totals.blocks, 2u);
}

TEST(DepositRun, ProvedAccountsArePaidFromTheNextRunAndTheSameRunWritesTheSameFile) {
    DozenRun run;
    std::string problem;
    ASSERT_TRUE(writeRunDepositFile(run.folder, run.plan(), run.folder / "a.ach", kCreated, 900, &problem));
    // Writing the file stamps the pay date into Ito.dep as that account's proving date.
    EXPECT_NE(run.folder.read("Ito.dep").find("\"1/9/2026\""), std::string::npos);
    // Written again for the same pay date: the same proving entries, the same checks.
    ASSERT_TRUE(writeRunDepositFile(run.folder, run.plan(), run.folder / "b.ach", kCreated, 900, &problem));
    EXPECT_EQ(run.folder.read("a.ach"), run.folder.read("b.ach"));
    // A later pay date falls after that proving date, so both prenoted payees are now paid by
    // deposit and need no more prenotes.
    const RunPayments next = run.plan("1/16/2026");
    EXPECT_TRUE(next.find("Ito")->byDeposit());
    EXPECT_TRUE(next.find("Jones")->byDeposit());
    EXPECT_TRUE(next.find("Jones")->prenotes.empty());
}

TEST(DepositRun, BalancedFileDebitsTheEmployerForTheWholeRun) {
    DozenRun run;
    EmployerBank b = bank();
    // A balanced file adds one debit to the employer's own account for the whole deposited amount,
    // so debits equal credits.
    b.balanced = true;
    b.account = "55501";
    b.prenoteFirst = false;
    std::string problem;
    ASSERT_TRUE(saveEmployerBank(run.folder, b, &problem));
    const RunPayments p = run.plan();
    ASSERT_TRUE(writeRunDepositFile(run.folder, p, run.folder / "x.ach", kCreated, 0, &problem)) << problem;
    const auto back = readAchFile(run.folder.read("x.ach"), &problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_FALSE(back->entries.empty());
    const AchEntry& last = back->entries.back();
    EXPECT_TRUE(last.debit);
    EXPECT_EQ(last.account, "55501");
    EXPECT_EQ(last.amount, p.deposited);
    EXPECT_EQ(back->totals.debits, back->totals.credits);
    // Service class 200 marks a batch with both credits and debits, and code 27 is a checking
    // debit.
    EXPECT_EQ(field(records(run.folder.read("x.ach"))[1], 1, 4), "5200");
    EXPECT_EQ(field(records(run.folder.read("x.ach"))[back->entries.size() + 1], 1, 3), "627");
}

TEST(DepositRun, EachRefusalNamesWhoAndWhatAndWritesNothing) {
    struct Case {
        const char* what;
        void (*spoil)(DozenRun&);
        const char* problem;
    } cases[] = {
        {"check digit", [](DozenRun& r) { r.folder.write("Ford.dep", "1\r\n" + accountLine("011000016", "F", "Checking", "Rest", "", "")); },
         "Ford.dep is damaged: Ford, deposit account 1: the routing number \"011000016\" fails its check digit"},
        {"account number", [](DozenRun& r) { r.folder.write("Gray.dep", "1\r\n" + accountLine("011000015", "", "Checking", "Rest", "", "")); },
         "Gray.dep is damaged: Gray, deposit account 1: the account number is missing"},
        {"no bank", [](DozenRun& r) { std::filesystem::remove(r.folder / "EmployerBank.sav"); },
         "The employer's bank is not set up: EmployerBank.sav is missing."},
        {"bank field", [](DozenRun& r) {
             EmployerBank b = bank();
             b.companyId.clear();
             std::string problem;
             saveEmployerBank(r.folder, b, &problem);
         },
         "The employer's bank: the company identification is missing"},
        {"name", [](DozenRun& r) { r.payees[5].name = "Ford \xE7\x8E\x8B"; },
         "Ford \xE7\x8E\x8B: the name holds a character a bank file cannot carry"},
        {"nobody", [](DozenRun& r) {
             // With no .dep file left, every payee is paid by check, so there is nothing to
             // deposit.
             for (const char* n : {"Ford.dep", "Gray.dep", "Hill.dep", "Ito.dep", "Jones.dep", "King.dep", "Lee.dep"})
                 std::filesystem::remove(r.folder / n);
         },
         "No employee of the run is paid by deposit, so there is no deposit file to write."},
    };
    for (const Case& c : cases) {
        DozenRun run;
        c.spoil(run);
        // Comparing a snapshot of every file before and after shows that a refused run writes no
        // ACH file and stamps no proving date.
        const std::map<std::string, std::string> before = testing::folderFiles(run.folder);
        std::string problem;
        // In the first case, the routing 011000016 fails the 3, 7, 1 weighted check: its first
        // eight digits give 15, so the ninth digit must be 5.
        EXPECT_FALSE(writeRunDepositFile(run.folder, run.plan(), run.folder / "out.ach", kCreated, 0, &problem))
            << c.what;
        EXPECT_EQ(problem, c.problem) << c.what;
        EXPECT_EQ(testing::folderFiles(run.folder), before) << c.what;
    }
}

TEST(DepositFileReader, RefusesAFileThatDoesNotAddUp) {
    DozenRun run;
    std::string problem;
    ASSERT_TRUE(writeRunDepositFile(run.folder, run.plan(), run.folder / "ok.ach", kCreated, 0, &problem));
    const std::string good = run.folder.read("ok.ach");
    const std::size_t rec = 96;  // a record and its CR LF
    struct Case {
        const char* what;
        std::string (*spoil)(std::string);
        const char* problem;
    } cases[] = {
        {"hash", [](std::string t) { t[10 * rec + 19] = t[10 * rec + 19] == '1' ? '2' : '1'; return t; },
         "record 11: the entry hash is not the entries' sum"},
        {"amount", [](std::string t) { t[2 * rec + 38] = t[2 * rec + 38] == '1' ? '2' : '1'; return t; },
         "record 11: the credit total is not the entries' sum"},
        {"routing", [](std::string t) { t[2 * rec + 11] = t[2 * rec + 11] == '1' ? '2' : '1'; return t; },
         "record 3: the routing number 011000011 fails its check digit"},
        {"length", [](std::string t) { t.erase(3 * rec + 60, 1); return t; }, "record 4: it is 93 characters long, not 94"},
        {"blocking", [](std::string t) { return t.substr(0, t.size() - rec); }, "record 19: the file is not blocked by ten records"},
        {"trace", [](std::string t) {
             // Swaps columns 88 to 94 of records 3 and 4, which trades the ends of their trace
             // sequences so the second trace is lower.
             std::swap_ranges(t.begin() + 2 * rec + 87, t.begin() + 2 * rec + 94, t.begin() + 3 * rec + 87);
             return t;
         },
         "record 4: the trace numbers must rise"},
        {"code", [](std::string t) { t[2 * rec + 2] = '5'; return t; },
         "record 3: the transaction code 25 is not a checking or savings entry"},
    };
    // Each case changes one thing in a good file: the batch hash, the first entry's amount, its
    // routing check digit, the length of record 4, the last filler, the trace order, or a
    // transaction code. A changed amount is caught at the batch control, where the credit total no
    // longer adds up.
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(readAchFile(c.spoil(good), &why)) << c.what;
        EXPECT_EQ(why, std::string("The deposit file is wrong at ") + c.problem + ".") << c.what;
    }
}

}  // namespace
}  // namespace qv
