// Rendering a pay stub and a check to a PDF file, as the print commands do.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../tests/printing/stub_fixture.h"
#include "forms/printing/check_print.h"
#include "forms/printing/pay_stub.h"
#include "gui/platform/qt_printer.h"

namespace {

// Both outputs go to fixed names in the system temporary folder and are removed after their loop.
std::filesystem::path outFile(const char* name) { return std::filesystem::temp_directory_path() / name; }

void BM_PayStubToPdf(benchmark::State& state) {
    // The GUI application must exist before any Qt printer is created.
    qv::gui::ensureGuiApplication();
    // Stub data is built once, outside timing.
    const qv::StubData d = qv::testing::weekOfDecember();
    const auto file = outFile("quorvane_bench_stub.pdf");
    for (auto _ : state) {
        // A new PDF printer each pass overwrites the same file; endDocument finishes the page
        // before the count is read.
        auto printer = qv::gui::QtPrinter::toPdf(file);
        qv::printPayStubLayout(*printer, d);
        printer->endDocument();
        benchmark::DoNotOptimize(printer->pagesPrinted());
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_PayStubToPdf)->Unit(benchmark::kMillisecond);

void BM_CheckToPdf(benchmark::State& state) {
    qv::gui::ensureGuiApplication();
    const qv::StubData d = qv::testing::weekOfDecember();
    const auto file = outFile("quorvane_bench_check.pdf");
    for (auto _ : state) {
        auto printer = qv::gui::QtPrinter::toPdf(file);
        // Prints the check face and the stub data onto one document, with the two trailing
        // arguments passed as given.
        qv::printCheckLayout(*printer, qv::testing::faceOf(), d, 0, 3);
        printer->endDocument();
        benchmark::DoNotOptimize(printer->pagesPrinted());
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_CheckToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
