// The one list of an employee's files: every file the pay path, the profile
// and the other windows write for an employee is on it, the output guard
// protects every kind on it, and it tells one employee's files from another's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "common/file_io.h"
#include "common/output_target.h"
#include "engine/employee/employee_files.h"
#include "engine/employee/employment.h"
#include "engine/ledger/ledger_years.h"
#include "engine/ledger/opening_balances.h"
#include "engine/payroll/payroll_run.h"
#include "engine/paysheet/saved_period_file.h"
#include "engine/statetax/certificate_file.h"
#include "forms/employee/new_open_save.h"
#include "support/app_fixture.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The name a file of each kind has for the employee `name`.
std::string sampleName(const EmployeeFileKind& k, const std::string& name) {
    switch (k.shape) {
    case EmployeeFileShape::Plain:
        return name + std::string(k.extension);
    case EmployeeFileShape::OfAYear:
        return name + ".2026" + std::string(k.extension);
    case EmployeeFileShape::DatedCopy:
        return "12_4_2026  " + name + std::string(k.extension);
    }
    return {};
}

TEST(EmployeeFiles, TheOutputGuardKeepsEveryKindOnTheList) {
    std::vector<const EmployeeFileKind*> kinds;
    for (const EmployeeFileKind& k : kEmployeeFileKinds) kinds.push_back(&k);
    kinds.push_back(&kSavedPeriodKind);
    for (const EmployeeFileKind* k : kinds) {
        const std::string file = sampleName(*k, "Adams");
        EXPECT_TRUE(isProgramFileName(file)) << file << " (" << k->what << ") is not guarded";
        EXPECT_EQ(employeeFileKindOf("Adams", file), k) << file;
    }
}

// A deleted employee's files are the program's too: an output never replaces one.
TEST(EmployeeFiles, TheOutputGuardKeepsTheDeletedEmployeesFolder) {
    testing::TempFolder dir("qv_deleted_guard_");
    for (const char* target : {"Deleted/Adams/Adams.use", "Deleted/Adams.2/report.pdf", "Deleted"})
        EXPECT_EQ(outputRefusal(dir, dir / target), OutputRefusal::ProgramFile) << target;
    EXPECT_EQ(outputRefusal(dir, dir / "Deleted.pdf"), OutputRefusal::None);
}

TEST(EmployeeFiles, TellsOneEmployeesFilesFromAnothers) {
    const struct {
        const char* file;
        bool adams;
    } cases[] = {
        {"Adams.use", true},
        {"Adams.sw4", true},
        {"Adams.emp", true},
        {"Adams.2025.yrb", true},
        {"Adams.2026.opn", true},
        {"12_4_2026  Adams.prv", true},
        {"Adams.use.damaged", true},
        {"Adams.yrw.damaged.2", true},
        {"Adams.x.use", false},  // employee "Adams.x"
        {"Adamsx.use", false},
        {"xAdams.use", false},
        {"Adams.use.bak", false},
        {"Adams.202.yrw", false},
        {"Adams.2026.use", false},  // a year's file of a kind that has none
        {"12_4_2026  Jo Adams.prv", false},
        {"Adams.prv", false},
        {"Adams.txt", false},
        {"Adams.use.damaged.x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(employeeFileKindOf("Adams", c.file) != nullptr, c.adams) << c.file;
}

// Every file a new employee gets from the program, paid and posted, is found
// again on the list: a kind written and forgotten there (as the state
// certificate once was) would be left behind by a delete and replaced by an
// output.
TEST(EmployeeFiles, EveryFileThePayPathWritesIsOnTheList) {
    testing::HeadlessApp s(Date{2026, 12, 4}, "qv_emp_files_");
    s.copyShippedFederalTables();
    s.copyShippedTaxYears();
    s.app.paySheetForm();
    for (const char* name : {"Adams.x", "Adams"}) {
        s.ui.answerNo().answerInput(name);
        ASSERT_TRUE(NewUser(s.app));
    }
    s.app.w4.from2020 = true;  // a Form W-4 of 2020 on has its own file
    ASSERT_TRUE(saveEmployeeFiles(s.app));
    PayrollRun run(s.dir.path());
    run.setPayDate("12/4/2026");
    run.loadEmployees();
    ASSERT_EQ(run.lines().size(), 2u);
    run.includeOnly({"Adams"});
    run.setAmount(0, 0, "40");
    run.setLedgerRow(0, "1");
    ASSERT_TRUE(run.calculate({}).whole) << run.lines()[0].message;
    ASSERT_TRUE(run.preparePost().ok);
    ASSERT_TRUE(run.post().ok);
    statetax::EmployeeStateCertificate certificate;
    certificate.state = "OR";
    ASSERT_TRUE(replaceFile(s.dir / ("Adams" + std::string(statetax::kStateCertificateExt)),
                            statetax::stateCertificateFileText(certificate)));
    ASSERT_TRUE(writeEmployment(s.dir, "Adams", Employment{{Date{2026, 1, 5}, std::nullopt}, {}}));
    // The files named as their writers name them: a closed year, the other
    // frequency's ledger, opening balances, a saved pay period.
    ASSERT_TRUE(replaceFile(openLedgerPath(s.dir, "Adams", false), "x"));
    for (bool weekly : {true, false}) ASSERT_TRUE(replaceFile(closedYearPath(s.dir, "Adams", weekly, 2025), "x"));
    ASSERT_TRUE(replaceFile(openingBalancesPath(s.dir, "Adams", 2026), "x"));
    ASSERT_TRUE(replaceFile(s.dir / savedPeriodFileName("12/4/2026", "Adams", nullptr), "x"));

    std::set<std::string> adams;
    for (const fs::path& p : employeeFilesOnDisk(s.dir, "Adams")) adams.insert(p.filename().string());
    std::set<std::string> seen;
    for (const auto& entry : fs::directory_iterator(s.dir.path())) {
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file() || file.find("Adams") == std::string::npos) continue;
        EXPECT_TRUE(isProgramFileName(file)) << file;
        if (file.starts_with("Adams.x.")) {
            EXPECT_EQ(adams.count(file), 0u) << file << " is Adams.x's, not Adams's";
            continue;
        }
        EXPECT_EQ(adams.count(file), 1u) << file << " is Adams's but not on the list";
        seen.insert(file);
    }
    EXPECT_EQ(seen, adams);
    for (const char* must : {"Adams.use", "Adams.fw4", "Adams.sw4", "Adams.emp", "Adams.yrw", "Adams.hol"})
        EXPECT_EQ(adams.count(must), 1u) << must;
}

}  // namespace
}  // namespace qv
