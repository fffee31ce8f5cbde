// The discount row, the programmes and the floor of third-party shipments
// on the generated sample tariff, whose floor settings each have a value of
// their own: jointline 61.00, pltintra 62.00, pltinter 63.00, pkrcalif
// 64.00, pkrintra 65.00, pkrinter 66.00, pmdintra 67.00, pmdinter 68.00,
// pnqintra 69.00, canadaus 71.00, YTNT_us 72.00, bcus 73.00, flakeys 74.00;
// the default profile's row from the US to Canada has its own floor, 95.00.
// The sample's centres: Dallas, Houston, Miami "X..." (PMD); Los Angeles,
// San Francisco, Portland, Salem, Seattle "U..." (PKR); Chicago, Peoria,
// New York, Philadelphia, Omaha others (PLT).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Discounts.h"
#include "engine/Points.h"
#include "support/SampleTariff.h"

namespace tw {
namespace {

void choose(AppState& state, const std::string& code, std::uint8_t flag) {
    ASSERT_TRUE(LookupZip(state, code, flag)) << code;
    ShipmentPoint& point = flag == 0 ? state.rating.Origin : state.rating.Dest;
    point.PostalCode = code;
    IsShipZip(state, point.RatingCode, flag);
    point.IsShipLoc = false;
}

// Prices a lane as the orchestrator does before the linehaul.
void priceLane(AppState& state, const std::string& origin, const std::string& dest) {
    choose(state, origin, 0);
    choose(state, dest, 1);
    SetLaneFlags(state);
    state.rating.Totals.FloorApplied = false;
    LoadShipmentDiscounts(state);
}

std::string discounts(const AppState& state) {
    std::string out;
    for (int b = 0; b <= 10; ++b) out += (b ? " " : "") + state.rating.Breaks[b].DiscountPercent;
    return out;
}

TEST(PricingOnSample, ThirdPartyFloorOfEachRule) {
    struct Case {
        const char* origin;
        const char* dest;
        const char* floor;
        const char* rule;
    };
    const std::vector<Case> cases = {
        {"90012", "10001", "61.00", "PKR to PLT: joint line"},
        {"60601", "75201", "61.00", "PLT to PMD: joint line"},
        {"60601", "61602", "62.00", "PLT within IL"},
        {"10001", "19103", "63.00", "PLT from NY to PA"},
        {"90012", "94103", "64.00", "PKR within CA"},
        {"97201", "97301", "65.00", "PKR within OR"},
        {"97201", "98101", "66.00", "PKR from OR to WA"},
        {"75201", "77002", "67.00", "PMD within TX"},
        {"75201", "33039", "68.00", "PMD from TX to FL"},
        {"M5V2T6", "H3B1A1", "69.00", "PNQ within Canada"},
        {"V8W1A1", "10001", "71.00", "Canada to the US"},
        {"Y1A1A1", "10001", "72.00", "from Yukon"},
        {"V5K1A1", "60601", "73.00", "from a listed British Columbia code"},
        {"60601", "33040", "74.00", "to the Florida Keys"},
        {"60601", "33039", "61.00", "33039 is no Key: PLT to PMD"},
        {"10001", "M5V2T6", "95.00", "the default profile's own floor over canadaus"},
    };
    test::SampleTariff sample;
    AppState& state = sample.state();
    for (const Case& c : cases) {
        priceLane(state, c.origin, c.dest);
        EXPECT_EQ(state.rating.Totals.Floor, c.floor)
            << c.origin << " to " << c.dest << ": " << c.rule;
    }
}

TEST(PricingOnSample, DefaultProfileRowsAndProgrammes) {
    struct Case {
        const char* origin;
        const char* dest;
        const char* discounts;  // rows 0-10 after the programmes
        const char* why;
    };
    const std::vector<Case> cases = {
        {"60601", "75201", "45.0 45.0 45.0 47.5 50.0 52.5 55.0 55.0 57.5 57.5 60.0",
         "ALL 1 0 as it stands"},
        {"68102", "75201", "52.0 52.0 52.0 52.0 52.0 52.5 55.0 55.0 57.5 57.5 60.0",
         "from NE: 52.0 at least"},
        {"75201", "60601", "45.0 45.0 45.0 47.5 50.0 52.5 55.0 65.0 65.0 65.0 65.0",
         "to prefix 606: 30.0 to the 10,000 lb row, 65.0 above"},
        {"75201", "60901", "45.0 45.0 45.0 47.5 50.0 52.5 55.0 55.0 57.5 57.5 60.0",
         "prefix 609: no programme"},
        {"75201", "30303", "45.0 45.0 45.0 52.0 52.0 52.5 55.0 65.0 65.0 65.0 65.0",
         "to a listed Atlanta ZIP: 30.0, 52.0 from 1,000 lb, 65.0 from 15,000 lb"},
        {"M5V2T6", "10001", "60.0 60.0 60.0 60.0 60.0 60.0 60.0 60.0 60.0 60.0 60.0",
         "Canada to the US: ALL 4 1"},
        {"10001", "M5V2T6", "52.0 52.0 52.0 52.0 52.0 52.0 52.0 52.0 52.0 52.0 52.0",
         "the US to Canada: ALL 4 0"},
        {"M5V2T6", "T2P1A1", "20.0 20.0 20.0 20.0 20.0 30.0 40.0 50.0 50.0 50.0 50.0",
         "Toronto to Calgary: ALL 254 0 raised east to west"},
        {"M5V2T6", "H3B1A1", "20.0 20.0 20.0 20.0 20.0 20.0 20.0 20.0 20.0 20.0 20.0",
         "Toronto to Montreal: no programme"},
    };
    test::SampleTariff sample;
    AppState& state = sample.state();
    for (const Case& c : cases) {
        priceLane(state, c.origin, c.dest);
        EXPECT_EQ(discounts(state), c.discounts) << c.origin << " to " << c.dest << ": " << c.why;
    }
}

}  // namespace
}  // namespace tw
