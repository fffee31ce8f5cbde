// Weights and classes no clerk types but a file or a direct call can hold:
// a weight of twenty digits, two weights whose sum passes 64 bits, negative
// weights in the linehaul, a class far beyond the freight classes. Each is a
// refusal or a DbError with the right arithmetic, never undefined
// behaviour or an exception of the number helpers.

#include <gtest/gtest.h>

#include "engine/AppState.h"
#include "engine/Linehaul.h"
#include "platform/db/DbError.h"
#include "quotes/RateChecks.h"

namespace tw {
namespace {

TEST(WeightOverflow, HugeWeightsAreRefusedAsTheTotalWeightLimit) {
    const EntryTexts none;
    const std::vector<EntryTexts> cases = {
        {"99999999999999999999", "", "", "", ""},                    // 1e20 lb: beyond 64 bits
        {"9000000000000000000", "9000000000000000000", "", "", ""},  // 1.8e19 lb in all
        {"100000", "", "", "", ""},                                  // the limit itself
        {"60000", "39999", "1", "", ""},                             // 100,000 lb in all
    };
    for (const EntryTexts& weights : cases) {
        const auto refusal = CheckCommodityLines(weights, none, false);
        ASSERT_TRUE(refusal.has_value()) << weights[0];
        EXPECT_EQ(refusal->text,
                  "The total weight must be less than 100,000 lbs.  Please correct the problem.");
        EXPECT_EQ(refusal->line, 0);
    }
    EXPECT_FALSE(CheckCommodityLines({"60000", "39999", "", "", ""}, none, false).has_value())
        << "99,999 lb is rated";
}

// The lines go straight to the linehaul, which only a check before it
// keeps from negative weights.
void loadLines(AppState& state, const std::vector<std::pair<const char*, const char*>>& lines) {
    RatingContext& r = state.rating;
    for (int i = 0; i < 11; ++i) r.Lane.GridRates[i] = 1000;
    r.Lane.GridNumber = "001";
    r.Lane.MarketFactor = r.Lane.OriginFactor = r.Lane.DestFactor = 1;
    for (auto& row : r.Breaks) row.DiscountPercent = "0";
    r.Totals.Floor = "00.00";
    for (auto& line : r.Lines) line = {};
    for (std::size_t i = 0; i < lines.size(); ++i)
        r.Lines[i] = {.Weight = lines[i].first, .RatedClass = lines[i].second};
}

TEST(WeightOverflow, NegativeWeightsGiveTheirDeficitWithoutOverflow) {
    AppState state(AppPaths{});
    // Total -2,147,483,600 lb: below every break, so row 1 (under 500 lb)
    // is the weight's row and row 2 is a deficit row to 1,000 lb:
    // 1,000 - (-2,147,483,600) = 2,147,484,600 lb, past 32 bits.
    loadLines(state, {{"-2147483000", "100"}, {"-600", "100"}});
    ComputeLinehaul(state, 0);
    EXPECT_EQ(state.rating.Totals.WeightBreak, 1);
    EXPECT_FLOAT_EQ(state.rating.Breaks[2].DeficitWeight, 2147484600.0f);
}

TEST(WeightOverflow, AClassBeyondTheFreightClassesIsADbError) {
    AppState state(AppPaths{});
    for (const char* cls : {"50000000000000000000000000000000000000", "501", "-1000"}) {
        loadLines(state, {{"700", cls}});
        try {
            ComputeLinehaul(state, 0);
            ADD_FAILURE() << "class " << cls << " was rated";
        } catch (const DbError& e) {
            EXPECT_NE(std::string(e.what()).find(cls), std::string::npos) << e.what();
        }
    }
    loadLines(state, {{"700", "500"}});
    ComputeLinehaul(state, 0);
    // 700 lb at class 500: 10.00 x 5 = 50.00 a hundredweight, 7 cwt.
    EXPECT_FLOAT_EQ(state.rating.Breaks[2].GrossCharge, 350.0f);
}

}  // namespace
}  // namespace tw
