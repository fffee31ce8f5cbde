// Laying one value out in a box of the printed bill: a single word as long
// as a party's box once took (5,000 and 32,767 characters, no blank to wrap
// at) in the 202 x 15 pt party box and in the 532 x 46 pt instructions box,
// and the 255 characters of the instructions in a box narrower than one
// character. Target: under 10 ms for each.

#include <benchmark/benchmark.h>

#include <string>

#include "billoflading/FormTextLayout.h"

namespace {

void BM_LongWordInPartyBox(benchmark::State& bench) {
    const std::string word(static_cast<std::size_t>(bench.range(0)), 'W');
    for (auto _ : bench) benchmark::DoNotOptimize(tw::FitFormText(word, 202, 15, 9));
}
BENCHMARK(BM_LongWordInPartyBox)->Arg(5000)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_LongWordInInstructionsBox(benchmark::State& bench) {
    const std::string word(static_cast<std::size_t>(bench.range(0)), 'W');
    for (auto _ : bench) benchmark::DoNotOptimize(tw::FitFormText(word, 532, 46, 9));
}
BENCHMARK(BM_LongWordInInstructionsBox)->Arg(5000)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_InstructionsInANarrowBox(benchmark::State& bench) {
    std::string instructions;
    while (instructions.size() < 255) instructions += "Call the dock office before delivery. ";
    instructions.resize(255);
    for (auto _ : bench) benchmark::DoNotOptimize(tw::FitFormText(instructions, 3, 46, 9));
}
BENCHMARK(BM_InstructionsInANarrowBox)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
