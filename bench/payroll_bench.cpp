// A payroll run of 1,000 employees (weekly and bi-weekly, every state method
// and the table method): Calculate, Post, and the register printed to PDF.
// Targets on the 2-core build machine: Calculate and Post each under 250 ms
// (each employee's files read once, the employees worked out on both cores),
// the register under one second. Post syncs only its own temporary files
// (side by side) and the folder; what is left of its time is mostly the
// renames over the old ledgers, which other writers on the disk lengthen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/payroll/payroll_run.h"
#include "forms/employee/new_open_save.h"
#include "forms/payroll/payroll_run_prints.h"
#include "forms/paysheet/app.h"
#include "forms/paysheet/pay_sheet_form.h"
#include "forms/state/state_form.h"
#include "gui/platform/qt_printer.h"
#include "platform/headless/scripted_ui.h"

namespace {

namespace fs = std::filesystem;
using Method = qv::StateForm::MethodBox;

constexpr int kEmployees = 1000;
constexpr qv::Date kToday{2018, 6, 15};

// The folder is made once: one employee of each kind through the program's
// own windows, then its files copied under the other names.
const fs::path& folder() {
    static const fs::path made = [] {
        fs::path dir = fs::temp_directory_path() / ("quorvane_payroll_bench_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "kinds");
        fs::copy_file(fs::path(QUORVANE_DATA) / "Federal18.dtt", dir / "kinds" / "Federal18.dtt");
        qv::platform::ScriptedUi ui;
        qv::platform::FixedClock clock(kToday);
        qv::App app(ui, clock, dir / "kinds");
        app.paySheetForm();
        const std::optional<Method> methods[] = {std::nullopt,    Method::Louis,  Method::Iowa,        Method::Missouri,
                                                 Method::Mass,    Method::Oregon, Method::Kentucky,    Method::Utah,
                                                 Method::Alabama, Method::Wiscon, Method::WisconApril, Method::NC,
                                                 Method::Ariz};
        int kind = 0;
        std::vector<std::string> kinds;
        for (const auto& m : methods)
            for (bool weekly : {true, false}) {
                const std::string name = "Kind" + std::to_string(kind++);
                ui.answerNo().answerInput(name);
                qv::NewUser(app);
                if (m) {
                    qv::StateForm& d = app.stateForm();
                    d.show();
                    d.pressMethodBox(*m);
                    d.OKButton_Click();
                }
                app.profile.HourRate = 10.0f + static_cast<float>(kind);
                app.profile.Weekly = weekly;
                app.profile.BiWeekly = !weekly;
                app.profile.FedStatus = kind % 3 ? "Single" : "Married";
                qv::saveEmployeeFiles(app);
                kinds.push_back(name);
            }
        fs::copy_file(dir / "kinds" / "Federal18.dtt", dir / "Federal18.dtt");
        for (int i = 0; i < kEmployees; ++i) {
            const std::string& from = kinds[static_cast<std::size_t>(i) % kinds.size()];
            char name[16];
            std::snprintf(name, sizeof name, "E%04d", i);
            for (const auto& e : fs::directory_iterator(dir / "kinds")) {
                if (e.path().stem() != from) continue;
                fs::copy_file(e.path(), dir / (name + e.path().extension().string()));
            }
        }
        fs::remove_all(dir / "kinds");
        // Removed when the program ends; the path outlives the statics.
        static const fs::path* remove = new fs::path(dir);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(*remove, ec);
        });
        return dir;
    }();
    return made;
}

// The run as the window and the command line drive it.
struct Run {
    qv::PayrollRun run{folder()};
    Run() {
        run.setPayDate("6/15/2018");
        run.loadEmployees();
        for (std::size_t i = 0; i < run.lines().size(); ++i) {
            run.setAmount(i, 0, i % 2 ? "40" : "80");
            run.setAmount(i, 3, std::to_string(i % 5));
        }
    }
    bool calculate() { return run.calculate(options()).whole; }
    static qv::PayrollRun::CalculateOptions options() {
        qv::PayrollRun::CalculateOptions o;
        o.threads = std::thread::hardware_concurrency();
        return o;
    }
};

void BM_RunCalculate(benchmark::State& state) {
    Run r;
    r.calculate();  // the first one writes what the employees' files lack
    for (auto _ : state) benchmark::DoNotOptimize(r.calculate());
    state.counters["employees"] = static_cast<double>(r.run.paidCount());
}
BENCHMARK(BM_RunCalculate)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_RunPost(benchmark::State& state) {
    Run r;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new date each time, so every ledger changes.
        r.run.setPayDate("6/" + std::to_string(1 + n++ % 28) + "/2018");
        r.calculate();
        if (!r.run.preparePost().ok) state.SkipWithError("not ready to post");
        state.ResumeTiming();
        benchmark::DoNotOptimize(r.run.post().ok);
    }
}
BENCHMARK(BM_RunPost)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_RegisterToPdf(benchmark::State& state) {
    qv::platform::ScriptedUi ui;
    qv::platform::FixedClock clock{kToday};
    qv::App app{ui, clock, folder()};
    Run r;
    r.calculate();
    const fs::path file = folder() / "register.pdf";
    for (auto _ : state) {
        auto printer = qv::gui::QtPrinter::toPdf(file);
        benchmark::DoNotOptimize(qv::printRunRegister(app, r.run, *printer));
    }
}
BENCHMARK(BM_RegisterToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
