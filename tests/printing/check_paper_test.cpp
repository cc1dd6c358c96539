#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/paysheet/pay_sheet_form.h"
#include "forms/printing/check_form.h"
#include "forms/printing/check_print.h"
#include "forms/printing/deposit_advice.h"
#include "platform/headless/text_printer.h"
#include "printing/golden.h"
#include "printing/stub_fixture.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

using testing::faceOf;
using testing::weekOfDecember;

std::vector<AdviceDeposit> twoAccounts() {
    return {{true, "0001", Currency::fromUnits(500000)}, {false, "6789", Currency::fromUnits(4520100)}};
}

std::vector<std::string> checkLines(const StubData& d, int horz, int vert) {
    platform::TextPrinter printer;
    printCheckLayout(printer, faceOf(), d, horz, vert);
    printer.endDocument();
    return printer.documents().at(0).pages.at(0).lines;
}

std::vector<std::string> adviceLines(const StubData& d, int horz, int vert) {
    platform::TextPrinter printer;
    printDepositAdviceLayout(printer, faceOf(), d, twoAccounts(), horz, vert);
    printer.endDocument();
    return printer.documents().at(0).pages.at(0).lines;
}

TEST(DepositAdviceLayout, TwoAccountsOnTheTextPrinter) {
    StubData d = weekOfDecember();
    d.sheet.txtWeek = "12/4/2026";
    platform::TextPrinter printer;
    printDepositAdviceLayout(printer, faceOf(), d, twoAccounts(), 0, 3);
    printer.endDocument();
    testing::expectGolden("deposit_advice.txt", printer.text());
}

// The advice prints on the same check stock: whatever the offsets, its date
// and its stub copies land on the lines the check's do, and the copies are
// the check's own.
TEST(DepositAdviceLayout, StubCopiesLandWhereTheChecksDo) {
    StubData d = weekOfDecember();
    d.sheet.txtWeek = "12/4/2026";
    const std::pair<int, int> offsets[] = {{0, 3}, {-5, -2}, {5, 8}};
    for (const auto& [horz, vert] : offsets) {
        const auto check = checkLines(d, horz, vert);
        const auto advice = adviceLines(d, horz, vert);
        ASSERT_EQ(advice.size(), check.size()) << horz << " " << vert;
        std::size_t firstStub = 0;
        while (firstStub < check.size() && check[firstStub].find("For Week Ending") == std::string::npos) ++firstStub;
        ASSERT_LT(firstStub, check.size());
        for (std::size_t i = firstStub; i < check.size(); ++i)
            EXPECT_EQ(advice[i], check[i]) << "line " << i << " offsets " << horz << " " << vert;
        std::size_t dateLine = 0;
        while (check[dateLine].empty()) ++dateLine;
        EXPECT_EQ(advice[dateLine], check[dateLine]) << "offsets " << horz << " " << vert;
    }
}

// Every place the check prints the employee's number: the face and both stub
// copies show only the last four digits from 2019 on, as typed in 2018.
TEST(CheckLayout, TheNumberOnTheFaceAndTheStubsFollowsThePayDate) {
    struct Case {
        const char* payDate;
        int full, masked;
    };
    const Case cases[] = {{"12/7/2018", 3, 0}, {"1/4/2019", 0, 3}, {"12/4/2026", 0, 3}};
    for (const Case& c : cases) {
        StubData d = weekOfDecember();
        d.sheet.txtWeek = c.payDate;
        int full = 0, masked = 0;
        for (const std::string& line : checkLines(d, 0, 3)) {
            full += line.find("123-45-6789") != std::string::npos;
            masked += line.find("XXX-XX-6789") != std::string::npos;
        }
        EXPECT_EQ(full, c.full) << c.payDate;
        EXPECT_EQ(masked, c.masked) << c.payDate;
    }
}

// The check window shows the number as the check of the pay sheet's year
// prints it; without a pay date, the year of today.
TEST(CheckWindow, ShowsTheNumberAsTheCheckPrintsIt) {
    struct Case {
        Date today;
        const char* payDate;
        const char* shown;
    };
    const Case cases[] = {{{2018, 12, 7}, "12/7/2018", "123-45-6789"},
                          {{2026, 12, 4}, "12/4/2026", "XXX-XX-6789"},
                          {{2026, 12, 4}, "12/7/2018", "123-45-6789"},
                          {{2026, 12, 4}, "", "XXX-XX-6789"}};
    for (const Case& c : cases) {
        testing::HeadlessApp program(c.today, "qv_check_ssn_");
        App& app = program.app;
        app.profile.EmpSsn = "123-45-6789";
        app.paySheetForm().txtWeek = c.payDate;
        CheckForm& f = app.checkForm();
        f.ensureLoaded();
        EXPECT_EQ(f.txtUserSSnum, c.shown) << c.payDate;
    }
}

}  // namespace
}  // namespace qv
