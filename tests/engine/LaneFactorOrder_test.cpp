// The three lane factors act in one order: market, then origin, then
// destination, each step brought to four places with 0.00001 added. Three
// distinct factors on a grid chosen so that the rounding of the middle
// steps differs: any other order (a swapped pair) comes out one cent off.
//
// Factors as singles: market 1.05 (1.04999995), origin 1.07 (1.07000005),
// destination 1.02 (1.01999998). One line of 1,000 lb at class 100: the
// 1,000 lb break (row 3), grid 1764; the minimum charge (row 0), 12917 cents.

#include <gtest/gtest.h>

#include "engine/AppState.h"
#include "engine/Linehaul.h"
#include "platform/numtext/NumText.h"

namespace tw {
namespace {

struct FactorOrderCase {
    float market, origin, dest;
    const char* rate;     // row 3, the line's rate
    const char* minimum;  // row 0, the gross minimum charge
    const char* arithmetic;
};

TEST(LaneFactorOrder, MarketThenOriginThenDestination) {
    const FactorOrderCase cases[] = {
        {1.05f, 1.07f, 1.02f, "20.22", "148.03",
         "rate 17.64: x 1.05 = 18.5219985 + 0.00001 -> 18.5220; x 1.07 = 19.8185403 + 0.00001 "
         "-> 19.8186; x 1.02 = 20.2149713 -> 20.2150 -> 20.22. Minimum 12917: x 1.05 = "
         "13562.8494 -> 13562.8494 (single 13562.8496); x 1.07 = 14512.2498 + 0.00001 -> "
         "14512.2500; x 1.02 = 14802.4947 -> 14802.4947 (single 14802.4951) -> 14802.50; "
         "/ 100 = 148.025 + 0.00001 -> 148.03"},
        // The same three factors given to the lane in other places: the
        // lane still applies market, origin, destination, so the results
        // follow the places, not the values.
        {1.07f, 1.05f, 1.02f, "20.21", "148.02",
         "rate: x 1.07 = 18.8748003 -> 18.8748; x 1.05 = 19.8185388 -> 19.8185; x 1.02 = "
         "20.2148702 -> 20.2149 -> 20.21"},
        {1.05f, 1.02f, 1.07f, "20.21", "148.02",
         "rate: x 1.05 -> 18.5220; x 1.02 = 18.892439 -> 18.8924; x 1.07 = 20.2148698 -> "
         "20.2149 -> 20.21"},
        {1.02f, 1.07f, 1.05f, "20.21", "148.02",
         "rate: x 1.02 = 17.992799 -> 17.9928; x 1.07 = 19.2522967 -> 19.2523; x 1.05 = "
         "20.2149144 -> 20.2149 -> 20.21"},
    };
    for (const FactorOrderCase& c : cases) {
        AppState state{AppPaths{}};
        RatingContext& r = state.rating;
        r.Lane.GridRates = {12917, 4000, 3500, 1764, 2200, 2000, 1500, 1400, 1300, 1200, 1100, 0};
        r.Lane.GridNumber = "001";
        r.Lane.MarketFactor = c.market;
        r.Lane.OriginFactor = c.origin;
        r.Lane.DestFactor = c.dest;
        r.Lines[0].Weight = "1000";
        r.Lines[0].RatedClass = "100";
        for (auto& row : r.Breaks) row.DiscountPercent = "00.0";
        r.Totals.Floor = "00.00";
        ComputeLinehaul(state, 0);
        const std::string where = "market " + DefaultText(c.market) + ", origin " +
                                  DefaultText(c.origin) + ", destination " + DefaultText(c.dest) +
                                  ": " + c.arithmetic;
        EXPECT_EQ(FormatFixed(r.Breaks[3].Rate[0], "#0.00"), c.rate) << where;
        EXPECT_EQ(FormatFixed(r.Breaks[0].GrossCharge, "#0.00"), c.minimum) << where;
    }
}

}  // namespace
}  // namespace tw
