// The pay calculation on records alone, without any window or file: the
// engine as the pay sheet drives it once the boxes are read. Target: under
// 2 microseconds a period.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "engine/federal/federal_tables.h"
#include "engine/paysheet/pay_calculation.h"
#include "engine/state/generic_state_tax.h"

namespace {

// Reads the shipped federal table file whole, in binary mode, and parses it; the benchmark calls
// this once before timing, so the loop never touches the disk.
qv::FederalTables shippedTables() {
    std::ifstream in(std::string(QUORVANE_DATA) + "/Federal18.dtt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return qv::parseFederalTables(text.str());
}

// Everything the calculation reads is built once here; only the pay period, the records bundle and
// the calculation itself are inside the timed loop.
void BM_EngineCalculation(benchmark::State& state) {
    const qv::FederalTables federal = shippedTables();
    qv::EmployeeProfile profile;
    profile.HourRate = 12.5f;
    profile.BiWeekly = 1;
    profile.FedStatus = "Married";
    profile.FedExemptions = "2";
    profile.StateStatus = "Married";
    profile.StateExemptions = 2;
    qv::StateTaxSettings settings;
    // Ten thresholds paired index by index with the ten rates on the next line; the two lists must
    // stay the same length.
    settings.StateMinBM = {0, 327, 450, 535, 823, 3102, 3723, 4140, 6063, 8137};
    settings.StatePerBM = {0.04f, 0.045f, 0.0525f, 0.059f, 0.0633f, 0.0657f, 0.0783f, 0.0833f, 0.0785f, 0.0707f};
    const qv::CityTaxTables city = qv::NewYorkCityTables();
    const qv::NonCityTable nonCity = qv::DefaultNonCityTable();
    const qv::YearLedger ledger;
    for (auto _ : state) {
        // A fresh period each pass, with its results cleared, so no figures from the previous pass
        // feed into this one.
        qv::PayPeriod period;
        period.clearResults();
        period.StrHrs = 40;
        period.OtHrs = 3;
        period.Avas = 8;
        period.TipsHrs = 4;
        const qv::PayRecords records{profile, federal, settings, city, nonCity, qv::Currency(), 7.5f};
        // The lambda is the state step that calculatePay runs: the generic state tax on the
        // period, with an empty ledger, and a default step result.
        const bool done = qv::calculatePay(
            records, false,
            [&](qv::PayPeriod& p) {
                qv::GetStateTax({profile, settings, ledger}, p);
                return qv::StateStepResult{};
            },
            period);
        // Both results go through DoNotOptimize so the compiler cannot drop the calculation as
        // unused.
        benchmark::DoNotOptimize(done);
        benchmark::DoNotOptimize(period.NetPay);
    }
}
BENCHMARK(BM_EngineCalculation);

}  // namespace
