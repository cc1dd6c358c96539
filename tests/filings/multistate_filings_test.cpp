// A Texas employer paying an Oregon worker and a Texas worker: each W-2's
// box 15 with the employer's account in that state, the EFW2 file's state
// record read back at its positions (and every tampering with it found), the
// state unemployment report a state at that state's rate and base, and the
// 940's Schedule A.
#include <gtest/gtest.h>

#include <cstring>

#include "common/file_io.h"
#include "engine/employee/profile_files.h"
#include "engine/filings/efw2.h"
#include "engine/filings/efw2_fields.h"
#include "engine/filings/employer_states.h"
#include "engine/filings/w2.h"
#include "engine/ledger/ledger_years.h"
#include "forms/filings/filings.h"
#include "forms/filings/w2_form.h"
#include "forms/filings/w2_print.h"
#include "platform/headless/text_printer.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using testing::TempFolder;

// Builds a Currency from whole cents, at 100 units to the cent: cents(6480) is 64.80.
Currency cents(std::int64_t c) { return Currency::fromUnits(c * 100); }

struct Paid {
    const char* date;
    float gross, fed, ss, medi, state;
};

// Writes one weekly employee as the filings read it: the .use and .and profile files, a .sw4 state
// certificate only when certificate is not empty, and a .yrw ledger. A failed ASSERT returns from
// this function early, leaving the employee half written.
void addEmployee(const std::filesystem::path& dir, const std::string& base, const std::string& name,
                 const std::string& ssn, const std::string& certificate, const std::vector<Paid>& rows) {
    ProfileFileSet set;
    set.profile.EmpName = name;
    set.profile.EmpSsn = ssn;
    set.profile.EmpAddress = "1 Pine St";
    set.profile.EmpCityStateZip = "Portland, OR 97201";
    set.profile.Weekly = true;
    set.profile.BiWeekly = false;
    set.profile.FedStatus = "Single";
    set.profile.FedExemptions = "0";
    set.profile.StateStatus = "Single";
    ASSERT_TRUE(replaceFile(dir / (base + ".use"), useFileText(set)));
    ASSERT_TRUE(replaceFile(dir / (base + ".and"), andFileText(set)));
    if (!certificate.empty()) {
        ASSERT_TRUE(replaceFile(dir / (base + ".sw4"), certificate));
    }
    YearLedger ledger;
    // Rows fill the ledger in order from the first slot, one per pay.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LedgerRow& r = ledger.rows[i];
        r.YrDate = rows[i].date;
        r.YrGross = rows[i].gross;
        r.YrFed = rows[i].fed;
        r.YrSS = rows[i].ss;
        r.YrMedi = rows[i].medi;
        r.YrState = rows[i].state;
    }
    // The year's sums are recomputed before writing, so the file's totals agree with its rows.
    ASSERT_TRUE(recomputeYearSums(ledger, true));
    ASSERT_TRUE(replaceFile(dir / (base + ".yrw"), yearLedgerFileText(ledger, true)));
}

// The same record is saved in the folder and passed to efw2Text and checkEfw2, so the file's
// employer fields and the check's expectations match.
EmployerRecord texasEmployer() {
    EmployerRecord er;
    er.name = "Lone Star Freight";
    er.ein = "123456789";
    er.address = "100 Main St";
    er.cityStateZip = "Austin, TX 78701";
    er.state = "TX";
    er.stateId = "99-887766-5";
    er.schedule = "Monthly";
    er.suiRate = 2.7;
    er.suiBase = 9000;
    er.contact = "Pat";
    er.phone = "5125550100";
    er.email = "pat@freight.example";
    er.bsoUserId = "AB12CD34";
    return er;
}

// Ollie works in Oregon (two weeks in March, one in July), Tess in Texas.
struct TexasCompany : ::testing::Test {
    TempFolder dir;
    void SetUp() override {
        std::filesystem::copy_file(std::filesystem::path(QUORVANE_DATA) / "TaxYear2026.txt", dir / "TaxYear2026.txt");
        ASSERT_TRUE(saveEmployer(dir, texasEmployer(), nullptr));
        // The Oregon entry is read, as the tests below show, as state code, W-2 account
        // (0123456-7), unemployment account (9876543), rate 2.4 % and wage base 1,500.
        ASSERT_TRUE(saveEmployerStates(dir, {{"OR", "0123456-7", "9876543", 2.4, 1500}}, nullptr));
        // Ollie's certificate names Oregon: three pays of 1,000.00 with 62.83 state tax. Tess's
        // names Texas: two pays of 1,200.00 with no state tax.
        addEmployee(dir, "Ollie", "Ollie Olsen", "123-45-6789", "\"OR\",\"\",#TRUE#\r\n\"status\",\"S\"\r\n",
                    {{"3/6/2026", 1000, 98, 62, 14.5, 62.83f},
                     {"3/13/2026", 1000, 98, 62, 14.5, 62.83f},
                     {"7/10/2026", 1000, 98, 62, 14.5, 62.83f}});
        addEmployee(dir, "Tess", "Tess Tran", "234-56-7890", "\"TX\",\"\",#TRUE#\r\n",
                    {{"3/6/2026", 1200, 130, 74.4f, 17.4f, 0}, {"3/13/2026", 1200, 130, 74.4f, 17.4f, 0}});
    }
    // Returns the year's W-2s. On failure the test is marked failed with the problem text, but the
    // possibly empty year is still returned.
    W2Year w2s() {
        W2Year y;
        std::string problem;
        EXPECT_TRUE(w2Year(dir, 2026, std::nullopt, y, &problem)) << problem;
        return y;
    }
};

// Splits EFW2 text into records on CRLF. Text after the last CRLF is dropped: "A\r\nB" gives only
// "A".
std::vector<std::string> recordsOf(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) break;
        out.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return out;
}

// Takes the 1-based, inclusive positions of the published layout: field(rec, 3, 4) is
// rec.substr(2, 2).
std::string field(const std::string& rec, std::size_t from, std::size_t to) {
    return rec.substr(from - 1, to - from + 1);
}

TEST_F(TexasCompany, EachW2NamesItsOwnStateWithTheEmployersAccountThere) {
    const W2Year y = w2s();
    ASSERT_EQ(y.employees.size(), 2u);
    const W2Figures& ollie = y.employees[0];
    const W2Figures& tess = y.employees[1];
    ASSERT_EQ(ollie.states.size(), 1u);
    // Box 16 is 3 × 1,000.00 = 3,000.00 and box 17 is 3 × 62.83 = 188.49, both in cents.
    EXPECT_EQ(ollie.states[0], (W2StateLine{"OR", "0123456-7", 300000, 18849, true}));
    EXPECT_EQ(ollie[W2Box::StateTax], 18849);
    // Texas withholds no income tax: box 15 names it with the account, and
    // nothing goes to the file's state records.
    ASSERT_EQ(tess.states.size(), 1u);
    // The last field false keeps Texas out of the EFW2 state records, as the next test's record
    // order shows.
    EXPECT_EQ(tess.states[0], (W2StateLine{"TX", "99-887766-5", 0, 0, false}));
}

// Only Ollie's RW is followed by an RS, so seven records come out. In the RS, 41 stands at
// positions 3–4 and again at 274–275. The SSN sits at 10–18, the names in capitals, the period at
// 197–202 as MMYYYY. Box 16 takes 276–286 and box 17 takes 287–297, zero-filled to eleven digits.
TEST_F(TexasCompany, TheEfw2StateRecordStandsAfterItsRwAtThePublishedPositions) {
    const W2Year y = w2s();
    std::string problem;
    const auto text = efw2Text(texasEmployer(), 2026, y.employees, &problem);
    ASSERT_TRUE(text) << problem;
    const std::vector<std::string> recs = recordsOf(*text);
    ASSERT_EQ(recs.size(), 7u);
    std::string order;
    for (const std::string& r : recs) order += r.substr(0, 2) + " ";
    EXPECT_EQ(order, "RA RE RW RS RW RT RF ");
    const std::string& rs = recs[3];
    ASSERT_EQ(rs.size(), kEfw2RecordLength);
    EXPECT_EQ(field(rs, 3, 4), "41");
    EXPECT_EQ(field(rs, 5, 9), "     ");
    EXPECT_EQ(field(rs, 10, 18), "123456789");
    EXPECT_EQ(field(rs, 19, 33), "OLLIE          ");
    EXPECT_EQ(field(rs, 49, 68), "OLSEN               ");
    EXPECT_EQ(field(rs, 95, 116), "1 PINE ST             ");
    EXPECT_EQ(field(rs, 139, 145), "OR97201");
    EXPECT_EQ(field(rs, 197, 202), "122026");
    EXPECT_EQ(field(rs, 203, 224), std::string(22, '0'));
    EXPECT_EQ(field(rs, 248, 267), "0123456-7           ");
    EXPECT_EQ(field(rs, 274, 275), "41");
    EXPECT_EQ(field(rs, 276, 286), "00000300000");
    EXPECT_EQ(field(rs, 287, 297), "00000018849");
    EXPECT_EQ(field(rs, 309, 330), std::string(22, '0'));
    EXPECT_EQ(field(rs, 331, 512), std::string(182, ' '));
    // The totals still count the RW records alone.
    EXPECT_EQ(field(recs[5], 3, 9), "0000002");
    EXPECT_EQ(field(recs[6], 8, 16), "000000002");

    // Reading the file back gives Ollie's state line unchanged and no state line for Tess, and the
    // check against the W-2s finds nothing.
    Efw2Contents back;
    EXPECT_TRUE(readEfw2(*text, back).empty());
    ASSERT_EQ(back.employees.size(), 2u);
    ASSERT_EQ(back.employees[0].states.size(), 1u);
    EXPECT_EQ(back.employees[0].states[0], (W2StateLine{"OR", "0123456-7", 300000, 18849, true}));
    EXPECT_TRUE(back.employees[1].states.empty());
    EXPECT_TRUE(checkEfw2(*text, texasEmployer(), 2026, y.employees).empty());
}

TEST_F(TexasCompany, TheCheckFindsEveryTamperingWithTheStateRecord) {
    const W2Year y = w2s();
    const std::string text = *efw2Text(texasEmployer(), 2026, y.employees, nullptr);
    // rs is the offset of the R that starts the first RS record, just past the CRLF before it.
    const std::size_t rs = text.find("\r\nRS") + 2;
    struct Case {
        const char* what;
        std::size_t position;  // 1-based within the RS record
        const char* put;
        const char* says;
    } cases[] = {
        {"box 16", 286, "1", "box 16"},
        {"box 17", 297, "7", "box 17"},
        {"a letter in box 17", 290, "X", "is not digits"},
        {"the second state code", 274, "48", "not \"41\""},
        {"both state codes", 3, "99", "is no state's"},
        {"the account", 248, "X", "account number"},
        {"the SSN", 18, "0", "not that of the RW record"},
        {"the quarterly wages", 210, " ", "zero-filled"},
        {"the reporting period", 197, "D", "MMYYYY"},
    };
    // Each case overwrites the text at its 1-based position (offset rs + position − 1) and expects
    // some problem to contain says. Writing "1" at 286 turns box 16's last zero into a one.
    for (const Case& c : cases) {
        std::string bad = text;
        bad.replace(rs + c.position - 1, std::strlen(c.put), c.put);
        // This case also writes 99 over the second code at position 274, so the two codes agree
        // and the check must fail on the code itself.
        if (std::string_view(c.what) == "both state codes") bad.replace(rs + 273, 2, "99");
        const std::vector<std::string> problems = checkEfw2(bad, texasEmployer(), 2026, y.employees);
        std::string all;
        for (const std::string& p : problems) all += p + "\n";
        EXPECT_NE(all.find(c.says), std::string::npos) << c.what << ":\n" << all;
    }
    // A state record left out, or one before any RW, is found too.
    const std::size_t end = text.find("\r\n", rs) + 2;
    std::string without = text;
    without.erase(rs, end - rs);
    std::string all;
    for (const std::string& p : checkEfw2(without, texasEmployer(), 2026, y.employees)) all += p;
    EXPECT_NE(all.find("0 state records; the W-2 has 1"), std::string::npos) << all;
}

// In Q1 each state forms its own report. Texas covers Tess: 2 × 1,200.00 = 2,400.00 at 2.7 % gives
// 64.80. Oregon covers Ollie: 2,000.00 against a 1,500.00 base leaves 500.00 above it, and
// 1,500.00 at 2.4 % gives 36.00.
TEST_F(TexasCompany, TheStateUnemploymentReportIsMadeAState) {
    Filing f;
    std::string message;
    ASSERT_TRUE(makeFiling(dir, {FilingKind::Sui, 2026, 1}, f, &message)) << message;
    ASSERT_EQ(f.suiStates.size(), 2u);
    const SuiFigures& tx = f.suiStates[0];
    const SuiFigures& oregon = f.suiStates[1];
    EXPECT_EQ(tx.state, "TX");
    EXPECT_EQ(tx.account, "99-887766-5");
    ASSERT_EQ(tx.employees.size(), 1u);
    EXPECT_EQ(tx.employees[0].name, "Tess Tran");
    EXPECT_EQ(tx.taxable, cents(240000));
    EXPECT_EQ(tx.contributions, cents(6480));  // 2,400.00 x 2.7 %
    EXPECT_EQ(oregon.state, "OR");
    EXPECT_EQ(oregon.account, "9876543");
    ASSERT_EQ(oregon.employees.size(), 1u);
    // Oregon's own base of 1,500: 500 of the 2,000 is above it.
    EXPECT_EQ(oregon.aboveBase, cents(50000));
    EXPECT_EQ(oregon.contributions, cents(3600));  // 1,500.00 x 2.4 %
    const std::string text = filingReportText(f.report);
    for (const char* says : {"State TX, account 99-887766-5", "State OR, account 9876543",
                             "TX account 99-887766-5. Wage base 9,000.00, rate 2.7 %: contributions 64.80.",
                             "OR account 9876543. Wage base 1,500.00, rate 2.4 %: contributions 36.00."})
        EXPECT_NE(text.find(says), std::string::npos) << says << "\n" << text;
    // Tess appears before the Oregon heading, so she is listed under Texas.
    EXPECT_LT(text.find("Tess Tran"), text.find("State OR")) << "each employee under their own state";

    // The third quarter: only Oregon was paid, at Oregon's rate with its account.
    ASSERT_TRUE(makeFiling(dir, {FilingKind::Sui, 2026, 3}, f, &message)) << message;
    ASSERT_EQ(f.suiStates.size(), 1u);
    EXPECT_EQ(f.sui.state, "OR");
    EXPECT_EQ(f.sui.taxable, Currency());  // the base was reached in March
    EXPECT_NE(filingReportText(f.report).find("OR account 9876543."), std::string::npos);
}

TEST_F(TexasCompany, The940CarriesScheduleAWhenWagesWerePaidInTwoStates) {
    Filing f;
    std::string message;
    ASSERT_TRUE(makeFiling(dir, {FilingKind::Form940, 2026, 0}, f, &message)) << message;
    ASSERT_EQ(f.f940.scheduleA.size(), 2u);
    EXPECT_EQ(f.f940.scheduleA[0].state, "OR");
    EXPECT_EQ(f.f940.scheduleA[0].futaWages, cents(300000));
    EXPECT_EQ(f.f940.scheduleA[1].state, "TX");
    EXPECT_EQ(f.f940.scheduleA[1].futaWages, cents(240000));
    EXPECT_EQ(f.f940.scheduleA[0].futaWages + f.f940.scheduleA[1].futaWages, f.f940.line7);
    EXPECT_EQ(f.f940.line11, Currency());
    const std::string text = filingReportText(f.report);
    EXPECT_NE(text.find("Multi-State Employer and Credit Reduction Information"), std::string::npos) << text;

    // A credit reduction rate, where a year gives one, reduces the credit on that state's wages.
    FilingYear year;
    ASSERT_TRUE(readFilingYear(dir, 2026, year, &message)) << message;
    settleWorkStates(year, "TX");
    const Form940Figures reduced = form940(year, {{"OR", 0.3}});
    EXPECT_EQ(reduced.scheduleA[0].reduction, cents(900));  // 3,000.00 x 0.3 %
    EXPECT_EQ(reduced.line11, cents(900));

    // Everyone in the employer's state: no Schedule A, the report as it always was.
    std::filesystem::remove(dir / "Ollie.sw4");
    ASSERT_TRUE(makeFiling(dir, {FilingKind::Form940, 2026, 0}, f, &message)) << message;
    EXPECT_TRUE(f.f940.scheduleA.empty());
    EXPECT_EQ(filingReportText(f.report).find("Schedule A"), std::string::npos);
    ASSERT_TRUE(makeFiling(dir, {FilingKind::Sui, 2026, 1}, f, &message)) << message;
    EXPECT_TRUE(f.suiStates.empty());
    EXPECT_EQ(f.sui.employees.size(), 2u);
}

TEST_F(TexasCompany, ADamagedStatesFileStopsTheFilingsNamingIt) {
    // The states file holds a single line with only two fields. Both the filings and the W-2s
    // refuse it and name the file.
    ASSERT_TRUE(replaceFile(dir / kEmployerStatesFileName, "\"OR\",\"1\"\r\n"));
    Filing f;
    std::string message;
    EXPECT_FALSE(makeFiling(dir, {FilingKind::Sui, 2026, 1}, f, &message));
    EXPECT_NE(message.find("EmployerStates.sav is damaged at line 1"), std::string::npos) << message;
    W2Year y;
    EXPECT_FALSE(w2Year(dir, 2026, std::nullopt, y, &message));
    EXPECT_NE(message.find("EmployerStates.sav"), std::string::npos) << message;
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// An employee paid in two states: two lines of boxes 15 to 17 on the W-2,
// the window and the file (two state records after the RW), and the W-3's
// box 15 an X without an account.
W2Figures paidInTwoStates() {
    // Box 16 is 3,000.00 in Oregon plus 2,000.00 in Idaho, giving box 16 a total of 500000. Box
    // 17's total is 18849 + 9000 = 27849. The local line is separate from both.
    W2Figures f;
    f.base = "Ollie";
    f.name = "Ollie Olsen";
    f.address = "1 Pine St";
    f.cityStateZip = "Portland, OR 97201";
    f.ssn = "123-45-6789";
    f.state = "OR";
    f.locality = "OR-STT";
    f[W2Box::Wages] = f[W2Box::SsWages] = f[W2Box::MedicareWages] = 500000;
    f[W2Box::SsTax] = 31000;
    f[W2Box::MedicareTax] = 7250;
    f.states = {{"OR", "0123456-7", 300000, 18849, true}, {"ID", "000111222", 200000, 9000, true}};
    f[W2Box::StateWages] = 500000;
    f[W2Box::StateTax] = 27849;
    f[W2Box::LocalWages] = 300000;
    f[W2Box::LocalTax] = 300;
    return f;
}

TEST(TwoStates, EachStateOnALineOfItsOwn) {
    W2Year y;
    y.year = 2026;
    y.employees = {paidInTwoStates()};
    // The list puts each state on a line of its own, with Oregon before Idaho.
    const std::string list = w2ListText(y, "TX");
    const auto oregon = list.find("OR  ");
    const auto idaho = list.find("ID  ");
    ASSERT_NE(oregon, std::string::npos) << list;
    ASSERT_NE(idaho, std::string::npos) << list;
    EXPECT_LT(oregon, idaho);
    EXPECT_NE(list.find("3,000.00"), std::string::npos) << list;
    EXPECT_NE(list.find("2,000.00"), std::string::npos) << list;

    platform::TextPrinter pr;
    printW2s(pr, texasEmployer(), y);
    std::string page;
    for (const auto& l : pr.documents()[0].pages[0].lines) page += l + "\n";
    for (const char* want : {"0123456-7", "000111222", "188.49", "90.00", "OR-STT"})
        EXPECT_NE(page.find(want), std::string::npos) << want << "\n" << page;
    std::string w3;
    // The W-3 is the last printed page. It must not carry the employer's Texas account, because
    // the W-2s name two states.
    for (const auto& l : pr.documents()[0].pages.back().lines) w3 += l + "\n";
    EXPECT_EQ(w3.find("99-887766-5"), std::string::npos) << "no one account for two states\n" << w3;

    std::string problem;
    const auto text = efw2Text(texasEmployer(), 2026, y.employees, &problem);
    ASSERT_TRUE(text) << problem;
    const std::vector<std::string> recs = recordsOf(*text);
    ASSERT_EQ(recs.size(), 7u);
    // Two RS records follow the single RW: 41 for Oregon, then 16 for Idaho.
    EXPECT_EQ(recs[3].substr(0, 4), "RS41");
    EXPECT_EQ(recs[4].substr(0, 4), "RS16");
    // Offset 275 is position 276, so these 22 characters are box 16 (200000) and box 17 (9000),
    // each filled to eleven digits.
    EXPECT_EQ(recs[4].substr(275, 22), "0000020000000000009000");
    EXPECT_TRUE(checkEfw2(*text, texasEmployer(), 2026, y.employees).empty());
    // The two records swapped: each is checked against its own line.
    std::string swapped = recs[0] + "\r\n" + recs[1] + "\r\n" + recs[2] + "\r\n" + recs[4] + "\r\n" + recs[3] + "\r\n" +
                          recs[5] + "\r\n" + recs[6] + "\r\n";
    EXPECT_FALSE(checkEfw2(swapped, texasEmployer(), 2026, y.employees).empty());
}

}  // namespace
}  // namespace qv
