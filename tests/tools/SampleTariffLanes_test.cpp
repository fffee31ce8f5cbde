// Known lanes of the sample tariff, read through the program's own readers:
// the typed codes looked up as points, the rate base read from the
// matrices, the grid row loaded and the transit days taken between the
// serving centres. Each rate base is also decoded from the files by hand,
// so the readers and the generated files are held against each other.

#include "TariffFiles.h"

#include <gtest/gtest.h>

#include "engine/Lanes.h"

namespace tw::test {
namespace {

class SampleTariffLanes : public ::testing::Test {
protected:
    TariffFiles files;
    SampleTariff sample;

    // The lane's rate base as the program reads it; it must agree with the
    // bytes decoded by hand.
    std::string rateBase(const std::string& origin, const std::string& dest) {
        const std::string base = LookUpLaneRateBase(sample.state(), origin, dest);
        EXPECT_EQ(base, files.laneBetween(origin, dest).rateBase()) << origin << " to " << dest;
        return base;
    }
    // The grid row of a served lane: minimum charge, then the ten breaks.
    std::array<std::int32_t, 11> gridRow(const std::string& base) {
        LoadRateGrid(sample.state(), std::stoi(base));
        const auto& rates = sample.state().rating.Lane.GridRates;
        std::array<std::int32_t, 11> row{};
        std::copy(rates.begin(), rates.begin() + 11, row.begin());
        return row;
    }
};

// Great-circle miles between the two places, times 1.2 for the road, one
// grid row per 8 road miles: the row should lie within the band given.
TEST_F(SampleTariffLanes, LanesGetTheirGridAndMileageRow) {
    struct Case {
        const char* origin;
        const char* dest;
        const char* why;
        const char* grid;
        int lowestRow, highestRow;
    };
    const Case cases[] = {
        // About 710 miles, 850 road miles: rows 100 to 115; both ends in IL / NY (PLT).
        {"10001", "60601", "New York to Chicago", "020", 95, 125},
        {"60601", "10001", "Chicago to New York", "020", 95, 125},
        // Toronto to Calgary, about 1,690 miles, 2,030 road miles: row about 254.
        {"M5V2T6", "T2P1J9", "within Canada: grid 080", "080", 235, 275},
        // Chicago to Toronto, about 440 miles.
        {"60601", "M5V3L9", "US to Canada", "050", 55, 80},
        {"M5V2T6", "60601", "Canada to US", "060", 55, 80},
        // Chicago to Peoria, about 130 miles.
        {"60601", "61602", "within Illinois", "020", 15, 25},
        // Los Angeles to San Francisco, about 350 miles.
        {"90012", "94103", "within the west (PKR)", "030", 45, 60},
        // Dallas to Atlanta, about 720 miles, both PMD.
        {"75201", "30303", "within PMD", "010", 95, 125},
        // Los Angeles to New York, about 2,450 miles.
        {"90012", "10001", "between regions", "040", 340, 390},
    };
    for (const Case& c : cases) {
        const std::string base = rateBase(c.origin, c.dest);
        ASSERT_NE(base, "099099") << c.why;
        EXPECT_EQ(sample.state().rating.Lane.GridNumber, c.grid) << c.why << ": " << base;
        const int row = std::stoi(base) % 1000;
        EXPECT_GE(row, c.lowestRow) << c.why << ": " << base;
        EXPECT_LE(row, c.highestRow) << c.why << ": " << base;
        // The row exists in the grid file (LoadRateGrid throws otherwise)
        // and holds a minimum charge.
        EXPECT_GT(gridRow(base)[0], 0) << c.why << ": " << base;
    }
}

TEST_F(SampleTariffLanes, UnservedLanesReadNotServed) {
    struct Case {
        const char* origin;
        const char* dest;
        const char* why;
    };
    const Case cases[] = {
        {"10001", "X0A0H0", "to Nunavut"},
        {"X0A0H0", "M5V2T6", "from Nunavut"},
        {"99501", "60601", "from Alaska to the mainland"},
        {"96813", "90012", "from Hawaii to the mainland"},
        {"M5V2T6", "96813", "from Canada to Hawaii"},
    };
    for (const Case& c : cases) {
        // Bytes 9, 90 and 99.
        EXPECT_EQ(rateBase(c.origin, c.dest), "099099") << c.why;
        EXPECT_EQ(sample.state().rating.Lane.GridNumber, "099") << c.why;
    }
}

// The rows the worked examples of the rating rules use, on named lanes.
TEST_F(SampleTariffLanes, WorkedExampleRowsSitOnTheirLanes) {
    struct Case {
        const char* origin;
        const char* dest;
        const char* rateBase;
        std::array<std::int32_t, 11> row;
    };
    const Case cases[] = {
        {"75201",
         "75001",
         "001901",
         {9550, 4000, 3500, 2500, 2200, 2000, 1500, 1400, 1300, 1200, 1100}},
        {"75201",
         "75201",
         "001901",
         {9550, 4000, 3500, 2500, 2200, 2000, 1500, 1400, 1300, 1200, 1100}},
        // 1,000 lb at 10.01 per cwt.
        {"77002", "77301", "001902", {9000, 1500, 1200, 1001, 900, 750, 650, 600, 560, 520, 500}},
        // 2,000 lb at 12.10 per cwt into New York.
        {"19103",
         "10001",
         "001903",
         {10500, 2900, 2300, 1800, 1210, 1100, 950, 900, 850, 800, 750}},
    };
    for (const Case& c : cases) {
        const std::string base = rateBase(c.origin, c.dest);
        EXPECT_EQ(base, c.rateBase) << c.origin << " to " << c.dest;
        EXPECT_EQ(sample.state().rating.Lane.GridNumber, "001") << c.origin << " to " << c.dest;
        EXPECT_EQ(gridRow(base), c.row) << c.origin << " to " << c.dest;
    }
}

TEST_F(SampleTariffLanes, RatesRiseWithDistance) {
    // Chicago to Peoria, to New York, to Los Angeles: each farther.
    const char* const dests[] = {"61602", "10001", "90012"};
    std::array<std::int32_t, 11> previous{};
    for (const char* dest : dests) {
        const std::array<std::int32_t, 11> row = gridRow(rateBase("60601", dest));
        for (int i = 0; i < 11; ++i)
            EXPECT_GT(row[i], previous[i]) << "to " << dest << " value " << i;
        previous = row;
    }
}

TEST_F(SampleTariffLanes, HawaiiGatewaysTieFromChicagoAndNotFromSeattle) {
    EXPECT_EQ(rateBase("60601", "90744"), rateBase("60601", "94606"));
    const int seattleToSeattle = std::stoi(rateBase("98101", "98124")) % 1000;
    const int seattleToLosAngeles = std::stoi(rateBase("98101", "90744")) % 1000;
    EXPECT_LT(seattleToSeattle, seattleToLosAngeles);
}

TEST_F(SampleTariffLanes, TransitDaysFollowDistance) {
    struct Case {
        const char* origin;
        const char* dest;
        int fewest, most;
    };
    const Case cases[] = {
        {"60601", "60602", 1, 1},   // one centre
        {"60601", "61602", 1, 1},   // about 160 road miles: next day
        {"90012", "10001", 7, 7},   // about 2,950 road miles: at most 7 days
        {"60601", "M5V2T6", 3, 4},  // about 530 road miles and the border
        {"60601", "X0A0H0", 0, 0},  // Nunavut: no standard
        {"96813", "90012", 0, 0},   // from Hawaii: no standard
        {"58852", "60601", 0, 0},   // a ZIP no centre serves ("BZC")
    };
    for (const Case& c : cases) {
        const int days = GetServiceDays(sample.state(), c.origin, c.dest);
        EXPECT_GE(days, c.fewest) << c.origin << " to " << c.dest;
        EXPECT_LE(days, c.most) << c.origin << " to " << c.dest;
    }
}

}  // namespace
}  // namespace tw::test
