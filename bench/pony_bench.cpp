// The batch-rating run's speed: one origin rated to all 56,586 Fullzip
// destinations of the sample tariff at one class and discount, the rows
// written to ponyout in one transaction (the old rows deleted first, so
// every pass writes the same rows); and those rows read back as the
// command line's text.

#include <benchmark/benchmark.h>

#include <sstream>

#include "ThirdPartyRating.h"
#include "engine/AppState.h"
#include "utilities/PonyRun.h"

namespace {

// The run's origin set on the scratch tariff; false (the benchmark skipped)
// when the tariff does not hold it.
bool setOrigin(benchmark::State& bench, tw::AppState& state) {
    if (tw::SetPonyOrigin(state, "30301")) return true;
    bench.SkipWithError("origin 30301 is not in the tariff");
    return false;
}

void BM_PonyRunFromOneOrigin(benchmark::State& bench) {
    tw::ScratchTariff tariff(tw::ChosenAppDir(TW_APP_DIR));
    tw::AppState& state = tariff.state();
    if (!setOrigin(bench, state)) return;
    std::int64_t rows = 0;
    for (auto _ : bench) rows = tw::RunPonyTable(state, "50", 25.0f, true);
    bench.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PonyRunFromOneOrigin)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PonyOutAsText(benchmark::State& bench) {
    tw::ScratchTariff tariff(tw::ChosenAppDir(TW_APP_DIR));
    tw::AppState& state = tariff.state();
    if (!setOrigin(bench, state)) return;
    tw::RunPonyTable(state, "50", 25.0f, true);
    std::size_t bytes = 0;
    for (auto _ : bench) {
        std::ostringstream text;
        tw::WritePonyOutCsv(state, text);
        bytes = text.str().size();
    }
    bench.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PonyOutAsText)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
