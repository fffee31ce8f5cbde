// The batch-rating test's own arithmetic: provinces of postal codes, the
// low-class replacement, and a run's ten net values worked by hand.

#include <gtest/gtest.h>

#include <string>

#include "engine/AppState.h"
#include "utilities/PonyRate.h"

namespace tw {
namespace {

TEST(PonyRate, ProvinceOfAPostalCodeFromItsFirstLetter) {
    const std::pair<const char*, const char*> cases[] = {
        {"B3A", "NS"}, {"C1A", "PE"}, {"E1A", "NB"}, {"G1A", "QC"}, {"H3A", "QC"},
        {"J4B", "QC"}, {"K1A", "ON"}, {"L8S", "ON"}, {"M5V", "ON"}, {"N6A", "ON"},
        {"P6B", "ON"}, {"R2C", "MB"}, {"S4P", "SK"}, {"T2P", "AB"}, {"V6B", ""},
        {"X0A", ""},   {"Y1A", ""},   {"A1A", ""},   {"", ""},      {"t2p", ""}};
    for (const auto& [code, province] : cases) EXPECT_EQ(CanadaPonyProv(code), province) << code;
}

TEST(PonyRate, LowClassesAreRatedOneStepUp) {
    const std::pair<const char*, const char*> fields[] = {
        {" 50.0", " 51.0"}, {" 55.0", " 56.0"}, {" 60.0", " 61.0"}, {" 65.0", " 66.0"},
        {" 70.0", " 70.5"}, {" 51.0", " 51.0"}, {" 77.5", " 77.5"}, {"100.0", "100.0"},
        {"50.0", "50.0"},   {"     ", "     "}};
    for (const auto& [field, rated] : fields) EXPECT_EQ(PonyTestClass(field), rated) << field;

    const std::pair<const char*, float> chosen[] = {{"50", 51},   {"55", 56},    {"60", 61},
                                                    {"65", 66},   {"70", 70.5f}, {"77.5", 77.5f},
                                                    {"100", 100}, {"500", 500}};
    for (const auto& [cls, rated] : chosen) EXPECT_EQ(PonyRunClass(cls), rated) << cls;
}

// Grid row (cents): 10000, 4000, 3000, 2000, 1000, 900, 800, 700, 600, 500,
// 400; market 1.1, origin 1.2, destination 1. Each amount goes through the
// factors in cents, to the cent at each step (4000: 4400, 5280, 5280), the
// minimum charge is then taken in dollars, each rate is the factored amount
// / 100 x 51 / 100 (class 50) to the cent, and every value is net of the
// discount to the cent (+ 0.00001 before each rounding).
TEST(PonyRate, RunValuesGoThroughTheFactorsThenTheClassThenTheDiscount) {
    AppState state(AppPaths{});
    LaneInfo& lane = state.rating.Lane;
    const std::array<std::int32_t, 11> row = {10000, 4000, 3000, 2000, 1000, 900,
                                              800,   700,  600,  500,  400};
    std::copy(row.begin(), row.end(), lane.GridRates.begin());
    lane.MarketFactor = 1.1f;
    lane.OriginFactor = 1.2f;
    lane.DestFactor = 1.0f;

    struct Case {
        float discount;
        PonyValues values;
        const char* arithmetic;
    } cases[] = {
        {0,
         {132.00f, 26.93f, 20.20f, 13.46f, 6.73f, 6.06f, 5.39f, 4.71f, 4.04f, 3.37f},
         "13200 / 100; 52.80 x .51 = 26.928; 39.60 x .51 = 20.196; 26.40 x .51 = 13.464; "
         "13.20 x .51 = 6.732; 11.88 x .51 = 6.0588; 10.56 x .51 = 5.3856; 9.24 x .51 = "
         "4.7124; 7.92 x .51 = 4.0392; 6.60 x .51 = 3.366"},
        {25,
         {99.00f, 20.20f, 15.15f, 10.10f, 5.05f, 4.55f, 4.04f, 3.53f, 3.03f, 2.53f},
         "x .75: 99.00; 20.1975; 15.15; 10.095; 5.0475; 4.545; 4.0425; 3.5325; 3.03; 2.5275, "
         "each + 0.00001 to the cent"},
    };
    for (const Case& c : cases) {
        const PonyValues values = BuildPonyRateTable(state, PonyRunClass("50"), c.discount);
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(values[i], c.values[i]) << "value " << i << ": " << c.arithmetic;
    }
}

// A run's class step and net factor are formed in double: the class / 100
// is no stored value, and PonyNetFactor is made single once from the
// discount as typed. Each row is a lane where a single class step or a
// net factor rounded twice would give another cent.
TEST(PonyRate, RunValuesTakeTheClassAndTheNetFactorInDouble) {
    const struct {
        std::int32_t grid;  // cents, every break and the minimum alike
        float market, origin;
        const char* cls;
        double discount;
        float value;  // the break-1 value
        const char* arithmetic;
    } cases[] = {
        {14056, 1.1f, 1.2f, "50", 0, 94.63f,
         "14056 x 1.1 = 15461.60, x 1.2 = 18553.92 (single 18553.9199); / 100 x 51 / 100 = "
         "94.6249916 + 0.00001 -> 94.63 (51 / 100 as a single, 0.50999999, gives 94.6249900 "
         "-> 94.62); net factor 1"},
        {903, 1, 1, "100", 6.7, 8.43f,
         "9.03 at class 100; net factor 1 - 6.7 / 100 = 0.933, single 0.93300003; x 9.03 = "
         "8.4249900 + 0.00001 -> 8.43 (the factor rounded twice, 0.93299997, gives 8.42)"},
    };
    for (const auto& c : cases) {
        AppState state(AppPaths{});
        LaneInfo& lane = state.rating.Lane;
        lane.GridRates.fill(c.grid);
        lane.MarketFactor = c.market;
        lane.OriginFactor = c.origin;
        lane.DestFactor = 1.0f;
        const PonyValues values = BuildPonyRateTable(state, PonyRunClass(c.cls), c.discount);
        EXPECT_EQ(values[1], c.value) << c.arithmetic;
    }
}

}  // namespace
}  // namespace tw
