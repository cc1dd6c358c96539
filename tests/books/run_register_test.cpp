// The run's register shows the employer's taxes of each employee before the
// run is posted, and they are what the books owe for the same period once it
// is; a 2018 register has none.
#include <gtest/gtest.h>

#include "engine/books/journal.h"
#include "engine/filings/employer.h"
#include "engine/payroll/payroll_run.h"
#include "forms/employee/new_open_save.h"
#include "forms/payroll/payroll_run_prints.h"
#include "forms/printing/print_heading.h"
#include "platform/headless/text_printer.h"
#include "support/app_fixture.h"
#include "support/weekly_and_biweekly.h"

namespace qv {
namespace {

using testing::HeadlessApp;

// Adams is paid weekly, Baker every other week, by an Oregon employer.
class RunRegister : public ::testing::Test {
protected:
    void SetUp() override {
        testing::newWeeklyAdamsAndBiWeeklyBaker(s);
        if (HasFatalFailure()) return;
        EmployerRecord e;
        e.name = "Juniper Street Press";
        e.ein = "123456789";
        e.state = "OR";
        e.schedule = "Monthly";
        e.suiRate = 2.4;
        e.suiBase = 52800;
        ASSERT_TRUE(saveEmployer(s.dir, e, nullptr));
        s.ui.clearShown();
    }
    // Calculates the run at `date` with `hours` each.
    static void calculate(PayrollRun& run, const std::string& date, const char* hours) {
        run.setPayDate(date);
        for (std::size_t i = 0; i < run.lines().size(); ++i) run.setAmount(i, 0, hours);
        ASSERT_TRUE(run.calculate({}).whole) << run.lines()[0].message;
    }
    HeadlessApp s{Date{2026, 12, 1}, "qv_run_register_"};
};

TEST_F(RunRegister, TheEmployersTaxesBeforePostingAreWhatTheBooksOweAfter) {
    PayrollRun run(s.dir);
    run.loadEmployees();
    calculate(run, "12/4/2026", "40");
    ASSERT_TRUE(run.preparePost().ok);
    ASSERT_TRUE(run.post().ok);
    // The second week, calculated and not posted: its ledger rows are not
    // on disk yet.
    calculate(run, "12/11/2026", "45");
    const PayrollRegister reg = runRegister(run);
    ASSERT_TRUE(reg.showsEmployerTaxes);
    ASSERT_EQ(reg.lines.size(), 2u);
    ASSERT_TRUE(run.preparePost().ok);
    ASSERT_TRUE(run.post().ok);

    BooksYear books;
    std::string problem;
    ASSERT_TRUE(readBooksYear(s.dir, 2026, books, &problem)) << problem;
    ASSERT_EQ(books.taxes.size(), 2u);
    const PayDateTaxes& week = books.taxes[1];
    ASSERT_EQ(week.employees.size(), 2u);
    for (const RegisterLine& line : reg.lines) {
        const auto t = std::find_if(week.employees.begin(), week.employees.end(),
                                    [&](const EmployeePeriodTaxes& e) { return e.employee == line.employee; });
        ASSERT_NE(t, week.employees.end()) << line.employee;
        EXPECT_GT(t->ssMatch, Currency()) << line.employee;
        EXPECT_GT(t->sui, Currency()) << line.employee;
        const std::array<Currency, kEmployerTaxColumns> owed{t->ssMatch, t->medicareMatch, t->futa, t->sui};
        EXPECT_EQ(line.employerTaxes, owed) << line.employee;
    }
    Currency ss;
    for (const RegisterLine& line : reg.lines) ss += line.employerTaxes[0];
    EXPECT_EQ(reg.totals.employerTaxes[0], ss);

    // Each export carries them after the amounts, the paper in a block of its own.
    const std::string csv = registerCsv(reg);
    EXPECT_NE(csv.find(",Net,Employer SS,Employer Medicare,FUTA,Employer SUI\r\n"), std::string::npos) << csv;
    const std::string total = "," + registerNumber(reg.totals.employerTaxes[3]) + "\r\n";
    EXPECT_NE(csv.find(total), std::string::npos) << csv;
    EXPECT_NE(registerText(reg).find("Employer Medicare"), std::string::npos);
    platform::TextPrinter paper;
    printRegister(paper, reg, PrintHeading{}, "12/1/2026");
    const std::string printed = paper.text();
    EXPECT_NE(printed.find("Employer's taxes"), std::string::npos) << printed;
    EXPECT_NE(printed.find(registerNumber(reg.totals.employerTaxes[0])), std::string::npos) << printed;
}

TEST_F(RunRegister, A2018RegisterShowsNoEmployersTaxes) {
    HeadlessApp old{Date{2018, 6, 1}, "qv_run_register_2018_"};
    old.copyShippedFederalTables();
    old.app.paySheetForm();
    old.ui.answerNo().answerInput("Adams");
    ASSERT_TRUE(NewUser(old.app));
    PayrollRun run(old.dir);
    run.loadEmployees();
    calculate(run, "6/15/2018", "40");
    const PayrollRegister reg = runRegister(run);
    EXPECT_FALSE(reg.showsEmployerTaxes);
    EXPECT_EQ(registerCsv(reg).find("Employer"), std::string::npos);
}

}  // namespace
}  // namespace qv
