// A payroll run of 2019 or later: 1,000 weekly employees paid in 2026 with
// the first weeks of the year posted. Calculate, and the register with the
// employer's taxes, which reads the whole year, as the run window makes it
// after Calculate. Target on the 2-core build machine: Calculate under
// 250 ms, the register under 250 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/payroll/payroll_run.h"
#include "forms/employee/new_open_save.h"
#include "forms/payroll/payroll_run_prints.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "platform/headless/scripted_ui.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEmployees = 1000;
constexpr const char* kShipped[] = {"Federal18.dtt", "TaxYear2018.txt", "TaxYear2026.txt"};

qv::PayrollRun::CalculateOptions options() {
    qv::PayrollRun::CalculateOptions o;
    o.threads = std::thread::hardware_concurrency();
    return o;
}

void payEveryone(qv::PayrollRun& run, const std::string& date) {
    run.setPayDate(date);
    for (std::size_t i = 0; i < run.lines().size(); ++i) {
        run.setAmount(i, 0, i % 2 ? "40" : "36");
        run.setAmount(i, 1, std::to_string(i % 4));
    }
}

// One employee made through the program's windows, its files copied under
// the other names, then four weeks of January posted by the run.
const fs::path& folder() {
    static const fs::path made = [] {
        fs::path dir = fs::temp_directory_path() / ("quorvane_run2026_bench_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "kind");
        for (const char* f : kShipped) fs::copy_file(fs::path(QUORVANE_DATA) / f, dir / "kind" / f);
        {
            qv::platform::ScriptedUi ui;
            qv::platform::FixedClock clock(qv::Date{2026, 1, 2});
            qv::App app(ui, clock, dir / "kind");
            app.paySheetForm();
            ui.answerNo().answerInput("Kind");
            qv::NewUser(app);
            app.profile.HourRate = 21.5f;
            qv::saveEmployeeFiles(app);
        }
        for (const char* f : kShipped) fs::copy_file(dir / "kind" / f, dir / f);
        for (int i = 0; i < kEmployees; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "E%04d", i);
            for (const auto& e : fs::directory_iterator(dir / "kind"))
                if (e.path().stem() == "Kind") fs::copy_file(e.path(), dir / (name + e.path().extension().string()));
        }
        fs::remove_all(dir / "kind");
        qv::PayrollRun run{dir};
        run.loadEmployees();
        for (const char* date : {"1/2/2026", "1/9/2026", "1/16/2026", "1/23/2026"}) {
            payEveryone(run, date);
            run.calculate(options());
            if (!run.preparePost().ok || !run.post().ok) std::fprintf(stderr, "January %s not posted\n", date);
        }
        static const fs::path* remove = new fs::path(dir);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(*remove, ec);
        });
        return dir;
    }();
    return made;
}

struct Run {
    qv::PayrollRun run{folder()};
    Run() {
        run.loadEmployees();
        payEveryone(run, "1/30/2026");
    }
};

void BM_RunCalculate2026(benchmark::State& state) {
    Run r;
    r.run.calculate(options());
    for (auto _ : state) benchmark::DoNotOptimize(r.run.calculate(options()).whole);
    state.counters["employees"] = static_cast<double>(r.run.paidCount());
}
BENCHMARK(BM_RunCalculate2026)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_RunRegister2026(benchmark::State& state) {
    Run r;
    r.run.calculate(options());
    for (auto _ : state) benchmark::DoNotOptimize(qv::runRegister(r.run).showsEmployerTaxes);
    state.counters["employees"] = static_cast<double>(r.run.paidCount());
}
BENCHMARK(BM_RunRegister2026)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
