// Known lanes of the sample tariff, decoded from the files by hand: the
// lanes that the rating rules' worked examples and the data README name.

#include "TariffFiles.h"

#include <gtest/gtest.h>

namespace tw::test {
namespace {

class SampleTariffLanes : public ::testing::Test {
protected:
    TariffFiles files;
};

// Great-circle miles between the two places, times 1.2 for the road, one
// grid row per 8 road miles: the row should lie within the band given.
TEST_F(SampleTariffLanes, LanesGetTheirGridAndMileageRow) {
    struct Case {
        const char* origin;
        const char* dest;
        const char* why;
        int grid;
        int lowestRow, highestRow;
    };
    const Case cases[] = {
        // About 710 miles, 850 road miles: rows 100 to 115; both ends in IL / NY (PLT).
        {"10001", "60601", "New York to Chicago", 20, 95, 125},
        {"60601", "10001", "Chicago to New York", 20, 95, 125},
        // Toronto to Calgary, about 1,690 miles, 2,030 road miles: row about 254.
        {"M5V2T6", "T2P1J9", "within Canada: grid 080", 80, 235, 275},
        // Chicago to Toronto, about 440 miles.
        {"60601", "M5V3L9", "US to Canada", 50, 55, 80},
        {"M5V2T6", "60601", "Canada to US", 60, 55, 80},
        // Chicago to Peoria, about 130 miles.
        {"60601", "61602", "within Illinois", 20, 15, 25},
        // Los Angeles to San Francisco, about 350 miles.
        {"90012", "94103", "within the west (PKR)", 30, 45, 60},
        // Dallas to Atlanta, about 720 miles, both PMD.
        {"75201", "30303", "within PMD", 10, 95, 125},
        // Los Angeles to New York, about 2,450 miles.
        {"90012", "10001", "between regions", 40, 340, 390},
    };
    for (const Case& c : cases) {
        const LaneBytes lane = files.laneBetween(c.origin, c.dest);
        ASSERT_TRUE(lane.served()) << c.why;
        EXPECT_EQ(lane.grid(), c.grid) << c.why << ": " << lane.rateBase();
        EXPECT_GE(lane.row(), c.lowestRow) << c.why << ": " << lane.rateBase();
        EXPECT_LE(lane.row(), c.highestRow) << c.why << ": " << lane.rateBase();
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
        const LaneBytes lane = files.laneBetween(c.origin, c.dest);
        EXPECT_EQ(lane.rateBase(), "099099") << c.why;
        EXPECT_EQ(lane.grd, 9) << c.why;
        EXPECT_EQ(lane.lns, 90) << c.why;
        EXPECT_EQ(lane.map, 99) << c.why;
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
        const LaneBytes lane = files.laneBetween(c.origin, c.dest);
        EXPECT_EQ(lane.rateBase(), c.rateBase) << c.origin << " to " << c.dest;
        const auto row = files.gridRow(lane.grid(), lane.row());
        ASSERT_TRUE(row) << c.rateBase;
        EXPECT_EQ(*row, c.row) << c.origin << " to " << c.dest;
    }
}

TEST_F(SampleTariffLanes, RatesRiseWithDistance) {
    // Chicago to Peoria, to New York, to Los Angeles: each farther.
    const char* const dests[] = {"61602", "10001", "90012"};
    std::array<std::int32_t, 11> previous{};
    for (const char* dest : dests) {
        const LaneBytes lane = files.laneBetween("60601", dest);
        const auto row = files.gridRow(lane.grid(), lane.row()).value();
        for (int i = 0; i < 11; ++i)
            EXPECT_GT(row[i], previous[i]) << "to " << dest << " value " << i;
        previous = row;
    }
}

TEST_F(SampleTariffLanes, HawaiiGatewaysTieFromChicagoAndNotFromSeattle) {
    const LaneBytes losAngeles = files.laneBetween("60601", "90744");
    const LaneBytes oakland = files.laneBetween("60601", "94606");
    EXPECT_EQ(losAngeles.rateBase(), oakland.rateBase());
    const LaneBytes seattleToSeattle = files.laneBetween("98101", "98124");
    const LaneBytes seattleToLosAngeles = files.laneBetween("98101", "90744");
    EXPECT_LT(seattleToSeattle.row(), seattleToLosAngeles.row());
}

TEST_F(SampleTariffLanes, TransitDaysFollowDistance) {
    // A ZIP is listed whole, a postal code by its first five or four characters.
    auto centreOf = [&](const std::string& point) {
        auto sic = files.lookup("SELECT SIC FROM Fullzip WHERE zip = ?", point);
        if (!sic) sic = files.lookup("SELECT SIC FROM Fullzip WHERE zip = ?", point.substr(0, 5));
        if (!sic) sic = files.lookup("SELECT SIC FROM Fullzip WHERE zip = ?", point.substr(0, 4));
        return std::stoi(
            files.lookup("SELECT subscript FROM svcctrs WHERE SIC = ?", sic.value()).value());
    };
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
    };
    for (const Case& c : cases) {
        const int days = files.transitDays(centreOf(c.origin), centreOf(c.dest));
        EXPECT_GE(days, c.fewest) << c.origin << " to " << c.dest;
        EXPECT_LE(days, c.most) << c.origin << " to " << c.dest;
    }
}

}  // namespace
}  // namespace tw::test
