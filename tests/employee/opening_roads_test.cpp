// An employee opened on the pay sheet and one read by the engine (as the
// command line opens it) start from the same records and the same sheet:
// the profile, the prepared state settings, the proposed pay date, the
// edition shown, the tax tables notice and the proposed salary.
#include <gtest/gtest.h>

#include <string>

#include "common/file_io.h"
#include "engine/employee/employee_records.h"
#include "engine/employee/new_employee.h"
#include "engine/employee/pay_plan_file.h"
#include "engine/employee/profile_entry.h"
#include "engine/employee/profile_files.h"
#include "engine/filings/employer.h"
#include "engine/ledger/ledger_years.h"
#include "engine/payroll/payroll_run.h"
#include "engine/paysheet/pay_service.h"
#include "engine/paysheet/sheet_opening.h"
#include "engine/shell/shipped_files.h"
#include "forms/employee/new_open_save.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "support/app_fixture.h"

namespace qv {
namespace {

struct Hire {
    const char* tag;
    const char* employerState;
    const char* payDate;  // the new employee's first calculation
    std::optional<PayPlan> pay;
};

// The employee made by the engine in a prepared company folder, with its
// pay plan when it has one.
void hire(const std::filesystem::path& folder, const Hire& h) {
    std::string problem;
    ASSERT_TRUE(prepareWorkingFolder(folder, QUORVANE_DATA, &problem)) << problem;
    EmployerRecord employer;
    employer.name = "Rose City Bakery";
    employer.ein = "123456789";
    employer.state = h.employerState;
    employer.schedule = "Monthly";
    ASSERT_TRUE(saveEmployer(folder, employer, nullptr));
    NewEmployeeRequest request;
    request.name = "Ada";
    request.payDate = h.payDate;
    request.todayYear = payDateYear(h.payDate);
    const NewEmployeeFiles made = newEmployeeFiles(folder, request);
    ASSERT_TRUE(made.refusal.empty()) << made.refusal;
    for (const auto* files : {&made.settingsFiles, &made.first.files})
        for (const FileWrite& f : *files) ASSERT_TRUE(replaceFile(f.path, f.bytes));
    if (h.pay) {
        ASSERT_TRUE(replaceFile(folder / ("Ada" + std::string(kPayPlanExt)), payPlanFileText(*h.pay)));
    }
}

TEST(OpeningRoads, ThePaySheetAndTheEngineOpenTheSameEmployee) {
    PayPlan monthly;
    monthly.frequency = PayFrequency::Monthly;
    monthly.annualSalary = Currency::fromDouble(60000);
    PayPlan semiMonthly;
    semiMonthly.frequency = PayFrequency::SemiMonthly;
    semiMonthly.annualSalary = Currency::fromDouble(48000);
    const Hire hires[] = {
        {"2018 weekly, state presets", "NY", "6/15/2018", std::nullopt},
        {"2026 weekly, the state's own rules", "OR", "3/6/2026", std::nullopt},
        {"2026 monthly salary", "OH", "3/6/2026", monthly},
        {"2026 semi-monthly salary", "IN", "3/6/2026", semiMonthly},
    };
    for (const Hire& h : hires) {
        SCOPED_TRACE(h.tag);
        testing::HeadlessApp desk(Date{2026, 12, 26});
        ASSERT_NO_FATAL_FAILURE(hire(desk.dir, h));
        App& app = desk.app;
        app.paySheetForm();
        ASSERT_TRUE(openEmployee(app, desk.dir, "Ada"));
        const PaySheetForm& sheet = app.paySheetForm();

        EmployeeRecords rec;
        ASSERT_FALSE(readEmployeeRecords(desk.dir, "Ada", rec).has_value());
        EXPECT_TRUE(app.profile == rec.profile);
        const PreparedSettings settings = prepareSettings(rec);
        EXPECT_TRUE(app.state == settings.state);
        EXPECT_EQ(sheet.txtWeek, shortDate(payDateOnOrAfter(desk.dir, scheduleOf(rec.profile), desk.clock.today())));
        EXPECT_EQ(sheet.lbTableNotice, taxTablesNotice(rec.profile));
        EXPECT_EQ(sheet.txtAmount[kSalaryBox], proposedSalaryText(rec.profile));
        const auto edition = federalEditionOn(desk.dir, sheet.txtWeek, app.federal.FedTableVer);
        ASSERT_TRUE(edition.has_value());
        EXPECT_EQ(sheet.lbTaxVerCaption, edition->caption);
        EXPECT_EQ(sheet.lbTaxVer, edition->edition);
        EXPECT_EQ(sheet.lbTaxTag[5], rec.profile.DedName5);
        EXPECT_EQ(sheet.lbTaxTag[9], rec.profile.DedName9);
        if (h.pay) EXPECT_FALSE(sheet.txtAmount[kSalaryBox].empty());
    }
}

// The default files: the program starts on them with the profile screen
// opened once, which fills in what they leave blank and saves it.
TEST(OpeningRoads, TheDefaultFilesStartAsTheProfileScreenLeavesThem) {
    testing::HeadlessApp desk(Date{2026, 12, 26});
    desk.copyShippedFederalTables();
    EmployeeProfile sparse;  // no frequency, no status, no captions, no rate
    sparse.EmpName = "Front Desk";
    ProfileFileSet set{sparse, {}, {}, {}};
    ASSERT_TRUE(replaceFile(desk.dir / ".use", useFileText(set)));
    ASSERT_TRUE(replaceFile(desk.dir / ".and", andFileText(set)));
    ASSERT_TRUE(replaceFile(desk.dir / ".cfe", cfeFileText(set)));

    EmployeeRecords rec;
    ASSERT_FALSE(readEmployeeRecords(desk.dir, "", rec).has_value());
    const EmployeeProfile engine = profileOnScreenOpening(rec.profile);
    desk.app.paySheetForm();
    EXPECT_TRUE(desk.app.profile == engine);
    EXPECT_TRUE(engine.Weekly);
    EXPECT_EQ(engine.FedStatus, "Single");
    EXPECT_EQ(engine.DedName5, "CrUnion");
    EXPECT_EQ(engine.EmpName, "Front Desk");
}

}  // namespace
}  // namespace qv
