// The W-2 figures of a whole year, each box worked out by hand from the
// periods of the five-employee folder (see w2_folder.h).
#include <gtest/gtest.h>

#include "engine/filings/w2.h"
#include "filings/w2_folder.h"
#include "forms/filings/w2_print.h"
#include "platform/headless/text_printer.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using testing::TempFolder;

struct Expected {
    const char* base;
    // Boxes 1, 2, 3, 4, 5, 6, 7, 12D, 16, 17, 18, 19 in cents.
    W2Amounts boxes;
    const char* locality;
};

// Adams: 52 x (1,000 - 50 K plan - 20 health) = 48,360; Social Security and
//   Medicare wages 52 x 980; state wages 52 x (1,000 - 20 - 50).
// Baker: 26 x (8,000 - 400 pension - 100 cafeteria) = 195,000; Medicare wages
//   26 x 7,900 = 205,400; Social Security wages 23 x 7,900 and the 500.00 of
//   the base the 24th period had left = 182,200; tax 23 x 489.80 + 31.00;
//   state wages less the cafeteria plan 26 x 7,900; city wages 26 x 8,000.
// Chen: 52 x 600, of which 52 x 100 tips in box 7 and not in box 3.
// Diaz: opening 10,000 less 500 K plan and 500 health, plus 10 x 1,000.
// Evans: 5 x 2,000 of the closed 2026 file; the 2025 row and 2027 left out.
const Expected kFive[] = {
    {"Adams", {4836000, 416000, 5096000, 315952, 5096000, 73892, 0, 260000, 4836000, 156000, 0, 0}, ""},
    {"Baker",
     {19500000, 3120000, 18220000, 1129640, 20540000, 297830, 0, 0, 20540000, 910000, 20800000, 104000},
     "Springfield"},
    {"Chen", {3120000, 208000, 2600000, 193440, 3120000, 45240, 520000, 0, 0, 0, 0, 0}, ""},
    {"Diaz", {1900000, 180000, 1950000, 120900, 1950000, 28275, 0, 50000, 0, 0, 0, 0}, ""},
    {"Evans", {1000000, 150000, 1000000, 62000, 1000000, 14500, 0, 0, 0, 0, 0, 0}, ""},
};

TEST(W2Year, EveryBoxOfEveryEmployeeAsWorkedByHand) {
    TempFolder dir;
    testing::writeFiveEmployees(dir);
    W2Year y;
    std::string problem;
    ASSERT_TRUE(w2Year(dir, 2026, std::nullopt, y, &problem)) << problem;
    ASSERT_EQ(y.employees.size(), std::size(kFive)) << "Frank, paid nothing, has no W-2";
    for (std::size_t e = 0; e < std::size(kFive); ++e) {
        const W2Figures& f = y.employees[e];
        SCOPED_TRACE(kFive[e].base);
        EXPECT_EQ(f.base, kFive[e].base);
        for (const W2BoxInfo& b : kW2Boxes)
            EXPECT_EQ(f[b.box], kFive[e].boxes[static_cast<std::size_t>(b.box)]) << "box " << b.number;
        EXPECT_EQ(f.locality, kFive[e].locality);
    }
    EXPECT_EQ(y.employees[1].name, "Bob Baker Jr");
    EXPECT_EQ(y.employees[1].ssn, "234-56-7890");
    EXPECT_EQ(y.employees[1].cityStateZip, "Springfield, IL 62701");

    // The W-3: each box the sum of the five.
    const W2Amounts w3 = w3Totals(y.employees);
    const W2Amounts byHand{30356000, 4074000, 28866000, 1821932, 31706000, 459737,
                           520000,   310000,  25376000, 1066000, 20800000, 104000};
    EXPECT_EQ(w3, byHand);

    // The 2025 row in Evans's closed 2026 file is named, not counted.
    ASSERT_FALSE(y.notes.empty());
    EXPECT_NE(y.notes[0].find("Evans: period 6 (\"12/30/2025\")"), std::string::npos) << y.notes[0];
}

TEST(W2Year, OpeningBalancesCountInEveryBoxTheyTouch) {
    TempFolder dir;
    testing::writeFiveEmployees(dir);
    W2Year with, without;
    ASSERT_TRUE(w2Year(dir, 2026, std::string("Diaz"), with, nullptr));
    std::filesystem::remove(openingBalancesPath(dir.path(), "Diaz", 2026));
    ASSERT_TRUE(w2Year(dir, 2026, std::string("Diaz"), without, nullptr));
    ASSERT_EQ(with.employees.size(), 1u);
    ASSERT_EQ(without.employees.size(), 1u);
    const W2Figures& a = with.employees[0];
    const W2Figures& b = without.employees[0];
    EXPECT_EQ(a[W2Box::Wages] - b[W2Box::Wages], 900000);  // 10,000 - 500 - 500
    EXPECT_EQ(a[W2Box::FederalTax] - b[W2Box::FederalTax], 90000);
    EXPECT_EQ(a[W2Box::SsWages] - b[W2Box::SsWages], 950000);
    EXPECT_EQ(a[W2Box::SsTax] - b[W2Box::SsTax], 58900);
    EXPECT_EQ(a[W2Box::MedicareTax] - b[W2Box::MedicareTax], 13775);
    EXPECT_EQ(a[W2Box::CodeD] - b[W2Box::CodeD], 50000);
}

TEST(W2Year, TheWageBaseCapsBoxesThreeAndSevenTogether) {
    // 30 weeks of 7,000 of which 1,000 tips: 26 weeks fit the 184,500 base
    // whole, the 27th the 2,500 left, of it 1,000 tips; nothing after.
    W2Sources s;
    s.base = "Tipper";
    s.profile = testing::w2Profile("Tia Tipper", "111-22-3333", true);
    s.ledgers.push_back({true, testing::ledgerOf({7000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000}, 30, true, {2026, 1, 2})});
    PayrollFigures fica;
    fica.year = 2026;
    fica.ssRate = Rate::fromBillionths(62'000'000);
    fica.ssWageBase = Currency::fromUnits(184500'0000);
    fica.medicareRate = Rate::fromBillionths(14'500'000);
    fica.addlMedicareRate = Rate::fromBillionths(9'000'000);
    fica.addlMedicareThreshold = Currency::fromUnits(200000'0000);
    const W2Figures f = w2FiguresOf(s, fica, nullptr);
    EXPECT_EQ(f[W2Box::SsWages], 15750000);
    EXPECT_EQ(f[W2Box::SsTips], 2700000);
    EXPECT_EQ(f[W2Box::MedicareWages], 21000000);
    EXPECT_EQ(f[W2Box::Wages], 21000000);
}

TEST(W2Year, RefusesAnUnknownEmployee) {
    TempFolder dir;
    testing::writeFiveEmployees(dir);
    W2Year y;
    std::string problem;
    EXPECT_FALSE(w2Year(dir, 2026, std::string("Nobody"), y, &problem));
    EXPECT_NE(problem.find("Nobody"), std::string::npos) << problem;
}

TEST(W2Year, ADamagedLedgerStopsTheYearNamingTheFile) {
    TempFolder dir;
    testing::writeFiveEmployees(dir);
    dir.write("Chen.yrw", "\"1/2/2026\",1,2\r\n");
    W2Year y;
    std::string problem;
    EXPECT_FALSE(w2Year(dir, 2026, std::nullopt, y, &problem));
    EXPECT_NE(problem.find("Chen.yrw"), std::string::npos) << problem;
}

TEST(W2Print, APagePerEmployeeWithTheThreeCopiesThenTheW3) {
    TempFolder dir;
    testing::writeFiveEmployees(dir);
    W2Year y;
    ASSERT_TRUE(w2Year(dir, 2026, std::nullopt, y, nullptr));
    EmployerRecord er;
    er.name = "Acme Tools Inc";
    er.ein = "361234567";
    er.address = "500 Main Street";
    er.cityStateZip = "Springfield, IL 62701";
    er.state = "IL";
    er.stateId = "1234-5678";
    platform::TextPrinter pr;
    printW2s(pr, er, y);
    ASSERT_EQ(pr.documents().size(), 1u);
    const auto& pages = pr.documents()[0].pages;
    ASSERT_EQ(pages.size(), 6u);
    auto pageText = [&](std::size_t i) {
        std::string t;
        for (const auto& l : pages[i].lines) t += l + "\n";
        return t;
    };
    const std::string baker = pageText(1);
    for (const char* want :
         {"Copy B -- To Be Filed With Employee's FEDERAL Tax Return", "Copy C -- For EMPLOYEE'S RECORDS",
          "Copy 2 -- To Be Filed With Employee's State", "1   Wages, tips, other compensation", "195,000.00",
          "182,200.00", "11,296.40", "36-1234567", "Bob Baker Jr", "234-56-7890", "20   Locality", "Springfield",
          "208,000.00", "1,040.00", "1234-5678"})
        EXPECT_NE(baker.find(want), std::string::npos) << want << "\n" << baker;
    EXPECT_EQ(baker.find("Copy A"), std::string::npos);
    const std::string w3 = pageText(5);
    for (const char* want : {"Form W-3", "303,560.00", "40,740.00", "288,660.00", "18,219.32", "317,060.00", "4,597.37",
                             "5,200.00", "3,100.00", "c   Total number of Forms W-2"})
        EXPECT_NE(w3.find(want), std::string::npos) << want << "\n" << w3;
}

}  // namespace
}  // namespace qv
