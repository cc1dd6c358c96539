// The EFW2 file read back field by field at the positions of the SSA's
// publication, its check, and the refusals that leave no file behind.
#include <gtest/gtest.h>

#include <functional>

#include "engine/filings/efw2.h"
#include "engine/filings/w2.h"
#include "filings/w2_folder.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using testing::TempFolder;

// Employer data covering every field that the RA and RE records carry. The positional checks show
// how each is reshaped: upper case, hyphens and punctuation dropped, left-aligned and
// space-padded.
EmployerRecord acme() {
    EmployerRecord er;
    er.name = "Acme Tools Inc";
    er.ein = "36-1234567";
    er.address = "500 Main Street";
    er.cityStateZip = "Springfield, IL 62701-1234";
    er.state = "IL";
    er.contact = "Pat Payroll";
    er.phone = "(217) 555-0100";
    er.email = "payroll@acme.example";
    er.bsoUserId = "ab12cd34";
    return er;
}

// `writeFiveEmployees` fills the folder and `w2Year` turns it into the year's W-2 figures. The
// employees come in the order Adams, Baker, Chen, Diaz, Evans, which sets both `f[i]` and the RW
// records at `recs[i + 2]`.
std::vector<W2Figures> fiveOf2026(const TempFolder& dir) {
    testing::writeFiveEmployees(dir);
    W2Year y;
    std::string problem;
    EXPECT_TRUE(w2Year(dir, 2026, std::nullopt, y, &problem)) << problem;
    return y.employees;
}

// Splits on CR LF only. Text after the last CR LF is dropped, so a missing terminator shows up as
// a short record count rather than an error.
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

// 1-based positions, as the publication numbers them.
std::string field(const std::string& rec, std::size_t from, std::size_t to) {
    // Turns the publication's inclusive 1-based range into `substr` arguments: positions 1 to 2
    // become `substr(0, 2)`.
    return rec.substr(from - 1, to - from + 1);
}

TEST(Efw2, FiveEmployeesReadBackAtThePublishedPositions) {
    TempFolder dir;
    const std::vector<W2Figures> five = fiveOf2026(dir);
    std::string problem;
    const auto text = efw2Text(acme(), 2026, five, &problem);
    ASSERT_TRUE(text) << problem;
    const std::vector<std::string> recs = recordsOf(*text);
    ASSERT_EQ(recs.size(), 9u);  // RA, RE, 5 x RW, RT, RF
    // Each record is 512 characters plus CR LF, so 9 x 514 = 4626 characters in all.
    EXPECT_EQ(text->size(), 9 * 514u) << "512 characters and CR LF each";
    for (const std::string& r : recs) EXPECT_EQ(r.size(), 512u) << r.substr(0, 2);

    const std::string& ra = recs[0];
    EXPECT_EQ(field(ra, 1, 2), "RA");
    // The EIN is written as nine bare digits, its hyphen removed.
    EXPECT_EQ(field(ra, 3, 11), "361234567");
    EXPECT_EQ(field(ra, 12, 19), "AB12CD34");
    EXPECT_EQ(field(ra, 36, 37), "98");
    EXPECT_EQ(field(ra, 38, 51), "ACME TOOLS INC");
    EXPECT_EQ(field(ra, 117, 138), "500 MAIN STREET       ");
    EXPECT_EQ(field(ra, 139, 149), "SPRINGFIELD");
    // The state code is followed by the ZIP digits without the hyphen, so the plus-four part
    // stays.
    EXPECT_EQ(field(ra, 161, 171), "IL627011234");
    EXPECT_EQ(field(ra, 396, 406), "PAT PAYROLL");
    // Only the phone's digits are kept, left-aligned and padded with spaces.
    EXPECT_EQ(field(ra, 423, 437), "2175550100     ");
    // The e-mail keeps its lower case, unlike the name and address fields.
    EXPECT_EQ(field(ra, 446, 465), "payroll@acme.example");
    EXPECT_EQ(field(ra, 500, 500), "L");

    const std::string& re = recs[1];
    EXPECT_EQ(field(re, 1, 6), "RE2026");
    EXPECT_EQ(field(re, 8, 16), "361234567");
    EXPECT_EQ(field(re, 40, 53), "ACME TOOLS INC");
    EXPECT_EQ(field(re, 163, 173), "IL627011234");
    EXPECT_EQ(field(re, 174, 174), "N");
    EXPECT_EQ(field(re, 219, 219), "R");

    // Baker: SSN, name split with its suffix, address, boxes 1 to 6.
    const std::string& baker = recs[3];
    EXPECT_EQ(field(baker, 1, 2), "RW");
    EXPECT_EQ(field(baker, 3, 11), "234567890");
    EXPECT_EQ(field(baker, 12, 26), "BOB            ");
    EXPECT_EQ(field(baker, 42, 61), "BAKER               ");
    EXPECT_EQ(field(baker, 62, 65), "JR  ");
    EXPECT_EQ(field(baker, 88, 100), "12 ELM STREET");
    EXPECT_EQ(field(baker, 110, 120), "SPRINGFIELD");
    EXPECT_EQ(field(baker, 132, 138), "IL62701");
    // RW money fields are 11 digits of cents with leading zeros, so "00019500000" reads as
    // 195000.00.
    EXPECT_EQ(field(baker, 188, 198), "00019500000");
    EXPECT_EQ(field(baker, 199, 209), "00003120000");
    EXPECT_EQ(field(baker, 210, 220), "00018220000");
    EXPECT_EQ(field(baker, 221, 231), "00001129640");
    EXPECT_EQ(field(baker, 232, 242), "00020540000");
    EXPECT_EQ(field(baker, 243, 253), "00000297830");
    // The retirement plan indicator is 0 for Baker and 1 for Adams, who has code D.
    EXPECT_EQ(field(baker, 488, 488), "0");

    // Adams: middle initial, code D and the retirement plan box.
    const std::string& adams = recs[2];
    EXPECT_EQ(field(adams, 12, 41), "ANN            B              ");
    EXPECT_EQ(field(adams, 42, 46), "ADAMS");
    EXPECT_EQ(field(adams, 287, 297), "00000260000");
    EXPECT_EQ(field(adams, 488, 488), "1");
    // Chen, written "Chen, Li": last name first; tips in box 7.
    const std::string& chen = recs[4];
    EXPECT_EQ(field(chen, 12, 26), "LI             ");
    EXPECT_EQ(field(chen, 42, 45), "CHEN");
    EXPECT_EQ(field(chen, 254, 264), "00000520000");

    // The totals: the count and each box the W-3's.
    const std::string& rt = recs[7];
    EXPECT_EQ(field(rt, 1, 2), "RT");
    EXPECT_EQ(field(rt, 3, 9), "0000005");
    // RT totals are 15-digit cents; 000000030356000 is 303560.00, the box 1 figure the check
    // quotes when one RW changes.
    EXPECT_EQ(field(rt, 10, 24), "000000030356000");
    EXPECT_EQ(field(rt, 25, 39), "000000004074000");
    EXPECT_EQ(field(rt, 40, 54), "000000028866000");
    EXPECT_EQ(field(rt, 55, 69), "000000001821932");
    EXPECT_EQ(field(rt, 70, 84), "000000031706000");
    EXPECT_EQ(field(rt, 85, 99), "000000000459737");
    EXPECT_EQ(field(rt, 100, 114), "000000000520000");
    EXPECT_EQ(field(rt, 145, 159), "000000000310000");
    // The RF record repeats the RW count as nine digits at positions 8 to 16.
    EXPECT_EQ(field(recs[8], 1, 16), "RF     000000005");

    EXPECT_TRUE(checkEfw2(*text, acme(), 2026, five).empty());
}

TEST(Efw2, TheCheckFindsWhatIsWrong) {
    TempFolder dir;
    const std::vector<W2Figures> five = fiveOf2026(dir);
    const std::string good = *efw2Text(acme(), 2026, five, nullptr);
    // The first RW is the third record, and offsets added to it are 0-based. `rw1 + 197` is
    // position 198, the last digit of box 1, and `rw1 + 512` is that record's carriage return.
    const std::size_t rw1 = 2 * 514;  // Adams's record
    struct Case {
        const char* what;
        std::function<std::string(std::string)> damage;
        const char* expected;
    };
    const Case cases[] = {
        {"a record one short", [&](std::string t) { return t.erase(rw1 + 500, 1); }, "line 3 is 511 characters long"},
        {"a bare line feed", [&](std::string t) { return t.erase(rw1 + 512, 1); },
         "line 3 ends without a carriage return"},
        {"box 1 changed by a cent", [&](std::string t) { return t.replace(rw1 + 197, 1, "1"); },
         "line 8: the total of box 1 is 303560.00; the RW records add up to 303560.01"},
        {"an RW record dropped", [&](std::string t) { return t.erase(rw1, 514); }, "counts 5 RW records; 4 precede it"},
        {"RT before the RW",
         [&](std::string t) {
             // Rebuilds the file as RA, RE, RT, the five RW and then RF, so the total record comes
             // too early.
             return t.substr(0, rw1) + t.substr(7 * 514, 514) + t.substr(rw1, 5 * 514) + t.substr(8 * 514);
         },
         "line 3 is a \"RT\" record where an employee record RW belongs"},
        {"no RF", [&](std::string t) { return t.substr(0, 8 * 514); }, "ends before its final record RF"},
        {"letters in an amount", [&](std::string t) { return t.replace(rw1 + 199, 1, "X"); },
         "box 2 (positions 199-209) is not digits"},
        {"a lower-case letter", [&](std::string t) { return t.replace(rw1 + 12, 1, "n"); },
         "line 3, position 13: \"n\" is lower case"},
        {"a byte beyond ASCII", [&](std::string t) { return t.replace(rw1 + 12, 1, "\xC9"); },
         "line 3, position 13: a character outside the file's set"},
        {"a blank money field of the RW", [&](std::string t) { return t.replace(rw1 + 275, 11, 11, ' '); },
         "line 3: the money field at positions 276-286 is not digits"},
        {"a blank money field of the RT", [&](std::string t) { return t.replace(7 * 514 + 129, 15, 15, ' '); },
         "line 8: the money field at positions 130-144 is not digits"},
        {"an all-zero EIN", [&](std::string t) { return t.replace(514 + 7, 9, "000000000"); },
         "line 2: the employer's EIN (positions 8-16) \"000000000\" is not one the IRS assigns"},
        {"an SSN never issued", [&](std::string t) { return t.replace(rw1 + 2, 3, "000"); },
         "line 3: the SSN (positions 3-11) \"000456789\" is not a Social Security number"},
    };
    for (const Case& c : cases) {
        const auto problems = checkEfw2(c.damage(good), acme(), 2026, five);
        std::string all;
        for (const auto& p : problems) all += p + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << c.what << ":\n" << all;
    }
    // Sound in shape but not the year's figures.
    std::vector<W2Figures> changed = five;
    // One unit more, which the messages show as 0.01. Both the employee's box and the box total
    // are reported, giving exactly two problems.
    changed[4][W2Box::SsTax] += 1;
    const auto problems = checkEfw2(good, acme(), 2026, changed);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "Employee Evans, box 4: the file says 620.00, the W-2 620.01.");
    EXPECT_EQ(problems[1], "The total of box 4 is 18219.32; the W-3 says 18219.33.");
    // The same file checked against another year must not pass.
    EXPECT_FALSE(checkEfw2(good, acme(), 2025, five).empty());
}

TEST(Efw2, RefusalsNameTheEmployeeAndTheFieldAndWriteNothing) {
    TempFolder dir;
    const std::vector<W2Figures> five = fiveOf2026(dir);
    struct Case {
        const char* what;
        std::function<void(EmployerRecord&, std::vector<W2Figures>&)> change;
        const char* expected;
    };
    const Case cases[] = {
        {"SSN too short", [](auto&, auto& f) { f[2].ssn = "345-67-890"; },
         "employee Chen (\"Chen, Li\"), SSN: \"345-67-890\" is not a Social Security number"},
        {"SSN never issued", [](auto&, auto& f) { f[1].ssn = "666-12-3456"; },
         "employee Baker (\"Bob Baker Jr\"), SSN"},
        {"SSN the placeholder", [](auto&, auto& f) { f[0].ssn = ""; },
         "employee Adams (\"Ann B Adams\"), SSN: it is missing"},
        {"SSN twice", [](auto&, auto& f) { f[3].ssn = f[0].ssn; },
         "employee Diaz (\"Dana Diaz\"), SSN: \"123-45-6789\" is also the SSN of employee Adams"},
        {"no street", [](auto&, auto& f) { f[4].address = " "; },
         "employee Evans (\"Eve Evans\"), address: it is missing"},
        {"no city line", [](auto&, auto& f) { f[4].cityStateZip = ""; },
         "employee Evans (\"Eve Evans\"), city, state and ZIP code: they are missing"},
        {"no ZIP", [](auto&, auto& f) { f[1].cityStateZip = "Springfield, IL"; },
         "employee Baker (\"Bob Baker Jr\"), city, state and ZIP code"},
        {"no last name", [](auto&, auto& f) { f[3].name = "Dana"; },
         "employee Diaz (\"Dana\"), name: \"Dana\" needs a first and a last name"},
        {"a negative box", [](auto&, auto& f) { f[0][W2Box::FederalTax] = -5; },
         "employee Adams (\"Ann B Adams\"), box 2: -0.05 is negative"},
        {"EIN of eight digits", [](auto& e, auto&) { e.ein = "36-123456"; },
         "the employer, EIN: \"36-123456\" is not nine digits"},
        {"EIN never assigned", [](auto& e, auto&) { e.ein = "07-1234567"; },
         "the employer, EIN: \"07-1234567\" begins with 07"},
        {"EIN all zeros", [](auto& e, auto&) { e.ein = "000000000"; },
         "the employer, EIN: \"000000000\" begins with 00"},
        {"a letter with no plain form", [](auto&, auto& f) { f[2].name = "Li Ch\xC5\x93n\xE2\x80\xA0"; },
         "employee Chen (\"Li Ch\xC5\x93n\xE2\x80\xA0\"), last name"},
        {"no BSO user ID", [](auto& e, auto&) { e.bsoUserId = ""; }, "the employer, BSO user ID: it is missing"},
        {"no e-mail", [](auto& e, auto&) { e.email = ""; }, "the employer, e-mail: it is missing"},
        {"no employer address", [](auto& e, auto&) { e.address = ""; }, "the employer, address: it is missing"},
    };
    for (const Case& c : cases) {
        EmployerRecord er = acme();
        std::vector<W2Figures> f = five;
        c.change(er, f);
        std::string problem;
        // Every case uses the same path. None may create it, so its absence after each case shows
        // that a refused write leaves nothing behind.
        const std::filesystem::path file = dir / "W2REPORT";
        EXPECT_FALSE(writeEfw2(file, er, 2026, f, &problem)) << c.what;
        EXPECT_NE(problem.find(c.expected), std::string::npos) << c.what << ": " << problem;
        // Each refusal message must begin with this prefix, which `rfind` at 0 tests.
        EXPECT_EQ(problem.rfind("The W-2 file was not written: ", 0), 0u) << problem;
        EXPECT_FALSE(std::filesystem::exists(file)) << c.what;
    }
    // A refused file leaves the one written before as it was.
    ASSERT_TRUE(writeEfw2(dir / "W2REPORT", acme(), 2026, five, nullptr));
    const std::string before = dir.read("W2REPORT");
    std::vector<W2Figures> bad = five;
    bad[0].ssn = "12-345";
    EXPECT_FALSE(writeEfw2(dir / "W2REPORT", acme(), 2026, bad, nullptr));
    EXPECT_EQ(dir.read("W2REPORT"), before);
}

// Letters with marks lose them; every money field without a figure is zeros.
TEST(Efw2, AccentedLettersAndUnusedAmountsAreWrittenAsTheFileTakesThem) {
    TempFolder dir;
    std::vector<W2Figures> five = fiveOf2026(dir);
    EmployerRecord er = acme();
    // Letters with marks are written as their plain letters in upper case, and the apostrophe is
    // kept, as the expected "CAFE NINO'S" shows.
    er.name = "Caf\xC3\xA9 Ni\xC3\xB1o's";  // UTF-8
    five[0].name =
        "Jos\xC3\xA9 \xC3\x91\xC3\xBA\xC3\xB1"
        "ez";
    // A single-byte encoded name is accepted as well as UTF-8 and gives the same plain letters.
    five[1].name = "Se\xE1n O'Brien";  // an older file's Windows-1252
    five[2].cityStateZip =
        "Pe\xC3\xB1"
        "asco, NM 87553";
    std::string problem;
    const auto text = efw2Text(er, 2026, five, &problem);
    ASSERT_TRUE(text) << problem;
    const std::vector<std::string> recs = recordsOf(*text);
    ASSERT_EQ(recs.size(), 9u);
    EXPECT_EQ(field(recs[0], 38, 48), "CAFE NINO'S");
    EXPECT_EQ(field(recs[2], 12, 16), "JOSE ");
    EXPECT_EQ(field(recs[2], 42, 47), "NUNEZ ");
    EXPECT_EQ(field(recs[3], 12, 16), "SEAN ");
    EXPECT_EQ(field(recs[4], 110, 117), "PENASCO ");
    // Start positions of the 11-digit RW money fields that these employees leave empty; each must
    // be all zeros, not blanks.
    const std::size_t rwUnused[] = {276, 298, 309, 320, 331, 353, 364, 375, 386, 408, 419, 430, 441, 452, 463, 474};
    // The same for the 15-digit RT total fields.
    const std::size_t rtUnused[] = {130, 160, 175, 190, 205, 235, 250, 265, 280,
                                    295, 310, 325, 340, 355, 370, 385, 400};
    for (std::size_t r = 2; r < 7; ++r)
        for (std::size_t at : rwUnused) EXPECT_EQ(field(recs[r], at, at + 10), "00000000000") << r << " " << at;
    for (std::size_t at : rtUnused) EXPECT_EQ(field(recs[7], at, at + 14), "000000000000000") << at;
    EXPECT_TRUE(checkEfw2(*text, er, 2026, five).empty());
}

TEST(Efw2, SsnShapes) {
    const std::pair<const char*, const char*> cases[] = {
        {"123-45-6789", "123456789"},
        {"123456789", "123456789"},
        {" 123 45 6789 ", "123456789"},
        {"000-12-3456", ""},
        {"666-12-3456", ""},
        {"912-34-5678", ""},
        {"123-00-4567", ""},
        {"123-45-0000", ""},
        {"123-45-678", ""},
        {"Soc Sec #", ""},
        {"123-45-67890", ""},
    };
    // `ssnDigits` strips hyphens and spaces down to nine digits. It returns empty for the 000, 666
    // and 9xx areas, a 00 group, a 0000 serial, the wrong count of digits and any other text.
    for (const auto& [typed, digits] : cases) EXPECT_EQ(ssnDigits(typed), digits) << typed;
}

}  // namespace
}  // namespace qv
