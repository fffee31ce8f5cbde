// Rating speed end to end, from the two codes to the row charged, on the
// generated sample tariff as a third party: a fixed mix of 1,000 shipments
// (one to five lines, every weight break, US, cross-border and Canadian
// lanes), and the first rating after the database is opened.

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ThirdPartyRating.h"
#include "engine/AppState.h"
#include "engine/TariffDatabase.h"
#include "platform/db/ReadTransaction.h"
#include "platform/numtext/NumText.h"

namespace {

constexpr int kMixSize = 1000;

// Points spread over the sample's ZIPs and Canadian codes, Alaska, Hawaii
// and Puerto Rico left out (they rate through a gateway).
std::vector<std::string> spreadCodes(tw::AppState& state, const std::string& sql, int count) {
    std::vector<std::string> codes;
    for (const auto& row : state.db().dbTariff->query(sql, {std::int64_t{count}})) {
        codes.push_back(tw::valueText(row[0]));
    }
    return codes;
}

// The shipment mix: every 500 shipments take each lane kind (US-US most,
// then each way across the border and within Canada) with each line count
// (one to five) and each break band of the total; classes go through the
// freight list. Shipments the tariff would refuse (lanes it does not serve)
// are left out until 1,000 rate.
std::vector<tw::ShipmentInput> shipmentMix(tw::AppState& state) {
    const auto us = spreadCodes(state,
                                "SELECT zip FROM (SELECT zip, row_number() OVER (ORDER BY zip) AS n"
                                " FROM us_cities WHERE state NOT IN ('AK','HI','PR'))"
                                " WHERE n % 97 = 0 LIMIT ?",
                                200);
    const auto canada = spreadCodes(state,
                                    "SELECT zip || '1A1' FROM (SELECT zip, row_number() OVER"
                                    " (ORDER BY zip) AS n FROM can_cities) WHERE n % 53 = 0"
                                    " LIMIT ?",
                                    100);
    static const std::array<int, 10> kTotals = {180,   730,   1450,  3200,  7400,
                                                12600, 17300, 22800, 27100, 41000};
    static const std::array<const char*, 18> kClasses = {"50",  "55",   "60",  "65",  "70",  "77.5",
                                                         "85",  "92.5", "100", "110", "125", "150",
                                                         "175", "200",  "250", "300", "400", "500"};
    std::vector<tw::ShipmentInput> mix;
    for (std::size_t n = 0; mix.size() < kMixSize && n < 20 * kMixSize; ++n) {
        tw::ShipmentInput s;
        const std::size_t kind = n % 10;  // 0-5 US-US, 6 US-CA, 7 CA-US, 8-9 CA-CA
        const auto pick = [&](const std::vector<std::string>& codes, std::size_t salt) {
            return codes[(n * 7919 + salt) % codes.size()];
        };
        s.origin = kind <= 6 ? pick(us, 1) : pick(canada, 1);
        s.dest = kind <= 5 || kind == 7 ? pick(us, 3) : pick(canada, 3);
        const int total = kTotals[(n / 50) % kTotals.size()];
        const int lines = 1 + static_cast<int>((n / 10) % 5);
        for (int i = 0; i < lines; ++i) {
            const int share = i + 1 < lines ? total / lines : total - (lines - 1) * (total / lines);
            s.weights[i] = std::to_string(share);
            s.classes[i] = kClasses[(n + 5 * i) % kClasses.size()];
        }
        try {
            tw::RateThirdParty(state, s);
            mix.push_back(s);
        } catch (const std::exception&) {
            // not served or not rateable: not part of the mix
        }
    }
    return mix;
}

// Rates the mix over and over. Each rating runs in its own read transaction;
// with readTransaction the whole run shares one.
void rateMix(benchmark::State& bench, bool readTransaction) {
    tw::ScratchTariff tariff(tw::ChosenAppDir(TW_APP_DIR));
    const std::vector<tw::ShipmentInput> mix = shipmentMix(tariff.state());
    if (mix.size() < kMixSize) {
        bench.SkipWithError("the sample tariff rates fewer than 1,000 shipments of the mix");
        return;
    }
    std::optional<tw::ReadTransaction> transaction;
    if (readTransaction) transaction.emplace(*tariff.state().db().dbTariff);
    std::int64_t rated = 0;
    for (auto _ : bench) {
        for (const tw::ShipmentInput& s : mix) {
            benchmark::DoNotOptimize(tw::RateThirdParty(tariff.state(), s));
        }
        rated += static_cast<std::int64_t>(mix.size());
    }
    transaction.reset();
    bench.counters["shipments_per_second"] =
        benchmark::Counter(static_cast<double>(rated), benchmark::Counter::kIsRate);
}

void BM_RateShipmentMix(benchmark::State& bench) {
    rateMix(bench, false);
}
BENCHMARK(BM_RateShipmentMix)->Unit(benchmark::kMillisecond);

void BM_RateShipmentMixInReadTransaction(benchmark::State& bench) {
    rateMix(bench, true);
}
BENCHMARK(BM_RateShipmentMixInReadTransaction)->Unit(benchmark::kMillisecond);

// The mix rated once on a freshly opened tariff: nothing read before, so no
// grid file, transit-day matrix or row found by an earlier rating helps.
void BM_RateShipmentMixFirstPass(benchmark::State& bench) {
    std::vector<tw::ShipmentInput> mix;
    {
        tw::ScratchTariff tariff(tw::ChosenAppDir(TW_APP_DIR));
        mix = shipmentMix(tariff.state());
    }
    std::int64_t rated = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        auto tariff = std::make_unique<tw::ScratchTariff>(tw::ChosenAppDir(TW_APP_DIR));
        bench.ResumeTiming();
        for (const tw::ShipmentInput& s : mix) {
            benchmark::DoNotOptimize(tw::RateThirdParty(tariff->state(), s));
        }
        rated += static_cast<std::int64_t>(mix.size());
        bench.PauseTiming();
        tariff.reset();
        bench.ResumeTiming();
    }
    bench.counters["shipments_per_second"] =
        benchmark::Counter(static_cast<double>(rated), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RateShipmentMixFirstPass)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_FirstRatingAfterOpen(benchmark::State& bench) {
    tw::ShipmentInput s;
    s.origin = "60601";
    s.dest = "M5V2T6";
    s.classes = {"85", "70", "", "", ""};
    s.weights = {"700", "450", "", "", ""};
    for (auto _ : bench) {
        bench.PauseTiming();
        auto tariff = std::make_unique<tw::ScratchTariff>(tw::ChosenAppDir(TW_APP_DIR));
        bench.ResumeTiming();
        benchmark::DoNotOptimize(tw::RateThirdParty(tariff->state(), s));
        bench.PauseTiming();
        tariff.reset();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_FirstRatingAfterOpen)->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
