// The computations a state file names, each part on a small file of its own
// figures; and the refusals: a PARTIAL jurisdiction, a damaged file, a field
// the form does not have or a value it does not allow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/statetax/state_withholding.h"

namespace qv::statetax {
namespace {

const std::string kHeader =
    "\"Jurisdiction\",\"ZZ\",\"Zedland\"\n\"Year\",2026\n\"Form\",\"Z-4\"\n\"Verdict\",\"VERIFIED\"\n";

// Parses the header plus a body under the name state/2026/ZZ.txt. A parse failure marks the test
// failed with the problem text but does not stop it: a default StateRules comes back and the
// caller carries on.
StateRules rulesOf(const std::string& body) {
    std::string problem;
    auto r = parseStateRules(kHeader + body, "state/2026/ZZ.txt", &problem);
    EXPECT_TRUE(r) << problem;
    return r ? *r : StateRules{};
}

// Dereferences the parse result unchecked, so every amount a case gives must be valid number text.
Currency money(const std::string& text) { return Exact::parse(text)->toCurrency(); }

// One row of the annual-method table: the certificate is only `fields`, given as text by field
// name, and the expected amounts are compared as exact decimal text.
struct Case {
    std::string what;
    std::string body;  // the file after its header
    int periods;
    std::string wages, federal;
    std::map<std::string, std::string> fields;
    std::string state;
    std::string local = "";  // the first local line, when one is expected
};

// Annual wages of 52,000 (2,000 bi-weekly, 1,000 weekly) unless said.
const std::string kAnnual = "\"Shape\",\"annual\"\n\"Rounding\",\"cents\"\n";
const std::string kFields =
    "\"Field\",\"status\"\n\"Field\",\"allowances\",\"count\"\n\"Field\",\"additional_allowances\",\"count\"\n"
    "\"Field\",\"dependents\",\"count\"\n\"Field\",\"exemption_amount\",\"dollars\"\n\"Field\",\"extra\","
    "\"dollars\"\n\"Field\",\"exempt\",\"flag\"\n\"Status\",\"S\",\"Single\"\n\"Status\",\"M\",\"Married\"\n";

// Weekly 750 is 39,000 a year; 10 % of it is 3,900, under the 7,300 cap; three allowances of 4,860
// take 14,580, leaving 20,520; 428.10 + 6.2 % of 2,690 is 594.88 a year, 11.44 a week. Without an
// allowance the case below takes no share deduction.
const std::string kShareDeduction = "\"Standard deduction share\",\"*\",.1,7300,1\n\"Allowance\",\"*\",4860\n"
                                    "\"Brackets\",\"*\",0,0,0\n\"Brackets\",\"*\",3560,0,.03\n"
                                    "\"Brackets\",\"*\",17830,428.10,.062\n";
// Single at 52,000: 6,702 less 12 % of the 34,220 over 17,780 leaves 2,595.60 off, so 10 % of
// 49,404.40 over 26 periods is 190.02. At 78,000 the same sum goes negative and the deduction is
// taken as zero.
const std::string kFallingDeduction = "\"Standard deduction falling\",\"S\",6702,17780,.12\n"
                                      "\"Standard deduction falling\",\"M\",9461,25727,.2\n\"Brackets\",\"*\",0,0,.1\n";
// At 13,000 a year the tax is 585 and the credit is 450 less 1.3 % of the 3,893 over 9,107, or
// 399.39, leaving 185.61, which is 7.14 a period. At 7,800 the whole 450 credit exceeds the 351
// tax, so nothing is withheld.
const std::string kFallingCredit = "\"Credit falling\",\"*\",450,9107,.013\n\"Brackets\",\"*\",0,0,.045\n";
// 26,000 a year is under both bounds, so 5 % gives 1,300 (50 a period). At 52,000 the whole amount
// is at 8 %, 4,160 (160). At 104,000 it is at 9 %, 9,360 (360).
const std::string kFlatAbove = "\"Brackets\",\"*\",0,0,.05\n\"Flat tax above\",\"*\",50000,.08\n"
                               "\"Flat tax above\",\"*\",100000,.09\n";
// With four allowances the tax is 10 % of 12,000, or 1,200. Half of what one allowance withholds
// (10 % of 42,000) is 2,100, so the floor lifts it to 80.77 a period. With two allowances 3,200 is
// already above the floor.
const std::string kFloor = "\"Allowance\",\"*\",10000\n\"Withholding at least\",\"*\",.5,1\n\"Brackets\",\"*\",0,0,.1\n";
// Resident: 4 % of 42,000 after one allowance, times the .25 share, is 420 (16.15 a period).
// Nonresident: .5 % of the wages, less an exclusion by tier. At 13,000 the 20,000 tier excludes
// 2,000; at 52,000, above every tier, nothing is excluded; 3,900 is under the 4,000 bound, so
// nothing is withheld. Both "0" and "no" for resident give the nonresident figures.
const std::string kSurcharge = "\"Shape\",\"surcharge\"\n\"Rounding\",\"cents\"\n" + kFields +
                               "\"Field\",\"resident\",\"flag\"\n\"Resident share\",.25\n\"Nonresident rate\",.005\n"
                               "\"Nonresident wages free below\",4000\n\"Nonresident exclusion\",10000,3000\n"
                               "\"Nonresident exclusion\",20000,2000\n\"Allowance\",\"*\",10000\n"
                               "\"Brackets\",\"*\",0,0,.04\n";

// Each row's comment or its figures trace to the expected amount. Unless a row says otherwise the
// wages are 2,000 over 26 periods, 52,000 a year: single brackets give 200 + 5 % of 42,000 =
// 2,300, or 88.46, and the flat 3.07 % of 2,307.69 is 70.846, rounded to 70.85.
TEST(StateShapes, EachPartOfTheAnnualMethod) {
    const std::vector<Case> cases = {
        {"a flat rate is the period's wages times it", "\"Shape\",\"flat\"\n\"Rounding\",\"cents\"\n\"Rate\",\"*\",.0307\n",
         26, "2307.69", "0", {}, "70.85"},
        {"the rate by status (an elected percentage)",
         "\"Shape\",\"flat\"\n\"Rounding\",\"cents\"\n\"Field\",\"status\"\n\"Status\",\"2.0\",\"2 %\"\n"
         "\"Status\",\"3.5\",\"3.5 %\"\n\"Rate\",\"2.0\",.02\n\"Rate\",\"3.5\",.035\n",
         26, "2000", "0", {{"status", "3.5"}}, "70.00"},
        {"brackets by status, one period of the annual tax",
         kAnnual + kFields + "\"Brackets\",\"S\",0,0,.02\n\"Brackets\",\"S\",10000,200,.05\n\"Brackets\",\"M\",0,0,.01\n",
         26, "2000", "0", {{"status", "S"}}, "88.46"},
        {"the married table", kAnnual + kFields + "\"Brackets\",\"S\",0,0,.02\n\"Brackets\",\"M\",0,0,.01\n", 26,
         "2000", "0", {{"status", "M"}}, "20.00"},
        {"a standard deduction and allowances, the amount rounded once",
         kAnnual + kFields + "\"Standard deduction\",\"*\",1000\n\"Allowance\",\"*\",1500\n\"Brackets\",\"*\",0,0,.0333\n",
         26, "2000", "0", {{"status", "S"}, {"allowances", "2"}}, "61.48"},  // 48,000 x 3.33 % / 26 = 61.4769
        {"allowance tiers: the first at one amount, the rest at another",
         kAnnual + kFields + "\"Allowance\",\"*\",9160,1\n\"Allowance\",\"*\",2320\n\"Brackets\",\"*\",0,0,.1\n", 26,
         "2000", "0", {{"allowances", "3"}}, "146.92"},  // (52,000 - 13,800) x 10 % / 26
        {"dependents by wage tier: 500 each between 50,000 and 100,000",
         kAnnual + kFields +
             "\"Dependent deduction\",\"*\",1000,50000\n\"Dependent deduction\",\"*\",500,100000\n"
             "\"Dependent deduction\",\"*\",300\n\"Brackets\",\"*\",0,0,.1\n",
         26, "2000", "0", {{"dependents", "2"}}, "196.15"},  // (52,000 - 1,000) x 10 % / 26
        {"a dollar exemption, else the status's default", kAnnual + kFields +
             "\"Exemption amount default\",\"S\",5500\n\"Exemption amount default\",\"M\",11000\n\"Brackets\",\"*\",0,0,.1\n",
         26, "2000", "0", {{"exemption_amount", "2000"}}, "192.31"},
        {"the default exemption by status", kAnnual + kFields +
             "\"Exemption amount default\",\"S\",5500\n\"Exemption amount default\",\"M\",11000\n\"Brackets\",\"*\",0,0,.1\n",
         26, "2000", "0", {{"status", "M"}}, "157.69"},
        {"a standard deduction falling in steps of a band (or part) of wages, to its floor",
         kAnnual + kFields + "\"Standard deduction steps\",\"*\",3000,26000,500,25,2500\n\"Brackets\",\"*\",0,0,.1\n",
         26, "1000.04", "0", {{"status", "S"}}, "88.56"},  // 26,001.04: one step, 2,975 off
        {"the steps stop at the floor", kAnnual + kFields +
             "\"Standard deduction steps\",\"*\",3000,26000,500,25,2500\n\"Brackets\",\"*\",0,0,.1\n",
         26, "2000", "0", {}, "190.38"},
        {"a standard deduction phased out by wages, its share to four decimals",
         kAnnual + kFields + "\"Standard deduction phase-out\",\"*\",12000,40000,70000\n\"Brackets\",\"*\",0,0,.1\n",
         26, "2000", "0", {}, "172.31"},  // 12,000 x .6 = 7,200 off
        {"the federal tax withheld comes off, up to the cap of the wages",
         kAnnual + kFields + "\"Federal tax subtracted\",\"yes\"\n\"Federal tax cap\",\"*\",0,2000\n"
             "\"Federal tax cap\",\"*\",50000,1000\n\"Brackets\",\"*\",0,0,.1\n",
         26, "2000", "100", {}, "196.15"},  // 2,600 federal capped at 1,000
        {"the federal tax withheld without a cap", kAnnual + kFields + "\"Federal tax subtracted\",\"yes\"\n"
             "\"Brackets\",\"*\",0,0,.1\n",
         26, "2000", "100", {}, "190.00"},
        {"FICA off up to its cap", kAnnual + kFields + "\"FICA deduction\",.0765,2000\n\"Brackets\",\"*\",0,0,.05\n",
         26, "2000", "0", {}, "96.15"},
        {"no tax while the wages are at most the low-income figure",
         kAnnual + kFields + "\"Wages free of tax up to\",\"*\",52000\n\"Brackets\",\"*\",0,0,.05\n", 26, "2000", "0",
         {{"extra", "3"}}, "3.00"},
        {"credits per allowance come off the tax, not below zero",
         kAnnual + kFields + "\"Allowance credit\",\"*\",2000\n\"Credit\",\"M\",100\n\"Credit\",\"S\",0\n"
             "\"Brackets\",\"*\",0,0,.05\n",
         26, "2000", "0", {{"status", "M"}, {"allowances", "1"}}, "19.23"},  // 2,600 - 2,100
        {"taxable wages taken at the middle of their band, the tax rounded to dollars first",
         kAnnual + kFields + "\"Midpoint\",100,100001\n\"Round annual tax\",\"dollars\"\n"
             "\"Rate less adjustment\",\"*\",0,.037,367.16\n",
         26, "2000", "0", {}, "59.96"},  // 52,050 x 3.7 % - 367.16 = 1,558.69 -> 1,559
        {"whole-dollar rounding of the period", "\"Shape\",\"annual\"\n\"Rounding\",\"dollars\"\n" + kFields +
             "\"Brackets\",\"*\",0,0,.0441\n",
         26, "2000", "0", {}, "88.00"},  // 88.20
        {"extra withholding after the rounding", "\"Shape\",\"annual\"\n\"Rounding\",\"dollars\"\n" + kFields +
             "\"Brackets\",\"*\",0,0,.0441\n",
         26, "2000", "0", {{"extra", "1.25"}}, "89.25"},
        {"exempt withholds nothing", kAnnual + kFields + "\"Brackets\",\"*\",0,0,.05\n", 26, "2000", "0",
         {{"exempt", "1"}, {"extra", "5"}}, "0.00"},
        {"a status with enough allowances is worked out as another",
         kAnnual + kFields + "\"Status with allowances\",\"S\",3,\"M\"\n\"Brackets\",\"S\",0,0,.05\n"
             "\"Brackets\",\"M\",0,0,.01\n",
         26, "2000", "0", {{"status", "S"}, {"allowances", "3"}}, "20.00"},
        {"allowances void above the wages", kAnnual + kFields + "\"Allowance\",\"*\",10000\n"
             "\"Allowances void above\",\"*\",50000\n\"Brackets\",\"*\",0,0,.05\n",
         26, "2000", "0", {{"allowances", "1"}}, "100.00"},
        {"a second table above a wage", kAnnual + kFields + "\"Brackets\",\"*\",0,0,.05\n"
             "\"Brackets when wages over\",\"*\",50000,10000,1000,.1\n",
         26, "2000", "0", {}, "200.00"},  // 1,000 + 4,200
        {"a county's rate on the state's taxable wages",
         kAnnual + "\"Field\",\"county\"\n\"County\",\"01\",\"One\",.01\n\"Allowance\",\"*\",2000\n"
                   "\"Field\",\"allowances\",\"count\"\n\"Brackets\",\"*\",0,0,.03\n",
         26, "2000", "0", {{"county", "one"}, {"allowances", "1"}}, "57.69", "19.23"},
        {"a county's own brackets",
         kAnnual + "\"Field\",\"county\"\n\"County\",\"AA\",\"Bracketed\",\"brackets\"\n"
                   "\"County brackets\",\"*\",\"AA\",0,0,.02\n\"County brackets\",\"*\",\"AA\",50000,1000,.03\n"
                   "\"Brackets\",\"*\",0,0,.03\n",
         26, "2000", "0", {{"county", "AA"}}, "60.00", "40.77"},  // 1,060 / 26
        {"amounts added in steps of the wages (or part), up to their most, then a share taken off",
         kAnnual + kFields + "\"Brackets\",\"*\",0,0,.05\n\"Tax added in steps\",\"*\",25,50250,2500,250\n"
             "\"Tax added in steps\",\"*\",10,51000,100,1000\n\"Credit share\",\"*\",40000,.5\n"
             "\"Credit share\",\"*\",52000,.25\n",
         26, "2000", "0", {}, "52.40"},  // (2,600 + 25 + 100) x .5 / 26
        {"a wage tax on every wage", kAnnual + kFields + "\"Brackets\",\"*\",0,0,.03\n\"Wage tax\",\"T-1\",.001\n",
         52, "1000", "0", {}, "30.00", "1.00"},
        // South Carolina's published example of 2025: weekly 750, three allowances,
        // 10 % of 39,000 off (under the 7,300 cap), taxable 20,520, 594.88 a year.
        {"a standard deduction a share of the wages, for an employee claiming an allowance",
         kAnnual + kFields + kShareDeduction, 52, "750", "0", {{"allowances", "3"}}, "11.44"},
        {"no share deduction without an allowance", kAnnual + kFields + kShareDeduction, 52, "750", "0", {},
         "33.47"},  // 39,000: 428.10 + 6.2 % of 21,170
        {"the share deduction up to its cap", kAnnual + kFields + kShareDeduction, 52, "2000", "0",
         {{"allowances", "3"}}, "84.89"},  // 104,000 - 7,300 - 14,580
        {"a standard deduction falling at a rate of the wages over a threshold",
         kAnnual + kFields + kFallingDeduction, 26, "2000", "0", {{"status", "S"}}, "190.02"},  // 2,595.60 off
        {"the married deduction falling at its own rate", kAnnual + kFields + kFallingDeduction, 26, "2000", "0",
         {{"status", "M"}}, "183.82"},  // 9,461 - 20 % of 26,273
        {"the falling deduction gone, never below zero", kAnnual + kFields + kFallingDeduction, 26, "3000", "0",
         {{"status", "S"}}, "300.00"},
        {"a credit falling at a rate of the wages", kAnnual + kFields + kFallingCredit, 26, "500", "0", {},
         "7.14"},  // 585 - (450 - 1.3 % of 3,893)
        {"the falling credit never below zero", kAnnual + kFields + kFallingCredit, 26, "2000", "0", {}, "90.00"},
        {"a credit above the tax leaves nothing", kAnnual + kFields + kFallingCredit, 26, "300", "0", {}, "0.00"},
        {"under the flat bound the table", kAnnual + kFields + kFlatAbove, 26, "1000", "0", {}, "50.00"},
        {"over a flat bound the whole taxable amount at its rate", kAnnual + kFields + kFlatAbove, 26, "2000", "0",
         {}, "160.00"},
        {"over the higher flat bound its rate", kAnnual + kFields + kFlatAbove, 26, "4000", "0", {}, "360.00"},
        {"withholding no less than a share of what fewer allowances withhold", kAnnual + kFields + kFloor, 26,
         "2000", "0", {{"allowances", "4"}}, "80.77"},  // 1,200 raised to half of 4,200
        {"the floor binds only below it", kAnnual + kFields + kFloor, 26, "2000", "0", {{"allowances", "2"}},
         "123.08"},
        {"a resident pays a share of the state's tax", kSurcharge, 26, "2000", "0", {{"allowances", "1"}},
         "16.15"},  // (52,000 - 10,000) x 4 % x 25 %
        {"a nonresident a rate of the wages, all of them over the last tier", kSurcharge, 26, "2000", "0",
         {{"resident", "0"}, {"allowances", "1"}}, "10.00"},
        {"a nonresident's exclusion by the tier of the wages", kSurcharge, 26, "500", "0", {{"resident", "no"}},
         "2.12"},  // (13,000 - 2,000) x .5 %
        {"nothing on a nonresident's wages below the bound", kSurcharge, 26, "150", "0", {{"resident", "0"}},
         "0.00"},
    };
    // No body here has a "From" line, so the mid-year pay date below reaches the one set of
    // figures each file holds.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The empty certificate fields map is how a row leaves every field at its default (no
        // status, no allowances).
        const StateRules rules = rulesOf(c.body);
        StateCertificate cert;
        cert.fields = c.fields;
        const StateOutcome out =
            stateWithholding(rules, Date{2026, 6, 1}, c.periods, money(c.wages), money(c.federal), cert);
        ASSERT_TRUE(out.result) << out.refusal;
        // Both sides go through Exact::of(...).text(), so "88.00" and a computed 88 compare equal
        // only when their printed forms agree.
        EXPECT_EQ(Exact::of(out.result->state).text(), Exact::of(money(c.state)).text());
        // Only rows that name a local amount check it, and only against the first local line, as
        // with the county and wage-tax rows.
        if (!c.local.empty()) {
            ASSERT_FALSE(out.result->local.empty());
            EXPECT_EQ(Exact::of(out.result->local.front().amount).text(), Exact::of(money(c.local)).text());
        }
    }
}


// A file damaged in one figure is refused, naming the file, the line and the
// figure (or what is missing).
TEST(StateShapes, ADamagedFileIsRefusedNamingTheFileLineAndFigure) {
    const std::string good = kAnnual + kFields + "\"Brackets\",\"S\",0,0,.02\n\"Brackets\",\"S\",10000,200,.05\n" +
                             "\"Brackets\",\"M\",0,0,.01\n";
    // The undamaged text must parse, so each refusal below comes from its single edit alone. A
    // null problem pointer is accepted here.
    ASSERT_TRUE(parseStateRules(kHeader + good, "x", nullptr));
    // `from` is replaced at its last occurrence in the text, and `said` lists pieces that must
    // each appear somewhere in the problem text.
    struct Damage {
        std::string from, to;  // in the good file's text
        std::vector<std::string> said;
    };
    // For example, removing the married brackets leaves status M declared without them, and a
    // Status line after a "From" line is refused because statuses belong to the text before the
    // first "From".
    const std::vector<Damage> damages = {
        {".05\n", "5%\n", {"line 17", "\"Brackets\"", "\"5%\" is not a number"}},
        {"10000,200", "10000,-200", {"line 17", "must not be negative"}},
        {".05\n", "1.5\n", {"line 17", "must be a fraction below 1"}},
        {"10000,200,.05", "0,200,.05", {"line 17", "must rise"}},
        {"\"Brackets\",\"M\",0,0,.01\n", "", {"\"Brackets\" is not given for status \"M\""}},
        {"\"Brackets\",\"M\"", "\"Brackets\",\"X\"", {"line 18", "\"X\" is not a status"}},
        {"\"Rounding\",\"cents\"\n", "", {"\"Rounding\" is missing"}},
        {"\"Rounding\",\"cents\"", "\"Rounding\",\"mills\"", {"line 6", "must be cents or dollars"}},
        {"\"Shape\",\"annual\"", "\"Shape\",\"curved\"", {"line 5", "no known shape"}},
        {"\"Brackets\",\"M\",0,0,.01", "\"Bracket\",\"M\",0,0,.01", {"line 18", "\"Bracket\" is not a figure"}},
        {"\"Brackets\",\"M\",0,0,.01", "\"Brackets\",\"M\",0,.01", {"line 18", "needs 4 values, has 3"}},
        {"\"Field\",\"extra\",\"dollars\"", "\"Field\",\"extra\",\"money\"",
         {"line 12", "must be count, dollars or flag"}},
        {"\"Status\",\"M\",\"Married\"", "\"Status\",\"S\",\"Married\"", {"\"S\" is given twice"}},
        {"\"Brackets\",\"M\",0,0,.01\n", "\"Brackets\",\"M\",0,0,.01", {"does not end with a line end"}},
        {"\"Brackets\",\"M\",0,0,.01\n", "\"Brackets\",\"M\",0,0,.01\n\"From\",13/1/2026\n",
         {"line 19", "is not a date"}},
        {"\"Brackets\",\"M\",0,0,.01\n", "\"Brackets\",\"M\",0,0,.01\n\"From\",1/1/2027\n",
         {"line 19", "is not in 2026"}},
        {"\"Brackets\",\"M\",0,0,.01\n", "\"Brackets\",\"M\",0,0,.01\n\"From\",6/1/2026\n\"Status\",\"H\",\"H\"\n",
         {"line 20", "belongs before the first \"From\""}},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.to);
        std::string text = kHeader + good;
        // rfind takes the last occurrence, so an edit aimed at the final line, such as dropping
        // its line end, reaches that line even if the same text appears earlier.
        const std::size_t at = text.rfind(d.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, d.from.size(), d.to);
        std::string problem;
        EXPECT_FALSE(parseStateRules(text, "state/2026/ZZ.txt", &problem));
        // Every damage message starts the same way, quoting the file name given to the parser,
        // then adds the particular line and figure.
        EXPECT_NE(problem.find("\"state/2026/ZZ.txt\" is damaged"), std::string::npos) << problem;
        for (const std::string& part : d.said) EXPECT_NE(problem.find(part), std::string::npos) << problem;
    }
}

// The figures that move with the wages and the surcharge shape, damaged:
// refused when the file is read.
TEST(StateShapes, TheWageScaledFiguresAndTheSurchargeAreCheckedWhenRead) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> damaged = {
        {kAnnual + kFields + "\"Flat tax above\",\"*\",50000,.08\n\"Flat tax above\",\"*\",50000,.09\n"
                             "\"Brackets\",\"*\",0,0,.05\n",
         {"line 17", "\"Flat tax above\"", "must rise"}},
        {kAnnual + kFields + "\"Standard deduction share\",\"*\",1.1,7300,1\n\"Brackets\",\"*\",0,0,.05\n",
         {"line 16", "the share \"1.1\" must be from 0 to 1"}},
        {kAnnual + kFields + "\"Withholding at least\",\"*\",.5,1.5\n\"Brackets\",\"*\",0,0,.05\n",
         {"line 16", "\"1.5\" is not a whole number"}},
        {kAnnual + kFields + "\"Credit falling\",\"*\",450,9107\n\"Brackets\",\"*\",0,0,.05\n",
         {"line 16", "needs 4 values, has 3"}},
        {"\"Shape\",\"surcharge\"\n\"Rounding\",\"cents\"\n\"Nonresident rate\",.005\n\"Brackets\",\"*\",0,0,.04\n",
         {"\"Resident share\" is missing"}},
        {"\"Shape\",\"surcharge\"\n\"Rounding\",\"cents\"\n\"Resident share\",.25\n\"Nonresident rate\",.005\n"
         "\"Nonresident exclusion\",20000,2000\n\"Nonresident exclusion\",10000,3000\n\"Brackets\",\"*\",0,0,.04\n",
         {"line 10", "\"Nonresident exclusion\"", "must rise"}},
    };
    for (const auto& [body, said] : damaged) {
        // The last expected piece labels the failure, since it is the part that differs most
        // between rows.
        SCOPED_TRACE(said.back());
        std::string problem;
        EXPECT_FALSE(parseStateRules(kHeader + body, "state/2026/ZZ.txt", &problem));
        for (const std::string& part : said) EXPECT_NE(problem.find(part), std::string::npos) << problem;
    }
}

// A PARTIAL file with a "Missing" line parses; stateWithholding then refuses, naming the
// jurisdiction's full name, the year and what the file lacks.
TEST(StateShapes, APartialJurisdictionRefusesNamingItTheYearAndWhatIsMissing) {
    const std::string text = "\"Jurisdiction\",\"NYC\",\"New York City\"\n\"Year\",2026\n\"Form\",\"IT-2104\"\n"
                             "\"Verdict\",\"PARTIAL (rate tables)\"\n\"Missing\",\"the rate tables\"\n"
                             "\"Shape\",\"none\"\n";
    std::string problem;
    auto rules = parseStateRules(text, "state/2026/NYC.txt", &problem);
    ASSERT_TRUE(rules) << problem;
    // Currency() supplies no federal tax withheld and {} an empty certificate; neither is reached,
    // as the refusal comes first.
    const StateOutcome out = stateWithholding(*rules, Date{2026, 3, 1}, 26, money("2000"), Currency(), {});
    EXPECT_FALSE(out.result);
    for (const char* part : {"New York City", "2026", "lacks the rate tables"})
        EXPECT_NE(out.refusal.find(part), std::string::npos) << out.refusal;
    // Without saying what is missing, a PARTIAL file is itself damaged.
    std::string bare = text;
    // Removes exactly the "Missing" line, line end included, so the rest of the file is unchanged
    // and only the missing explanation can cause the refusal.
    bare.erase(bare.find("\"Missing\""), std::string("\"Missing\",\"the rate tables\"\n").size());
    EXPECT_FALSE(parseStateRules(bare, "state/2026/NYC.txt", &problem));
}

// A narrower form: four fields and only status S, so the refusal texts can list the allowed values
// and fields in full.
TEST(StateShapes, AFieldOrValueTheFormDoesNotAllowIsRefused) {
    const StateRules rules = rulesOf(kAnnual + "\"Field\",\"status\"\n\"Field\",\"allowances\",\"count\"\n"
                                     "\"Field\",\"extra\",\"dollars\"\n\"Field\",\"exempt\",\"flag\"\n"
                                     "\"Status\",\"S\",\"Single\"\n\"Brackets\",\"*\",0,0,.05\n");
    // Counts must be whole and not negative, dollar amounts not negative and at most cents (1.005
    // is refused), and flags take "1" or "0", so "maybe" is refused.
    const std::vector<std::pair<std::map<std::string, std::string>, std::string>> cases = {
        {{{"status", "Q"}}, "does not allow status \"Q\": the values are S (Single)"},
        {{{"dependents", "2"}}, "has no field \"dependents\" (its fields: status, allowances, extra, exempt)"},
        {{{"allowances", "-1"}}, "\"-1\" is not a count"},
        {{{"allowances", "1.5"}}, "\"1.5\" is not a count"},
        {{{"extra", "-5"}}, "\"-5\" is not an amount"},
        {{{"extra", "1.005"}}, "\"1.005\" is not an amount"},
        {{{"exempt", "maybe"}}, "\"maybe\" is not 1 or 0"},
    };
    // Every refusal is prefixed with the jurisdiction's name and form from the header, then the
    // specific complaint.
    for (const auto& [fields, said] : cases) {
        SCOPED_TRACE(said);
        StateCertificate c;
        c.fields = fields;
        const StateOutcome out = stateWithholding(rules, Date{2026, 3, 1}, 26, money("2000"), Currency(), c);
        EXPECT_FALSE(out.result);
        EXPECT_NE(out.refusal.find("Zedland's Z-4"), std::string::npos) << out.refusal;
        EXPECT_NE(out.refusal.find(said), std::string::npos) << out.refusal;
    }
    // A pay-period count of 13 a year is refused as well; its message is not checked.
    const StateOutcome odd = stateWithholding(rules, Date{2026, 3, 1}, 13, money("2000"), Currency(), {});
    EXPECT_FALSE(odd.result);
}

// The rows before the first "From" apply before that date. Each "From" set keeps the figures it
// does not restate, so the second set changes only the rounding.
TEST(StateShapes, TheNewestSetOnOrBeforeThePayDateApplies) {
    const StateRules rules = rulesOf(kAnnual + "\"Brackets\",\"*\",0,0,.05\n\"From\",5/11/2026\n"
                                     "\"Brackets\",\"*\",0,0,.04\n\"From\",9/1/2026\n\"Rounding\",\"dollars\"\n");
    // 52,013 a year: 5 %, then 4 % from 11 May, then from September the 4 %
    // kept and only the rounding changed.
    const std::vector<std::pair<Date, std::string>> cases = {
        {{2026, 1, 1}, "100.03"}, {{2026, 5, 10}, "100.03"}, {{2026, 5, 11}, "80.02"},
        {{2026, 8, 31}, "80.02"}, {{2026, 9, 1}, "80"},       {{2026, 12, 31}, "80"},
    };
    // 2,000.50 over 26 periods is 52,013 a year: 5 % is 2,600.65, or 100.025, rounded to 100.03 a
    // period; 4 % is 2,080.52, or 80.02; whole-dollar rounding makes it 80.
    for (const auto& [date, want] : cases) {
        // The date labels the failure, as the expected amount alone repeats across dates.
        SCOPED_TRACE(shortDate(date));
        const StateOutcome out = stateWithholding(rules, date, 26, money("2000.50"), Currency(), {});
        ASSERT_TRUE(out.result) << out.refusal;
        // The expected text is compared raw, so a whole-dollar result must print as "80", not
        // "80.00".
        EXPECT_EQ(Exact::of(out.result->state).text(), want);
    }
}

}  // namespace
}  // namespace qv::statetax
