// The employee's state certificate file: what it keeps, what it refuses as
// damaged, and the checks of its fields against the state's form.
#include <gtest/gtest.h>

#include "common/file_io.h"
#include "common/record_line.h"
#include "engine/statetax/certificate_file.h"
#include "support/temp_folder.h"

namespace qv::statetax {
namespace {

namespace fs = std::filesystem;

TEST(StateCertificateFile, KeepsStateLocalityChoiceAndFields) {
    EmployeeStateCertificate c;
    c.state = "NY";
    c.locality = "YONKERS";
    c.useStateRules = true;
    c.certificate.fields = {{"status", "M"}, {"allowances", "2"}, {"resident", "0"}, {"extra", "12.50"}};
    const std::string text = stateCertificateFileText(c);
    EXPECT_EQ(text,
              "\"NY\",\"YONKERS\",#TRUE#\r\n\"allowances\",\"2\"\r\n\"extra\",\"12.50\"\r\n"
              "\"resident\",\"0\"\r\n\"status\",\"M\"\r\n");
    EXPECT_EQ(readStateCertificateFileText(text, "Ada.sw4"), c);
    // No fields, no locality, the table chosen.
    EmployeeStateCertificate bare{"OR", "", false, {}};
    EXPECT_EQ(readStateCertificateFileText(stateCertificateFileText(bare), "Ada.sw4"), bare);
}

TEST(StateCertificateFile, DamagedFilesAreRefusedNamingTheFile) {
    const char* cases[] = {
        "",                                                                // empty
        "\"OR\",\"\",#TRUE#",                                              // the last line cut short
        "\"OR\",#TRUE#\r\n",                                               // a field missing
        "\"Oregon\",\"\",#TRUE#\r\n",                                      // no state code
        "\"or\",\"\",#TRUE#\r\n",                                          // nor in small letters
        "\"NY\",\"New York City\",#TRUE#\r\n",                             // no locality code
        "\"OR\",\"\",\"yes\"\r\n",                                         // the choice no boolean
        "\"OR\",\"\",#TRUE#\r\n\"colour\",\"red\"\r\n",                    // no such field
        "\"OR\",\"\",#TRUE#\r\n\"status\",\"\"\r\n",                       // an empty value
        "\"OR\",\"\",#TRUE#\r\n\"status\",\"S\"\r\n\"status\",\"M\"\r\n",  // twice
        "\"OR\",\"\",#TRUE#\r\n\"status\",\"S\",\"M\"\r\n",                // a field too many
        "\"OR\",\"\",#TRUE#\r\n\"status\"\r\n",                            // a value missing
    };
    for (const char* text : cases) {
        try {
            readStateCertificateFileText(text, "Ada.sw4");
            ADD_FAILURE() << "read: " << text;
        } catch (const RecordReadError& e) {
            EXPECT_EQ(e.fileName(), "Ada.sw4") << text;
        }
    }
}

TEST(StateCertificateFile, FieldsAreCheckedAgainstTheStateAndLocalityForms) {
    const fs::path data(QUORVANE_DATA);
    struct Case {
        EmployeeStateCertificate c;
        std::string problem;  // a part of the message; empty: allowed
    } cases[] = {
        {{"OR", "", true, {{{"status", "M"}, {"allowances", "3"}, {"extra", "10"}}}}, ""},
        {{"OR", "", true, {}}, ""},
        {{"OR", "", true, {{{"status", "H"}}}}, "does not allow status \"H\""},
        {{"OR", "", true, {{{"allowances", "-1"}}}}, "a count from 0 to 999"},
        {{"OR", "", true, {{{"county", "49"}}}}, "has no field \"county\""},
        {{"IN", "", true, {{{"county", "Marion"}, {"allowances", "1"}}}}, ""},
        {{"IN", "", true, {{{"county", "Atlantis"}}}}, "does not allow county \"Atlantis\""},
        // Yonkers' form has "resident", New York's has not: each form checks its own.
        {{"NY", "YONKERS", true, {{{"status", "S"}, {"resident", "0"}}}}, ""},
        {{"NY", "YONKERS", true, {{{"resident", "maybe"}}}}, "is not 1 or 0"},
        {{"NY", "", true, {{{"resident", "0"}}}}, "has no field \"resident\""},
        // A PARTIAL locality's certificate may be kept; its calculation is refused.
        {{"NY", "NYC", true, {{{"status", "S"}}}}, ""},
        {{"ZZ", "", true, {}}, "\"state/2026/ZZ.txt\" is missing"},
    };
    for (const Case& k : cases) {
        const std::string problem = stateCertificateProblem(data, 2026, k.c);
        if (k.problem.empty())
            EXPECT_EQ(problem, "") << k.c.state;
        else
            EXPECT_NE(problem.find(k.problem), std::string::npos) << k.c.state << ": " << problem;
    }
}

TEST(StateCertificateFile, ChoicesAreKeptByTheirCodes) {
    StateRules rules;
    ASSERT_TRUE(readStateRules(fs::path(QUORVANE_DATA), 2026, "IN", rules, nullptr));
    StateCertificate given{{{"county", "marion"}, {"allowances", "2"}}};
    const StateCertificate kept = canonicalFields(rules, given);
    EXPECT_EQ(kept.fields.at("allowances"), "2");
    EXPECT_EQ(kept.fields.at("county"), "49");
    EXPECT_EQ(certificateRefusal(rules, kept), "");
}

TEST(StateCertificateFile, TheYearOfAStatesFilesIsTheNewestUpToTheYearAsked) {
    testing::TempFolder root;
    for (const char* year : {"2026", "2028"}) {
        fs::create_directories(root / "state" / year);
        ASSERT_TRUE(replaceFile(root / "state" / year / "OR.txt", "#\n"));
    }
    EXPECT_EQ(stateRulesYearFor(root.path(), "OR", 2027), 2026);
    EXPECT_EQ(stateRulesYearFor(root.path(), "OR", 2030), 2028);
    EXPECT_EQ(stateRulesYearFor(root.path(), "OR", 2018), 2026);
    EXPECT_EQ(stateRulesYearFor(root.path(), "WA", 2026), 0);
}

}  // namespace
}  // namespace qv::statetax
