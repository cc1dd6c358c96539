/*
 * Tests the employer record: reducing a typed EIN to nine digits and formatting it back with its
 * hyphen, and saving and loading Employer.sav. Records that break a rule are refused without
 * touching the file, and a missing or damaged file fails with a message naming it. The file tests
 * each use their own temporary folder, writing with saveEmployer before reading with loadEmployer.
 */
#include "engine/filings/employer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/file_io.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

// A filled-in record that the other tests spoil one field at a time or compare against.
EmployerRecord sample() {
    EmployerRecord r;
    r.name = "Harbor Lane Bakery LLC";
    r.tradeName = "Harbor Bakery";
    r.ein = "123456789";
    r.address = "12 Harbor Lane";
    r.cityStateZip = "Salem, OR 97301";
    r.state = "OR";
    r.stateId = "0012345-6";
    r.schedule = "Monthly";
    r.contact = "Dana Reyes";
    r.phone = "503-555-0100";
    r.email = "dana@example.com";
    r.bsoUserId = "DREYES01";
    r.suiRate = 2.4;
    r.suiBase = 52800;
    return r;
}

// einDigits trims surrounding spaces and accepts nine digits, either plain or with a single hyphen
// after the second. Any other length, hyphen position or non-digit gives an empty string.
TEST(Employer, EinIsNineDigitsTypedPlainOrWithTheHyphen) {
    struct Case {
        const char* typed;
        const char* digits;
    } cases[] = {
        {"123456789", "123456789"},
        {"12-3456789", "123456789"},
        {"  12-3456789 ", "123456789"},
        {"12345678", ""},
        {"1234567890", ""},
        {"12-345678", ""},
        {"123-456789", ""},
        {"12a456789", ""},
        {"12-34567a9", ""},
        {"", ""},
        {"1-23456789", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(einDigits(c.typed), c.digits) << c.typed;
    EXPECT_EQ(formatEin("123456789"), "12-3456789");
}

// A double quote in a field is saved as an apostrophe, so the record read back equals the original
// only after the same substitution.
TEST(Employer, SavedRecordReadsBackWhole) {
    testing::TempFolder dir("qv_employer_");
    EmployerRecord r = sample();
    r.name = "Quote \"Inc\"";
    std::string problem;
    ASSERT_TRUE(saveEmployer(dir, r, &problem)) << problem;
    EmployerRecord back;
    ASSERT_TRUE(loadEmployer(dir, back, &problem)) << problem;
    r.name = "Quote 'Inc'";
    EXPECT_EQ(back, r);
}

// Each lambda spoils one field of a sound record, and saving must fail with the named rule. After
// all cases the file still holds the first save's bytes. The hyphenated EIN is refused here even
// though einDigits accepts it, so a saved record must hold the digits alone.
TEST(Employer, RefusedRecordsLeaveTheFileAlone) {
    testing::TempFolder dir("qv_employer_");
    ASSERT_TRUE(saveEmployer(dir, sample(), nullptr));
    const auto before = readWholeFile(dir / kEmployerFileName);
    struct Case {
        void (*spoil)(EmployerRecord&);
        const char* words;
    } cases[] = {
        {[](EmployerRecord& r) { r.ein = "12345678"; }, "nine digits"},
        {[](EmployerRecord& r) { r.ein = "12-3456789"; }, "nine digits"},
        {[](EmployerRecord& r) { r.name = "  "; }, "legal name"},
        {[](EmployerRecord& r) { r.state = "ORE"; }, "two letters"},
        {[](EmployerRecord& r) { r.state = "O1"; }, "two letters"},
        {[](EmployerRecord& r) { r.schedule = "Weekly"; }, "Monthly or Semiweekly"},
        {[](EmployerRecord& r) { r.suiRate = 101; }, "percent"},
        {[](EmployerRecord& r) { r.suiBase = -1; }, "wage base"},
    };
    for (const auto& c : cases) {
        EmployerRecord r = sample();
        c.spoil(r);
        std::string problem;
        EXPECT_FALSE(saveEmployer(dir, r, &problem));
        EXPECT_NE(problem.find(c.words), std::string::npos) << problem;
    }
    EXPECT_EQ(readWholeFile(dir / kEmployerFileName), before);
}

// With no file, loading fails with "is missing". A two-field line, and a line with every field but
// a five-digit EIN, each fail with "is damaged". The record passed in stays equal to the sample,
// so a failed load writes nothing into it.
TEST(Employer, MissingOrDamagedFileIsFalseAndNamed) {
    testing::TempFolder dir("qv_employer_");
    EmployerRecord r = sample();
    std::string problem;
    EXPECT_FALSE(loadEmployer(dir, r, &problem));
    EXPECT_NE(problem.find("Employer.sav is missing"), std::string::npos);
    for (const char* bytes :
         {"\"A\",\"B\"\r\n", "\"A\",\"\",\"12345\",\"\",\"\",\"\",\"\",\"Monthly\",\"\",\"\",\"\",\"\",0,0\r\n"}) {
        // A binary ofstream writes the bytes exactly, with no newline translation.
        std::ofstream(dir / kEmployerFileName, std::ios::binary) << bytes;
        problem.clear();
        EXPECT_FALSE(loadEmployer(dir, r, &problem));
        EXPECT_NE(problem.find("Employer.sav is damaged"), std::string::npos) << problem;
        EXPECT_EQ(r, sample());
    }
}

}  // namespace
}  // namespace qv
