// Loading and saving the whole set of an employee's profile files: ".use",
// ".and", ".cfe", ".ovw" and the leave file ".hol".
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "forms/employee/profile_files.h"
#include "forms/leave/leave_files.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "platform/headless/scripted_ui.h"

namespace {

using namespace qv;

// An employee folder with a full profile, every overtime row and every leave row saved, so the
// load and save benchmarks work on complete files; the destructor deletes it.
struct Employee {
    std::filesystem::path dir;
    platform::ScriptedUi ui;
    platform::FixedClock clock{Date{2018, 6, 15}};
    std::unique_ptr<App> app;

    Employee() {
        dir = std::filesystem::temp_directory_path() / ("qv_profile_bench_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::error_code ec;
        // A failed copy is ignored here rather than thrown.
        std::filesystem::copy_file(std::filesystem::path(QUORVANE_DATA) / "Federal18.dtt", dir / "Federal18.dtt", ec);
        app = std::make_unique<App>(ui, clock, dir);
        app->paySheetForm();
        app->UserFile = "Bench";
        EmployeeProfile& p = app->profile;
        p.HourRate = 18.25f;
        p.FedStatus = "Married";
        p.FedExemptions = "2";
        p.Weekly = true;
        p.KpPer = 1;
        p.KPlan = 4;
        p.DedName5 = "CrUnion";
        p.DedName6 = "Bond";
        p.DedName7 = "Dues";
        p.DedName8 = "Pension";
        p.DedName9 = "Health Ins";
        p.EmpName = "Ann Bench";
        p.EmpAddress = "1 Main St";
        p.EmpCityStateZip = "Albany, NY 12207";
        p.EmpSsn = "000-00-0000";
        p.SpareVar[3] = NumOrText(1.5);
        // Row i gets the month 1 + i % 12, the day 1 + i % 28 and the amount 10 + i followed by
        // ".25"; for example, row 13 gives "2/14/2018" and "23.25".
        for (std::size_t i = 0; i < kOtRows; ++i) {
            app->overtime.OtWeekEnd[i] = std::to_string(1 + i % 12) + "/" + std::to_string(1 + i % 28) + "/2018";
            app->overtime.OtAmount[i] = std::to_string(10 + i) + ".25";
        }
        // Each leave row takes half a day dated in January; row 0 is dated "1/1/2018".
        for (std::size_t i = 0; i < kLeaveRows; ++i) {
            app->leave.VacTaken[i] = 0.5f;
            app->leave.VacDate[i] = "1/" + std::to_string(i + 1) + "/2018";
        }
        // These saves write the files that BM_LoadProfileFiles reads back.
        SaveOT(*app);
        saveLeaveFile(*app);
    }
    ~Employee() {
        // The app is destroyed before its folder is removed.
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_LoadProfileFiles(benchmark::State& state) {
    Employee e;
    for (auto _ : state) {
        // The && stops early: the leave file is not loaded when LoadProfile returns false.
        bool ok = LoadProfile(*e.app) && loadLeaveFile(*e.app);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_LoadProfileFiles)->Unit(benchmark::kMicrosecond);

void BM_SaveProfileFiles(benchmark::State& state) {
    Employee e;
    for (auto _ : state) {
        // As with loading, the leave file is not saved when SaveOT returns false.
        bool ok = SaveOT(*e.app) && saveLeaveFile(*e.app);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_SaveProfileFiles)->Unit(benchmark::kMicrosecond);

// The text of the files alone, without the disk.
void BM_ProfileFileTexts(benchmark::State& state) {
    Employee e;
    // The file set is built from the app's profile, overtime and state records, and every text
    // below is made from it except the leave text.
    ProfileFileSet set{e.app->profile, e.app->overtime, e.app->state};
    for (auto _ : state) {
        // All five file texts are joined into one string so none of them can be optimized away.
        std::string all = useFileText(set) + andFileText(set) + cfeFileText(set) +
                          overtimeRowsText(set.overtime, true) + leaveFileText(e.app->leave);
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(BM_ProfileFileTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
