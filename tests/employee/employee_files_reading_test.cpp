// Reading some of an employee's files and going on past the damaged ones, as
// the pay sheet reads the settings and the payroll run the schedule: each
// damaged file is named in the order asked, left at its empty value, and a
// damaged profile file stops the files that depend on its frequency.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/file_io.h"
#include "engine/employee/employee_records.h"
#include "engine/employee/new_employee.h"
#include "engine/employee/pay_plan_file.h"
#include "engine/payroll/payroll_run.h"
#include "engine/shell/shipped_files.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

// A new 2026 employee "Ada" on Oregon's rules (so with a certificate and city
// tables), paid semi-monthly.
void writeAda(const std::filesystem::path& folder) {
    std::string problem;
    ASSERT_TRUE(prepareWorkingFolder(folder, QUORVANE_DATA, &problem)) << problem;
    NewEmployeeRequest request;
    request.name = "Ada";
    request.payDate = "3/6/2026";
    request.stateAnswer = "OR";
    const NewEmployeeFiles made = newEmployeeFiles(folder, request);
    ASSERT_EQ(made.first.outcome, PayOutcome::Done);
    for (const auto* files : {&made.settingsFiles, &made.first.files})
        for (const FileWrite& f : *files) ASSERT_TRUE(replaceFile(f.path, f.bytes));
    PayPlan plan;
    plan.frequency = PayFrequency::SemiMonthly;
    ASSERT_TRUE(replaceFile(folder / ("Ada" + std::string(kPayPlanExt)), payPlanFileText(plan)));
}

TEST(EmployeeFilesReading, DamagedFilesNamedInOrderAndTheirDependentsLeft) {
    using F = EmployeeFile;
    struct Case {
        const char* what;
        std::vector<std::string> cutShort;
        std::vector<std::string> named;
        bool stateRead, cityRead, nonCityRead, certificateRead;
    };
    const Case cases[] = {
        {"all whole", {}, {}, true, true, true, true},
        // The .and and the overtime rows follow the damaged .use unread.
        {"a profile file", {"Ada.use", "Ada.and", "Ada.ovw"}, {"Ada.use"}, true, true, true, true},
        {"settings", {"Ada.nci", "Ada.sta"}, {"Ada.sta", "Ada.nci"}, false, true, false, true},
        {"certificate and city", {"Ada.sw4", "Ada.cti"}, {"Ada.cti", "Ada.sw4"}, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder dir("qv_reading_");
        writeAda(dir.path());
        for (const std::string& name : c.cutShort) ASSERT_TRUE(replaceFile(dir / name, "\"cut"));
        EmployeeRecords rec;
        std::vector<std::filesystem::path> damaged;
        readEmployeeFiles(dir.path(), "Ada",
                          {F::City, F::State, F::Use, F::And, F::Cfe, F::Overtime, F::W4, F::NonCity, F::Certificate},
                          rec, damaged);
        std::vector<std::string> named;
        for (const auto& path : damaged) named.push_back(path.filename().string());
        EXPECT_EQ(named, c.named);
        EXPECT_EQ(rec.stateFileRead, c.stateRead);
        EXPECT_EQ(rec.cityFile.has_value(), c.cityRead);
        EXPECT_EQ(rec.nonCityFile.has_value(), c.nonCityRead);
        EXPECT_EQ(rec.stateCertificate.has_value(), c.certificateRead);
        // The whole reader stops at the first of them.
        EmployeeRecords whole;
        const auto first = readEmployeeRecords(dir.path(), "Ada", whole);
        EXPECT_EQ(first.has_value(), !c.cutShort.empty());
    }
}

// The run proposes each employee's schedule from the pay file even when the
// profile cannot be read, and takes a profile it cannot read as weekly.
TEST(EmployeeFilesReading, ScheduleReadOnPastADamagedFile) {
    struct Case {
        const char* what;
        const char* cutShort;
        bool keepPayFile;
        PayFrequency schedule;
    };
    const Case cases[] = {
        {"whole", "", true, PayFrequency::SemiMonthly},
        {"damaged profile", "Ada.use", true, PayFrequency::SemiMonthly},
        {"damaged profile, no pay file", "Ada.use", false, PayFrequency::Weekly},
        {"damaged pay file", "Ada.pay", true, PayFrequency::Weekly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder dir("qv_schedule_");
        writeAda(dir.path());
        if (!c.keepPayFile) std::filesystem::remove(dir / "Ada.pay");
        if (*c.cutShort) ASSERT_TRUE(replaceFile(dir / c.cutShort, "\"cut"));
        EXPECT_EQ(readSchedule(dir.path(), "Ada"), PaySchedule(c.schedule));
    }
}

}  // namespace
}  // namespace qv
