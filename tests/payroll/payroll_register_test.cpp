// The register's column headings follow the employees' own deduction
// captions where the whole run agrees on them.
#include "forms/payroll/payroll_register.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

using Names = std::array<std::string, 5>;

PayrollRegister registerOf(const std::vector<Names>& captions) {
    PayrollRegister reg;
    reg.payDate = "12/18/2026";
    for (const Names& names : captions) {
        RegisterLine l;
        l.employee = "E" + std::to_string(reg.lines.size());
        l.dedNames = names;
        reg.lines.push_back(l);
    }
    totalRegister(reg);
    return reg;
}

TEST(PayrollRegister, DeductionHeadingsAreTheEmployeesCaptionsWhereTheyAgree) {
    const Names standard{"CrUnion", "Bond", "Dues", "Pension", "Health Ins"};
    const Names own{"Credit Union", "Savings Bond", "Dues", "401(a)", "Medical"};
    const Names blank{" ", "", "Dues", "Pension", "Health Ins"};
    struct Case {
        const char* what;
        std::vector<Names> captions;
        Names expected;  // the headings of the columns of lines 5 to 9
    } cases[] = {
        {"no employee: the lines' names", {}, {"Muni Cr Union", "Bond", "Union Dues", "Pension", "Health Ins"}},
        {"one employee: their captions", {own}, own},
        {"all agree", {standard, standard, standard}, standard},
        {"they differ: the line's name, where they agree: the caption",
         {standard, own},
         {"Muni Cr Union", "Bond", "Dues", "Pension", "Health Ins"}},
        {"a blank caption names nothing", {blank, blank}, {"Muni Cr Union", "Bond", "Dues", "Pension", "Health Ins"}},
    };
    for (const Case& c : cases) {
        const PayrollRegister reg = registerOf(c.captions);
        const auto headings = registerHeadings(reg);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(headings[6 + i], c.expected[i]) << c.what << ", line " << 5 + i;
        // The other columns keep their names.
        EXPECT_EQ(headings[0], "Gross") << c.what;
        EXPECT_EQ(headings[11], "K Plan") << c.what;
        EXPECT_EQ(headings[15], "Net") << c.what;
    }

    // The CSV, the text and so the print and the workbook carry them.
    const PayrollRegister reg = registerOf({own, own});
    const std::string csv = registerCsv(reg);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "Employee,Gross,Federal,Soc Sec,Medicare,State,City,Credit Union,Savings Bond,Dues,401(a),Medical,"
              "K Plan,SDI,SUI,Cafeteria,Net");
    EXPECT_NE(registerText(reg).find("Savings Bond"), std::string::npos);
}

}  // namespace
}  // namespace qv
