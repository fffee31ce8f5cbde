// The region map's rules on the sample tariff, for a shipping location in
// each operating region: 600 Illinois (PLT), 300 Georgia (PMD), 900
// California and 970 Oregon (PKR), M5V Ontario (PNQ).
//
// A click moves the state into the current region for that location only.
// In a created region (above 4) a click on the location's own state sets
// both floors of the region: PLT FLOOR_pltintra 62.00; PKR in California
// FLOOR_pkrcalif 64.00, elsewhere FLOOR_pkrintra 65.00; PMD and PNQ leave
// the floors as created (region 5 of a PMD location: FLOOR_pmdinter 68.00,
// of a PNQ one "00.00"; of a PLT one FLOOR_pltinter 63.00; of a PKR one
// FLOOR_pkrinter 66.00). Regions 1 to 4 never change a floor.

#include <gtest/gtest.h>

#include "engine/AppState.h"
#include "engine/Discounts.h"
#include "platform/db/DbError.h"
#include "pricing/PricingTables.h"
#include "pricing/RegionMap.h"
#include "pricing/ShippingLocations.h"
#include "support/SampleTariff.h"

namespace tw {
namespace {

class MapClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* key : {"600", "300", "900", "970", "M5V"}) {
            ASSERT_EQ(AddShippingLocation(s, key), AddLocationResult::Added) << key;
            AddRegionProfiles(s, key, 5);
        }
    }
    std::int64_t regionOf(const std::string& code, const std::string& key) {
        const auto rows = s.db().dbTariff->query(
            "SELECT region FROM states WHERE state = ? AND zip = ?", {code, key});
        return rows.empty() ? -1 : valueInteger(rows[0][0]);
    }
    std::string floors(const std::string& key, std::uint8_t region) {
        std::string both;
        for (std::uint8_t ibob : {1, 0}) {
            if (!FindDiscountRecord(s, key, region, ibob)) return "missing";
            both += (ibob ? "" : " ") + CurrentFloor(s);
        }
        return both;
    }
    test::SampleTariff tariff;
    AppState& s = tariff.state();
};

TEST_F(MapClickTest, AClickMovesTheStateAndInACreatedRegionTheOwnStateSetsTheFloors) {
    const struct {
        const char* key;
        const char* name;
        const char* code;
        std::uint8_t region;
        bool floorsChange;
        const char* floorsAfter;  // inbound, outbound
        const char* why;
    } cases[] = {
        {"600", "Illinois", "IL", 5, true, "62.00 62.00", "PLT own state: FLOOR_pltintra"},
        {"900", "California", "CA", 5, true, "64.00 64.00", "PKR in California: FLOOR_pkrcalif"},
        {"970", "Oregon", "OR", 5, true, "65.00 65.00", "PKR elsewhere: FLOOR_pkrintra"},
        {"300", "Georgia", "GA", 5, false, "68.00 68.00", "PMD: the created floors stay"},
        {"M5V", "Ontario", "ON", 5, false, "00.00 00.00", "PNQ: the created floors stay"},
        {"900", "Oregon", "OR", 5, false, "66.00 66.00", "not the location's own state"},
        {"900", "California", "CA", 3, false, "61.00 61.00", "region 3 was not created"},
        {"600", "Illinois", "IL", 4, false, "71.00 71.00", "region 4 was not created"},
    };
    for (const auto& c : cases) {
        test::SampleTariff fresh;
        AppState& state = fresh.state();
        ASSERT_EQ(AddShippingLocation(state, c.key), AddLocationResult::Added);
        ASSERT_EQ(AddShippingLocation(state, "606"), AddLocationResult::Added);
        AddRegionProfiles(state, c.key, 5);
        const std::int64_t otherBefore = valueInteger(state.db().dbTariff->query(
            "SELECT region FROM states WHERE state = ? AND zip = '606'", {c.code})[0][0]);
        EXPECT_EQ(ApplyMapClick(state, c.name, c.region, c.key), c.floorsChange) << c.why;
        EXPECT_EQ(
            valueInteger(state.db().dbTariff->query(
                "SELECT region FROM states WHERE state = ? AND zip = ?", {c.code, c.key})[0][0]),
            c.region)
            << c.why;
        EXPECT_EQ(valueInteger(state.db().dbTariff->query(
                      "SELECT region FROM states WHERE state = ? AND zip = '606'", {c.code})[0][0]),
                  otherBefore)
            << c.why << ": another location's row";
        std::string both;
        for (std::uint8_t ibob : {1, 0}) {
            ASSERT_TRUE(FindDiscountRecord(state, c.key, c.region, ibob)) << c.why;
            both += (ibob ? "" : " ") + CurrentFloor(state);
        }
        EXPECT_EQ(both, c.floorsAfter) << c.why;
    }
}

TEST_F(MapClickTest, TheMapShowsEachStateInItsRegionsColourAndUnknownNamesGrey) {
    ApplyMapClick(s, "Oregon", 5, "900");
    const auto states =
        MapStatesFor(s, "900",
                     {"California,0,0,9,9,0 0 9 0 9 9", "Oregon,0,0,9,9,0 0 9 0 9 9",
                      "Illinois,0,0,9,9,0 0 9 0 9 9", "Ontario,0,0,9,9,0 0 9 0 9 9",
                      "Newfoundland and Labrador,0,0,9,9,0 0 9 0 9 9"});
    ASSERT_EQ(states.size(), 5u);
    // 900 is PKR: California its own region 1, Oregon moved to 5, Illinois
    // (PLT) 3, Ontario (PNQ) 4, the 61st state list row none.
    const std::uint8_t regions[] = {1, 5, 3, 4, 0};
    const RegionRgb colours[] = {
        {255, 38, 9}, {51, 255, 0}, {199, 115, 0}, {51, 255, 255}, kUnassignedRegionGrey};
    for (std::size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(states[i].region, regions[i]) << states[i].name;
        EXPECT_EQ(states[i].colour.red, colours[i].red) << states[i].name;
        EXPECT_EQ(states[i].colour.green, colours[i].green) << states[i].name;
        EXPECT_EQ(states[i].colour.blue, colours[i].blue) << states[i].name;
    }
}

TEST_F(MapClickTest, ANameOutsideTheFirstSixtyStateRowsChangesNoRow) {
    EXPECT_EQ(StateCodeForName(s, "Newfoundland and Labrador"), "");
    EXPECT_EQ(StateCodeForName(s, "california"), "");
    EXPECT_EQ(StateCodeForName(s, "California"), "CA");
    const auto before =
        s.db().dbTariff->query("SELECT state, zip, region FROM states ORDER BY 1, 2");
    EXPECT_FALSE(ApplyMapClick(s, "Newfoundland and Labrador", 5, "900"));
    EXPECT_EQ(s.db().dbTariff->query("SELECT state, zip, region FROM states ORDER BY 1, 2"),
              before);
}

TEST_F(MapClickTest, AFailingClickWritesNothing) {
    // Region 6 of 900 has no discount rows: the own state's floors cannot be
    // set, and the state's move is taken back with them.
    EXPECT_THROW(ApplyMapClick(s, "California", 6, "900"), DbError);
    EXPECT_EQ(regionOf("CA", "900"), 1);
    EXPECT_EQ(floors("900", 5), "66.00 66.00");
}

}  // namespace
}  // namespace tw
