// A city name typed in place of a code: the search of every city table for
// the name, on the generated sample tariff, outside any transaction (so no
// search is answered from rows remembered by an earlier one). A spread of
// US and Canadian names as stored and in lower case, and the Alaska and
// Hawaii delivery points found only by their names.

#include <benchmark/benchmark.h>

#include <cctype>
#include <string>
#include <vector>

#include "ThirdPartyRating.h"
#include "engine/AppState.h"
#include "engine/CitySearch.h"
#include "engine/TariffDatabase.h"

namespace {

std::vector<std::string> spreadNames(tw::AppState& state, const std::string& table, int step) {
    std::vector<std::string> names;
    const auto rows = state.db().dbTariff->query(
        "SELECT city FROM (SELECT city, row_number() OVER (ORDER BY city) AS n FROM"
        " (SELECT DISTINCT city FROM \"" + table + "\")) WHERE n % ? = 0 LIMIT 100",
        {std::int64_t{step}});
    for (const auto& row : rows) names.push_back(tw::valueText(row[0]));
    return names;
}

std::vector<std::string> searchedNames(tw::AppState& state) {
    std::vector<std::string> names = spreadNames(state, "us_cities", 97);
    for (std::string& name : spreadNames(state, "can_cities", 13)) names.push_back(name);
    const std::size_t stored = names.size();
    for (std::size_t i = 0; i < stored; i += 2) {
        std::string lower = names[i];
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        names.push_back(lower);
    }
    for (const char* offshore : {"FAIRBANKS", "honolulu oahu", "ATLANTIS"}) names.push_back(offshore);
    return names;
}

void BM_FindCityMatches(benchmark::State& bench) {
    tw::ScratchTariff tariff(tw::ChosenAppDir(TW_APP_DIR));
    const std::vector<std::string> names = searchedNames(tariff.state());
    std::int64_t searched = 0;
    for (auto _ : bench) {
        for (const std::string& name : names) {
            benchmark::DoNotOptimize(tw::FindCityMatches(tariff.state(), name, 1));
        }
        searched += static_cast<std::int64_t>(names.size());
    }
    bench.counters["searches_per_second"] =
        benchmark::Counter(static_cast<double>(searched), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FindCityMatches)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
