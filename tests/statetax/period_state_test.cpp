// The pay sheet's state and local lines by the state's own rules: each
// jurisdiction kind puts its local tax on the local line with a caption that
// says which, agrees with the state computation itself, and refuses what
// cannot be worked out before any figure.
#include <gtest/gtest.h>

#include "engine/statetax/period_state.h"

namespace qv::statetax {
namespace {

namespace fs = std::filesystem;

Currency dollars(long long whole) { return Currency::fromUnits(whole * 10000); }

TEST(PeriodLines, EachJurisdictionKindFillsTheLocalLineAndSaysWhich) {
    const fs::path data(QUORVANE_DATA);
    const Date payDate{2026, 3, 6};
    struct Case {
        EmployeeStateCertificate c;
        bool local;
        std::string caption, box20;
    } cases[] = {
        {{"OR", "", true, {{{"status", "S"}, {"allowances", "1"}}}}, true, "OR-STT Tax", "OR-STT"},
        {{"IN", "", true, {{{"county", "49"}, {"allowances", "1"}}}}, true, "County Tax", "Marion"},
        {{"NY", "YONKERS", true, {{{"status", "S"}, {"resident", "1"}}}}, true, "Yonkers Tax", "Yonkers"},
        {{"CA", "", true, {{{"status", "S"}}}}, false, "", ""},
        {{"TX", "", true, {}}, false, "", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c.state);
        std::string why;
        const auto rules = loadPeriodRules(data, 2026, k.c, &why);
        ASSERT_TRUE(rules) << why;
        const auto lines = periodLines(*rules, payDate, 26, dollars(2000), dollars(200), &why);
        ASSERT_TRUE(lines) << why;
        EXPECT_EQ(lines->local.has_value(), k.local);
        EXPECT_EQ(lines->localCaption, k.caption);
        EXPECT_EQ(localityNameOf(data, 2026, k.c), k.box20);
        // The state line is the state's own computation for the form's fields.
        const StateOutcome own = stateWithholding(rules->state, payDate, 26, dollars(2000), dollars(200),
                                                  fieldsOfForm(rules->state, k.c.certificate));
        ASSERT_TRUE(own.result);
        EXPECT_EQ(lines->state, own.result->state);
        if (k.c.locality.empty() && k.local) {
            Currency sum;
            for (const LocalLine& l : own.result->local) sum = sum + l.amount;
            EXPECT_EQ(*lines->local, sum);
        }
    }
}

TEST(PeriodLines, WhatCannotBeWorkedOutIsRefusedWithItsReason) {
    const fs::path data(QUORVANE_DATA);
    struct Case {
        EmployeeStateCertificate c;
        std::string reason;
    } cases[] = {
        {{"NY", "NYC", true, {{{"status", "S"}}}}, "New York City withholding for 2026 cannot be worked out"},
        {{"OR", "", true, {{{"status", "Q"}}}}, "does not allow status \"Q\""},
        {{"ZZ", "", true, {}}, "\"state/2026/ZZ.txt\" is missing"},
    };
    for (const Case& k : cases) {
        std::string why;
        EXPECT_FALSE(loadPeriodRules(data, 2026, k.c, &why)) << k.c.state;
        EXPECT_NE(why.find(k.reason), std::string::npos) << why;
    }
}

}  // namespace
}  // namespace qv::statetax
