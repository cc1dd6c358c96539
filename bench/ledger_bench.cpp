// The year ledger: posting into a full weekly year, loading and saving its
// file, exporting it to a workbook.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "engine/ledger/year_ledger.h"
#include "forms/ledger/ledger_export.h"
#include "forms/ledger/ledger_form.h"
#include "forms/ledger/ledger_grid_form.h"
#include "forms/ledger/year_files.h"
#include "forms/paysheet/app.h"
#include "platform/headless/scripted_ui.h"
#if __has_include("platform/xlsx_spreadsheet.h")
#include "platform/xlsx_spreadsheet.h"
// Defined only when the spreadsheet header is present; it gates the export benchmark at the end.
#define QV_HAVE_XLSX 1
#endif

namespace {

namespace fs = std::filesystem;
using namespace qv;

// A weekly year with every ledger slot filled and saved to disk, so each benchmark starts from a
// full ledger file; the destructor removes the folder.
struct FullYear {
    fs::path dir;
    platform::ScriptedUi ui;
    platform::FixedClock clock{Date{2018, 12, 28}};
    std::unique_ptr<App> app;
    PaySheetSnapshot figures;

    explicit FullYear(const char* name) {
        // The benchmark name and the process id keep the four fixtures' folders and concurrent
        // runs apart.
        dir = fs::temp_directory_path() / ("qv_bench_" + std::string(name) + "_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        app = std::make_unique<App>(ui, clock, dir);
        app->UserFile = "Bench";
        app->profile.Weekly = true;
        app->profile.DedName5 = "CrUnion";
        figures.txtWeek = "12/28/2018";
        // Eleven deduction strings, posted unchanged into every slot.
        figures.lbTaxDed = {"120.51", "62.37", "14.59", "40.12", "10.03", "5.00",
                            "2.50",   "7.25",  "30.00", "45.10", "20.00"};
        figures.TotalOt = 45.75f;
        figures.TotalTips = 12.5f;
        figures.GrossPay = 1003.17f;
        figures.NetPay = 812.34f;
        figures.lbSDI = "1,003.17";
        figures.lbSUI = "3.10";
        figures.lbCafe = "25.00";
        // Opens the ledger, pastes the same figures into each slot from 0 to kLedgerSlots-1, then
        // saves, so the load benchmark has a full file to read.
        openYearLedger(*app);
        for (int i = 0; i < kLedgerSlots; ++i) app->ledgerGridForm().PasteMe(i, figures);
        SaveAnnual(*app);
    }
    // Removal uses an error code, so a folder that cannot be removed does not throw from the
    // destructor.
    ~FullYear() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_PostIntoFullWeeklyLedger(benchmark::State& state) {
    FullYear year("post");
    LedgerGridForm& grid = year.app->ledgerGridForm();
    // The index wraps with the modulo: once the last slot has been posted, the next post goes back
    // to slot 0, so every post overwrites an already filled slot.
    int i = 0;
    for (auto _ : state) {
        grid.PasteMe(i, year.figures);
        i = (i + 1) % kLedgerSlots;
        benchmark::DoNotOptimize(year.app->ledger.TotGross);
    }
}
BENCHMARK(BM_PostIntoFullWeeklyLedger)->Unit(benchmark::kMicrosecond);

void BM_LoadFullWeeklyLedger(benchmark::State& state) {
    FullYear year("load");
    for (auto _ : state) {
        // Each pass re-reads the file that the constructor saved; nothing in the loop changes it.
        LoadAnnual(*year.app);
        benchmark::DoNotOptimize(year.app->ledger.TotGross);
    }
}
BENCHMARK(BM_LoadFullWeeklyLedger)->Unit(benchmark::kMicrosecond);

void BM_SaveFullWeeklyLedger(benchmark::State& state) {
    FullYear year("save");
    // Saves the same unchanged ledger each pass.
    for (auto _ : state) benchmark::DoNotOptimize(SaveAnnual(*year.app));
}
BENCHMARK(BM_SaveFullWeeklyLedger)->Unit(benchmark::kMicrosecond);

// The file's text alone, without the disk.
void BM_FullWeeklyLedgerTextRoundTrip(benchmark::State& state) {
    FullYear year("text");
    for (auto _ : state) {
        // Writes the ledger to text and reads it back into a fresh ledger, passing the same true
        // flag to both sides, with no file written.
        std::string text = yearLedgerFileText(year.app->ledger, true);
        YearLedger l;
        readYearLedgerText(text, "Bench.yrw", true, l);
        benchmark::DoNotOptimize(l.TotGross);
    }
}
BENCHMARK(BM_FullWeeklyLedgerTextRoundTrip)->Unit(benchmark::kMicrosecond);

#ifdef QV_HAVE_XLSX
void BM_ExportFullWeeklyLedgerToXlsx(benchmark::State& state) {
    FullYear year("export");
    platform::XlsxSpreadsheet sheet(year.ui);
    // The app holds a raw pointer to the stack sheet, so it is cleared after the loop, before the
    // sheet is destroyed.
    year.app->spreadsheet = &sheet;
    for (auto _ : state) {
        exportLedger(*year.app);
        // An empty saved path means the export wrote no workbook.
        if (sheet.savedPath().empty()) state.SkipWithError("the workbook was not written");
    }
    year.app->spreadsheet = nullptr;
}
BENCHMARK(BM_ExportFullWeeklyLedgerToXlsx)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
