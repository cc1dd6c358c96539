// The pay calculation: the pay service alone on records already read, and a
// whole ADD with its file reads and the save-all.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/employee/employee_records.h"
#include "engine/paysheet/pay_service.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "platform/headless/scripted_ui.h"

namespace {

struct Session {
    std::filesystem::path folder;
    qv::platform::ScriptedUi ui;
    qv::platform::FixedClock clock{qv::Date{2018, 6, 1}};
    std::unique_ptr<qv::App> app;
    Session() {
        folder = std::filesystem::temp_directory_path() / ("quorvane_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(std::filesystem::path(QUORVANE_DATA) / "Federal18.dtt", folder / "Federal18.dtt",
                                   std::filesystem::copy_options::overwrite_existing);
        app = std::make_unique<qv::App>(ui, clock, folder);
        app->profile.HourRate = 12.5f;
        app->paySheetForm();
    }
    ~Session() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void type() {
        auto& s = app->paySheetForm();
        s.txtAmount = {"40", "", "3", "2", "8", "", "25.50", "4"};
    }
};

void BM_ComputationAlone(benchmark::State& state) {
    Session s;
    s.type();
    s.app->paySheetForm().cmdCal_Click();
    std::string refusal;
    const std::optional<qv::PayYear> year = qv::loadPayYear(s.folder, "6/1/2018", &refusal);
    qv::EmployeeRecords records;
    if (!year || qv::readEmployeeRecords(s.folder, "", records)) {
        state.SkipWithError("the employee or the year could not be read");
        return;
    }
    qv::PayInput input;
    input.amounts = {"40", "", "3", "2", "8", "", "25.50", "4"};
    input.payDate = "6/1/2018";
    for (auto _ : state) benchmark::DoNotOptimize(qv::payEmployee(s.folder, records, *year, input, 12.5f).outcome);
}
BENCHMARK(BM_ComputationAlone);

void BM_WholeCalculation(benchmark::State& state) {
    Session s;
    for (auto _ : state) {
        s.type();
        s.app->paySheetForm().cmdCal_Click();
    }
}
BENCHMARK(BM_WholeCalculation)->Unit(benchmark::kMillisecond);

// The usual ADD: the same employee, nothing changed since the last one, so
// the save-all finds every file already holding its bytes and writes none
// (no fsync, no rename). Target: under 1 ms on a local disk.
void BM_WholeAddFilesUnchanged(benchmark::State& state) {
    Session s;
    s.type();
    s.app->paySheetForm().cmdCal_Click();
    struct stat before {};
    ::stat((s.folder / ".use").c_str(), &before);
    for (auto _ : state) {
        s.type();
        s.app->paySheetForm().cmdCal_Click();
    }
    struct stat after {};
    ::stat((s.folder / ".use").c_str(), &after);
    if (before.st_ino != after.st_ino) state.SkipWithError("an unchanged file was written again");
}
BENCHMARK(BM_WholeAddFilesUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
